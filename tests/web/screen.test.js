// The screen on the page: the PC colours, the cursor, the 4:3 fit, real text, and
// only the rows that changed rewritten.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  tutorialSession, cells, cursor, waitForCursor, waitForText, waitIdle, hasText, colour, dump, MENU_PROMPT, openWordList,
} from './harness.js';

const { RED, GREEN, YELLOW } = colour;
const PC = ['0,0,0', '0,0,170', '0,170,0', '0,170,170', '170,0,0', '170,0,170', '170,85,0', '170,170,170',
  '85,85,85', '85,85,255', '85,255,85', '85,255,255', '255,85,85', '255,85,255', '255,255,85', '255,255,255'];

let session;
before(async () => { session = await tutorialSession(); });
after(async () => { await session.close(); });

test('every cell shows the PC colour of its attribute, exactly', async () => {
  const page = await session.open();
  await waitForText(page, '***************', 4);
  const screen = await cells(page);
  assert.ok(hasText(screen, 12, 2, '*', GREEN, RED), dump(screen));
  assert.ok(hasText(screen, 5, 4, '***************', GREEN, RED));
  assert.ok(screen[5].some((c) => c[0] === '*' && c[1] === YELLOW && c[2] === RED));
  // The colours the browser paints, for every class there is and for the cells shown.
  const painted = await page.evaluate(() => {
    const probe = document.createElement('span');
    document.body.appendChild(probe);
    const out = { fg: [], bg: [] };
    for (let i = 0; i < 16; ++i) {
      probe.className = 'f' + i + (i < 8 ? ' b' + i : '');
      const s = getComputedStyle(probe);
      out.fg.push(s.color);
      if (i < 8) out.bg.push(s.backgroundColor);
    }
    probe.remove();
    out.cells = [...document.querySelectorAll('#screen .row span')].map((s) => {
      const st = getComputedStyle(s);
      return [s.className, st.color, st.backgroundColor];
    });
    return out;
  });
  painted.fg.forEach((c, i) => assert.equal(c, `rgb(${PC[i].replace(/,/g, ', ')})`, `foreground ${i}`));
  painted.bg.forEach((c, i) => assert.equal(c, `rgb(${PC[i].replace(/,/g, ', ')})`, `background ${i}`));
  for (const [cls, fg, bg] of painted.cells) {
    const [, f, b] = /f(\d+) b(\d+)/.exec(cls);
    assert.equal(fg, `rgb(${PC[f].replace(/,/g, ', ')})`);
    assert.equal(bg, `rgb(${PC[b].replace(/,/g, ', ')})`);
  }
  await page.close();
});

test('the cursor stands where the answer echoes, in its cell, blinking', async () => {
  const page = await openWordList(session);
  const start = await cursor(page);
  await page.keyboard.type('Jes');
  await waitIdle(page);
  const moved = await cursor(page);
  assert.deepEqual(moved, { column: start.column + 3, row: start.row });
  const screen = await cells(page);
  assert.equal(screen[start.row - 1].slice(start.column - 1, start.column + 2).map((c) => c[0]).join(''), 'Jes');
  const box = await page.evaluate(() => {
    const c = document.getElementById('cursor');
    const s = document.getElementById('screen').getBoundingClientRect();
    const r = c.getBoundingClientRect();
    return { left: r.left - s.left, top: r.top - s.top, width: r.width, height: r.height,
             cellW: s.width / 80, cellH: s.height / 25 };
  });
  assert.ok(Math.abs(box.left - (moved.column - 1) * box.cellW) < 0.5, JSON.stringify(box));
  assert.ok(box.top >= (moved.row - 1) * box.cellH && box.top + box.height <= moved.row * box.cellH + 0.5);
  assert.ok(Math.abs(box.width - box.cellW) < 0.5);
  // It blinks: shown, then hidden, then shown.
  await waitForCursor(page, false);
  await waitForCursor(page, true);
  await page.close();
});

