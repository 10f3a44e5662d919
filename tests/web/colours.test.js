// The clear colours on the page: asked for by the system or chosen with the page's
// control and kept; checked by axe on a walk through every program. Forced colours
// and a reader's own text spacing keep the screen readable.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  tutorialSession, waitForText, waitForProgram, waitIdle, cells, text, dump, MENU_PROMPT, WAIT,
} from './harness.js';
import { wcagViolations } from './axe.js';

let session;
before(async () => { session = await tutorialSession(); });
after(async () => { await session.close(); });

const MORE_CONTRAST = [{ name: 'prefers-contrast', value: 'more' }];

async function emulate(page, features) {
  if (!page.cdp) page.cdp = await page.createCDPSession();
  await page.cdp.send('Emulation.setEmulatedMedia', { features });
}

function clearShown(page) {
  return page.evaluate(() => document.documentElement.classList.contains('clear'));
}

async function waitForColours(page, clear) {
  await page.waitForFunction((c) => document.documentElement.classList.contains('clear') === c,
    { timeout: WAIT }, clear);
}

// The contrast of every run of text on the screen, by WCAG's formula, from the
// colours the browser paints: the lowest, and where.
function lowestContrast(page) {
  return page.evaluate(() => {
    const rgb = (s) => s.match(/\d+/g).slice(0, 3).map(Number);
    const lum = ([r, g, b]) => [r, g, b].map((v) => {
      const s = v / 255;
      return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    }).reduce((sum, v, i) => sum + v * [0.2126, 0.7152, 0.0722][i], 0);
    let lowest = { ratio: 21, where: '' };
    for (const span of document.querySelectorAll('#screen .row span')) {
      if (!span.textContent.trim()) continue;
      const st = getComputedStyle(span);
      const a = lum(rgb(st.color)), b = lum(rgb(st.backgroundColor));
      const ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
      if (ratio < lowest.ratio) lowest = { ratio, where: `${span.className} "${span.textContent.trim()}"` };
    }
    return lowest;
  });
}

test('the clear colours come with prefers-contrast: more, or from the page\'s control, kept for this browser', async () => {
  const page = await session.open('#NOUN');
  await waitForText(page, MENU_PROMPT, 22);
  // The PC colours by default: NOUN's table of contents is RED on LIGHTGRAY, 3.3:1.
  assert.equal(await clearShown(page), false);
  assert.ok((await lowestContrast(page)).ratio < 3.5);
  const toggle = await page.$('#clear-colours');
  assert.equal(await toggle.evaluate((t) => t.checked), false);

  await emulate(page, MORE_CONTRAST);
  await waitForColours(page, true);
  assert.equal(await toggle.evaluate((t) => t.checked), true);
  const lowest = await lowestContrast(page);
  assert.ok(lowest.ratio >= 4.5, JSON.stringify(lowest));
  // The cells keep their colour numbers: only the way they are painted changes.
  assert.deepEqual((await cells(page))[5][23], ['A', 4, 7]);

  // The student prefers the PC colours even so: kept across a reload.
  await toggle.click();
  await waitForColours(page, false);
  await page.reload();
  await waitForText(page, MENU_PROMPT, 22);
  assert.equal(await clearShown(page), false);

  // Chosen with no system preference, the clear colours stay after a reload too.
  await emulate(page, []);
  await (await page.$('#clear-colours')).click();
  await waitForColours(page, true);
  assert.equal(await page.evaluate(() => localStorage.getItem('zeb.colours')), 'clear');
  await page.reload();
  await waitForText(page, MENU_PROMPT, 22);
  assert.equal(await clearShown(page), true);
  await page.evaluate(() => localStorage.removeItem('zeb.colours'));
  await page.close();
});

// Turned off while the system did not ask for more contrast, the clear colours
// still come when it does; turned off while it asked, they stay off.
test('a system that asks for more contrast gets the clear colours unless the student turned them off while it asked', async () => {
  const page = await session.open('#NOUN');
  await page.evaluate(() => localStorage.removeItem('zeb.colours'));
  await page.reload();
  await waitForText(page, MENU_PROMPT, 22);
  await emulate(page, []);
  const toggle = () => page.$('#clear-colours');
  await (await toggle()).click();  // on, then off again, with no ask from the system
  await waitForColours(page, true);
  await (await toggle()).click();
  await waitForColours(page, false);
  await emulate(page, MORE_CONTRAST);
  await waitForColours(page, true);
  await page.reload();
  await waitForText(page, MENU_PROMPT, 22);
  assert.equal(await clearShown(page), true);
  await (await toggle()).click();  // off while the system asks: kept off
  await waitForColours(page, false);
  await page.reload();
  await waitForText(page, MENU_PROMPT, 22);
  assert.equal(await clearShown(page), false);
  await emulate(page, []);
  await page.evaluate(() => localStorage.removeItem('zeb.colours'));
  await page.close();
});

