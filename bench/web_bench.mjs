// Figures of the web edition in headless Chromium (not a test): navigation to the
// title drawn, a key to the next screen drawn, and the bytes of the site as a web
// server would send them. Run by `make web-bench`; see bench/README.md.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { serveSite, launch, waitForText, waitIdle, SITE, MENU_PROMPT } from '../tests/web/harness.js';

const RUNS = 15;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const worst = (xs) => Math.max(...xs);
const ms = (x) => `${x.toFixed(1)} ms`;

// In the page: when the title's crossbar first shows, and for each key the time
// from the key event to the last change of the screen it caused, and to the frame
// that shows it.
function instrument() {
  window.bench = { title: null, keys: [] };
  const watch = () => {
    const screen = document.getElementById('screen');
    if (!screen) return requestAnimationFrame(watch);
    new MutationObserver(() => {
      const now = performance.now();
      const rows = screen.querySelectorAll('.row');
      if (bench.title === null && rows[3] && rows[3].textContent.includes('***************')) bench.title = now;
      const key = bench.keys[bench.keys.length - 1];
      if (key && key.drawn === null) {
        key.drawn = now;
        requestAnimationFrame(() => { key.frame = performance.now(); });
      } else if (key) key.drawn = now;
    }).observe(screen, { childList: true, subtree: true });
  };
  watch();
  document.addEventListener('keydown', (e) => bench.keys.push({ key: e.key, at: e.timeStamp, drawn: null, frame: null }), true);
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

const site = await serveSite();
const browser = await launch();

const firsts = [];
for (let i = 0; i < RUNS; ++i) {
  const page = await tab(browser, site.url + (i % 2 ? '#NOUN' : ''));
  await waitForText(page, '***************', 4);
  firsts.push(await page.evaluate(() => bench.title));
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

console.log(`Navigation to the title drawn: median ${ms(median(firsts))}, worst ${ms(worst(firsts))} (${RUNS} loads; target 300 ms)`);
const show = (name, xs) => console.log(`${name}: to the screen changed median ${ms(median(xs.map((x) => x.drawn)))}, ` +
  `worst ${ms(worst(xs.map((x) => x.drawn)))}; to the frame that shows it median ${ms(median(xs.map((x) => x.frame)))}, ` +
  `worst ${ms(worst(xs.map((x) => x.frame)))} (${xs.length} keys; target 16 ms)`);
show('ZEB main menu to Chapter 1 and back', paths.menu);
show('NOUN table to page 1 and back', paths.table);
show('An answer\'s letter echoed', paths.echo);
show('The 20th answer to the grade screen', paths.grade);
for (const [where, x] of Object.entries(idle))
  console.log(`Idle at the main menu, ${where}: ${x.recalcs} style recalculations and ${ms(x.script)} of script in 5 s ` +
    `(target at most 10, and 0 hidden)`);

let gz = 0, br = 0, raw = 0;
for (const f of fs.readdirSync(SITE)) {
  const data = fs.readFileSync(path.join(SITE, f));
  const g = zlib.gzipSync(data, { level: 9 }).length;
  const b = zlib.brotliCompressSync(data).length;
  raw += data.length; gz += g; br += b;
  console.log(`  ${f}: ${data.length} bytes, gzip ${g}, brotli ${b}`);
}
console.log(`The site: ${raw} bytes, gzip ${gz} (${(gz / 1024).toFixed(1)} KB), brotli ${br} (${(br / 1024).toFixed(1)} KB); target 400 KB`);
