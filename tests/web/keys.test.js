// Keys on the page: keys without a character, keys typed ahead, a paste, Ctrl-C and
// an on-screen keyboard.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  tutorialSession, cells, text, fieldText, waitForText, waitForProgram, waitIdle, paste, ctrlC, hasText, colour,
  dump, MENU_PROMPT, openWordList,
} from './harness.js';

const { BLACK, BLUE } = colour;
let session;
before(async () => { session = await tutorialSession(); });
after(async () => { await session.close(); });

const ended = (page) => page.evaluate(() => document.body.classList.contains('ended'));

test('cursor and function keys do nothing on the menus, not even those whose scan code is a menu letter', async () => {
  const page = await session.open();
  await waitForText(page, MENU_PROMPT, 23);
  const menu = await cells(page);
  // F8, F9 and F10 come as 0 and the codes of B, C and D; Down as 0 and P.
  const silent = ['ArrowDown', 'ArrowUp', 'ArrowLeft', 'ArrowRight', 'PageUp', 'PageDown', 'Home', 'End',
    'Insert', 'Delete', 'F1', 'F2', 'F3', 'F4', 'F5', 'F6', 'F7', 'F8', 'F9', 'F10', 'Escape', 'Tab', 'Enter'];
  for (const key of silent) await page.keyboard.press(key);
  // Ctrl with a letter is the browser's shortcut, not the letter (Alt with one is
  // Esc and the letter, as in the terminal: the cross-check holds that).
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyB');
  await page.keyboard.up('Control');
  await waitIdle(page);
  assert.deepEqual(await cells(page), menu);
  await page.keyboard.type('b');
  await waitForText(page, 'Noun');
  const chapter = await cells(page);
  for (const key of silent) await page.keyboard.press(key);
  await waitIdle(page);
  assert.deepEqual(await cells(page), chapter, dump(chapter));
  assert.equal(await page.evaluate(() => location.hash), '#ZEB');
  await page.close();
});

test('keys typed during the title pause are the first keys the menu reads', async () => {
  const page = await session.open();
  await waitForText(page, '***************', 4);
  await page.keyboard.type('b1');
  await waitForProgram(page, 'NOUN');
  await page.close();
});

test('a paste of several lines into a word-list exercise fills the answers in order', async () => {
  const page = await session.open('#NOUN');
  await waitForText(page, MENU_PROMPT, 22);
  await page.keyboard.type('c');
  await waitForText(page, 'There are twenty nouns in the following paragraph.');
  const answers = ['Jesus', 'earth', 'sea', 'Galilee', 'men', 'women', 'roads', 'fields', 'Israel', 'Jesus',
    'people', 'diseases', 'Pharisees', 'Jesus', 'Peter', 'James', 'John', 'disciples', 'Jesus', 'land'];
  // Line ends as browsers hand them over from different sources: CR LF, LF, CR.
  const ends = ['\r\n', '\n', '\r'];
  await paste(page, answers.map((a, i) => a + ends[i % 3]).join('') + 'z');
  await waitForText(page, 'or I for INDEX.');
  const summary = await cells(page);
  answers.forEach((answer, i) => {
    const shown = `${String(i + 1).padStart(2)}.  ${answer}`;
    assert.ok(hasText(summary, 30, 6 + i, shown, BLACK, BLUE), `answer ${i + 1}\n${dump(summary)}`);
  });
  await page.close();
});

test('Ctrl-C ends the program at once, also during the title pause, and shows the ended line', async () => {
  const page = await session.open();
  await waitForText(page, MENU_PROMPT, 23);
  const menu = await cells(page);
  await ctrlC(page);
  await page.waitForFunction(() => document.body.classList.contains('ended'));
  // The last screen stays as it was, and a screen reader is told.
  assert.deepEqual(await cells(page), menu);
  assert.deepEqual(await page.evaluate(() => ZebPage.said()),
    ['The tutorial has ended. Press any key to start it again at the main menu.']);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.body.classList.contains('ended'));
  await waitForText(page, '***************', 4);
  await ctrlC(page);
  await page.waitForFunction(() => document.body.classList.contains('ended'), { timeout: 3000 });
  await page.close();
});

