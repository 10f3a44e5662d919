// Practice of the missed items on the page: turned on by its control or by the
// address, the drill's summary leads to an offer and rounds of the words missed;
// each round reaches the record as a result of its own.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  tutorialSession, ready, cells, dump, hasText, said, waitForText, waitIdle, accessibilityFaults, colour, MENU_PROMPT,
} from './harness.js';

let session;
before(async () => { session = await tutorialSession(); });
after(async () => { await session.close(); });

const { BLUE, GREEN, MAGENTA, WHITE, YELLOW } = colour;
const DRILL_PROMPT = 'Type N for NEXT page;  I for Index.';
const WORDS = ['dog', 'tree', 'silly', 'Jesus', 'funny', 'invite', 'car', 'horse', 'quickly', 'gold'];
const SIGNS = '++-+--++-+';

async function press(page, keys) {
  for (const key of keys) {
    await waitIdle(page);
    await page.keyboard.type(key);
  }
}

// A tab on `address` with nothing kept in this browser from an earlier test.
async function fresh(address, promptRow = 22) {
  const page = await session.open(address);
  await page.evaluate(() => localStorage.clear());
  await page.reload();
  await ready(page);
  await waitForText(page, MENU_PROMPT, promptRow);
  return page;
}

// NOUN's drill with its first three words judged wrong, left at its summary's prompt.
async function drillWithThreeWrong(page) {
  await press(page, 'b');
  await waitForText(page, 'As each ');
  await press(page, '--+' + SIGNS.slice(3));
  await waitForText(page, DRILL_PROMPT, 24);
  await waitIdle(page);
}

async function expectScreen(page, where, checks) {
  await waitIdle(page);
  const screen = await cells(page);
  for (const [column, row, words, fg] of checks)
    assert.ok(hasText(screen, column, row, words, fg, BLUE), `${where}: "${words}" at ${column},${row}\n${dump(screen)}`);
}

const OFFER = [
  [6, 4, 'Practice', MAGENTA],
  [6, 7, 'You missed 3 of the 10 words.', WHITE],
  [6, 9, 'You can try the ones you missed again, and only those,', WHITE],
  [6, 10, 'as many times as you like.', WHITE],
  [6, 14, 'Type R to RETRY the ones you missed.', GREEN],
  [6, 16, 'Type N for NEXT page;  I for Index.', GREEN],
];

function tableRows(page) {
  return page.$$eval('#record-table tbody tr', (rows) => rows.map((r) => [...r.cells].map((c) => c.textContent)));
}

