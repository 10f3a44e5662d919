// The teacher's record on the page: turned on with the student's name from the
// Record control, it keeps each exercise that reaches its summary in this browser,
// shows them as a table, saves them as CSV and clears them.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { tutorialSession, waitForText, waitIdle, drillThenWordList, MENU_PROMPT, ready } from './harness.js';

let session;
before(async () => { session = await tutorialSession(); });
after(async () => { await session.close(); });

async function turnOn(page, name) {
  await page.click('#record-open');
  await page.type('#record-name', name);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('record-stop').offsetParent !== null);
  await page.click('#record-close');
}

function tableRows(page) {
  return page.$$eval('#record-table tbody tr', (rows) => rows.map((r) => [...r.cells].map((c) => c.textContent)));
}

test('turned on with a name, the record keeps the drill and the word list, saves them as CSV and clears them', async () => {
  const page = await session.open('#NOUN');
  await page.evaluate(() => localStorage.clear());
  await page.emulateTimezone('Pacific/Auckland');
  await page.reload();
  await ready(page);
  await turnOn(page, 'Anna Lee');
  await drillThenWordList(page);

  await page.click('#record-open');
  const rows = await tableRows(page);
  assert.equal(rows.length, 2, JSON.stringify(rows));
  assert.deepEqual(rows[0].slice(0, 4), ['Anna Lee', 'NOUN', 'Page 2 - Exercise #1', '9 of 10 (90%)']);
  assert.deepEqual(rows[1].slice(0, 4), ['Anna Lee', 'NOUN', 'Page 3 - Exercise #2', '1 of 20 (5%)']);
  assert.ok(rows[1][4].includes('You got 1 correct.'), rows[1][4]);

  // Saved as a file: a header, then one line for each exercise, in UTF-8 that a
  // spreadsheet knows as such (a byte-order mark first).
  const file = await page.evaluate(async () => {
    let blob = null, name = null;
    const make = URL.createObjectURL, click = HTMLAnchorElement.prototype.click;
    URL.createObjectURL = (b) => { blob = b; return make.call(URL, b); };
    HTMLAnchorElement.prototype.click = function () { name = this.download; };
    document.getElementById('record-save').click();
    URL.createObjectURL = make;
    HTMLAnchorElement.prototype.click = click;
    return { name, bytes: blob ? [...new Uint8Array(await blob.arrayBuffer()).slice(0, 3)] : [], text: blob ? await blob.text() : '' };
  });
  assert.equal(file.name, 'grammar-record-Anna-Lee.csv');
  assert.deepEqual(file.bytes, [0xef, 0xbb, 0xbf]);
  const saved = file.text;
  const lines = saved.trimEnd().split('\r\n');
  assert.equal(lines.length, 3, saved);
  assert.equal(lines[0], 'date,student,program,exercise,round,right,total,grade,answers,counted,items,expected,not_found,sentences');
  assert.match(lines[1], /^"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d","Anna Lee","NOUN","Page 2 - Exercise #1","",9,10,"[^"]+","'- \| \+ \| - \| \+/);
  assert.match(lines[1], /,"NYYYYYYYYY","dog \| tree \| silly \| [^"]*","'\+ \| \+ \| - \| [^"]*","",""$/);
  assert.match(lines[2], /,"NOUN","Page 3 - Exercise #2","",1,20,"You got 1 correct\.[^"]*","Jesus \| word2 \|.*","YN{19}","Jesus \|  \| [^"]*","Jesus \|  \| [^"]*","Jesus \| Jesus \| [^"]*",""$/);
  // The date is the local time (here New Zealand's) of the result's instant, as `zeb --record` writes it.
  const local = await page.evaluate(() => {
    const d = new Date(ZebRecord.results()[0].time), two = (n) => String(n).padStart(2, '0');
    return `"${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())} ${two(d.getHours())}:${two(d.getMinutes())}:${two(d.getSeconds())}"`;
  });
  assert.ok(lines[1].startsWith(local), `${lines[1]} ${local}`);

  // Kept across visits, until cleared.
  await page.click('#record-close');
  await page.reload();
  await ready(page);
  assert.equal(await page.evaluate(() => ZebRecord.results().length), 2);
  await page.click('#record-open');
  // Clear asks first: a No keeps every result.
  const answer = (yes) => page.once('dialog', (d) => {
    assert.match(d.message(), /^Clear the record\? Its 2 exercises will be gone/);
    return yes ? d.accept() : d.dismiss();
  });
  answer(false);
  await page.click('#record-clear');
  assert.equal((await tableRows(page)).length, 2);
  answer(true);
  await page.click('#record-clear');
  assert.equal((await tableRows(page)).length, 0);
  assert.equal(await page.$eval('#record-empty', (e) => e.hidden), false);
  await page.reload();
  await ready(page);
  assert.equal(await page.evaluate(() => ZebRecord.results().length), 0);
  assert.deepEqual(page.errors, []);
});

