// With ZEB_JS_COVERAGE=<folder> (make coverage sets it), V8 counts what the page's
// scripts run in every tab and service worker of a browser from launch(), and each
// one's counts go into the folder as it closes: one JSON file of {url, text,
// functions} entries, V8's block counts for each script. Without the variable the
// browser is left as it is, and nothing is counted.
import fs from 'node:fs';
import path from 'node:path';

const FOLDER = process.env.ZEB_JS_COVERAGE;
let saved = 0;

function save(entries) {
  const scripts = entries.filter((e) => /^(https?|file):/.test(e.url) && e.functions.length);
  if (!scripts.length) return;
  fs.mkdirSync(FOLDER, { recursive: true });
  const name = `${process.pid}-${++saved}-${Date.now()}.json`;
  fs.writeFileSync(path.join(FOLDER, name), JSON.stringify(scripts));
}

// A tab counted from its first navigation on; its counts are kept when it, its
// browser context or the browser closes, whichever comes first.
function watchTabs(owner, open, mine = open) {
  const newPage = owner.newPage.bind(owner);
  owner.newPage = async (...args) => {
    const page = await newPage(...args);
    await page.coverage.startJSCoverage({ resetOnNavigation: false, includeRawScriptCoverage: true });
    const stop = async () => {
      if (!open.delete(stop)) return;
      mine.delete(stop);
      const entries = await page.coverage.stopJSCoverage().catch(() => []);
      save(entries.map((e) => ({ url: e.url, text: e.text, functions: e.rawScriptCoverage?.functions ?? [] })));
    };
    open.add(stop);
    mine.add(stop);
    const close = page.close.bind(page);
    page.close = async (...a) => { await stop(); return close(...a); };
    return page;
  };
}

// A service worker runs before any tab could ask for its counts: the browser is
// told to hold each new worker until its counting has started.
async function watchWorkers(browser, open) {
  const session = await browser.target().createCDPSession();
  session.on('Target.attachedToTarget', async ({ sessionId, targetInfo }) => {
    const worker = session.connection().session(sessionId);
    if (!worker) return;
    try {
      await worker.send('Profiler.enable');
      await worker.send('Debugger.enable');
      await worker.send('Profiler.startPreciseCoverage', { callCount: true, detailed: true });
      const stop = async () => {
        if (!open.delete(stop)) return;
        try {
          const { result } = await worker.send('Profiler.takePreciseCoverage');
          const entries = [];
          for (const script of result) {
            if (script.url !== targetInfo.url) continue;
            const { scriptSource } = await worker.send('Debugger.getScriptSource', { scriptId: script.scriptId });
            entries.push({ url: script.url, text: scriptSource, functions: script.functions });
          }
          save(entries);
        } catch { /* the worker ended first: its counts went with it */ }
      };
      open.add(stop);
    } finally {
      await worker.send('Runtime.runIfWaitingForDebugger').catch(() => {});
    }
  });
  await session.send('Target.setAutoAttach', {
    autoAttach: true, waitForDebuggerOnStart: true, flatten: true, filter: [{ type: 'service_worker' }],
  });
}

export async function counted(browser) {
  if (!FOLDER) return browser;
  const open = new Set();
  const flush = (stops) => Promise.all([...stops].map((stop) => stop()));
  watchTabs(browser, open);
  const createBrowserContext = browser.createBrowserContext.bind(browser);
  browser.createBrowserContext = async (...args) => {
    const context = await createBrowserContext(...args);
    const mine = new Set();
    watchTabs(context, open, mine);
    const close = context.close.bind(context);
    context.close = async () => { await flush(mine); return close(); };
    return context;
  };
  await watchWorkers(browser, open);
  const close = browser.close.bind(browser);
  browser.close = async () => { await flush(open); return close(); };
  return browser;
}
