// Shared pieces of the browser tests: a static server for the built site, headless
// Chromium, and the page's screen read back as cells.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import puppeteer from 'puppeteer-core';
import { counted } from './coverage.js';

export const SITE = process.env.ZEB_SITE || path.resolve(import.meta.dirname ?? path.dirname(new URL(import.meta.url).pathname), '../../build-web/site');
export const CHROMIUM = process.env.ZEB_CHROMIUM || '/usr/bin/chromium';
export const WAIT = 30000;  // every wait for the page; a slow machine still passes

const TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.css': 'text/css',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.ico': 'image/x-icon',
};

// Serves the site folder as a plain static web server would, with `headers` on
// every answer (a Content-Security-Policy, say). `requests` lists the paths asked for.
export function serveSite(folder = SITE, { headers = {} } = {}) {
  const requests = [];
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(folder, name === '/' ? 'index.html' : path.normalize(name));
    if (!file.startsWith(folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      requests.push({ name, status: 404 });
      res.writeHead(404, headers).end();
      return;
    }
    requests.push({ name, status: 200 });
    res.writeHead(200, { ...headers, 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        requests,
        // Ends the open connections as well: the site is gone, as when the network is.
        close: () => { server.close(); server.closeAllConnections(); },
      });
    });
  });
}

// The browser counts what the page's scripts run when ZEB_JS_COVERAGE asks (coverage.js).
export async function launch() {
  return counted(await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    // Root in CI has no sandbox; the page is our own.
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-timer-throttling',
           '--disable-renderer-backgrounding', '--disable-backgrounding-occluded-windows'],
    protocolTimeout: 120000,
  }));
}

// A tab on the tutorial, 1024x768 unless told.
export async function open(browser, url, { width = 1024, height = 768, deviceScaleFactor = 1 } = {}) {
  const page = await browser.newPage();
  page.setDefaultTimeout(WAIT);
  await page.setViewport({ width, height, deviceScaleFactor });
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.errors = errors;
  await page.goto(url);
  await ready(page);
  return page;
}

// Waits until the page's script has run: the loader starts it after the page's
// first frame, which may come after the load event.
export async function ready(page) {
  await page.waitForFunction(() => typeof ZebPage !== 'undefined' && typeof ZebRecord !== 'undefined',
    { timeout: WAIT });
}

// The screen as 25 rows of [character, foreground, background].
export function cells(page) {
  return page.evaluate(() => ZebPage.cells());
}

export function text(screen, row) {
  return screen[row - 1].map((c) => c[0]).join('');
}

export async function rowText(page, row) {
  return text(await cells(page), row);
}

export function cursor(page) {
  return page.evaluate(() => {
    const c = document.getElementById('cursor');
    return { column: +c.dataset.column, row: +c.dataset.row };
  });
}

// Whether the cursor shows at this moment (as it blinks, it shows and does not),
// and a wait until it does or does not.
const CURSOR_SHOWN = () => {
  const s = getComputedStyle(document.getElementById('cursor'));
  return s.display !== 'none' && s.visibility !== 'hidden' && Number(s.opacity) > 0;
};
export const cursorShown = (page) => page.evaluate(CURSOR_SHOWN);
export const waitForCursor = (page, shown) => page.waitForFunction(`(${CURSOR_SHOWN})() === ${shown}`);

// Waits until `text` shows on the screen (on `row`, when given).
export async function waitForText(page, wanted, row = 0) {
  await page.waitForFunction((t, r) => {
    if (typeof ZebPage === 'undefined') return false;
    const rows = ZebPage.cells().map((cs) => cs.map((c) => c[0]).join(''));
    return r ? rows[r - 1].includes(t) : rows.some((line) => line.includes(t));
  }, { timeout: WAIT, polling: 'raf' }, wanted, row);
}

export async function waitForProgram(page, name) {
  await page.waitForFunction((n) => document.getElementById('screen').dataset.program === n,
    { timeout: WAIT, polling: 'raf' }, name);
}

// Waits until the page has taken every key typed and waits for the next one.
export async function waitIdle(page) {
  await page.waitForFunction(() => ZebPage.waiting(), { timeout: WAIT, polling: 'raf' });
}

// A readable picture of the screen for failure messages.
export function dump(screen) {
  return screen.map((r, i) => String(i + 1).padStart(2) + ' |' + r.map((c) => c[0]).join('') + '|').join('\n');
}