test('ticked, the drill with three wrong offers practice: a round of the three, two right, again on the third, then the prompt; each round is in the record', async () => {
  const page = await fresh('#NOUN');
  // The record on, as a teacher turns it on.
  await page.click('#record-open');
  await page.type('#record-name', 'Anna Lee');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('record-stop').offsetParent !== null);
  await page.click('#record-close');
  // Ticked while the lesson runs: it holds from the next exercise on, and the keys
  // go back to the screen.
  await page.click('#practice');
  await page.waitForFunction(() => document.activeElement.id === 'typist');
  assert.equal(await page.evaluate(() => localStorage.getItem('zeb.practice')), 'on');

  await drillWithThreeWrong(page);
  await page.keyboard.type('n');
  await waitForText(page, 'You missed 3 of the 10 words.', 7);
  await expectScreen(page, 'the offer', OFFER);
  assert.deepEqual(await said(page), ['Practice', 'You missed 3 of the 10 words.',
    'You can try the ones you missed again, and only those,', 'as many times as you like.',
    'Type R to RETRY the ones you missed.', 'Type N for NEXT page; I for Index.']);

  // The round: the three missed, in order, the third still wrong.
  await page.keyboard.type('r');
  await waitForText(page, '1.  dog', 5);
  await press(page, '+++');
  await waitForText(page, '2 of the 3 you missed are right now.', 10);
  await expectScreen(page, 'the first round', [
    [6, 5, '1.  dog', YELLOW], [19, 5, 'Correct!', WHITE],
    [6, 6, '2.  tree', YELLOW], [19, 6, 'Correct!', WHITE],
    [6, 7, '3.  silly', YELLOW],
    [6, 24, 'Type R to RETRY the ones you missed;  N for NEXT page;  I for Index.', GREEN],
  ]);
  await press(page, 'r');
  await waitForText(page, '3.  silly', 5);
  await press(page, '-');
  await waitForText(page, 'The one you missed is right now.', 8);
  await expectScreen(page, 'the second round', [[6, 5, '3.  silly', YELLOW], [19, 5, 'Correct!', WHITE],
    [6, 24, DRILL_PROMPT, GREEN]]);
  // Nothing is left to retry: R does nothing, N goes on as after the summary.
  await press(page, 'r');
  await expectScreen(page, 'R with none left', [[6, 24, DRILL_PROMPT, GREEN]]);

  // The record: the exercise and each round, named after it, with its items.
  const results = await page.evaluate(() => ZebRecord.results());
  assert.deepEqual(results.map((r) => [r.exercise, r.round, r.right, r.total]),
    [['Page 2 - Exercise #1', 0, 7, 10], ['Page 2 - Exercise #1', 1, 2, 3], ['Page 2 - Exercise #1', 2, 1, 1]]);
  assert.deepEqual(results[0].answers[2], { text: '+', counted: false, item: 'silly', expected: '-' });
  assert.deepEqual(results[1].answers.map((a) => [a.item, a.expected, a.text, a.counted]),
    [['dog', '+', '+', true], ['tree', '+', '+', true], ['silly', '-', '+', false]]);
  assert.deepEqual(results[0].answers.map((a) => a.item), WORDS);
  await page.click('#record-open');
  assert.deepEqual((await tableRows(page)).map((r) => r.slice(0, 4)), [
    ['Anna Lee', 'NOUN', 'Page 2 - Exercise #1', '7 of 10 (70%)'],
    ['Anna Lee', 'NOUN', 'Page 2 - Exercise #1, practice 1', '2 of 3 (67%)'],
    ['Anna Lee', 'NOUN', 'Page 2 - Exercise #1, practice 2', '1 of 1 (100%)'],
  ]);
  const lines = (await page.evaluate(() => ZebRecord.csv())).trimEnd().split('\r\n');
  assert.equal(lines[0], '\ufeffdate,student,program,exercise,round,right,total,grade,answers,counted,items,expected,not_found,sentences');
  assert.match(lines[2], /,"Anna Lee","NOUN","Page 2 - Exercise #1","practice 1",2,3,"2 of the 3 you missed are right now\.","'\+ \| \+ \| \+","YYN","dog \| tree \| silly","'\+ \| \+ \| -","",""$/);
  await page.click('#record-close');

  await page.focus('#typist');
  await page.keyboard.type('n');
  await waitForText(page, 'There are twenty nouns in the following paragraph.');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the control and the address turn practice on; off, or an unknown option, the drill goes on as before', async () => {
  for (const { address, tick, on, kept } of [
    { address: '#NOUN?practice', on: true, kept: null },
    { address: '#noun?size=2&PRACTICE', on: true, kept: null },
    { address: '#NOUN?colours', on: false, kept: null },
    { address: '#NOUN', on: false, kept: null },
    // Ticked and unticked again: off, and kept so.
    { address: '#NOUN', tick: 2, on: false, kept: 'off' },
    // The student's own choice ends the link's.
    { address: '#NOUN?practice', tick: 1, on: false, kept: 'off' },
  ]) {
    const label = `${address}, ticked ${tick || 0} times`;
    const page = await fresh(address);
    // The address names the lesson as before: its title, its name in the address.
    assert.equal(await page.evaluate(() => document.title), 'Noun - Grammar tutorial', label);
    for (let i = 0; i < (tick || 0); ++i) await page.click('#practice');
    const box = await page.evaluate(() => ({
      checked: document.getElementById('practice').checked, kept: localStorage.getItem('zeb.practice'),
      hash: location.hash,
    }));
    assert.deepEqual(box, { checked: on, kept, hash: on ? '#NOUN?practice' : '#NOUN' }, label);
    await drillWithThreeWrong(page);
    await expectScreen(page, label, [[6, 24, DRILL_PROMPT, GREEN]]);
    await page.keyboard.type('n');
    await waitForText(page, on ? 'You missed 3 of the 10 words.' : 'There are twenty nouns in the following paragraph.');
    if (on) await expectScreen(page, label, OFFER);
    await page.close();
  }
});

test('the address keeps its option from program to program, and Back keeps it', async () => {
  const page = await fresh('#ZEB?practice', 23);
  await page.waitForFunction(() => document.getElementById('screen').dataset.program === 'ZEB');
  await page.evaluate(() => { location.hash = '#NOUN?practice'; });
  await page.waitForFunction(() => document.getElementById('screen').dataset.program === 'NOUN');
  await waitForText(page, MENU_PROMPT, 22);
  assert.equal(await page.evaluate(() => location.hash), '#NOUN?practice');
  await page.goBack();
  await page.waitForFunction(() => document.getElementById('screen').dataset.program === 'ZEB');
  assert.deepEqual(await page.evaluate(() => [location.hash, document.getElementById('practice').checked]),
    ['#ZEB?practice', true]);
  // An address without it turns it off again, as the address says.
  await page.evaluate(() => { location.hash = '#NOUN'; });
  await page.waitForFunction(() => document.getElementById('screen').dataset.program === 'NOUN');
  assert.equal(await page.evaluate(() => document.getElementById('practice').checked), false);
  await page.close();
});

test('the offer screen and the control pass axe', async () => {
  const page = await fresh('#NOUN?practice');
  const control = await page.evaluate(() => {
    const t = document.getElementById('practice');
    const box = t.getBoundingClientRect(), screen = document.getElementById('screen').getBoundingClientRect();
    return { label: t.labels[0].textContent.trim(), type: t.type, outside: box.top >= screen.bottom };
  });
  assert.deepEqual(control, { label: 'Practise missed items', type: 'checkbox', outside: true });
  await drillWithThreeWrong(page);
  await page.keyboard.type('n');
  await waitForText(page, 'You missed 3 of the 10 words.', 7);
  await waitIdle(page);
  // The PC colours fall short of the contrast rule, as on every screen.
  const faults = await accessibilityFaults(page, { skip: ['color-contrast'] });
  assert.deepEqual(faults, [], faults.join('\n'));
  await page.close();
});