test('the control is a labelled checkbox outside the screen, reached with Tab; chosen by pointer, the keys go back to the program', async () => {
  const page = await session.open('#NOUN');
  await waitForText(page, MENU_PROMPT, 22);
  const control = await page.evaluate(() => {
    const t = document.getElementById('clear-colours');
    const box = t.getBoundingClientRect(), screen = document.getElementById('screen').getBoundingClientRect();
    return { label: t.labels[0].textContent.trim(), type: t.type, outside: box.bottom <= screen.top || box.top >= screen.bottom };
  });
  assert.deepEqual(control, { label: 'Clear colours', type: 'checkbox', outside: true });
  // From wherever the focus is, Tab comes to the control.
  let reached = false;
  for (let i = 0; i < 4 && !reached; ++i) {
    await page.keyboard.press('Tab');
    reached = await page.evaluate(() => document.activeElement.id === 'clear-colours');
  }
  assert.ok(reached);
  await page.keyboard.press('Space');
  await waitForColours(page, true);
  assert.ok(await page.evaluate(() => document.activeElement.id === 'clear-colours'));
  // A click on the label's words chooses too, and gives the keys back to the screen's field.
  await page.click('#controls label');
  await waitForColours(page, false);
  await page.waitForFunction(() => document.activeElement.id === 'typist');
  await page.keyboard.type('a');
  await waitForText(page, 'noun');
  await waitIdle(page);
  assert.ok(!(await cells(page)).some((row) => row.map((c) => c[0]).join('').includes(MENU_PROMPT)), dump(await cells(page)));
  await page.evaluate(() => localStorage.removeItem('zeb.colours'));
  await page.close();
});

// A drill's phrase shows its green word in GREEN and the rest in YELLOW: in a
// high-contrast mode the screen keeps its colours apart, in the clear palette.
test('in forced colours (high contrast) the screen keeps its colours apart, in clear colours, and the cursor shows', async () => {
  const page = await session.open('#ADJECTIVE');
  await waitForText(page, MENU_PROMPT, 22);
  await waitIdle(page);
  await page.keyboard.type('a');
  await waitIdle(page);
  for (let n = 0; n < 12 && !text(await cells(page), 5).includes('1.  funny'); ++n) {
    await page.keyboard.type('n');
    await waitIdle(page);
  }
  for (const more of [false, true]) {
    await emulate(page, [{ name: 'forced-colors', value: 'active' }, ...(more ? MORE_CONTRAST : [])]);
    await page.waitForFunction(() => matchMedia('(forced-colors: active)').matches);
    await waitForColours(page, true);
    const seen = await page.evaluate(() => {
      const st = (e) => getComputedStyle(e);
      const phrase = [...document.querySelectorAll('#screen .row')][4].querySelectorAll('span');
      const word = [...phrase].find((s) => s.textContent.includes('funny'));
      const rest = [...phrase].find((s) => s.textContent.includes('picture'));
      const cursor = document.getElementById('cursor');
      return {
        word: st(word).color, rest: st(rest).color, background: st(word).backgroundColor,
        cursor: st(cursor).backgroundColor, cursorText: st(cursor).color, cursorShown: st(cursor).display !== 'none',
        toggle: document.getElementById('clear-colours').disabled,
      };
    });
    assert.notEqual(seen.word, seen.rest, JSON.stringify(seen));
    assert.notEqual(seen.word, seen.background);
    assert.ok(seen.cursorShown);
    assert.equal(seen.cursor, seen.cursorText, JSON.stringify(seen));  // its cell's colour
    assert.equal(seen.toggle, true);  // the system decides
    const lowest = await lowestContrast(page);
    assert.ok(lowest.ratio >= 4.5, JSON.stringify(lowest));
  }
  await emulate(page, []);
  await waitForColours(page, false);
  assert.equal(await page.$eval('#clear-colours', (t) => t.disabled), false);
  await page.close();
});

// WCAG's text-spacing check, as a reader's own style sheet sets it.
const TEXT_SPACING = `* { line-height: 1.5 !important; letter-spacing: 0.12em !important;
  word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }`;

function rowBoxes(page) {
  return page.evaluate(() => {
    const screen = document.getElementById('screen').getBoundingClientRect();
    return [...document.querySelectorAll('#screen .row')].map((row) => {
      const box = row.getBoundingClientRect();
      const range = document.createRange();
      range.selectNodeContents(row);
      const text = range.getBoundingClientRect();
      return {
        left: box.left - screen.left, right: box.right - screen.left, top: box.top, bottom: box.bottom,
        textLeft: text.left - screen.left, textRight: text.right - screen.left,
        spill: row.scrollWidth - row.clientWidth, spillDown: row.scrollHeight - row.clientHeight,
        columns: row.textContent.length, width: screen.width,
      };
    });
  });
}

