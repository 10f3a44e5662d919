// Loading anywhere: the single file from a folder with no network, the line shown
// while the module loads and the sentence shown when it cannot, the site under a
// strict Content-Security-Policy, and the versioned names of the build's files.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  SITE, serveSite, launch, cells, waitForText, waitForProgram, hasText, colour, dump, MENU_PROMPT,
} from './harness.js';

const SINGLE = path.join(path.dirname(SITE), 'zeb.html');
const STRICT = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'";
const { BLACK, BLUE, GREEN, LIGHTGRAY, RED, WHITE, YELLOW } = colour;

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

// A copy of the site, changed by `change(folder)`, served for one test and
// removed after it, passed or failed.
async function servedCopy(t, change, options) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zeb-site-'));
  t.after(() => fs.rmSync(folder, { recursive: true, force: true }));
  fs.cpSync(SITE, folder, { recursive: true });
  change(folder);
  const site = await serveSite(folder, options);
  t.after(site.close);
  return site;
}

// What the page shows in place of the screen: the text and whether it can be read.
function statusLine(page) {
  return page.evaluate(() => {
    const line = document.getElementById('loading');
    const style = getComputedStyle(line);
    const box = line.getBoundingClientRect();
    return { text: line.textContent, shown: !line.hidden && box.width > 0 && box.height > 0 && style.color !== style.backgroundColor,
      colour: style.color, role: line.getAttribute('role') };
  });
}

async function failureSentence(page) {
  await page.waitForFunction(() => document.getElementById('loading').className === 'failed');
  return statusLine(page);
}

test('the single file opened from a folder with no network shows the title and starts a lesson', async () => {
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 768 });
  await page.setOfflineMode(true);
  const fetched = [];
  page.on('request', (r) => { if (!/^(file|data):/.test(r.url())) fetched.push(r.url()); });
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.evaluateOnNewDocument(() => {
    window.workerAsked = 0;
    if (navigator.serviceWorker) navigator.serviceWorker.register = () => { ++window.workerAsked; return Promise.reject(new Error('no')); };
  });
  await page.goto('file://' + SINGLE);
  await waitForText(page, '***************', 4);
  let screen = await cells(page);
  assert.ok(hasText(screen, 5, 4, '***************', GREEN, RED), dump(screen));
  assert.equal((await statusLine(page)).shown, false);
  await waitForText(page, MENU_PROMPT, 23);
  await page.keyboard.type('b1');
  await waitForProgram(page, 'NOUN');
  await waitForText(page, MENU_PROMPT, 22);
  assert.deepEqual(fetched, []);
  assert.deepEqual(errors, []);
  assert.equal(await page.evaluate(() => window.workerAsked), 0);
  assert.equal(await page.evaluate(() => document.querySelector('link[rel=manifest]')), null);
  await page.close();
});

// The rows the page shows: the title it comes with until the module's script has
// run, then the program's own, as cells.
function shownCells(page) {
  return page.evaluate(() => {
    const screen = document.getElementById('screen');
    const drawn = [...screen.querySelectorAll('.pre')].find((e) => getComputedStyle(e).display !== 'none');
    return [...(drawn || screen).querySelectorAll(':scope > .row')].map((row) => {
      const out = [];
      row.querySelectorAll('span').forEach((span) => {
        const m = /f(\d+) b(\d+)/.exec(span.className);
        for (const ch of span.textContent) out.push([ch, +m[1], +m[2]]);
      });
      return out;
    });
  });
}

// The main menu's title, or the lessons': the cross, a letter of each word, the
// bottom row (the main menu leaves it as it was).
function isTitle(screen, lesson) {
  const [cross, words, field] = lesson ? [RED, WHITE, BLUE] : [GREEN, YELLOW, RED];
  return hasText(screen, 12, 2, '*', cross, field) && hasText(screen, 5, 4, '***************', cross, field) &&
    hasText(screen, 16, 6, ' **** ', words, field) && hasText(screen, 25, 16, '*    *', words, field) &&
    hasText(screen, 1, 25, ' '.repeat(80), LIGHTGRAY, lesson ? BLUE : BLACK);
}

