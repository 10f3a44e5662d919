// Figures of the web edition in headless Chromium (not a test): navigation to the
// title drawn, beside the first paint of a plain page; a key to the next screen
// drawn; the style recalculations while the page waits for a key; and the bytes of
// the site and of the single file as a web server would send them. Run by
// `make web-bench`; see bench/README.md.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { Worker } from 'node:worker_threads';
import { launch, waitForText, waitIdle, SITE, MENU_PROMPT } from '../tests/web/harness.js';

const RUNS = 15;
const LOADS = 31;  // the first screen varies from load to load by several milliseconds
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const worst = (xs) => Math.max(...xs);
const mean = (xs) => xs.reduce((a, x) => a + x, 0) / xs.length;
const ms = (x) => `${x.toFixed(1)} ms`;

// In the page: when the title's crossbar first shows (the page comes with it),
// when the program itself first draws it, and for each key the time from the key
// event to the last change of the screen it caused, and to the frame that shows it.
function instrument() {
  window.bench = { title: null, module: null, keys: [] };
  // The whole document from its start: the title can be drawn before the first frame.
  new MutationObserver((changes) => {
    const now = performance.now();
    const screen = document.getElementById('screen');
    if (!screen || !changes.some((c) => screen.contains(c.target))) return;
    const rows = screen.querySelectorAll('.row');
    if (bench.title === null && rows[3] && rows[3].textContent.includes('***************')) bench.title = now;
    // The program draws a row by replacing its spans; the rows the page came with
    // are moved, not redrawn.
    const ownRows = screen.querySelectorAll(':scope > .row');
    if (bench.module === null && changes.some((c) => c.type === 'childList' && c.target.parentNode === screen &&
        c.target.classList.contains('row')) && ownRows[3] && ownRows[3].textContent.includes('***************')) bench.module = now;
    // The frame that shows a key's screen is the first after its last change: a
    // change after a frame has begun asks for one more.
    const key = bench.keys[bench.keys.length - 1];
    if (!key) return;
    key.drawn = now;
    if (!key.waiting) {
      key.waiting = true;
      requestAnimationFrame(() => { key.frame = performance.now(); key.waiting = false; });
    }
  }).observe(document, { childList: true, subtree: true, characterData: true });
  document.addEventListener('keydown', (e) => bench.keys.push({ key: e.key, at: e.timeStamp, drawn: null, frame: null, waiting: false }), true);
}

async function tab(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 768 });
  await page.evaluateOnNewDocument(instrument);
  await page.goto(url);
  return page;
}

// Presses `key` and waits for the screen it leads to; the key's figures.
async function timed(page, key, until) {
  await page.keyboard.press(key);
  if (until) await waitForText(page, until);
  await waitIdle(page);
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const k = await page.evaluate(() => bench.keys[bench.keys.length - 1]);
  return { drawn: k.drawn - k.at, frame: (k.frame ?? k.drawn) - k.at };
}

// A plain page of 25 rows of text, the yardstick for the first screen: the title's
// rows as static text, styled as the tutorial's, served by the same server.
function plainPage() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zeb-plain-'));
  const rows = Array.from({ length: 25 }, (_, i) => (i % 3 ? '  The quick brown fox jumps over the lazy dog. ' : '*'.repeat(60)).padEnd(80).slice(0, 80));
  fs.writeFileSync(path.join(folder, 'index.html'), '<!doctype html><html lang="en"><head><meta charset="utf-8">' +
    '<title>Plain</title></head><body><pre>' + rows.join('\n') + '</pre></body></html>\n');
  // For the plain page under a worker: the least that keeps it for offline use,
  // asked of the network first as the tutorial's page is.
  fs.writeFileSync(path.join(folder, 'sw.js'), `
    self.addEventListener('install', (e) => e.waitUntil(caches.open('plain').then((c) => c.add('./')).then(() => self.skipWaiting())));
    self.addEventListener('activate', (e) => e.waitUntil(self.clients.claim()));
    self.addEventListener('fetch', (e) => {
      if (e.request.mode === 'navigate') e.respondWith(fetch(e.request).catch(() => caches.match('./')));
    });`);
  return folder;
}

