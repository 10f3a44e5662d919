// The Record dialog's Class view: a class's record files, opened or dropped, read
// together by the module's own code as `zeb --report` reads them, shown as tables,
// printed alone and saved as CSV, all inside the browser.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { tutorialSession, accessibilityFaults, MENU_PROMPT, waitForText } from './harness.js';

const HERE = path.dirname(new URL(import.meta.url).pathname);
const DRIVE_A = process.env.ZEB_DRIVE_A || path.resolve(HERE, '../../build/drives/A');
const CLASS = path.resolve(HERE, '../fixtures/class');

let session;
before(async () => { session = await tutorialSession(); });
after(async () => { await session.close(); });

function tableRows(page, id) {
  return page.$$eval(`#${id} tbody tr`, (rows) => rows.map((r) => [...r.cells].map((c) => c.textContent)));
}

// `zeb --report --csv` on the fixture folder: its bytes, and its three tables as rows of cells.
function terminalReport() {
  const run = spawnSync(path.join(DRIVE_A, 'ZEB.EXE'), ['--report', '--csv', CLASS]);
  assert.equal(run.status, 0, String(run.stderr));
  const tables = {};
  let name = null;
  for (const line of run.stdout.toString('utf8').replace(/^\ufeff/, '').split('\r\n')) {
    const cells = [...line.matchAll(/("(?:[^"]|"")*"|[^,]*)(,|$)/g)].slice(0, -1)
      .map((m) => m[1].replace(/^"|"$/g, '').replace(/""/g, '"'));
    if (line === '') name = null;
    else if (!name) { name = cells[0]; tables[name] = []; }
    else tables[name].push(cells);
  }
  for (const t of Object.values(tables)) t.shift();  // its header
  return { bytes: run.stdout, damaged: String(run.stderr), tables };
}

async function openClass(page) {
  await waitForText(page, MENU_PROMPT, 22);
  await page.click('#record-open');
  await page.click('#record-to-class');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'record-class-files');
}

const STATE = (page) => page.$eval('#record-class-state', (e) => e.textContent);