test('with the text-spacing overrides no letter spills past its row, and 80 columns still span each row', async () => {
  for (const view of [{ width: 1024, height: 768 }, { width: 1920, height: 1080 }, { width: 700, height: 900 }]) {
    const page = await session.browser.newPage();
    await page.setBypassCSP(true);
    await page.setViewport(view);
    await page.goto(session.site.url + '#NOUN');
    await waitForText(page, MENU_PROMPT, 22);
    await page.keyboard.type('c');  // a paragraph that fills its rows
    await waitForText(page, 'There are twenty nouns in the following paragraph.');
    await waitIdle(page);
    const before = await rowBoxes(page);
    const fontBefore = await page.evaluate(() => parseFloat(getComputedStyle(document.getElementById('screen')).fontSize));
    await page.addStyleTag({ content: TEXT_SPACING });
    await page.waitForFunction((f) => parseFloat(getComputedStyle(document.getElementById('screen')).fontSize) < f - 0.5,
      { timeout: WAIT }, fontBefore);
    const rows = await rowBoxes(page);
    const label = JSON.stringify(view);
    assert.equal(rows.length, 25);
    rows.forEach((r, i) => {
      assert.equal(r.columns, 80, `${label} row ${i + 1}`);
      assert.ok(r.spill <= 0 && r.spillDown <= 0, `${label} row ${i + 1} spills: ${JSON.stringify(r)}`);
      assert.ok(r.textLeft >= r.left - 0.5 && r.textRight <= r.right + 0.5, `${label} row ${i + 1}: ${JSON.stringify(r)}`);
      // The 80 columns still fill the row: the font is smaller, the cells as wide as before.
      assert.ok(Math.abs(r.textRight - r.width) < 1.5, `${label} row ${i + 1} ends at ${r.textRight} of ${r.width}`);
      assert.ok(Math.abs(r.bottom - r.top - (before[i].bottom - before[i].top)) < 2, `${label} row ${i + 1}`);
      if (i > 0) assert.ok(r.top >= rows[i - 1].bottom - 0.5, `${label} rows ${i} and ${i + 1} overlap`);
    });
    const spacing = await page.evaluate(() => getComputedStyle(document.querySelector('#screen .row span')).letterSpacing);
    assert.notEqual(spacing, 'normal');  // the reader's letter spacing is kept
    await page.close();
  }
});

// --- axe on every program, in the clear colours ---------------------------------

// Each program's screens on the walk: its title, its menu or table of contents, a
// teaching page, and a drill with wrong answers and its summary.
const LESSONS = ['NOUN', 'PRONOUN', 'ADJECTIVE', 'VERB', 'ADVERB', 'PREPOSIT', 'CONJUNCT', 'INTERJEC'];

async function steps(page, name, check) {
  await waitForProgram(page, name);
  await waitIdle(page);
  await check('title');
  if (name === 'ZEB') {
    await waitForText(page, 'Type the letter of your choice.', 23);
    await check('main menu');
    await page.keyboard.type('b');
    await waitForText(page, 'RETURN TO MAIN MENU');
    await waitIdle(page);
    await check('chapter menu');
    return;
  }
  await waitForText(page, MENU_PROMPT, 22);
  await check('table of contents');
  await page.keyboard.type('b');
  await waitIdle(page);
  await page.keyboard.type('+-+-+-+-+-');  // half of them wrong, whatever the drill
  await waitForText(page, 'I for Index.');
  await waitIdle(page);
  await check('drill with wrong answers and its summary');
  await page.keyboard.type('i');
  await waitForText(page, MENU_PROMPT, 22);
  await page.keyboard.type('a');
  await waitIdle(page);
  await check('teaching page');
}

test('axe finds no WCAG 2.1 A or AA fault, contrast included, on every program in the clear colours, asked for by the system or chosen', async () => {
  const found = [];
  const walk = async (name) => {
    // A browser context of its own: the choice kept in one tab's storage must not
    // reach the others.
    const context = await session.browser.createBrowserContext();
    const page = await context.newPage();
    page.setDefaultTimeout(WAIT);
    await page.setBypassCSP(true);  // axe goes in as a script of the test's own
    await page.setViewport({ width: 1024, height: 768 });
    await page.goto(session.site.url + '#' + name);
    await steps(page, name, async (screen) => {
      // By the system's preference.
      await emulate(page, MORE_CONTRAST);
      await waitForColours(page, true);
      for (const v of await wcagViolations(page)) found.push(`${name}, ${screen}, more contrast: ${v}`);
      // By the page's control, with no preference; then back to none chosen.
      await emulate(page, []);
      await waitForColours(page, false);
      await page.click('#clear-colours');
      await waitForColours(page, true);
      for (const v of await wcagViolations(page)) found.push(`${name}, ${screen}, control: ${v}`);
      await page.click('#clear-colours');
      await page.evaluate(() => localStorage.removeItem('zeb.colours'));
      await waitForColours(page, false);
    });
    await context.close();
  };
  // Three programs at a time: most of the walk is the title pauses.
  const names = ['ZEB', ...LESSONS];
  for (let i = 0; i < names.length; i += 3) await Promise.all(names.slice(i, i + 3).map(walk));
  assert.deepEqual(found, []);
});