test('without the record turned on nothing is kept', async () => {
  const page = await session.open('#NOUN');
  await page.evaluate(() => localStorage.clear());
  await page.reload();
  await ready(page);
  await drillThenWordList(page);
  assert.equal(await page.evaluate(() => ZebRecord.results().length), 0);
  assert.equal(await page.evaluate(() => localStorage.length), 0);
});

test('storage that is refused gives a sentence, and the tutorial goes on', async () => {
  const page = await session.open('#NOUN');
  await page.evaluate(() => localStorage.clear());
  await page.evaluateOnNewDocument(() => {
    Storage.prototype.setItem = function () { throw new DOMException('full', 'QuotaExceededError'); };
  });
  await page.reload();
  await ready(page);
  await page.click('#record-open');
  await page.type('#record-name', 'Ben');
  await page.keyboard.press('Enter');
  const message = await page.$eval('#record-message', (e) => (e.hidden ? '' : e.textContent));
  assert.match(message, /would not keep the record/);
  assert.equal(await page.$eval('#record-state', (e) => e.textContent),
    'A record is being kept for Ben in this page only, until it is closed or reloaded: print it or save it as a file to keep it.');
  await page.click('#record-close');
  await drillThenWordList(page);
  // The session still holds them, for printing or saving, and the strip below
  // the screen says at once that the browser did not keep them.
  assert.equal(await page.evaluate(() => ZebRecord.results().length), 2);
  const note = await page.$eval('#record-note', (e) => (e.hidden || !e.getBoundingClientRect().height ? '' : e.textContent));
  assert.match(note, /^This browser would not keep the last result \(its storage is full or turned off\)/);
  assert.deepEqual(page.errors, []);
});

test('the record control is outside the screen, reached by keyboard, and keys typed in it reach no answer', async () => {
  const page = await session.open('#NOUN');
  await waitForText(page, MENU_PROMPT, 22);
  await page.evaluate(() => localStorage.removeItem('zeb.record'));  // no record kept yet
  await page.focus('#record-open');
  await page.keyboard.press('Enter');
  assert.equal(await page.$eval('#record-dialog', (d) => d.open), true);
  await page.focus('#record-name');
  await page.keyboard.type('b');  // would start the drill if the screen took it
  // Turning the record on and off hides the control that had the keys: the keys
  // stay in the dialog (never on the screen behind it), and Escape still closes it.
  await page.keyboard.press('Enter');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'record-stop');
  await page.keyboard.press('Enter');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'record-name');
  await page.evaluate(() => document.activeElement.blur());
  await page.keyboard.type('b');
  await page.keyboard.press('Escape');
  assert.equal(await page.$eval('#record-dialog', (d) => d.open), false);
  await page.waitForFunction(() => document.activeElement.id === 'typist', { timeout: 3000 });  // the dialog's close event comes as a task of its own
  await waitIdle(page);
  const rows = await page.evaluate(() => ZebPage.cells().map((r) => r.map((c) => c[0]).join('')));
  assert.ok(rows.some((r) => r.includes('Table of Contents')), rows.join('\n'));
});

