// The page for every student: what a screen reader hears, the title, the focus and
// the text field, Tab, an address that names no program, an idle page, phones.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  tutorialSession, cells, text, cursor, said, fieldText, waitForText, waitForProgram, waitIdle, dump, MENU_PROMPT,
  openWordList, paste, rowText, drillThenWordList, cursorShown,
} from './harness.js';

let session;
before(async () => { session = await tutorialSession(); });
after(async () => { await session.close(); });

const focused = (page) => page.evaluate(() => document.activeElement && document.activeElement.id);
const pause = (ms) => new Promise((r) => setTimeout(r, ms));
// Waits (up to 3 s) for the text field, on the cursor's cell, to be wholly in the window.
const cursorInView = (page) => page.waitForFunction(() => {
  const r = document.getElementById('typist').getBoundingClientRect();
  return r.left >= -1 && r.right <= innerWidth + 1 && r.top >= -1 && r.bottom <= innerHeight + 1;
}, { timeout: 3000 });

test('the reader hears each screen once: the title and menu as words, B the chapter menu, a wrong mark its explanation', async () => {
  const page = await session.open();
  await waitForText(page, '***************', 4);
  await page.waitForFunction(() => ZebPage.said().length > 0);
  assert.deepEqual(await said(page), ['ORVANEL', 'MAROK']);
  await waitForText(page, MENU_PROMPT, 23);
  await waitIdle(page);
  assert.deepEqual(await said(page), [
    'MENU', 'B. Chapter 1 - Noun, Pronoun, and Adjective', 'C. Chapter 2 - Verb , Adverb, Preposition,',
    'Conjunction, and Interjection', 'D. EXIT - Return to DOS', 'Type the letter of your choice.']);
  // The block letters are hidden from the reader; their words stand in their place.
  const tree = await page.evaluate(() => {
    const hidden = [...document.querySelectorAll('#screen .row')].map((r) => r.getAttribute('aria-hidden') === 'true');
    return { hidden, words: [...document.querySelectorAll('#screen .unseen')].map((e) => e.textContent) };
  });
  assert.deepEqual(tree.hidden.flatMap((h, i) => (h ? [i + 1] : [])), [4, 5, 6, 7, 8, 9, 10]);
  assert.deepEqual(tree.words, ['MENU']);
  // Chromium's accessibility tree: the words and no asterisks, the field focused
  // and named, the live region polite.
  const cdp = await page.createCDPSession();
  const nodes = (await cdp.send('Accessibility.getFullAXTree')).nodes.filter((n) => !n.ignored);
  const named = nodes.filter((n) => n.name && n.name.value).map((n) => ({ role: n.role.value, name: n.name.value, n }));
  assert.ok(named.some((n) => n.role === 'StaticText' && n.name === 'MENU'));
  assert.ok(!named.some((n) => /\*/.test(n.name)), named.filter((n) => /\*/.test(n.name)).map((n) => n.name).join('\n'));
  const typist = named.find((n) => n.role === 'textbox');
  assert.equal(typist.name, 'Your typing');
  assert.ok(typist.n.properties.some((p) => p.name === 'focused' && p.value.value === true));
  assert.ok(nodes.some((n) => (n.properties || []).some((p) => p.name === 'live' && p.value.value === 'polite')));
  assert.equal(named[0].role, 'RootWebArea');
  assert.equal(named[0].name, 'Main menu - Grammar tutorial');

  await page.keyboard.type('b');
  await waitForText(page, 'RETURN TO MAIN MENU');
  await waitIdle(page);
  const chapter = await said(page);
  for (const words of ['1. Noun', '2. Pronoun', '3. Adjective', '9. RETURN TO MAIN MENU',
    'Type the number of the part of speech that you want to study.'])
    assert.ok(chapter.includes(words), chapter.join('\n'));

  await page.keyboard.type('1');
  await waitForProgram(page, 'NOUN');
  await waitForText(page, MENU_PROMPT, 22);
  await waitIdle(page);
  const contents = await said(page);
  assert.ok(contents.includes('A Page 1 - Nouns defined') && contents.at(-1) === MENU_PROMPT, contents.join('\n'));
  await page.keyboard.type('b');
  await waitForText(page, '1.  dog');
  await waitIdle(page);
  // dog is a noun: "-" is wrong, and only what changed is said.
  await page.keyboard.type('-');
  await waitForText(page, 'No, a dog is a thing you can see.');
  await waitIdle(page);
  assert.deepEqual(await said(page), ['1. dog No, a dog is a thing you can see. Dog is a noun.', '2. tree']);
  assert.equal(await page.$eval('#said', (region) => region.children.length), 2);
  // A while later the region is empty: reading the page through, the student meets
  // the screen's rows once, not again in the region after them.
  await page.waitForFunction(() => document.getElementById('said').children.length === 0, { timeout: 15000 });
  assert.deepEqual(page.errors, []);
  await page.close();
});