// Each server runs on a thread of its own, as a web server would, so that its
// answers do not wait behind the driver's work.
function serveOnThread(folder) {
  const code = `
    import { workerData, parentPort } from 'node:worker_threads';
    const { serveSite } = await import(workerData.harness);
    const site = await serveSite(workerData.folder);
    parentPort.postMessage(site.url);`;
  const worker = new Worker(new URL('data:text/javascript,' + encodeURIComponent(code)),
    { workerData: { folder, harness: new URL('../tests/web/harness.js', import.meta.url).href } });
  return new Promise((resolve) => worker.once('message', (url) => resolve({ url, close: () => worker.terminate() })));
}

const site = await serveOnThread(SITE);
const plainFolder = plainPage();
const plain = await serveOnThread(plainFolder);
const plainKept = await serveOnThread(plainFolder);  // another origin, where the page has a worker
const browser = await launch();
{
  // The bench puts the plain page's worker in (the page itself has no script).
  const p = await browser.newPage();
  await p.goto(plainKept.url, { waitUntil: 'load' });
  await p.evaluate(() => navigator.serviceWorker.register('sw.js').then(() => navigator.serviceWorker.ready));
  await p.close();
  const q = await browser.newPage();
  await q.goto(plainKept.url, { waitUntil: 'load' });
  if (!(await q.evaluate(() => navigator.serviceWorker.controller !== null))) throw new Error('the plain page\'s worker is not in charge');
  await q.close();
}

// Side by side: a load of the plain page, then one of the tutorial, in turn, both
// in a tab with nothing of the benchmark's in it: their first contentful paints
// (the tutorial's is its title). Then the tutorial again with the watcher in it (a
// script of the benchmark's, which costs the page time before its first frame):
// when the title is in the document and when the program drew it itself.
const firstPaint = async (url, where = browser) => {
  const p = await where.newPage();
  await p.setViewport({ width: 1024, height: 768 });
  await p.goto(url, { waitUntil: 'load' });
  await p.waitForFunction(() => performance.getEntriesByType('paint').some((e) => e.name === 'first-contentful-paint'));
  const at = await p.evaluate(() => performance.getEntriesByType('paint').find((e) => e.name === 'first-contentful-paint').startTime);
  await p.close();
  return at;
};
// A first visit: a browser profile of its own for each page, with nothing kept
// (no worker, no cache). A returning student's: the worker in charge, the files
// kept.
const firsts = [], modules = [], paints = [], ownPaints = [], newPaints = [], newOwnPaints = [], keptPaints = [];
for (let i = 0; i < LOADS; ++i) {
  const address = site.url + (i % 2 ? '#NOUN' : '');
  for (const [url, into] of [[plain.url, newPaints], [address, newOwnPaints]]) {
    const fresh = await browser.createBrowserContext();
    into.push(await firstPaint(url, fresh));
    await fresh.close();
  }
  paints.push(await firstPaint(plain.url));
  ownPaints.push(await firstPaint(address));
  keptPaints.push(await firstPaint(plainKept.url));
  const page = await tab(browser, address);
  await waitForText(page, '***************', 4);
  await page.waitForFunction(() => bench.module !== null);
  firsts.push(await page.evaluate(() => bench.title));
  modules.push(await page.evaluate(() => bench.module));
  await page.close();
}