test('Ctrl-C over selected text copies it and leaves the program running', async () => {
  const page = await session.open();
  await waitForText(page, MENU_PROMPT, 23);
  const selected = await page.evaluate(() => {
    const row = document.querySelectorAll('#screen .row')[15];
    getSelection().selectAllChildren(row);
    return String(getSelection());
  });
  assert.match(selected, /B\. {2}Chapter 1 {2}- {2}Noun, Pronoun, and Adjective/);
  await ctrlC(page);
  await waitIdle(page);
  assert.equal(await ended(page), false);
  await page.evaluate(() => getSelection().removeAllRanges());
  await page.keyboard.type('b');
  await waitForText(page, 'Noun');
  await page.close();
});

test('a tap brings up the keyboard field, and what an on-screen keyboard types reaches the program', async () => {
  const page = await session.open('#NOUN', { width: 800, height: 600 });
  await waitForText(page, MENU_PROMPT, 22);
  await page.click('#screen');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'typist');
  await page.keyboard.type('c');
  await waitForText(page, 'There are twenty nouns in the following paragraph.');
  await waitIdle(page);
  const before = await cells(page);
  // An on-screen keyboard sends no key codes, only what it put into the field.
  const input = (inputType, data) => page.evaluate((t, d) => {
    const field = document.getElementById('typist');
    field.value = t === 'deleteContentBackward' ? '' : field.value + (d || '');
    field.dispatchEvent(new InputEvent('input', { inputType: t, data: d, bubbles: true }));
  }, inputType, data);
  await input('insertText', 'Jesx');
  await input('deleteContentBackward', null);
  await input('insertText', 'us');
  await waitIdle(page);
  const typed = await cells(page);
  const row = typed.findIndex((r, i) => text(typed, i + 1) !== text(before, i + 1));
  assert.ok(row >= 0 && text(typed, row + 1).includes('Jesus'), dump(typed));
  // The field holds the answer as the screen shows it.
  assert.equal(await fieldText(page), 'Jesus');
  await page.close();
});

// A phone keyboard that composes: each step replaces the word being composed, it
// may change letters already typed ("Jesx" to "Jes"), and the word is committed at
// the end. The screen shows the word as it grows, and the word once.
test('an input method that composes words types each word once', async () => {
  const page = await openWordList(session);
  const before = await cells(page);
  const cdp = await page.createCDPSession();
  const row = async () => {
    await waitIdle(page);
    const now = await cells(page);
    const r = now.findIndex((x, i) => text(now, i + 1) !== text(before, i + 1));
    return r < 0 ? '' : text(now, r + 1).trim();
  };
  for (const step of ['J', 'Je', 'Jes', 'Jesx']) {
    await cdp.send('Input.imeSetComposition', { text: step, selectionStart: step.length, selectionEnd: step.length });
  }
  assert.match(await row(), /\bJesx$/);
  await cdp.send('Input.imeSetComposition', { text: 'Jes', selectionStart: 3, selectionEnd: 3 });
  await cdp.send('Input.insertText', { text: 'Jesus' });
  assert.match(await row(), /^1\.\s+Jesus$/);
  assert.equal(await fieldText(page), 'Jesus');
  // The next word composes from the answer the screen shows.
  await page.keyboard.press('Enter');
  await cdp.send('Input.imeSetComposition', { text: 'ea', selectionStart: 2, selectionEnd: 2 });
  await cdp.send('Input.insertText', { text: 'earth' });
  await waitIdle(page);
  const after = await cells(page);
  assert.ok(after.some((r, i) => /^2\.\s+earth$/.test(text(after, i + 1).trim())), dump(after));
  await page.close();
});

// A paste of 300,000 characters: the page goes on answering while the keys are
// taken (no gap of 100 ms between its turns), and a key after it answers within
// 100 ms.
test('a huge paste never freezes the page', async () => {
  const page = await openWordList(session);
  const before = await cells(page);
  const longestGap = await page.evaluate(() => new Promise((resolve) => {
    let last = performance.now(), longest = 0;
    const tick = () => {
      const now = performance.now();
      longest = Math.max(longest, now - last);
      last = now;
      if (ZebPage.waiting()) resolve(longest);
      else setTimeout(tick, 5);
    };
    const data = new DataTransfer();
    data.setData('text/plain', 'x'.repeat(300000));
    document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    setTimeout(tick, 5);
  }));
  assert.ok(longestGap < 100, `the page went ${longestGap} ms without a turn`);
  const typed = await cells(page);
  const row = typed.findIndex((r, i) => text(typed, i + 1) !== text(before, i + 1));
  assert.ok(row >= 0 && text(typed, row + 1).includes('xxxxxxxxxx'), dump(typed));
  const answered = await page.evaluate(() => new Promise((resolve) => {
    const start = performance.now();
    const seen = new MutationObserver(() => { seen.disconnect(); resolve(performance.now() - start); });
    seen.observe(document.getElementById('screen'), { subtree: true, childList: true, characterData: true });
    document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Backspace', bubbles: true, cancelable: true }));
  }));
  assert.ok(answered < 100, `the key took ${answered} ms`);
  await page.close();
});