// A page whose text says its examples are in green, and a drill that asks about
// the green word of each phrase: the reader hears which words are green, and once
// a phrase's answer is marked, the row as the screen shows it.
// The live region keeps a screen's words long enough for a screen reader that is
// still speaking to take them (1 s on), and is empty once it has (6 s on), so that
// reading the page through meets the rows once.
test('the live region holds what it said at 1 s and is empty at 6 s', async () => {
  const page = await session.open('#NOUN');
  await waitForText(page, MENU_PROMPT, 22);
  await page.keyboard.type('b');
  await waitForText(page, '1.  dog');
  await waitIdle(page);
  // Watched from before the key, so that the words are timed from when they came.
  await page.evaluate(() => {
    window.heard = new Promise((resolve) => {
      const region = document.getElementById('said');
      const seen = new MutationObserver(() => {
        if (!region.textContent.includes('No, a dog')) return;
        seen.disconnect();
        const words = () => [...region.children].map((p) => p.textContent);
        setTimeout(() => {
          const atOne = words();
          setTimeout(() => resolve({ atOne, atSix: words() }), 5000);
        }, 1000);
      });
      seen.observe(region, { childList: true, subtree: true, characterData: true });
    });
  });
  await page.keyboard.type('-');
  assert.deepEqual(await page.evaluate(() => window.heard), {
    atOne: ['1. dog No, a dog is a thing you can see. Dog is a noun.', '2. tree'],
    atSix: [],
  });
  await page.close();
});

test('the reader hears which words of a page\'s examples and of a drill\'s phrase are green', async () => {
  const page = await session.open('#ADVERB');
  await waitForText(page, MENU_PROMPT, 22);
  await waitIdle(page);
  const press = async (key) => { await page.keyboard.type(key); await waitIdle(page); };
  await press('a');
  const isDrill = async () => text(await cells(page), 2).includes('Exercise 17');
  const heard = [];
  for (let n = 0; n < 12 && !(await isDrill()); ++n) {
    heard.push(...await said(page));
    await press('n');
  }
  assert.ok(heard.includes('How? walked slowly (in green: "slowly")'), heard.join('\n'));
  assert.ok(await isDrill(), dump(await cells(page)));
  assert.ok((await said(page)).includes('1. quietly prayed. The green word is "quietly".'), (await said(page)).join('\n'));
  // Read through the page (not only in the live region, which empties), the phrase
  // stands as its words, in place of its row.
  const standing = () => page.evaluate(() => [...document.querySelectorAll('#screen > .unseen')].map((e) => ({
    words: e.textContent, rowHidden: e.nextElementSibling.getAttribute('aria-hidden') === 'true' })));
  assert.deepEqual((await standing()).filter((s) => s.words.startsWith('1. ')),
    [{ words: '1. quietly prayed. The green word is "quietly".', rowHidden: true }]);
  await press('+');
  assert.deepEqual(await said(page), ['1. quietly prayed Correct!', '2. very cold night. The green word is "very".']);
  assert.deepEqual((await standing()).map((s) => s.words).filter((w) => /^\d+\. /.test(w)), ['2. very cold night. The green word is "very".']);
  await page.close();
});