const ADDRESSES = [
  { address: '', lesson: false },
  { address: '#noun', lesson: true },
  { address: '#Pronoun', lesson: true },
  { address: '#INTERJEC', lesson: true },
  { address: '#ZEB', lesson: false },
  { address: '#nothing', lesson: false },
];

test('the site paints the program\'s title and says it is loading before the module and its script have arrived', async (t) => {
  const site = await serveSite();
  t.after(site.close);
  for (const { address, lesson } of ADDRESSES) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1024, height: 768 });
    await page.setRequestInterception(true);
    const held = [];
    page.on('request', (r) => {
      if (/zeb\.[0-9a-f]{10}\.(js|wasm)$/.test(r.url())) held.push(r);
      else r.continue();
    });
    const loaded = page.goto(site.url + address);
    await page.waitForFunction(() => performance.getEntriesByType('paint').some((e) => e.name === 'first-contentful-paint'));
    let screen = await shownCells(page);
    assert.ok(isTitle(screen, lesson), address + '\n' + dump(screen));
    const line = await statusLine(page);
    assert.equal(line.text, 'Loading the tutorial...');
    assert.ok(line.shown, JSON.stringify(line));
    // Nothing answers yet: no control to reach, and the title's stars are not read out.
    const before = await page.evaluate(() => ({
      controls: [...document.querySelectorAll('#controls label, #controls button, #typist')].filter((e) => e.offsetParent).length,
      hidden: [...document.querySelectorAll('#screen .pre')].every((e) => e.getAttribute('aria-hidden') === 'true'),
    }));
    assert.deepEqual(before, { controls: 0, hidden: true });
    assert.ok(held.length >= 1, 'the module was held');
    // From here to the program's own title the screen never loses the title.
    await page.evaluate(() => {
      window.lostTitle = false;
      new MutationObserver(() => {
        const rows = document.querySelectorAll('#screen > .row');
        const shown = rows.length ? rows : [...document.querySelectorAll('#screen .pre')].find((e) => getComputedStyle(e).display !== 'none').children;
        if (!shown[3] || !shown[3].textContent.includes('***************')) window.lostTitle = true;
      }).observe(document.getElementById('screen'), { childList: true, subtree: true, characterData: true });
    });
    page.removeAllListeners('request');
    page.on('request', (r) => r.continue());
    for (const r of held) await r.continue();
    await loaded;
    await page.waitForFunction(() => document.getElementById('loading').hidden);
    screen = await cells(page);
    assert.ok(isTitle(screen, lesson), address + '\n' + dump(screen));
    assert.equal(await page.evaluate(() => window.lostTitle), false, address);
    assert.equal((await statusLine(page)).shown, false);
    await waitForProgram(page, lesson ? address.slice(1).toUpperCase() : 'ZEB');
    await context.close();
  }
});

const wasmFile = (folder) => fs.readdirSync(folder).find((f) => f.endsWith('.wasm'));

// Each way the module can fail to load, and the words the page must then show.
const FAILURES = [
  {
    name: 'the module missing from the server',
    change: (folder) => fs.rmSync(path.join(folder, wasmFile(folder))),
    says: [/^The tutorial could not be loaded: the web server has no zeb\.[0-9a-f]{10}\.wasm \(it answered 404 Not Found\)\. /,
      /tell whoever looks after the web site/i],
  },
  {
    name: 'the module\'s fetch failing',
    block: /\.wasm$/,
    says: [/^The tutorial could not be loaded from the web server \(its program, zeb\.[0-9a-f]{10}\.wasm, did not arrive\)\. Reload the page/],
  },
  {
    name: 'a policy that refuses WebAssembly',
    options: { headers: { 'Content-Security-Policy': "default-src 'self'" } },
    says: [/security policy does not let this page run/, /'wasm-unsafe-eval' to script-src/],
  },
  {
    name: 'a browser with no WebAssembly',
    before: () => { delete window.WebAssembly; },
    says: [/^This browser cannot run the tutorial: it has no WebAssembly\. /],
  },
  {
    name: 'the module script missing from the server',
    change: (folder) => fs.rmSync(path.join(folder, fs.readdirSync(folder).find((f) => /^zeb\..*\.js$/.test(f)))),
    says: [/^The tutorial could not be loaded: its script \(zeb\.[0-9a-f]{10}\.js\) did not arrive\. /],
  },
];

