// Program starts on the page: a lesson from the menu with the screen kept, back to
// the menu, a missing program, the browser's Back, a bookmark, and the end.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  tutorialSession, cells, text, cursor, waitForText, waitForProgram, hasText, colour, dump, MENU_PROMPT,
} from './harness.js';

const { BLUE, RED, GREEN, LIGHTGRAY, BLACK } = colour;
let session;
before(async () => { session = await tutorialSession(); });
after(async () => { await session.close(); });

const address = (page) => page.evaluate(() => location.hash);

test('B, 1 runs NOUN on the menu\'s screen, and its MENU entry brings ZEB back', async () => {
  const page = await session.open();
  await waitForText(page, MENU_PROMPT, 23);
  assert.equal(await address(page), '#ZEB');
  await page.keyboard.type('b1');
  await waitForProgram(page, 'NOUN');
  await waitForText(page, '***************', 4);
  let screen = await cells(page);
  assert.ok(hasText(screen, 5, 4, '***************', RED, BLUE), dump(screen));
  assert.equal(await address(page), '#NOUN');

  await waitForText(page, MENU_PROMPT, 22);
  await page.keyboard.type('j');
  await waitForProgram(page, 'ZEB');
  await waitForText(page, '***************', 4);
  screen = await cells(page);
  assert.ok(hasText(screen, 5, 4, '***************', GREEN, RED), dump(screen));
  // ZEB never paints row 25: the lesson's colours stay there.
  assert.ok(screen[24].every((c) => c[2] === BLUE), dump(screen));
  assert.equal(await address(page), '#ZEB');
  await waitForText(page, MENU_PROMPT, 23);
  assert.ok(hasText(await cells(page), 14, 23, 'Type the ', GREEN, BLUE));
  assert.deepEqual(page.errors, []);
  await page.close();
});

// A program's start unwinds the one before it, from wherever it waited: what that
// program held (here the sentences typed so far) is freed, so a long sitting of
// program starts uses no more of the module's fixed memory than its first did.
test('ZEB left from the middle of NOUN\'s rewriting three times keeps the module\'s memory in use where it was', async () => {
  const page = await session.open();
  const inUse = () => page.evaluate(() => Module._emmalloc_dynamic_heap_size() - Module._emmalloc_free_dynamic_memory());
  const roundTrip = async () => {
    await page.evaluate(() => { location.hash = '#NOUN/F'; });
    await waitForText(page, 'Type N for NEXT screen.', 24);
    await page.keyboard.type('n');
    await waitForText(page, 'The girl bought a book.', 1);
    await page.keyboard.type('Lena Marsh bought a book at Hill Street Books.\rSamuel and Greta Lindqvist');
    await waitForText(page, 'Greta Lindqvist');
    await page.evaluate(() => { location.hash = '#ZEB'; });
    await waitForProgram(page, 'ZEB');
    await waitForText(page, MENU_PROMPT, 23);
  };
  await waitForText(page, MENU_PROMPT, 23);
  await roundTrip();
  const first = await inUse();
  for (let trip = 0; trip < 3; trip++) await roundTrip();
  assert.equal(await inUse(), first);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a program missing from the site gives the failure report, and the menu carries on', async () => {
  const page = await session.open();
  await waitForText(page, MENU_PROMPT, 23);
  await page.evaluate(() => ZebPage.withdraw('A:\\NOUN.EXE'));
  await page.keyboard.type('b1');
  await waitForText(page, 'NOUN: No such file or directory');
  const screen = await cells(page);
  const row = screen.findIndex((r) => r.map((c) => c[0]).join('').includes('NOUN: No such'));
  const where = await cursor(page);
  assert.equal(where.column, 1);
  assert.equal(where.row, row + 2);
  assert.equal(await address(page), '#ZEB');
  // The chapter menu still takes its keys: 2 starts PRONOUN.
  await page.keyboard.type('2');
  await waitForProgram(page, 'PRONOUN');
  await page.close();
});

test('Back in the browser after NOUN shows ZEB, and Forward NOUN again', async () => {
  const page = await session.open();
  await waitForText(page, MENU_PROMPT, 23);
  await page.keyboard.type('b1');
  await waitForProgram(page, 'NOUN');
  await waitForText(page, MENU_PROMPT, 22);
  await page.goBack();
  await waitForProgram(page, 'ZEB');
  assert.equal(await address(page), '#ZEB');
  await waitForText(page, '***************', 4);
  assert.ok(hasText(await cells(page), 5, 4, '***************', GREEN, RED));
  await waitForText(page, MENU_PROMPT, 23);
  await page.goForward();
  await waitForProgram(page, 'NOUN');
  await waitForText(page, MENU_PROMPT, 22);
  assert.match(text(await cells(page), 3) + text(await cells(page), 4), /Table of Contents/);
  await page.close();
});