test('the record prints alone, with the name and the date, and the page comes back after', async () => {
  const page = await session.open('#NOUN');
  await page.evaluate(() => localStorage.clear());
  await page.reload();
  await ready(page);
  await turnOn(page, 'Anna Lee');
  await page.evaluate(() => window.zebRecord({ program: 'NOUN', exercise: 'Page 6 - Exercise #4', right: 0, total: 0,
    grade: '', answers: [], sentences: ['The dog ran home.', 'A cat sat.'] }));
  await page.click('#record-open');
  await page.emulateMediaType('print');
  const printed = await page.evaluate(() => new Promise((resolve) => {
    window.print = () => {
      const shown = (id) => getComputedStyle(document.getElementById(id)).display !== 'none';
      resolve({
        record: shown('record-dialog'), screen: shown('screen'), buttons: shown('record-print'),
        top: document.getElementById('record-dialog').getBoundingClientRect().top + scrollY,
        text: document.getElementById('record-dialog').innerText,
      });
    };
    document.getElementById('record-print').click();
  }));
  assert.equal(printed.record, true);
  assert.equal(printed.screen, false);
  assert.equal(printed.buttons, false);
  assert.ok(Math.abs(printed.top) < 1, `the record starts ${printed.top} px down its first page`);
  assert.match(printed.text, /Record of Anna Lee/);
  assert.match(printed.text, /Printed \d/);
  assert.match(printed.text, /The dog ran home\./);
  assert.match(printed.text, /2 sentences/);
  await page.waitForFunction(() => !document.body.classList.contains('printing-record'));
  await page.emulateMediaType(null);
  assert.deepEqual(page.errors, []);
});

// Two tabs of the tutorial in one browser keep one record: a result from either is
// kept, whichever read the record first, and the other's dialog shows it.
test('two tabs keep one record and lose neither\'s results', async () => {
  const a = await session.open('#NOUN');
  await waitForText(a, MENU_PROMPT, 22);
  await a.evaluate(() => localStorage.removeItem('zeb.record'));
  await turnOn(a, 'Robin');
  const b = await session.open('#PRONOUN');
  await waitForText(b, MENU_PROMPT, 22);
  const result = (program, exercise) => ({ program, exercise, right: 3, total: 4, grade: 'C', answers: [], sentences: [] });
  await b.evaluate((r) => window.zebRecord(r), result('PRONOUN', 'Exercise 5'));
  await a.evaluate((r) => window.zebRecord(r), result('NOUN', 'Exercise 1'));
  // The tabs' storage reaches each other a moment later when the machine is busy.
  await a.waitForFunction(() => JSON.parse(localStorage.getItem('zeb.record')).results.length >= 2, { timeout: 5000 })
    .catch(() => {});
  const kept = await a.evaluate(() => JSON.parse(localStorage.getItem('zeb.record')).results.map((r) => r.program));
  assert.deepEqual(kept, ['PRONOUN', 'NOUN']);
  await b.click('#record-open');
  assert.deepEqual((await tableRows(b)).map((r) => r[1]), ['PRONOUN', 'NOUN']);
  await a.close();
  await b.close();
});


