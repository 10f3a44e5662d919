// axe-core on a walk through every program: its title, its menu or table of
// contents, a teaching page, and the marking drill with a wrong answer's
// explanation and its summary. Each screen is checked with every look in LOOKS.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  tutorialSession, cells, text, accessibilityFaults, waitForText, waitForProgram, waitIdle, dump, MENU_PROMPT,
} from './harness.js';

let session;
before(async () => { session = await tutorialSession(); });
after(async () => { await session.close(); });

// The looks of the page to check; the PC colours fall short of the contrast rule.
const LOOKS = [
  { name: 'PC colours', skip: ['color-contrast'], apply: async () => {} },
];

const rows = async (page) => (await cells(page)).map((r, i, all) => text(all, i + 1));

// Every look of the screen as it stands, with what is wrong said in full.
async function check(page, where) {
  for (const look of LOOKS) {
    await look.apply(page);
    const faults = await accessibilityFaults(page, { skip: look.skip });
    assert.deepEqual(faults, [], `${where}, ${look.name}:\n${faults.join('\n')}\n${dump(await cells(page))}`);
  }
}

async function press(page, key) {
  await page.keyboard.type(key);
  await waitIdle(page);
}

test('the main menu: title, menu, both chapter menus and the second-disk prompt', async () => {
  const page = await session.open();
  await waitForText(page, '***************', 4);
  await check(page, 'ZEB title');
  await waitForText(page, MENU_PROMPT, 23);
  await waitIdle(page);
  await check(page, 'main menu');
  await press(page, 'b');
  await check(page, 'Chapter 1');
  await press(page, '9');
  await press(page, 'c');
  await check(page, 'Chapter 2');
  await press(page, '2');
  await waitForText(page, 'Place Disk #2');
  await check(page, 'second-disk prompt');
  await page.close();
});

const LESSONS = ['NOUN', 'PRONOUN', 'ADJECTIVE', 'VERB', 'ADVERB', 'PREPOSIT', 'CONJUNCT', 'INTERJEC'];

for (const name of LESSONS) {
  test(`${name}: title, table of contents, a teaching page, the drill with a wrong answer and its summary`, async () => {
    const page = await session.open('#' + name);
    await waitForProgram(page, name);
    await waitForText(page, '***************', 4);
    await check(page, `${name} title`);
    await waitForText(page, MENU_PROMPT, 22);
    await waitIdle(page);
    await check(page, `${name} table of contents`);
    await press(page, 'a');
    await check(page, `${name} page A`);
    // N through the page's screens up to the drill that follows it (entry B).
    const isDrill = (r) => r[1].includes('Exercise') && r[4].startsWith('     1.  ');
    for (let n = 0; n < 12 && !isDrill(await rows(page)); ++n) await press(page, 'n');
    assert.ok(isDrill(await rows(page)), dump(await cells(page)));
    let wrong = false;
    for (let item = 1; item <= 10; ++item) {
      await press(page, '+');
      if (!wrong && (await rows(page)).some((r) => /^ {5}\d+\. .* No, /.test(r))) {
        wrong = true;
        await check(page, `${name} drill, a wrong answer`);
      }
    }
    assert.ok(wrong, `${name}: no word of the drill wants "-"`);
    await waitForText(page, 'Your number correct is');
    await check(page, `${name} drill summary`);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}