for (const failure of FAILURES) {
  test(`${failure.name}: the page says what went wrong and what to do`, async (t) => {
    const site = await servedCopy(t, failure.change || (() => {}), failure.options);
    const page = await browser.newPage();
    if (failure.before) await page.evaluateOnNewDocument(failure.before);
    if (failure.block) {
      await page.setRequestInterception(true);
      page.on('request', (r) => (failure.block.test(r.url()) ? r.abort('connectionrefused') : r.continue()));
    }
    await page.goto(site.url);
    const line = await failureSentence(page);
    for (const words of failure.says) assert.match(line.text, words);
    assert.ok(line.shown, JSON.stringify(line));
    assert.equal(line.role, 'alert');
    await page.close();
  });
}

// The sentence stands clear of the page's controls (and of the line that says to
// turn a phone) on a computer's window and on an upright phone.
test('the failure sentences stand clear of the controls at every window size', async (t) => {
  const missing = await servedCopy(t, (folder) => fs.rmSync(path.join(folder, wasmFile(folder))));
  const policy = await servedCopy(t, () => {}, { headers: { 'Content-Security-Policy': "default-src 'self'" } });
  const pages = { 'a folder\'s index.html': 'file://' + path.join(SITE, 'index.html'), 'a missing module': missing.url,
    'a policy without wasm-unsafe-eval': policy.url };
  for (const viewport of [{ width: 1024, height: 768 }, { width: 390, height: 844, isMobile: true, hasTouch: true }]) {
    for (const [name, url] of Object.entries(pages)) {
      const page = await browser.newPage();
      await page.setViewport(viewport);
      await page.goto(url);
      await failureSentence(page);
      await page.waitForFunction(() => !document.getElementById('record-open').hidden);  // the page's script has run
      const overlaps = await page.evaluate(() => {
        const line = document.getElementById('loading').getBoundingClientRect();
        const others = [...document.querySelectorAll('#controls > :not(#loading), #turn')]
          .filter((e) => e.getBoundingClientRect().width > 0);
        return others.filter((e) => {
          const r = e.getBoundingClientRect();
          return r.left < line.right && line.left < r.right && r.top < line.bottom && line.top < r.bottom;
        }).map((e) => e.id || e.textContent.trim());
      });
      assert.deepEqual(overlaps, [], `${name} at ${viewport.width}x${viewport.height}`);
      await page.close();
    }
  }
});

test('a key typed while the tutorial loads waits for it', async (t) => {
  const site = await servedCopy(t, () => {});
  const page = await browser.newPage();
  // The module and its script are held back until the key has been typed.
  // Interception stays on to the end: a request let go after it is turned off has nothing to
  // continue it, and one that arrives then would fail the test.
  const held = [];
  let released = false;
  await page.setRequestInterception(true);
  page.on('request', (r) => (!released && /\/zeb\.[0-9a-f]{10}\.(js|wasm)$/.test(r.url()) ? held.push(r) : r.continue()));
  await page.goto(site.url, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => !document.getElementById('loading').hidden);
  await page.keyboard.type('b');
  assert.equal(await page.evaluate(() => typeof ZebPage), 'undefined');
  released = true;
  await Promise.all(held.map((r) => r.continue()));
  await waitForText(page, 'RETURN TO MAIN MENU');
  await page.close();
});