// The same rule as the terminal edition's --student: at most 64 characters (not
// bytes) of valid text, and nothing that would change what a teacher's screen
// shows or how the record reads; a refusal says why.
test('the student\'s name: at most 64 characters of valid text, no control or formatting characters', async () => {
  const page = await session.open('#NOUN');
  await waitForText(page, MENU_PROMPT, 22);
  const NAMES = [
    { name: 'Anna Lee', refused: null },
    { name: 'é'.repeat(64), refused: null },
    { name: '\u{1F600}'.repeat(64), refused: null },
    { name: 'Zoë O\'Brien-Łukasz 李小龙', refused: null },
    { name: 'a'.repeat(65), refused: /longer than 64 characters/ },
    { name: 'é'.repeat(65), refused: /longer than 64 characters/ },
    { name: 'Ann\u0007', refused: /control character/ },
    { name: 'Ann\u001b[2Jx', refused: /control character/ },
    { name: 'Ann\u007f', refused: /control character/ },
    { name: 'Ann\u0085', refused: /control character/ },
    { name: 'Ann\u009b2J', refused: /control character/ },
    { name: 'Ann\u202eeel', refused: /direction of the text/ },
    { name: '\u2066Ann\u2069', refused: /direction of the text/ },
    { name: 'An\u200bn', refused: /unseen formatting character/ },
    { name: 'An\u00adn', refused: /unseen formatting character/ },
    { name: 'Ann\ud800', refused: /not valid text/ },
  ];
  for (const { name, refused } of NAMES) {
    const out = await page.evaluate((n) => {
      localStorage.removeItem('zeb.record');
      document.getElementById('record-open').click();
      document.getElementById('record-stop').click();
      const field = document.getElementById('record-name');
      field.value = n;
      document.querySelector('#record-start button').click();
      const message = document.getElementById('record-message');
      const kept = JSON.parse(localStorage.getItem('zeb.record') || 'null');
      document.getElementById('record-close').click();
      return { message: message.hidden ? '' : message.textContent, student: kept && kept.on ? kept.student : null };
    }, name);
    if (refused) {
      assert.match(out.message, refused, JSON.stringify(name));
      assert.match(out.message, /: type it|: shorten it/, JSON.stringify(name));  // and what to do
      assert.equal(out.student, null, JSON.stringify(name));
    } else {
      assert.equal(out.student, name, JSON.stringify(name));
    }
  }
  await page.evaluate(() => localStorage.removeItem('zeb.record'));
  await page.close();
});

// Two tabs finishing exercises at the same moment: each writes the record the
// other may not have seen yet; every result of both is kept all the same.
test('two tabs recording at the same moment lose no result', async () => {
  const a = await session.open('#NOUN');
  const b = await session.open('#VERB');
  await a.evaluate(() => localStorage.setItem('zeb.record', JSON.stringify({ on: true, student: 'Robin', results: [] })));
  await b.waitForFunction(() => JSON.parse(localStorage.getItem('zeb.record') || '{}').on === true);
  const five = (tab, round) => tab.evaluate((name, r) => {
    for (let k = 0; k < 5; ++k)
      window.zebRecord({ program: name, exercise: `Round ${r} number ${k}`, right: 1, total: 2, grade: '', answers: [], sentences: [] });
  }, tab === a ? 'NOUN' : 'VERB', round);
  for (let round = 0; round < 10; ++round) await Promise.all([five(a, round), five(b, round)]);
  const all = (tab) => tab.evaluate(() => JSON.parse(localStorage.getItem('zeb.record')).results.length);
  await a.waitForFunction(() => JSON.parse(localStorage.getItem('zeb.record')).results.length >= 100, { timeout: 5000 })
    .catch(() => {});
  assert.equal(await all(a), 100);
  assert.equal(await all(b), 100);
  assert.equal(await a.evaluate(() => ZebRecord.results().length), 100);
  await a.evaluate(() => localStorage.removeItem('zeb.record'));
  await a.close();
  await b.close();
});