test('typing an answer is not read letter by letter: the field holds it, and Enter says what follows', async () => {
  const page = await openWordList(session);
  const exercise = await said(page);
  assert.ok(exercise.length > 5, exercise.join('\n'));
  const start = await cursor(page);
  for (const key of ['J', 'e', 's', 'x']) {
    await page.keyboard.type(key);
    await waitIdle(page);
  }
  await page.keyboard.press('Backspace');
  await page.keyboard.type('us');
  await waitIdle(page);
  assert.equal(await fieldText(page), 'Jesus');
  assert.deepEqual(await said(page), exercise);
  // The field stands on the cursor's cell.
  const where = await cursor(page);
  assert.deepEqual(where, { column: start.column + 5, row: start.row });
  const boxes = await page.evaluate(() => {
    const box = (e) => { const r = e.getBoundingClientRect(); return { x: Math.round(r.left), y: Math.round(r.top), w: Math.round(r.width) }; };
    return { field: box(document.getElementById('typist')), cursor: box(document.getElementById('cursor')) };
  });
  assert.equal(boxes.field.x, boxes.cursor.x);
  assert.equal(boxes.field.w, boxes.cursor.w);
  assert.ok(boxes.cursor.y - boxes.field.y >= 0 && boxes.cursor.y - boxes.field.y < 40, JSON.stringify(boxes));
  await page.keyboard.press('Enter');
  await waitIdle(page);
  assert.equal(await fieldText(page), '');
  assert.notDeepEqual(await said(page), exercise);
  await page.close();
});

test('a sentence that runs on into the next row is still the student\'s own typing, held whole in the field', async () => {
  const page = await session.open('#NOUN');
  await waitForText(page, MENU_PROMPT, 22);
  await page.keyboard.type('f');
  await waitForText(page, 'Type N for NEXT screen.');
  await page.keyboard.type('n');
  await waitIdle(page);
  const screen = await said(page);
  const start = await cursor(page);
  const sentence = 'The quick brown children of the village ran down to the river to see the boats.';
  // Ten characters into the next row, within the answer's 79.
  const typed = sentence.slice(0, Math.min(79, 90 - start.column));
  for (const key of typed) {
    await page.keyboard.type(key);
    if (key === ' ') await waitIdle(page);
  }
  await waitIdle(page);
  assert.equal((await cursor(page)).row, start.row + 1, dump(await cells(page)));
  assert.equal(await fieldText(page), typed);
  assert.deepEqual(await said(page), screen);
  await page.close();
});