// The cursor takes the colour of its cell's text (RED on the noun lesson's table),
// except where that text cannot show: on the main menu the cell under it is BLUE
// on BLUE, and a cursor in the background's colour would not show at all.
test('the cursor shows in the colour of its cell\'s text, or in its own where that is the background', async () => {
  const colourOf = async (page) => {
    const at = await cursor(page);
    const cell = (await cells(page))[at.row - 1][at.column - 1];
    const shown = await page.evaluate(() => {
      const c = document.getElementById('cursor');
      return { className: c.className, colour: getComputedStyle(c).backgroundColor };
    });
    return { cell, ...shown };
  };
  const menu = await session.open('');
  await waitForText(menu, MENU_PROMPT, 23);
  await waitIdle(menu);
  const onMenu = await colourOf(menu);
  assert.deepEqual(onMenu.cell.slice(1), [colour.BLUE, colour.BLUE]);
  assert.equal(onMenu.className, `f${colour.WHITE}`, JSON.stringify(onMenu));
  assert.equal(onMenu.colour, 'rgb(255, 255, 255)');
  await menu.close();
  const table = await session.open('#NOUN');
  await waitForText(table, MENU_PROMPT, 22);
  await waitIdle(table);
  const onTable = await colourOf(table);
  assert.deepEqual(onTable.cell.slice(1), [colour.RED, colour.BLUE]);
  assert.equal(onTable.className, `f${colour.RED}`, JSON.stringify(onTable));
  await table.close();
});

test('the screen fills the window at 4:3, 80 columns across, on any window and pixel density', async () => {
  for (const view of [{ width: 1024, height: 768 }, { width: 1920, height: 1080 }, { width: 600, height: 900 },
    { width: 1366, height: 768, deviceScaleFactor: 2 }]) {
    const page = await session.open('', view);
    await waitForText(page, '***************', 4);
    const m = await page.evaluate(() => {
      const s = document.getElementById('screen').getBoundingClientRect();
      const rows = [...document.querySelectorAll('#screen .row')].map((r) => {
        const spans = r.querySelectorAll('span');
        return spans[spans.length - 1].getBoundingClientRect().right - s.left;
      });
      const c = document.getElementById('controls').getBoundingClientRect();
      return { width: s.width, height: s.height, left: s.left, top: s.top, rows, controlsTop: c.top, strip: c.height };
    });
    const label = JSON.stringify(view);
    assert.ok(Math.abs(m.width / m.height - 4 / 3) < 0.01, label);
    assert.ok(m.left >= -0.5 && m.top >= -0.5 && m.left + m.width <= view.width + 0.5 && m.top + m.height <= view.height + 0.5, label);
    // As large as the window allows, beside the strip of the page's own controls,
    // which never covers the screen.
    assert.ok(Math.abs(m.width - view.width) < 1 || Math.abs(m.height - (view.height - m.strip)) < 1, label);
    assert.ok(m.controlsTop >= m.top + m.height - 0.5, label);
    for (const right of m.rows) assert.ok(Math.abs(right - m.width) < 1.5, `${label}: a row ends at ${right} of ${m.width}`);
    await page.close();
  }
});

test('the screen is text: rows of characters that a student can select and copy', async () => {
  const page = await session.open();
  await waitForText(page, MENU_PROMPT, 23);
  const copied = await page.evaluate(() => {
    const range = document.createRange();
    const rows = document.querySelectorAll('#screen .row');
    range.setStartBefore(rows[15]);
    range.setEndAfter(rows[18]);
    getSelection().removeAllRanges();
    getSelection().addRange(range);
    return String(getSelection());
  });
  const lines = copied.split('\n').map((l) => l.trimEnd());
  assert.deepEqual(lines.slice(0, 4), [
    '         B.  Chapter 1  -  Noun, Pronoun, and Adjective',
    '         C.  Chapter 2  -  Verb , Adverb, Preposition,',
    '                           Conjunction, and Interjection',
    '         D.  EXIT       -  Return to DOS',
  ]);
  assert.equal(await page.$('#screen canvas'), null);
  await page.close();
});

test('a key rewrites only the rows that changed', async () => {
  const page = await openWordList(session);
  await page.evaluate(() => {
    window.rewritten = new Set();
    const rows = [...document.querySelectorAll('#screen .row')];
    new MutationObserver((list) => {
      for (const m of list) {
        const row = rows.indexOf(m.target.closest ? m.target.closest('.row') : m.target.parentElement.closest('.row'));
        if (row >= 0) window.rewritten.add(row + 1);
      }
    }).observe(document.getElementById('screen'), { childList: true, subtree: true, characterData: true });
  });
  const before = await cursor(page);
  await page.keyboard.type('J');
  await waitIdle(page);
  assert.deepEqual(await page.evaluate(() => [...window.rewritten]), [before.row]);
  await page.close();
});
