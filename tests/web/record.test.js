// The record's side of the page: each exercise that reaches its summary reaches
// window.zebRecord as one object with its time; without it, or when it fails,
// the tutorial goes on.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { tutorialSession, waitForText, waitIdle, MENU_PROMPT } from './harness.js';

let session;
before(async () => { session = await tutorialSession(); });
after(async () => { await session.close(); });

const DRILL_PROMPT = 'Type N for NEXT page;  I for Index.';

test('a drill and a rewriting exercise each reach window.zebRecord once, with every field and the time', async () => {
  const page = await session.open('#NOUN');
  await page.evaluate(() => {
    window.kept = [];
    window.zebRecord = (result) => window.kept.push(result);
  });
  await waitForText(page, MENU_PROMPT, 22);
  await page.keyboard.type('b');
  await waitForText(page, 'As each ');
  await page.keyboard.type('++-+--+-+-');  // items 8 to 10 the wrong way
  await waitForText(page, DRILL_PROMPT);
  await page.keyboard.type('i');
  await waitForText(page, MENU_PROMPT, 22);
  await page.keyboard.type('f');
  await waitForText(page, 'Type N for NEXT screen.');
  await page.keyboard.type('n');
  for (let k = 1; k <= 10; ++k) {
    await page.keyboard.type(`Sentence "${k}" by Ann.`);
    await page.keyboard.press('Enter');
  }
  await waitForText(page, 'Type Z for a list of your sentence.');
  await page.keyboard.type('z');
  await waitForText(page, 'To return to INDEX, type I.');
  await page.keyboard.type('p');  // a printout hands nothing more
  await waitIdle(page);

  const kept = await page.evaluate(() => window.kept);
  assert.equal(kept.length, 2);
  const [drill, rewriting] = kept;
  for (const r of kept) {
    assert.ok(!Number.isNaN(Date.parse(r.time)), r.time);
    assert.ok(Math.abs(Date.now() - Date.parse(r.time)) < 600000);
    delete r.time;
  }
  assert.deepEqual(drill, {
    program: 'NOUN',
    exercise: 'Page 2 - Exercise #1',
    right: 7,
    total: 10,
    grade: "That's not too bad.",
    // Each answer names its word and the sign that was right there.
    answers: [...'++-+--+-+-'].map((text, i) => ({
      text, counted: i < 7, item: ['dog', 'tree', 'silly', 'Jesus', 'funny', 'invite', 'car', 'horse', 'quickly', 'gold'][i],
      expected: '++-+--++-+'[i],
    })),
    sentences: [],
    not_found: [],
    round: 0,
  });
  assert.deepEqual(rewriting, {
    program: 'NOUN',
    exercise: 'Page 6 - Exercise #4',
    right: 0,
    total: 0,
    grade: '',
    answers: [],
    sentences: Array.from({ length: 10 }, (_, i) => `Sentence "${i + 1}" by Ann.`),
    not_found: [],
    round: 0,
  });
  await page.close();
});

test('a window.zebRecord that throws, or none at all, leaves the tutorial running', async () => {
  for (const failing of [true, false]) {
    const page = await session.open('#NOUN');
    if (failing) await page.evaluate(() => { window.zebRecord = () => { throw new Error('storage refused'); }; });
    await waitForText(page, MENU_PROMPT, 22);
    await page.keyboard.type('b');
    await waitForText(page, 'As each ');
    await page.keyboard.type('++-+--++-+');
    await waitForText(page, DRILL_PROMPT);
    await page.keyboard.type('n');
    await waitForText(page, 'There are twenty nouns in the following paragraph.');
    await page.close();
  }
});