test('the field holds the answer as the program has it, whatever keys made it, and the arrows move through it', async () => {
  const page = await session.open('#NOUN');
  await waitForText(page, MENU_PROMPT, 22);
  await page.keyboard.type('c');
  await waitForText(page, 'There are twenty nouns');
  await waitIdle(page);
  // A paste that ends one answer and begins the next.
  await paste(page, 'Jesus\near');
  await waitIdle(page);
  await page.keyboard.type('t');
  await waitIdle(page);
  assert.equal(await fieldText(page), 'eart');
  // Alt with a letter is Esc and the letter; the Esc is no part of the answer.
  await page.keyboard.press('Enter');
  await page.keyboard.type('Galile');
  await page.keyboard.down('Alt');
  await page.keyboard.press('KeyE');
  await page.keyboard.up('Alt');
  await page.keyboard.type('e');
  await waitIdle(page);
  assert.match(await rowText(page, 17), /Galileee\s*$/);
  assert.equal(await fieldText(page), 'Galileee');
  // The arrows, Home and End move the field's caret (a reader says each letter)
  // and change nothing on the screen; the next letter goes on at the answer's end.
  const screen = await cells(page);
  const caret = async (key) => {
    await page.keyboard.press(key);
    return page.evaluate(() => document.getElementById('typist').selectionStart);
  };
  assert.deepEqual([await caret('ArrowLeft'), await caret('ArrowLeft'), await caret('Home'), await caret('ArrowRight'), await caret('End')],
    [7, 6, 0, 1, 8]);
  await waitIdle(page);
  assert.deepEqual(await cells(page), screen);
  await page.keyboard.press('Home');
  await page.keyboard.type('s');
  await waitIdle(page);
  assert.match(await rowText(page, 17), /Galileees\s*$/);
  assert.equal(await fieldText(page), 'Galileees');
  // An answer cut off by another program's start does not stay in the field.
  await page.evaluate(() => { location.hash = '#ZEB'; });
  await waitForProgram(page, 'ZEB');
  await waitForText(page, MENU_PROMPT, 23);
  await waitIdle(page);
  assert.equal(await fieldText(page), '');
  await page.close();
});

test('a summary\'s prompt beside its two lists is said whole, after them', async () => {
  const page = await session.open('#NOUN');
  await drillThenWordList(page);
  const words = await said(page);
  assert.equal(words.at(-1), '20. land 20. word20 When you are ready, type N for NEXT page or I for INDEX.');
  assert.deepEqual(words.filter((w) => /ready|NEXT|INDEX/.test(w)).length, 1, words.join('\n'));
  assert.ok(words.includes('12. diseases 12. word12'), words.join('\n'));
  await page.close();
});

test('a screen that scrolls up is said as its new rows, not again whole', async () => {
  const page = await session.open('#ADJECTIVE');
  await waitForText(page, MENU_PROMPT, 22);
  await page.keyboard.type('b');
  await waitForText(page, 'Exercise 9');
  // Every answer wrong: the explanations fill the screen, and the last makes it scroll.
  for (const key of '--+-++--+-') {
    await waitIdle(page);
    await page.keyboard.type(key);
  }
  await waitForText(page, 'Type N for NEXT page');
  await waitIdle(page);
  assert.match(await rowText(page, 1), /^\s*Exercise 9 {2}As each phrase/, 'the screen has moved up a row');
  assert.deepEqual(await said(page), [
    '10. green trees No, it modifies the noun "trees" by telling what', 'the trees look like. Green is an adjective.',
    'You need to study again from page 16.', 'Your number correct is 0. Your number wrong is 10.',
    'Type N for NEXT page; I for Index.']);
  await page.close();
});

test('the title follows the running program, and an address that names none goes back to it', async () => {
  const page = await session.open('#NOUN');
  await waitForProgram(page, 'NOUN');
  assert.equal(await page.title(), 'Noun - Grammar tutorial');
  const titles = { ZEB: 'Main menu', PRONOUN: 'Pronoun', ADJECTIVE: 'Adjective', VERB: 'Verb', ADVERB: 'Adverb',
    PREPOSIT: 'Preposition', CONJUNCT: 'Conjunction', INTERJEC: 'Interjection', NOUN: 'Noun' };
  for (const [name, title] of Object.entries(titles)) {
    await page.evaluate((n) => { location.hash = '#' + n; }, name);
    await waitForProgram(page, name);
    assert.equal(await page.title(), `${title} - Grammar tutorial`, name);
  }
  await waitForText(page, MENU_PROMPT, 22);
  await waitIdle(page);
  const screen = await cells(page);
  // Entering the address, and the page's step back over it, each show as a popstate.
  await page.evaluate(() => {
    window.steps = 0;
    window.addEventListener('popstate', () => { ++window.steps; });
    location.hash = '#FOO';
  });
  await page.waitForFunction(() => location.hash === '#NOUN' && window.steps === 2);
  await waitIdle(page);
  assert.equal(await page.title(), 'Noun - Grammar tutorial');
  assert.deepEqual(await cells(page), screen, dump(screen));
  // The address that named nothing left no entry behind: Back goes to the program before.
  await page.evaluate(() => history.back());
  await waitForProgram(page, 'INTERJEC');
  assert.equal(await page.title(), 'Interjection - Grammar tutorial');
  await page.close();
});