test('a bookmark of #PRONOUN opens that lesson\'s title', async () => {
  const page = await session.open('#PRONOUN');
  await waitForText(page, '***************', 4);
  const screen = await cells(page);
  assert.ok(hasText(screen, 5, 4, '***************', RED, BLUE), dump(screen));
  assert.ok(hasText(screen, 12, 2, '*', RED, BLUE));
  assert.equal(await address(page), '#PRONOUN');
  await waitForText(page, MENU_PROMPT, 22);
  assert.match((await cells(page)).map((r) => r.map((c) => c[0]).join('')).join('\n'), /[Pp]ronoun/);
  await page.close();
});

test('an address names its program in any case: #pronoun and #Pronoun open PRONOUN', async () => {
  for (const hash of ['#pronoun', '#Pronoun']) {
    const page = await session.open(hash);
    await waitForProgram(page, 'PRONOUN');
    assert.equal(await address(page), '#PRONOUN', hash);
    await page.close();
  }
});

test('D ends the tutorial: the last screen stays dimmed under one line, and a key starts ZEB again', async () => {
  const page = await session.open('', { width: 800, height: 600 });
  await waitForText(page, MENU_PROMPT, 23);
  await page.keyboard.type('d');
  await page.waitForFunction(() => document.body.classList.contains('ended'));
  const screen = await cells(page);
  // exit_to_dos: BLUE screen, WHITE text, row 25 left as it was.
  assert.ok(screen.slice(0, 24).every((r) => r.every((c) => c[2] === BLUE && c[0] === ' ')), dump(screen));
  const banner = await page.evaluate(() => {
    const b = document.getElementById('ended');
    const style = getComputedStyle(document.querySelector('.row'));
    const range = document.createRange();
    range.selectNodeContents(b);
    return { shown: !b.hidden && b.offsetHeight > 0, text: b.innerText.trim(), filter: style.filter,
             lines: range.getClientRects().length };
  });
  assert.ok(banner.shown);
  assert.equal(banner.lines, 1);
  assert.equal(banner.text, 'The tutorial has ended. Press any key to start it again at the main menu.');
  assert.match(banner.filter, /brightness/);
  await page.keyboard.press('Space');
  await page.waitForFunction(() => !document.body.classList.contains('ended'));
  await waitForText(page, '***************', 4);
  const fresh = await cells(page);
  assert.ok(hasText(fresh, 5, 4, '***************', GREEN, RED));
  // A new run: row 25 is a fresh screen's, not the blue one the exit left.
  assert.ok(fresh[24].every((c) => c[1] === LIGHTGRAY && c[2] === BLACK), dump(fresh));
  await waitForText(page, MENU_PROMPT, 23);
  assert.ok(hasText(await cells(page), 14, 23, 'Type the ', GREEN, BLUE));
  assert.deepEqual(page.errors, []);
  await page.close();
});

// After the end the address still starts the program it names: #NOUN starts NOUN
// (not the main menu, which a key would start), at its own title.
test('after the end an address starts the program it names', async () => {
  const page = await session.open();
  await waitForText(page, MENU_PROMPT, 23);
  await page.keyboard.type('d');
  await page.waitForFunction(() => document.body.classList.contains('ended'));
  await page.evaluate(() => { location.hash = '#NOUN'; });
  await page.waitForFunction(() => !document.body.classList.contains('ended'));
  await waitForProgram(page, 'NOUN');
  await waitForText(page, MENU_PROMPT, 22);
  assert.equal(await address(page), '#NOUN');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a lesson that cannot start ZEB reports it, ends, and the ended line keeps the reason', async () => {
  const page = await session.open('#NOUN');
  await waitForText(page, MENU_PROMPT, 22);
  await page.evaluate(() => ZebPage.withdraw('A:\\ZEB.EXE'));
  await page.keyboard.type('j');
  await page.waitForFunction(() => document.body.classList.contains('ended'));
  const failure = await page.evaluate(() => document.getElementById('failure').innerText);
  assert.equal(failure, 'ZEB: No such file or directory');
  assert.equal(await address(page), '#NOUN');
  await page.close();
});

test('an address that names no program, or a damaged one, opens ZEB', async () => {
  for (const hash of ['#NOSUCH', '#%E0%A4%A', '#']) {
    const page = await session.open(hash);
    await waitForProgram(page, 'ZEB');
    await waitForText(page, '***************', 4);
    assert.equal(await address(page), '#ZEB', hash);
    assert.deepEqual(page.errors, [], hash);
    await page.close();
  }
});

test('every program of the site opens by its address and draws its first screen', async () => {
  const page = await session.open();
  await waitForProgram(page, 'ZEB');
  const names = await page.evaluate(() => ZebPage.programs());
  assert.ok(names.includes('ZEB') && names.includes('NOUN') && names.length >= 9, names.join(' '));
  await page.close();
  for (const name of names) {
    const tab = await session.open('#' + name);
    await waitForProgram(tab, name);
    await tab.waitForFunction(() => ZebPage.cells().some((r) => r.some((c) => c[0] !== ' ')));
    assert.deepEqual(tab.errors, [], name);
    await tab.close();
  }
});