export const MENU_PROMPT = 'Type the letter of your choice.';

// Starts a tab, a server and a browser for one test file; `options` go to serveSite.
export async function tutorialSession(folder = SITE, options = {}) {
  const site = await serveSite(folder, options);
  const browser = await launch();
  return {
    site,
    browser,
    open: (hash = '', options) => open(browser, site.url + hash, options),
    close: async () => {
      await browser.close();
      site.close();
    },
  };
}

// Pasted text, as the browser hands a paste to the page.
export function paste(page, text) {
  return page.evaluate((t) => {
    const data = new DataTransfer();
    data.setData('text/plain', t);
    document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
  }, text);
}

export async function ctrlC(page) {
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyC');
  await page.keyboard.up('Control');
}

// A cell as [character, foreground, background].
export function cellAt(screen, column, row) {
  return screen[row - 1][column - 1];
}

// True when `wanted` stands at column, row in the colours given.
export function hasText(screen, column, row, wanted, fg, bg) {
  for (let i = 0; i < wanted.length; ++i) {
    const c = screen[row - 1][column - 1 + i];
    if (!c || c[0] !== wanted[i] || c[2] !== bg || (wanted[i] !== ' ' && c[1] !== fg)) return false;
  }
  return true;
}

export const colour = {
  BLACK: 0, BLUE: 1, GREEN: 2, CYAN: 3, RED: 4, MAGENTA: 5, BROWN: 6, LIGHTGRAY: 7, DARKGRAY: 8,
  LIGHTBLUE: 9, LIGHTGREEN: 10, LIGHTCYAN: 11, LIGHTRED: 12, LIGHTMAGENTA: 13, YELLOW: 14, WHITE: 15,
};

// NOUN's exercise 3 (the twenty nouns of a paragraph), waiting for the first answer.
export async function openWordList(session) {
  const page = await session.open('#NOUN');
  await waitForText(page, MENU_PROMPT, 22);
  await page.keyboard.type('c');
  await waitForText(page, 'There are twenty nouns in the following paragraph.');
  await waitIdle(page);
  return page;
}

// The noun lesson's drill with its first word judged wrong, then its word list with one word right.
export async function drillThenWordList(page) {
  await waitForText(page, MENU_PROMPT, 22);
  await page.keyboard.type('b');
  await waitForText(page, 'Exercise 1');
  // The first word judged wrong, the other nine right.
  for (const key of '-+-+--++-+') {
    await waitIdle(page);
    await page.keyboard.type(key);
  }
  await waitForText(page, 'Type N for NEXT page');
  await page.keyboard.type('n');
  await waitForText(page, 'Exercise 2');
  await waitIdle(page);
  await page.keyboard.type('Jesus\r');
  for (let k = 2; k <= 20; ++k) await page.keyboard.type(`word${k}\r`);
  await waitForText(page, 'Type Z for a summary');
  await page.keyboard.type('z');
  await waitForText(page, 'When you are ready,');
  await waitIdle(page);
}

// The rules of WCAG 2.1 levels A and AA, as axe-core tags them.
export const WCAG_AA = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'];
const AXE = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// axe-core on the screen as it stands: the violations of the rules tagged `tags`,
// less the rules in `skip`, each as "rule: element: what is wrong".
export async function accessibilityFaults(page, { tags = WCAG_AA, skip = [] } = {}) {
  if (!await page.evaluate(() => typeof window.axe !== 'undefined')) await page.evaluate(AXE);
  return page.evaluate(async (values, off) => {
    const rules = Object.fromEntries(off.map((id) => [id, { enabled: false }]));
    const result = await window.axe.run(document, { runOnly: { type: 'tag', values }, rules, resultTypes: ['violations'] });
    return result.violations.flatMap((v) => v.nodes.map((n) => `${v.id}: ${n.target.join(' ')}: ${n.failureSummary}`));
  }, tags, skip);
}

// What the text field holds once the page has drawn its next frame (the field
// takes the answer with the frame).
export function fieldText(page) {
  return page.evaluate(() => new Promise((resolve) => {
    requestAnimationFrame(() => resolve(document.getElementById('typist').value));
  }));
}

// What the screen reader was told last, a row each.
export function said(page) {
  return page.evaluate(() => ZebPage.said());
}