test('the field has focus on load and after a click anywhere; Tab and Shift-Tab leave it and come back', async () => {
  const page = await session.open('', { width: 1200, height: 700 });
  await waitForText(page, MENU_PROMPT, 23);
  assert.equal(await focused(page), 'typist');
  // A click on the black margin beside the screen.
  await page.evaluate(() => document.activeElement.blur());
  assert.notEqual(await focused(page), 'typist');
  await page.mouse.click(20, 350);
  assert.equal(await focused(page), 'typist');
  // A tap on the strip below the screen, away from its controls.
  const strip = await page.$eval('#controls', (c) => { const r = c.getBoundingClientRect(); return { x: r.right - 5, y: r.top + r.height / 2 }; });
  await page.mouse.click(strip.x, strip.y);
  assert.equal(await focused(page), 'typist');
  // No screen takes Tab: it leaves the field, and the screen stays as it was.
  await waitIdle(page);
  const menu = await cells(page);
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'clear-colours');
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'practice');
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'text-size');
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'lesson-open');
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'record-open');
  await page.keyboard.down('Shift');
  for (let k = 0; k < 5; ++k) await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  assert.equal(await focused(page), 'typist');
  await waitIdle(page);
  assert.deepEqual(await cells(page), menu);
  await page.close();
});

test('waiting for a key the page is idle: styles at most twice a second, none while hidden', async () => {
  const page = await session.open();
  await waitForText(page, MENU_PROMPT, 23);
  await waitIdle(page);
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const recalcs = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'RecalcStyleCount').value;
  let from = await recalcs();
  await pause(5000);
  const visible = await recalcs() - from;
  assert.ok(visible <= 10, `${visible} style recalculations in 5 s`);
  const other = await session.browser.newPage();
  await other.bringToFront();
  assert.equal(await page.evaluate(() => document.visibilityState), 'hidden');
  from = await recalcs();
  await pause(5000);
  assert.equal(await recalcs() - from, 0);
  await other.close();
  await page.close();
});

test('the cursor blinks, stops after a while, and stands still for reduced motion', async () => {
  const page = await session.open();
  await waitForText(page, MENU_PROMPT, 23);
  await waitIdle(page);
  const states = async (n) => {
    const seen = new Set();
    for (let i = 0; i < n; ++i) {
      seen.add(await cursorShown(page) ? 'visible' : 'hidden');
      await pause(150);
    }
    return seen;
  };
  const BLINKING = new Set(['visible', 'hidden']), STILL = new Set(['visible']);
  assert.deepEqual(await states(12), BLINKING);
  await pause(10000);
  assert.deepEqual(await states(8), STILL);
  // A key that draws the next screen starts it again, so that the cursor shows where it lands.
  await page.keyboard.type('b');
  await waitForText(page, 'RETURN TO MAIN MENU');
  assert.deepEqual(await states(12), BLINKING);
  await pause(10000);
  assert.deepEqual(await states(8), STILL);
  // Back from behind another tab, it blinks again for a while, to be found.
  const other = await session.browser.newPage();
  await other.bringToFront();
  await page.bringToFront();
  await other.close();
  assert.deepEqual(await states(12), BLINKING);
  await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
  await page.keyboard.type('9');
  await waitForText(page, MENU_PROMPT, 23);
  assert.deepEqual(await states(8), STILL);
  await page.close();
});