test('the loader missing from the server: the page says so in place of the screen', async (t) => {
  let loader;
  const site = await servedCopy(t, (folder) => {
    loader = fs.readdirSync(folder).find((f) => /^load\..*\.js$/.test(f));
    fs.rmSync(path.join(folder, loader));
  });
  const page = await browser.newPage();
  await page.goto(site.url + '#NOUN');
  const shown = await page.evaluate(() => {
    const visible = (id) => getComputedStyle(document.getElementById(id)).display !== 'none';
    const line = document.getElementById('no-loader');
    return { text: line.textContent, role: line.getAttribute('role'), line: visible('no-loader'), screen: visible('screen'), loading: visible('loading') };
  });
  assert.deepEqual(shown, {
    text: `The tutorial could not be loaded: its loader (${loader}) did not arrive. Reload the page; if this happens again, tell whoever looks after the web site.`,
    role: 'alert', line: true, screen: false, loading: false,
  });
  await page.close();
});

test('the site\'s page opened from a folder points to the single file', async () => {
  const page = await browser.newPage();
  await page.goto('file://' + path.join(SITE, 'index.html'));
  const line = await failureSentence(page);
  assert.match(line.text, /from a page opened from a folder\. Open zeb\.html instead/);
  await page.close();
});

test('under a strict Content-Security-Policy the site runs, styled, with nothing refused', async () => {
  const site = await serveSite(SITE, { headers: { 'Content-Security-Policy': STRICT } });
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 768 });
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.evaluateOnNewDocument(() => {
    window.refused = [];
    document.addEventListener('securitypolicyviolation', (e) => window.refused.push(`${e.effectiveDirective} ${e.blockedURI}`));
  });
  await page.goto(site.url);
  await waitForText(page, MENU_PROMPT, 23);
  // Styled: the menu's prompt in its colours, painted.
  const painted = await page.evaluate(() => getComputedStyle(document.querySelector('#screen .row span.b1')).backgroundColor);
  assert.equal(painted, 'rgb(0, 0, 170)');
  await page.keyboard.type('b1');
  await waitForProgram(page, 'NOUN');
  await waitForText(page, MENU_PROMPT, 22);
  assert.deepEqual(await page.evaluate(() => window.refused), []);
  assert.deepEqual(errors, []);
  // No request the server could not answer (a favicon, a stale name).
  assert.deepEqual(site.requests.filter((r) => r.status !== 200), []);
  await page.close();
  site.close();
});

test('the files that change with a build carry their content\'s hash, and the page names them', () => {
  const html = fs.readFileSync(path.join(SITE, 'index.html'), 'utf8');
  const versioned = fs.readdirSync(SITE).filter((f) => /\.[0-9a-f]{10}\.(js|wasm|css)$/.test(f));
  assert.deepEqual(versioned.map((f) => f.replace(/\.[0-9a-f]{10}\./, '.')).sort(), ['load.js', 'zeb.css', 'zeb.js', 'zeb.wasm']);
  for (const f of versioned) {
    const digest = crypto.createHash('sha256').update(fs.readFileSync(path.join(SITE, f))).digest('hex').slice(0, 10);
    assert.equal(f.split('.')[1], digest, f);
  }
  const named = [...html.matchAll(/(?:src|href)="([^"]+)"/g)].map((m) => m[1]);
  for (const f of named) assert.ok(fs.existsSync(path.join(SITE, f)), `index.html names ${f}`);
  // The page names its loader and style sheet; the loader names the module and its script.
  const loader = fs.readFileSync(path.join(SITE, versioned.find((f) => f.startsWith('load.'))), 'utf8');
  for (const f of versioned) {
    if (/^zeb\..*\.(js|wasm)$/.test(f)) assert.ok([`"${f}"`, `'${f}'`].some((q) => loader.includes(q)), `load.js names ${f}`);
    else assert.ok(named.includes(f), `index.html names ${f}`);
  }
  // Nothing inline that a strict policy would refuse.
  assert.doesNotMatch(html, /<script>|<style|\sstyle=|\son[a-z]+=/i);
});