const paths = { menu: [], table: [], echo: [], grade: [] };
{
  const page = await tab(browser, site.url);
  await waitForText(page, MENU_PROMPT, 23);
  for (let i = 0; i < RUNS; ++i) {
    paths.menu.push(await timed(page, 'b', 'RETURN TO MAIN MENU'));
    paths.menu.push(await timed(page, '9', 'Type the letter'));
  }
  await page.close();
}
{
  const page = await tab(browser, site.url + '#NOUN');
  await waitForText(page, MENU_PROMPT, 22);
  for (let i = 0; i < RUNS; ++i) {
    paths.table.push(await timed(page, 'a', 'Type N for NEXT screen.'));
    await page.keyboard.press('n');
    await waitForText(page, 'I for INDEX.');
    paths.table.push(await timed(page, 'i', MENU_PROMPT));
  }
  await page.keyboard.press('c');
  await waitForText(page, 'There are twenty nouns');
  await waitIdle(page);
  for (let k = 0; k < 20; ++k) {
    for (const ch of 'earth') paths.echo.push(await timed(page, ch, null));
    if (k < 19) await timed(page, 'Enter', null);
    else paths.grade.push(await timed(page, 'Enter', 'Type Z for a summary'));
  }
  await page.close();
}
// Waiting for a key: the style recalculations and the script time over 5 s at the
// main menu, shown and then hidden behind another tab.
const idle = {};
{
  const page = await tab(browser, site.url);
  await waitForText(page, MENU_PROMPT, 23);
  await waitIdle(page);
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const metrics = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const over5s = async () => {
    const from = await metrics();
    await new Promise((r) => setTimeout(r, 5000));
    const to = await metrics();
    return { recalcs: to.RecalcStyleCount - from.RecalcStyleCount, script: (to.ScriptDuration - from.ScriptDuration) * 1000 };
  };
  idle.shown = await over5s();
  const other = await browser.newPage();
  await other.bringToFront();
  idle.hidden = await over5s();
  await other.close();
  await page.close();
}
await browser.close();
site.close();
plain.close();
plainKept.close();
fs.rmSync(plainFolder, { recursive: true, force: true });

console.log(`Navigation to the title drawn by the program: median ${ms(median(modules))}, worst ${ms(worst(modules))} (${LOADS} loads; target 300 ms); ` +
  `the title the page comes with in the document: median ${ms(median(firsts))}`);
for (const [who, own, yardstick, plainOne] of [['a first visit', newOwnPaints, newPaints, 'a plain page of 25 rows'],
  ['a returning visit, the worker in charge', ownPaints, paints, 'a plain page of 25 rows'],
  ['a returning visit, the worker in charge', ownPaints, keptPaints, 'the plain page under a worker of its own']]) {
  // Paint times come in steps of a few milliseconds, so that a median moves by a
  // whole step from run to run: the means are steadier.
  console.log(`First screen, ${who} (the tutorial's first contentful paint, its title): median ${ms(median(own))}, mean ${ms(mean(own))}; ` +
    `${plainOne}, first paint: median ${ms(median(yardstick))}, mean ${ms(mean(yardstick))}; ` +
    `ratio ${(median(own) / median(yardstick)).toFixed(2)} of the medians, ${(mean(own) / mean(yardstick)).toFixed(2)} of the means (target at most 1.2)`);
}
const show = (name, xs) => console.log(`${name}: to the screen changed median ${ms(median(xs.map((x) => x.drawn)))}, ` +
  `worst ${ms(worst(xs.map((x) => x.drawn)))}; to the frame that shows it median ${ms(median(xs.map((x) => x.frame)))}, ` +
  `worst ${ms(worst(xs.map((x) => x.frame)))} (${xs.length} keys; target 16.7 ms)`);
show('ZEB main menu to Chapter 1 and back', paths.menu);
show('NOUN table to page 1 and back', paths.table);
show('An answer\'s letter echoed', paths.echo);
show('The 20th answer to the grade screen', paths.grade);
for (const [where, x] of Object.entries(idle))
  console.log(`Idle at the main menu, ${where}: ${x.recalcs} style recalculations and ${ms(x.script)} of script in 5 s ` +
    `(target at most 10, and 0 hidden)`);

const KB = (n) => `${(n / 1024).toFixed(1)} KB`;
let gz = 0, br = 0, raw = 0;
for (const f of fs.readdirSync(SITE)) {
  const data = fs.readFileSync(path.join(SITE, f));
  const g = zlib.gzipSync(data, { level: 9 }).length;
  const b = zlib.brotliCompressSync(data).length;
  raw += data.length; gz += g; br += b;
  console.log(`  ${f}: ${data.length} bytes, gzip ${g}, brotli ${b}`);
}
console.log(`The site: ${raw} bytes, gzip ${gz} (${KB(gz)}), brotli ${br} (${KB(br)}); target 130 KB gzip`);
const single = fs.readFileSync(path.join(path.dirname(SITE), 'zeb.html'));
const singleGz = zlib.gzipSync(single, { level: 9 }).length;
console.log(`The single file zeb.html: ${single.length} bytes, gzip ${singleGz} (${KB(singleGz)}); target 200 KB gzip`);