test('the page\'s Text size makes the letters larger than the window allows, kept, with the page scrolled to the cursor', async () => {
  const page = await session.open('#NOUN', { width: 1280, height: 800 });
  await page.evaluate(() => localStorage.removeItem('zeb.size'));
  await waitForText(page, MENU_PROMPT, 22);
  await waitIdle(page);
  const seen = () => page.evaluate(() => {
    const field = document.getElementById('typist').getBoundingClientRect();
    return {
      letters: parseFloat(getComputedStyle(document.getElementById('screen')).fontSize),
      cursorShown: field.top >= -1 && field.bottom <= innerHeight + 1 && field.left >= -1 && field.right <= innerWidth + 1,
    };
  });
  const fitted = await seen();
  await page.select('#text-size', '2');
  await page.click('#screen');  // the keys go back to the tutorial
  await page.keyboard.type('a');
  await waitForText(page, 'Type N for NEXT screen.');
  await waitIdle(page);
  const larger = await seen();
  assert.ok(Math.abs(larger.letters - 2 * fitted.letters) < 0.5, JSON.stringify([fitted, larger]));
  assert.equal(larger.cursorShown, true);
  // The page scrolls as far as the screen goes, and no further.
  const across = await page.evaluate(() => ({ page: Math.max(document.documentElement.scrollWidth, document.body.scrollWidth),
    screen: document.getElementById('screen').getBoundingClientRect().width }));
  assert.ok(across.page <= Math.ceil(across.screen) + 1, JSON.stringify(across));
  await page.reload();
  await waitForText(page, MENU_PROMPT, 22);
  assert.equal(await page.$eval('#text-size', (s) => s.value), '2');
  assert.ok(Math.abs((await seen()).letters - larger.letters) < 0.5);
  await page.evaluate(() => localStorage.removeItem('zeb.size'));
  await page.close();
});

// A student with no pointer at 150% to 300%: Page Up and Page Down (which no
// screen of the program takes) scroll the page, with Alt sideways, so that every
// row and column comes into view; the next key the program takes brings the
// cursor back.
test('at Text size 150% to 300% Page Up and Page Down bring every row into view, and the cursor comes back', async () => {
  const page = await session.open('#NOUN', { width: 1024, height: 768 });
  await waitForText(page, MENU_PROMPT, 22);
  await waitIdle(page);
  const before = await cells(page);
  const rowsInView = () => page.evaluate(() => [...document.querySelectorAll('#screen > .row')]
    .map((row, i) => [i + 1, row.getBoundingClientRect()])
    .filter(([, r]) => r.top >= -1 && r.bottom <= innerHeight + 1).map(([i]) => i));
  for (const size of ['1.5', '2', '3']) {
    await page.select('#text-size', size);
    await page.focus('#typist');
    const seen = new Set(await rowsInView());
    for (const key of ['PageUp', 'PageUp', 'PageUp', 'PageUp', 'PageDown', 'PageDown', 'PageDown', 'PageDown']) {
      await page.keyboard.press(key);
      await pause(100);
      (await rowsInView()).forEach((r) => seen.add(r));
    }
    assert.equal(seen.size, 25, `${size}: rows ${[...seen].sort((x, y) => x - y)}`);
    const columns = new Set();
    const columnsInView = () => page.evaluate(() => {
      const box = document.getElementById('screen').getBoundingClientRect();
      const out = [];
      for (let c = 0; c < 80; ++c) {
        const left = box.left + c * box.width / 80;
        if (left >= -1 && left + box.width / 80 <= innerWidth + 1) out.push(c + 1);
      }
      return out;
    });
    await page.keyboard.down('Alt');
    for (const key of ['PageUp', 'PageUp', 'PageUp', 'PageDown', 'PageDown', 'PageDown']) {
      await page.keyboard.press(key);
      await pause(100);
      (await columnsInView()).forEach((c) => columns.add(c));
    }
    await page.keyboard.up('Alt');
    assert.equal(columns.size, 80, `${size}: columns ${[...columns].sort((x, y) => x - y)}`);
    await page.keyboard.press('PageUp');
    await pause(100);
    await page.keyboard.type('x');  // a key the menu takes (and ignores) brings the cursor back
    await cursorInView(page);
  }
  assert.deepEqual(await cells(page), before);
  await page.select('#text-size', '1');
  await page.evaluate(() => localStorage.removeItem('zeb.size'));
  await page.close();
});