// The same result kept twice in the browser (as a second tab or a page from
// before could leave it, with or without its id) is one result: shown, saved and
// written back once, after a reload and when another tab writes the record.
test('a result the browser holds twice is kept once', async () => {
  const drill = { program: 'NOUN', exercise: 'Page 2 - Exercise #1', right: 9, total: 10, grade: 'Very good job!',
    answers: [], sentences: [], time: '2027-01-04T09:00:00.000Z', id: '2027-01-04T09:00:00.000Z-1-k2x9' };
  const rewriting = { program: 'NOUN', exercise: 'Page 6 - Exercise #4', right: 0, total: 0, grade: '',
    answers: [], sentences: ['A cat sat.'], time: '2027-01-04T09:05:00.000Z' };  // an earlier page's, without an id
  const keep = (tab, results) => tab.evaluate((r) =>
    localStorage.setItem('zeb.record', JSON.stringify({ on: true, student: 'Ann', results: r })), results);
  const stored = (tab) => tab.evaluate(() => JSON.parse(localStorage.getItem('zeb.record')).results.map((r) => r.exercise));
  const page = await session.open('#NOUN');
  await keep(page, [drill, rewriting, drill, rewriting]);
  await page.reload();
  await ready(page);
  const both = ['Page 2 - Exercise #1', 'Page 6 - Exercise #4'];
  assert.deepEqual(await page.evaluate(() => ZebRecord.results().map((r) => r.exercise)), both);
  await page.click('#record-open');
  assert.deepEqual((await tableRows(page)).filter((r) => r.length > 1).map((r) => r[2]), both);  // less the rows of sentences
  await page.click('#record-close');
  assert.equal((await page.evaluate(() => ZebRecord.csv())).trimEnd().split('\r\n').length, 3);
  await page.evaluate(() => window.zebRecord({ program: 'NOUN', exercise: 'Page 3 - Exercise #2', right: 1, total: 20,
    grade: '', answers: [], sentences: [] }));
  const three = [...both, 'Page 3 - Exercise #2'];
  assert.deepEqual(await stored(page), three);

  // Another tab writes the record with those results twice over.
  const other = await session.open('#VERB');
  const again = await other.evaluate(() => JSON.parse(localStorage.getItem('zeb.record')).results);
  await keep(other, [...again, ...again]);
  await page.waitForFunction(() => ZebRecord.results().length !== 3, { timeout: 3000 }).catch(() => {});
  assert.deepEqual(await page.evaluate(() => ZebRecord.results().map((r) => r.exercise)), three);
  await page.evaluate(() => window.zebRecord({ program: 'NOUN', exercise: 'Page 4 - Exercise #3', right: 2, total: 10,
    grade: '', answers: [], sentences: [] }));
  assert.deepEqual(await stored(page), [...three, 'Page 4 - Exercise #3']);
  await page.evaluate(() => localStorage.removeItem('zeb.record'));
  await other.close();
  await page.close();
});

// A record kept by an earlier page: its results have no items, no round and no
// words not found; they are saved all the same, those cells empty.
test('results that an earlier page kept still save', async () => {
  const page = await session.open('#NOUN');
  await page.evaluate(() => localStorage.setItem('zeb.record', JSON.stringify({ on: true, student: 'Ann', results: [
    { program: 'NOUN', exercise: 'Page 2 - Exercise #1', right: 1, total: 2, grade: 'Good.', time: '2026-12-25T10:31:07.000Z',
      answers: [{ text: '+', counted: true }, { text: '-', counted: false }], sentences: [] },
    { program: 'NOUN', exercise: 'Page 6 - Exercise #4', right: 0, total: 0, grade: '', time: '2026-12-25T10:40:00.000Z',
      answers: [], sentences: ['One "1".', 'Two | 2'] }] })));
  await page.emulateTimezone('UTC');
  await page.reload();
  await ready(page);
  const lines = (await page.evaluate(() => ZebRecord.csv())).split('\r\n');
  assert.deepEqual(lines.slice(1), [
    '"2026-12-25 10:31:07","Ann","NOUN","Page 2 - Exercise #1","",1,2,"Good.","\'+ | -","YN"," | "," | ","",""',
    '"2026-12-25 10:40:00","Ann","NOUN","Page 6 - Exercise #4","",,,"","","","","","","One ""1"". | Two \\| 2"',
    '']);
  // A module that is not running (it failed to load) saves nothing, and says so.
  const said = await page.evaluate(() => {
    window._zeb_record_file = null;
    document.getElementById('record-open').click();
    document.getElementById('record-save').click();
    return document.getElementById('record-message').textContent;
  });
  assert.match(said, /^The record can be saved once the tutorial has loaded/);
  await page.evaluate(() => localStorage.removeItem('zeb.record'));
  await page.close();
});
