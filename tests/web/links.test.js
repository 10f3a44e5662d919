// A link to one place: #NOUN/E runs NOUN's entry E after the lesson's title, as
// `zeb --open NOUN/E` does in a terminal; a wrong entry opens the lesson's table.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { tutorialSession, ready, cells, dump, waitForText, waitForProgram, waitIdle, MENU_PROMPT } from './harness.js';

let session;
before(async () => { session = await tutorialSession(); });
after(async () => { await session.close(); });

async function rows(page) {
  return (await cells(page)).map((r) => r.map((c) => c[0]).join(''));
}

test('an address with an entry opens the lesson there, once, and the table after it', async () => {
  const page = await session.open('#noun/b');
  await ready(page);
  await waitForText(page, 'As each ');  // the drill, after NOUN's title
  await waitForProgram(page, 'NOUN');
  for (const key of '++-+--++-+') {
    await waitIdle(page);
    await page.keyboard.type(key);
  }
  await waitForText(page, 'Type N for NEXT page;  I for Index.', 24);
  await waitIdle(page);
  await page.keyboard.type('i');
  await waitForText(page, MENU_PROMPT, 22);
  assert.match((await rows(page))[2], /Table of Contents/);
  await page.close();
});

test('a wrong entry, an entry that leaves the lesson, and a lesson on the second disk', async () => {
  for (const [address, program, wanted] of [['#NOUN/Z', 'NOUN', 'Table of Contents'], ['#NOUN/K', 'NOUN', 'Table of Contents'],
                                            ['#PREPOSIT/b', 'PREPOSIT', 'As each ']]) {
    const page = await session.open(address);
    await ready(page);
    await waitForProgram(page, program);
    await waitForText(page, wanted);
    const screen = await rows(page);
    assert.ok(!screen.some((r) => r.includes('Place Disk')), address + '\n' + dump(await cells(page)));
    await page.close();
  }
});

test('followed while a lesson runs, a link to one of its entries starts it there', async () => {
  const page = await session.open('#NOUN');
  await ready(page);
  await waitForText(page, MENU_PROMPT, 22);
  await page.evaluate(() => { location.hash = '#NOUN/B'; });
  await waitForText(page, 'As each ');
  await page.close();
});