test('on an upright phone the Text size enlarges the letters, and the page scrolls sideways to the cursor', async () => {
  const page = await session.open('', { width: 390, height: 844 });
  await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
  await waitForText(page, MENU_PROMPT, 23);
  await waitIdle(page);
  const seen = () => page.evaluate(() => {
    const field = document.getElementById('typist').getBoundingClientRect();
    return {
      letters: parseFloat(getComputedStyle(document.getElementById('screen')).fontSize),
      cursorShown: field.top >= -1 && field.bottom <= innerHeight + 1 && field.left >= -1 && field.right <= innerWidth + 1,
      across: Math.max(document.documentElement.scrollWidth, document.body.scrollWidth) > innerWidth,
    };
  });
  const fitted = await seen();
  await page.select('#text-size', '2');
  await page.focus('#typist');
  await page.keyboard.type('x');
  await cursorInView(page).catch(() => {});
  const larger = await seen();
  assert.ok(Math.abs(larger.letters - 2 * fitted.letters) < 0.5, JSON.stringify([fitted, larger]));
  assert.equal(larger.across, true);
  assert.equal(larger.cursorShown, true, JSON.stringify(larger));
  await page.select('#text-size', '1');
  await page.evaluate(() => localStorage.removeItem('zeb.size'));
  await page.close();
});

test('a phone: sideways the screen fills the width, upright the page says to turn it; a tap brings the keyboard', async () => {
  const page = await session.open('', { width: 844, height: 390 });
  await page.setViewport({ width: 844, height: 390, isMobile: true, hasTouch: true });
  await waitForText(page, MENU_PROMPT, 23);
  const wide = await page.evaluate(() => ({
    width: document.getElementById('screen').getBoundingClientRect().width,
    turn: getComputedStyle(document.getElementById('turn')).display,
  }));
  assert.ok(Math.abs(wide.width - 844) < 1, JSON.stringify(wide));
  assert.equal(wide.turn, 'none');
  await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
  await page.waitForFunction(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
  const upright = await page.evaluate(() => {
    const turn = document.getElementById('turn');
    const r = turn.getBoundingClientRect();
    return { text: turn.innerText, inside: r.top >= 0 && r.bottom <= innerHeight };
  });
  assert.match(upright.text, /sideways for larger text/);
  assert.ok(upright.inside);
  await page.evaluate(() => document.activeElement.blur());
  await page.touchscreen.tap(200, 800);
  assert.equal(await focused(page), 'typist');
  assert.equal(await text(await cells(page), 23).includes('Type the'), true);
  // Turned sideways again, the page scrolls to the cursor (on the bottom rows,
  // below the fold of a screen that fills the width).
  await page.setViewport({ width: 844, height: 390, isMobile: true, hasTouch: true });
  const inView = () => page.evaluate(() => {
    const r = document.getElementById('typist').getBoundingClientRect();
    return { top: r.top, bottom: r.bottom, height: innerHeight, scroll: scrollY, tall: document.documentElement.classList.contains('tall'),
             focused: document.activeElement.id };
  });
  await page.waitForFunction(() => {
    const r = document.getElementById('typist').getBoundingClientRect();
    return r.top >= -1 && r.bottom <= innerHeight + 1;  // scrolled by whole pixels
  }, { timeout: 3000 }).catch(async (e) => { throw new Error(e.message + ' ' + JSON.stringify(await inView())); });
  await page.close();
});