test('the fixture class opened from the file picker gives the numbers of zeb --report, and its CSV', async () => {
  const page = await session.open('#NOUN');
  await openClass(page);
  const input = await page.$('#record-class-files');
  const files = fs.readdirSync(CLASS).sort().map((f) => path.join(CLASS, f));
  await input.uploadFile(...files);
  await page.waitForFunction(() => /files read/.test(document.getElementById('record-class-state').textContent));
  assert.equal(await STATE(page), '10 files read: 10 students, 15 results.');
  assert.deepEqual(await page.$$eval('#record-class-damaged li', (l) => l.map((e) => e.textContent)),
    ['grammar-record-Fay: line 3 is damaged and is left out']);

  const terminal = terminalReport();
  const score = (right, total, percent) => (total ? `${right} of ${total} (${percent}%)` : '-');
  assert.deepEqual(await tableRows(page, 'record-class-students'), terminal.tables['Each student'].map((c) =>
    [c[0], c[1], c[2], score(c[3], c[4], c[5]), score(c[6], c[7], c[8]), c[9], c[10]]));
  assert.deepEqual(await tableRows(page, 'record-class-exercises'), terminal.tables['Each exercise'].map((c) =>
    [c[0], c[1], c[2], c[3] ? `${c[3]}%` : '-', c[4] ? `${c[4]}%` : '-']));
  assert.deepEqual(await tableRows(page, 'record-class-missed'), terminal.tables['Missed most'].slice(0, 10).map((c) =>
    [c[0], c[1], c[2], c[3], c[4] ? c[4].replace(/^'/, '') : 'none typed']));
  // The hand count the report's own test makes.
  const exercises = await tableRows(page, 'record-class-exercises');
  assert.deepEqual(exercises[0], ['NOUN', 'Page 2 - Exercise #1', '9', '81%', '84%']);
  assert.deepEqual((await tableRows(page, 'record-class-missed'))[0], ['NOUN', 'Page 2 - Exercise #1', 'tree', '5', '-']);
  assert.deepEqual((await tableRows(page, 'record-class-students')).find((r) => r[0] === 'Dee'),
    ['Dee', 'NOUN', 'Page 2 - Exercise #1', '8 of 10 (80%)', '8 of 10 (80%)', '1', '2']);
  // Each table has its caption and its headers, for a screen reader.
  assert.deepEqual(await page.$$eval('#record-class table', (ts) => ts.map((t) =>
    [t.caption.textContent, t.tHead.querySelectorAll('th[scope=col]').length, t.tBodies[0].rows[0].querySelectorAll('th[scope=row]').length])),
  [['Each student', 7, 1], ['Each exercise', 5, 1], ['Missed most', 5, 1]]);

  // Saved: the same bytes as `zeb --report --csv` writes.
  const saved = await page.evaluate(async () => {
    let blob = null, name = null;
    const make = URL.createObjectURL, click = HTMLAnchorElement.prototype.click;
    URL.createObjectURL = (b) => { blob = b; return make.call(URL, b); };
    HTMLAnchorElement.prototype.click = function () { name = this.download; };
    document.getElementById('record-class-save').click();
    URL.createObjectURL = make;
    HTMLAnchorElement.prototype.click = click;
    return { name, bytes: [...new Uint8Array(await blob.arrayBuffer())] };
  });
  assert.equal(saved.name, 'grammar-class-report.csv');
  assert.deepEqual(Buffer.from(saved.bytes), terminal.bytes);

  // Axe finds nothing on the Class view.
  const faults = await accessibilityFaults(page);
  assert.deepEqual(faults, [], faults.join('\n'));
  // Nothing left the browser: the page asked the server for none of the files.
  assert.ok(!session.site.requests.some((r) => /\.csv$/.test(r.name)), JSON.stringify(session.site.requests));
  assert.deepEqual(page.errors, []);
  await page.close();
});

// Files dropped onto the dialog, as a browser hands them over.
function drop(page, files) {
  return page.evaluate((list) => {
    const data = new DataTransfer();
    for (const [name, text] of list) data.items.add(new File([text], name, { type: 'text/csv' }));
    const dialog = document.getElementById('record-dialog');
    const over = new DragEvent('dragover', { dataTransfer: data, bubbles: true, cancelable: true });
    dialog.dispatchEvent(over);
    const drop = new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true });
    dialog.dispatchEvent(drop);
    return [over.defaultPrevented, drop.defaultPrevented];
  }, files);
}

test('files dropped onto the dialog join the class; an empty class says so; Start again empties it', async () => {
  const page = await session.open('#NOUN');
  await waitForText(page, MENU_PROMPT, 22);
  await page.click('#record-open');
  const header = 'date,student,program,exercise,round,right,total,grade,answers,counted,items,expected,not_found,sentences\r\n';
  // Dropped on this student's own view, it opens the Class view.
  assert.deepEqual(await drop(page, [['empty.csv', header]]), [true, true]);
  await page.waitForFunction(() => /file read/.test(document.getElementById('record-class-state').textContent));
  assert.equal(await STATE(page), '1 file read: no results are kept in these records.');
  assert.equal(await page.$eval('#record-class-save', (b) => b.disabled), true);
  assert.equal(await page.$$eval('#record-class table', (ts) => ts.filter((t) => !t.hidden).length), 0);

  const ann = fs.readFileSync(path.join(CLASS, 'ann.csv'), 'utf8');
  await drop(page, [['ann.csv', ann], ['kim.csv', `${header}"2027-01-04 09:00:00","Kim","NOUN","Page 2 - Exercise #1","",3,10,"",`]]);
  await page.waitForFunction(() => /3 files read/.test(document.getElementById('record-class-state').textContent));
  assert.equal(await STATE(page), '3 files read: 1 student, 2 results.');  // Ann's exercise and her round of practice
  assert.deepEqual(await page.$$eval('#record-class-damaged li', (l) => l.map((e) => e.textContent)),
    ['kim: line 2 is damaged and is left out']);
  // The same file again takes its own place.
  await drop(page, [['ann.csv', ann]]);
  await page.waitForFunction(() => document.getElementById('record-class-students').tBodies[0].rows.length === 1);
  assert.equal(await STATE(page), '3 files read: 1 student, 2 results.');
  await page.click('#record-class-clear');
  assert.equal(await STATE(page), 'No record file is open yet.');
  await page.click('#record-class-back');
  assert.equal(await page.$eval('#record-heading', (h) => h.textContent), 'Record');
  assert.equal(await page.$eval('#record-own', (e) => e.hidden), false);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// A class that missed more items than the report lists: the page lists as many
// of them as `zeb --report` does on the terminal, the same ones, and counts the rest alike.
test('the items missed most: as many listed as on the terminal, and the rest counted alike', async () => {
  const header = 'date,student,program,exercise,round,right,total,grade,answers,counted,items,expected,not_found,sentences';
  const cells = (xs) => `"'${xs.join(' | ')}"`;
  // A drill's line, with the items for which `missed` is true answered the wrong way.
  const line = (student, minute, program, exercise, items, expected, missed) => {
    const wrong = items.map((_, i) => missed(i));
    return [`"2027-01-04 09:${String(minute).padStart(2, '0')}:00"`, `"${student}"`, `"${program}"`, `"${exercise}"`, '""',
      wrong.filter((w) => !w).length, items.length, '""',
      cells(expected.map((e, i) => (wrong[i] ? (e === '+' ? '-' : '+') : e))), `"${wrong.map((w) => (w ? 'N' : 'Y')).join('')}"`,
      `"${items.join(' | ')}"`, cells(expected), '""', '""'].join(',');
  };
  const nouns = ['dog', 'tree', 'silly', 'Jesus', 'funny', 'invite', 'car', 'horse', 'quickly', 'gold'];
  const signs = [...'++-+--++-+'];
  // Six students: the first misses every noun and three pronouns, each next one a noun fewer.
  const files = ['Ann', 'Ben', 'Cam', 'Dee', 'Eve', 'Fay'].map((student, s) => [`${student.toLowerCase()}.csv`, [header,
    line(student, 2 * s, 'NOUN', 'Page 2 - Exercise #1', nouns, signs, (i) => i < 10 - s),
    ...(s ? [] : [line(student, 1, 'PRONOUN', 'Page 2 - Exercise #1', ['he', 'she', 'it'], [...'+++'], () => true)]),
  ].join('\r\n') + '\r\n']);
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zeb-class-'));
  try {
    for (const [name, text] of files) fs.writeFileSync(path.join(folder, name), text);
    const run = spawnSync(path.join(DRIVE_A, 'ZEB.EXE'), ['--report', folder]);
    assert.equal(run.status, 0, String(run.stderr));
    // The terminal's table, by its columns: program, exercise, item, students.
    const report = run.stdout.toString('utf8').split('\n');
    const from = report.indexOf('Missed most') + 2;
    const rows = report.slice(from, report.indexOf('', from));
    const more = rows[rows.length - 1].match(/^ {4}and (\d+) more items/);
    const listed = rows.slice(0, more ? -1 : undefined).map((r) =>
      [r.slice(4, 12), r.slice(13, 41), r.slice(42, 56), r.slice(56, 65)].map((c) => c.trim()));
    assert.ok(more, rows.join('\n'));

    const page = await session.open('#NOUN');
    await waitForText(page, MENU_PROMPT, 22);
    await page.click('#record-open');
    await drop(page, files);
    await page.waitForFunction(() => /6 files read/.test(document.getElementById('record-class-state').textContent));
    assert.deepEqual((await tableRows(page, 'record-class-missed')).map((c) => c.slice(0, 4)), listed);
    assert.equal(await page.$eval('#record-class-more', (e) => (e.hidden ? '' : e.textContent)),
      `And ${more[1]} more items, each missed by as many students or fewer (the saved file lists them all).`);
    assert.deepEqual(page.errors, []);
    await page.close();
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

test('the class report prints its tables alone, from the top of the page', async () => {
  const page = await session.open('#NOUN');
  await openClass(page);
  await (await page.$('#record-class-files')).uploadFile(path.join(CLASS, 'grammar-record-Ben.csv'), path.join(CLASS, 'hal.csv'));
  await page.waitForFunction(() => /2 files read/.test(document.getElementById('record-class-state').textContent));
  await page.emulateMediaType('print');
  const printed = await page.evaluate(() => new Promise((resolve) => {
    window.print = () => {
      const shown = (e) => e.getClientRects().length > 0;
      const dialog = document.getElementById('record-dialog');
      resolve({
        shown: [...dialog.querySelectorAll('h2, p, ul, table, input, #record-own')].filter(shown).map((e) => e.id || e.tagName),
        screen: shown(document.getElementById('screen')),
        top: dialog.querySelector('table:not([hidden])').getBoundingClientRect().top + scrollY,
      });
    };
    document.getElementById('record-class-print').click();
  }));
  assert.deepEqual(printed.shown, ['record-class-students', 'record-class-exercises', 'record-class-missed']);
  assert.equal(printed.screen, false);
  assert.ok(Math.abs(printed.top) < 1, `the tables start ${printed.top} px down the first page`);
  await page.waitForFunction(() => !document.body.classList.contains('printing-record'));
  await page.emulateMediaType(null);
  assert.deepEqual(page.errors, []);
  await page.close();
});
