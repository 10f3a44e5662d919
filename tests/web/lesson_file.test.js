// A teacher's lesson file on the page: opened with Open a lesson (or dropped), run
// from its table into the record under its title; one with mistakes listed as
// `zeb --check` prints them while the tutorial stays where it was; named by the
// address when it is served beside the site, and refused from anywhere else.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  SITE, serveSite, launch, open, cells, dump, waitForText, waitForProgram, waitIdle, MENU_PROMPT,
} from './harness.js';

const HERE = import.meta.dirname ?? path.dirname(new URL(import.meta.url).pathname);
const ZEB = path.join(process.env.ZEB_DRIVE_A || path.resolve(HERE, '../../build/drives/A'), 'ZEB.EXE');
const HARBOUR = fs.readFileSync(path.resolve(HERE, '../fixtures/lessons/harbour.lesson'));
const TITLE = 'Nouns at the harbour';

// The site with lesson files beside it, served from a folder of its own.
let folder, site, browser;
before(async () => {
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zeb-lessons-'));
  fs.cpSync(SITE, path.join(folder, 'site'), { recursive: true });
  fs.mkdirSync(path.join(folder, 'site', 'week 3'));
  fs.writeFileSync(path.join(folder, 'site', 'week 3', 'harbour.lesson'), HARBOUR);
  site = await serveSite(path.join(folder, 'site'));
  browser = await launch();
});
after(async () => {
  await browser.close();
  site.close();
  fs.rmSync(folder, { recursive: true, force: true });
});

// `bytes` written as the file `name` in a folder of its own; zeb --check runs
// there, so that it names the file as the page does.
function lessonFile(t, name, bytes) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'zeb-lesson-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  fs.writeFileSync(path.join(dir, name), bytes);
  return { file: path.join(dir, name), dir };
}
function terminalCheck(dir, name) {
  const run = spawnSync(ZEB, ['--check', name], { cwd: dir, encoding: 'utf8', env: { ...process.env, TERM: 'dumb' } });
  return { status: run.status, lines: (run.stdout + run.stderr).split('\n').filter((l) => l !== '') };
}

async function choose(page, file) {
  const input = await page.$('#lesson-file');
  await input.uploadFile(file);
}

const problems = (page) => page.evaluate(() => {
  const box = document.getElementById('lesson-problems');
  return {
    shown: !box.hidden,
    lines: [...box.querySelectorAll('li')].map((li) => li.textContent),
    focus: document.activeElement && document.activeElement.id,
  };
});

// The rows of the table of contents that hold `text`: its letter.
async function letterOf(page, text) {
  const rows = (await cells(page)).map((r) => r.map((c) => c[0]).join(''));
  const row = rows.find((r) => r.includes(text));
  assert.ok(row, `no entry "${text}" in\n${rows.join('\n')}`);
  return row.trim()[0].toLowerCase();
}

test('a lesson file chosen with Open a lesson runs from its table, with practice and the record', async (t) => {
  const page = await open(browser, site.url + '#NOUN');
  await waitForText(page, MENU_PROMPT, 22);
  await page.evaluate(() => {
    document.getElementById('practice').checked = true;
    document.getElementById('record-open').click();
    document.getElementById('record-name').value = 'Ann Lee';
    document.querySelector('#record-start button').click();
    document.getElementById('record-close').click();
  });
  const before = await page.evaluate(() => location.hash);
  const { file } = lessonFile(t, 'harbour.lesson', HARBOUR);
  // Chosen from the keyboard: the keys then go to the lesson.
  await page.focus('#lesson-open');
  await choose(page, file);
  await waitForText(page, TITLE, 3);
  await waitForText(page, MENU_PROMPT);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'typist');
  assert.equal(await page.title(), TITLE + ' - Grammar tutorial');
  // A file of this computer has no address: the address stays the program's before.
  assert.equal(await page.evaluate(() => location.hash), before);
  // Items 3 and 5 wrong.
  await page.keyboard.type('b');
  await waitForText(page, 'Exercise 1');
  for (const key of '++++++-+++') {
    await waitIdle(page);
    await page.keyboard.type(key);
  }
  await waitForText(page, 'Your number wrong is 2.');
  await page.keyboard.type('n');
  await waitForText(page, 'You missed 2 of the 10 words.');
  const kept = await page.evaluate(() => ZebRecord.results());
  assert.equal(kept.length, 1);
  assert.deepEqual([kept[0].program, kept[0].exercise, kept[0].right, kept[0].total],
    [TITLE, 'Page 2 - Exercise 1', 8, 10]);
  assert.ok((await page.evaluate(() => ZebRecord.csv())).includes(TITLE));
  // MENU goes to the main menu, as from a built-in lesson.
  await page.keyboard.type('i');
  await waitForText(page, 'MENU     -  Return to MAIN MENU');
  await waitIdle(page);
  await page.keyboard.type(await letterOf(page, 'MENU     -  Return to MAIN MENU'));
  await waitForProgram(page, 'ZEB');
  assert.deepEqual(page.errors, []);
  await page.evaluate(() => localStorage.clear());
  await page.close();
});