// Where an empty line is an answer too (the rewriting exercise), a pasted CR LF
// is one line end, not two: the ten sentences land one to a field.
test('a pasted CR LF is one Enter', async () => {
  const page = await session.open('#NOUN');
  await waitForText(page, MENU_PROMPT, 22);
  await page.keyboard.type('f');
  await waitForText(page, 'Type N for NEXT screen.');
  await page.keyboard.type('n');
  await waitIdle(page);
  await paste(page, Array.from({ length: 10 }, (_, k) => `Sentence ${k + 1}.\r\n`).join(''));
  await waitForText(page, 'Type Z for a list of your sentence.');
  await page.keyboard.type('z');
  await waitForText(page, 'To return to INDEX, type I.');
  const listing = await cells(page);
  for (let k = 1; k <= 10; ++k)
    assert.ok(text(listing, 4 + k).includes(`${k}.  Sentence ${k}.`), `sentence ${k}\n${dump(listing)}`);
  await page.close();
});

// Keys pressed one after another, `gap` ms apart (0: all at once), as the browser hands them over.
function press(page, names, gap = 0) {
  return page.evaluate((list, ms) => new Promise((resolve) => {
    const one = (key) => document.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
    if (!ms) {
      list.forEach(one);
      resolve();
      return;
    }
    let i = 0;
    const timer = setInterval(() => {
      one(list[i++]);
      if (i === list.length) {
        clearInterval(timer);
        resolve();
      }
    }, ms);
  }), names, gap);
}

// Waits until the page has taken every key and NOUN shows its table or entry C's word list; true for the list.
async function tableOrExercise(page) {
  await page.waitForFunction(() => {
    const rows = ZebPage.cells().map((r) => r.map((c) => c[0]).join(''));
    return ZebPage.waiting() && (rows[21].includes('Type the letter of your choice.') ||
      rows.some((r) => r.includes('There are twenty nouns')));
  }, { polling: 'raf' });
  const screen = await cells(page);
  return screen.some((r, i) => text(screen, i + 1).includes('There are twenty nouns'));
}

// A program start hands on the first 4,096 keys typed ahead, as in the terminal,
// and drops the rest: the C after 4,095 Enters (which the table ignores) starts
// entry C's word list, the C after 4,096 is gone.
test('a program start hands on at most 4,096 keys typed ahead', async () => {
  for (const [enters, starts] of [[4095, true], [4096, false]]) {
    const page = await session.open();
    await waitForText(page, MENU_PROMPT, 23);
    await press(page, ['b', '1', ...Array(enters).fill('Enter'), 'c']);
    await waitForProgram(page, 'NOUN');
    assert.equal(await tableOrExercise(page), starts, `C after ${enters} Enters\n${dump(await cells(page))}`);
    await page.close();
  }
});

// The keys typed ahead of a word list's summary are dropped until typing pauses,
// as in the terminal: I pressed every 10 ms from the Z on never leaves the
// summary, the I after a pause does.
test('keys typed ahead of a summary are dropped until typing pauses', async () => {
  const page = await openWordList(session);
  await paste(page, Array.from({ length: 20 }, (_, k) => `word${k + 1}\n`).join(''));
  await waitForText(page, 'Type Z for a summary');
  await waitIdle(page);
  await press(page, ['z', ...Array(30).fill('i')], 10);
  await waitForText(page, 'or I for INDEX.');
  // Still there once every key has been taken.
  await waitIdle(page);
  assert.ok((await cells(page)).some((r) => r.map((c) => c[0]).join('').includes('or I for INDEX.')));
  await page.keyboard.type('i');
  await waitForText(page, MENU_PROMPT, 22);
  await page.close();
});