// A file dropped onto `selector`, as the browser hands a drop to the page.
function drop(page, selector, name, text) {
  return page.evaluate((sel, n, t) => {
    const data = new DataTransfer();
    data.items.add(new File([t], n, { type: 'text/plain' }));
    const target = document.querySelector(sel);
    const over = new DragEvent('dragover', { dataTransfer: data, bubbles: true, cancelable: true });
    target.dispatchEvent(over);
    target.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
    return over.defaultPrevented;
  }, selector, name, text);
}

test('a lesson file dropped onto the screen opens; one dropped onto the record\'s dialog is left to it', async () => {
  const page = await open(browser, site.url + '#NOUN');
  await waitForText(page, MENU_PROMPT, 22);
  await page.evaluate(() => document.getElementById('record-open').click());
  await drop(page, '#record-dialog', 'harbour.lesson', HARBOUR.toString('utf8'));
  await page.evaluate(() => document.getElementById('record-close').click());
  await waitIdle(page);
  assert.equal(await page.evaluate(() => document.getElementById('screen').dataset.program), 'NOUN');
  assert.equal(await drop(page, '#screen', 'harbour.lesson', HARBOUR.toString('utf8')), true);
  await waitForText(page, TITLE, 3);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// A mistake of content, bytes that are not text, and a file over the limit.
const BROKEN = [
  ['broken.lesson', Buffer.from(HARBOUR.toString('utf8').replace('item: We saw a gull.', 'item: We saw a seagull.'))],
  ['picture.lesson', Buffer.from([...Array(600).keys()].map((k) => (k * 37) % 256))],
  ['large.lesson', Buffer.alloc(300000, 'a')],
];

test('a file with mistakes lists the lines zeb --check prints, and the tutorial stays where it was', async (t) => {
  const page = await open(browser, site.url + '#NOUN');
  await waitForText(page, MENU_PROMPT, 22);
  await page.keyboard.type('b');
  await waitForText(page, 'Exercise 1');
  await waitIdle(page);
  const screen = await cells(page);
  for (const [name, bytes] of BROKEN) {
    const { file, dir } = lessonFile(t, name, bytes);
    const terminal = terminalCheck(dir, name);
    assert.equal(terminal.status, 1, name);
    await page.focus('#typist');
    await choose(page, file);
    await page.waitForFunction(() => !document.getElementById('lesson-problems').hidden);
    const shown = await problems(page);
    assert.deepEqual(shown.lines, terminal.lines, name);
    assert.equal(shown.focus, 'lesson-problems-heading', name);
    assert.deepEqual(await cells(page), screen, name);
    // Esc puts the lines away and gives the keys back to the tutorial.
    await page.keyboard.press('Escape');
    assert.deepEqual(await problems(page), { shown: false, lines: terminal.lines, focus: 'typist' }, name);
  }
  // The drill goes on: its first word is answered.
  await page.keyboard.type('+');
  await waitForText(page, 'Correct!');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the address names a lesson file beside the site; a missing one says so and the main menu runs', async () => {
  let page = await open(browser, site.url + '#lesson=week%203/harbour.lesson?practice');
  await waitForText(page, TITLE, 3);
  await waitForText(page, MENU_PROMPT);
  assert.equal(await page.evaluate(() => location.hash), '#lesson=week%203/harbour.lesson?practice');
  assert.equal(await page.evaluate(() => document.getElementById('practice').checked), true);

  await page.close();
  page = await open(browser, site.url + '#lesson=week%203/gone.lesson');
  await page.waitForFunction(() => typeof ZebPage !== 'undefined' && !document.getElementById('lesson-problems').hidden);
  assert.deepEqual((await problems(page)).lines, [
    'The lesson file week 3/gone.lesson could not be loaded: the web server has no such file (it answered 404 Not Found). ' +
    'Check the address, or tell whoever looks after the web site.']);
  await waitForText(page, MENU_PROMPT);
  await waitForProgram(page, 'ZEB');
  assert.equal(await page.evaluate(() => location.hash), '#ZEB');
  // Typed while a program runs, the address opens the lesson in its place.
  await page.evaluate(() => { location.hash = '#lesson=week%203/harbour.lesson'; });
  await waitForText(page, TITLE, 3);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a lesson file of another site, or of no site, is refused and nothing is fetched', async (t) => {
  const elsewhere = await serveSite(path.join(folder, 'site'));
  t.after(elsewhere.close);
  const other = elsewhere.url.replace('127.0.0.1', 'localhost');
  const page = await open(browser, site.url + '#NOUN');
  await waitForText(page, MENU_PROMPT, 22);
  const asked = [];
  page.on('request', (r) => asked.push(r.url()));
  for (const named of [other + 'week%203/harbour.lesson', '//localhost/harbour.lesson', '/\\localhost/x.lesson',
    'javascript:alert(1)', 'data:text/plain,title:%20x']) {
    await page.evaluate((n) => { location.hash = '#lesson=' + n; }, named);
    await page.waitForFunction(() => !document.getElementById('lesson-problems').hidden);
    const lines = (await problems(page)).lines;
    assert.equal(lines.length, 1);
    assert.match(lines[0], /^The address names a lesson file on another web site \(.*\): the tutorial opens lesson files from its own site only/, named);
    await page.click('#lesson-problems-close');
    // The lesson goes on, and the address is its own again.
    assert.equal(await page.evaluate(() => location.hash), '#NOUN');
  }
  await waitIdle(page);
  assert.deepEqual(asked, []);
  assert.deepEqual(elsewhere.requests, []);
  assert.equal(await page.evaluate(() => document.getElementById('screen').dataset.program), 'NOUN');
  await page.close();
});

// An exported lesson of each chapter runs with the built-in lesson's screens: the
// same keys give the same cells. Its drill judged, then N to the word list (N past
// its directions), whose first answers are typed.
const KEYS = ['', '+', '-', '++-+-++-', 'n', 'n', 'tall\r', 'green\r'];
// The screens after each key, one page at a time (a tab behind another draws no frames).
async function screensOf(page, drill) {
  const screens = [];
  await waitForText(page, MENU_PROMPT);
  await waitIdle(page);
  await page.keyboard.type(await letterOf(page, drill));
  for (const typed of KEYS) {
    await page.keyboard.type(typed);
    await waitIdle(page);
    screens.push({ typed, cells: await cells(page) });
  }
  return screens;
}

for (const [lesson, drill] of [['ADJECTIVE', 'Page 17  -  Exercise #9'], ['VERB', 'Page 24  -  Exercise #13']]) {
  test(`a lesson exported from ${lesson} shows the built-in lesson's screens`, async (t) => {
    const exported = spawnSync(ZEB, ['--export', lesson], { encoding: 'utf8' });
    assert.equal(exported.status, 0, exported.stderr);
    const { file } = lessonFile(t, `${lesson.toLowerCase()}.lesson`, exported.stdout);
    const builtIn = await open(browser, site.url + '#' + lesson);
    const expected = await screensOf(builtIn, drill);
    await builtIn.close();
    const fromFile = await open(browser, site.url + '#ZEB');
    await waitForText(fromFile, MENU_PROMPT);
    await choose(fromFile, file);
    await fromFile.waitForFunction(() => document.getElementById('screen').dataset.program !== 'ZEB');
    const got = await screensOf(fromFile, drill);
    for (let k = 0; k < expected.length; ++k) {
      const e = expected[k];
      assert.deepEqual(got[k].cells, e.cells, `after "${e.typed}":\n${dump(e.cells)}\n${dump(got[k].cells)}`);
    }
    assert.deepEqual(fromFile.errors, []);
    await fromFile.close();
  });
}
