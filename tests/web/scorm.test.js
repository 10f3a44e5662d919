// The SCORM 1.2 package in a learning system: a runtime stands in for the school's
// system in a parent page, and the package's page runs in a frame below it.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { SITE, WAIT, serveSite, launch, drillThenWordList, said, accessibilityFaults } from './harness.js';

const PACKAGE = path.join(path.dirname(SITE), 'zeb-scorm12.zip');
const RUNTIME = path.join(import.meta.dirname, 'node_modules/scorm-again/dist/scorm12.min.js');

let folder, site, browser;
before(async () => {
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zeb-scorm-'));
  const unpacked = path.join(folder, 'package');
  fs.mkdirSync(unpacked);
  execFileSync('cmake', ['-E', 'tar', 'xf', PACKAGE], { cwd: unpacked });
  fs.copyFileSync(RUNTIME, path.join(folder, 'scorm12.js'));
  // The learning system's page: the API as window.API, every call logged, the
  // package's page in a frame. ?launch= is the item's launch address in the
  // package (index.html#PRONOUN), ?start= an address of index.html; ?data= and
  // ?location= give the record and the place of an earlier launch,
  // ?broken makes every call fail, ?fail=LMSCommit:false,LMSSetValue:throw...
  // makes those calls answer false or throw until the test takes them out of
  // window.failing; window.lms is the runtime itself, for the test to read.
  fs.writeFileSync(path.join(folder, 'lms.html'), `<!doctype html><html><head><title>Learning system</title>
<script src="scorm12.js"></script>
<script>
const params = new URLSearchParams(location.search);
window.calls = [];
if (params.has('broken')) {
  window.API = {};
  for (const name of ['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit',
                      'LMSGetLastError', 'LMSGetErrorString', 'LMSGetDiagnostic'])
    window.API[name] = (...args) => { window.calls.push([name, ...args]); if (name === 'LMSSetValue') throw new Error('down'); return name === 'LMSGetValue' ? '' : 'false'; };
} else {
  const api = new Scorm12API({ autocommit: false, logLevel: 5, mastery_override: false });
  api.loadFromJSON({ core: { student_name: 'Lee, Anna', lesson_status: 'not attempted' },
                     student_data: { mastery_score: '70' }, suspend_data: params.get('data') || '' });
  if (params.get('location')) api.cmi.core.lesson_location = params.get('location');
  window.lms = api;
  window.failing = new Set((params.get('fail') || '').split(',').filter(Boolean));
  window.API = {};
  for (const name of ['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit',
                      'LMSGetLastError', 'LMSGetErrorString', 'LMSGetDiagnostic']) {
    const real = api[name].bind(api);
    const logged = name !== 'LMSGetValue' && !name.startsWith('LMSGetL') && !name.startsWith('LMSGetE') && !name.startsWith('LMSGetD');
    window.API[name] = (...args) => {
      if (window.failing.has(name + ':throw')) { window.calls.push([name, ...args, 'threw']); throw new Error('down'); }
      if (window.failing.has(name + ':false')) { window.calls.push([name, ...args, 'false']); return 'false'; }
      const r = real(...args);
      if (logged) window.calls.push([name, ...args, r]);
      return r;
    };
  }
}
</script></head><body><script>
const frame = document.createElement('iframe');
frame.id = 'sco';
frame.style.cssText = 'width:1024px;height:768px';
frame.src = 'package/' + (params.get('launch') || 'index.html' + (params.get('start') ? '#' + params.get('start') : ''));
document.body.appendChild(frame);
</script></body></html>`);
  site = await serveSite(folder);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  site?.close();
  fs.rmSync(folder, { recursive: true, force: true });
});

async function launchSco(query = '') {
  const page = await browser.newPage();
  page.setDefaultTimeout(WAIT);
  await page.setViewport({ width: 1100, height: 820 });
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(String(e)));
  await page.goto(site.url + 'lms.html' + query);
  const handle = await page.waitForSelector('#sco');
  const frame = await handle.contentFrame();
  await frame.waitForFunction(() => typeof ZebPage !== 'undefined' && typeof ZebRecord !== 'undefined');
  await frame.focus('#typist');
  // Keys typed on the page reach the focused frame; the helpers read the frame.
  const view = {
    keyboard: page.keyboard,
    waitForFunction: frame.waitForFunction.bind(frame),
    evaluate: frame.evaluate.bind(frame),
    focus: frame.focus.bind(frame),
  };
  return { page, frame: view };
}

const value = (page, element) => page.evaluate((e) => window.lms.LMSGetValue(e), element);
// What the page set an element to last (the interactions are write-only in SCORM 1.2).
const written = (page, element) => page.evaluate((e) => {
  const sets = window.calls.filter((c) => c[0] === 'LMSSetValue' && c[1] === e);
  return sets.length ? sets[sets.length - 1][2] : undefined;
}, element);
const calls = (page, name) => page.evaluate((n) => window.calls.filter((c) => c[0] === n), name);

// The manifest as the learning system reads it, parsed by the browser: null when it does not parse.
async function readManifest() {
  const xml = fs.readFileSync(path.join(folder, 'package/imsmanifest.xml'), 'utf8');
  const page = await browser.newPage();
  const parsed = await page.evaluate((text) => {
    const doc = new DOMParser().parseFromString(text, 'application/xml');
    if (doc.querySelector('parsererror')) return null;
    const all = (tag) => [...doc.getElementsByTagName(tag)];
    const organizations = doc.getElementsByTagName('organizations')[0];
    return {
      version: doc.getElementsByTagName('schemaversion')[0].textContent,
      identifiers: [doc.documentElement, ...all('organization'), ...all('item'), ...all('resource')]
        .map((e) => e.getAttribute('identifier')),
      defaultOrganization: organizations.getAttribute('default'),
      organizations: all('organization').map((o) => o.getAttribute('identifier')),
      items: all('item').map((i) => ({
        id: i.getAttribute('identifier'), ref: i.getAttribute('identifierref'),
        title: i.getElementsByTagName('title')[0]?.textContent,
        mastery: i.getElementsByTagName('adlcp:masteryscore')[0]?.textContent,
      })),
      resources: all('resource').map((r) => ({
        id: r.getAttribute('identifier'), href: r.getAttribute('href'), type: r.getAttribute('adlcp:scormtype'),
        files: [...r.getElementsByTagName('file')].map((f) => f.getAttribute('href')),
        needs: [...r.getElementsByTagName('dependency')].map((d) => d.getAttribute('identifierref')),
      })),
    };
  }, xml);
  await page.close();
  return parsed;
}

const LAUNCHES = ['ZEB', 'NOUN', 'PRONOUN', 'ADJECTIVE', 'VERB', 'ADVERB', 'PREPOSIT', 'CONJUNCT', 'INTERJEC']
  .map((p) => 'index.html#' + p);

test('the manifest keeps the content-packaging rules: an item per program, each launching its address', async () => {
  const listed = execFileSync('cmake', ['-E', 'tar', 'tf', PACKAGE]).toString().trim().split('\n').sort();
  assert.ok(listed.includes('imsmanifest.xml') && listed.includes('index.html'), listed.join(' '));
  const m = await readManifest();
  assert.ok(m, 'imsmanifest.xml does not parse');
  assert.equal(m.version, '1.2');
  // Identifiers unique, every reference naming what is there.
  assert.equal(new Set(m.identifiers).size, m.identifiers.length, m.identifiers.join(' '));
  assert.ok(m.identifiers.every((id) => /^[A-Za-z_][\w.-]*$/.test(id)), m.identifiers.join(' '));
  assert.ok(m.organizations.includes(m.defaultOrganization));
  const resources = new Map(m.resources.map((r) => [r.id, r]));
  for (const i of m.items) assert.ok(resources.has(i.ref), `${i.id} names ${i.ref}`);
  for (const r of m.resources) for (const d of r.needs) assert.ok(resources.has(d), `${r.id} needs ${d}`);
  // Every file listed is in the zip, and every file of the zip is listed.
  for (const r of m.resources) {
    for (const f of r.files) assert.ok(listed.includes(f), `${r.id} lists ${f}`);
    if (r.href) assert.ok(r.files.includes(r.href.split('#')[0]), `${r.id} launches ${r.href}`);
  }
  const files = new Set(m.resources.flatMap((r) => r.files));
  assert.deepEqual([...files].sort(), listed.filter((f) => f !== 'imsmanifest.xml'));
  // Nine items, the main menu first, each a SCO of its own at its program's address.
  const launches = m.items.map((i) => resources.get(i.ref));
  assert.deepEqual(launches.map((r) => r.href), LAUNCHES);
  assert.ok(launches.every((r) => r.type === 'sco'));
  assert.ok(m.items.every((i) => i.title && i.mastery === '70'), JSON.stringify(m.items));
});

test('launched by a learning system: the name comes from it, each exercise reaches it at once, and the score and status follow', async () => {
  const { page, frame } = await launchSco('?start=NOUN');
  assert.equal((await calls(page, 'LMSInitialize')).length, 1);
  assert.equal(await value(page, 'cmi.core.lesson_status'), 'incomplete');
  await drillThenWordList(frame);
  assert.equal(await value(page, 'cmi.interactions._count'), '2');
  assert.equal(await written(page, 'cmi.interactions.0.id'), 'NOUN.Page-2-Exercise-1');
  assert.equal(await written(page, 'cmi.interactions.0.result'), '90');
  assert.equal(await written(page, 'cmi.interactions.1.id'), 'NOUN.Page-3-Exercise-2');
  assert.equal(await written(page, 'cmi.interactions.1.result'), '5');
  // The mean of 90% and 5%, below the mastery score of 70.
  assert.equal(await value(page, 'cmi.core.score.raw'), '48');
  assert.equal(await value(page, 'cmi.core.lesson_status'), 'incomplete');
  // Each result is committed as it comes, with the time of the launch so far and the
  // entry the student is in (C, where N led after B's drill).
  const commits = await calls(page, 'LMSCommit');
  assert.ok(commits.length >= 3, JSON.stringify(commits));
  assert.match(await written(page, 'cmi.core.session_time'), /^\d{4}:[0-5]\d:[0-5]\d\.\d\d$/);
  assert.equal(await value(page, 'cmi.core.lesson_location'), 'NOUN/C');
  // The record shows the learning system's name for the student.
  const shown = await frame.evaluate(() => {
    document.getElementById('record-open').click();
    return document.getElementById('record-heading').textContent;
  });
  assert.equal(shown, 'Record of Lee, Anna');
  await frame.evaluate(() => document.getElementById('record-close').click());

  // The exit entry ends the tutorial and the session with it: below mastery, failed.
  await frame.focus('#typist');
  await page.keyboard.type('i');
  await frame.waitForFunction(() => ZebPage.cells().some((r) => r.map((c) => c[0]).join('').includes('Return to DOS')));
  assert.equal(await value(page, 'cmi.core.lesson_location'), 'NOUN');
  await page.keyboard.type('k');
  await page.waitForFunction(() => window.calls.some((c) => c[0] === 'LMSFinish'));
  assert.equal(await value(page, 'cmi.core.lesson_status'), 'failed');
  const ending = 'The tutorial has ended. Your learning system has your results: you can close this window now.';
  const banner = () => frame.evaluate(() => document.getElementById('ended').innerText.trim());
  assert.equal(await banner(), ending);
  assert.ok((await said(frame)).join(' ').includes(ending));
  // A key then starts nothing: no result is reported after the end, and none is said to be kept.
  const finishedAt = await page.evaluate(() => window.calls.length);
  await page.keyboard.type('b');
  await page.keyboard.press('Enter');
  await new Promise((resolve) => setTimeout(resolve, 1500));
  assert.equal(await banner(), ending);
  assert.ok(await frame.evaluate(() => document.body.classList.contains('ended')));
  assert.deepEqual(await page.evaluate((n) => window.calls.slice(n), finishedAt), []);
  assert.equal((await calls(page, 'LMSFinish')).length, 1);
  assert.equal(await note(frame), '');
  // Leaving the page afterwards ends nothing more.
  await page.evaluate(() => document.getElementById('sco').remove());
  assert.equal((await calls(page, 'LMSFinish')).length, 1);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('closing the frame ends the session; the record stays within 4,096 characters and comes back at the next launch', async () => {
  const { page, frame } = await launchSco();
  await frame.evaluate(() => {
    for (let i = 0; i < 200; ++i)
      window.zebRecord({ program: 'VERB', exercise: `Page ${i} - Exercise #${i}`, right: i % 21, total: 20,
                         grade: 'x', answers: [], sentences: [] });
  });
  assert.equal(await value(page, 'cmi.interactions._count'), '200');
  const data = await value(page, 'cmi.suspend_data');
  assert.ok(data.length > 1000 && data.length <= 4096, `${data.length} characters`);
  // No write that the learning system had to refuse.
  const refused = (await calls(page, 'LMSSetValue')).filter((c) => c[c.length - 1] !== 'true');
  assert.deepEqual(refused, []);
  await page.evaluate(() => document.getElementById('sco').remove());
  await page.waitForFunction(() => window.calls.some((c) => c[0] === 'LMSFinish'));
  assert.equal((await calls(page, 'LMSFinish')).length, 1);
  await page.close();

  // A second launch with that record shows it: the newest whole, the oldest summarised.
  const again = await launchSco('?data=' + encodeURIComponent(data));
  const shown = await again.frame.evaluate(() => {
    document.getElementById('record-open').click();
    return [...document.querySelectorAll('#record-table tbody tr')].map((r) => r.textContent);
  });
  assert.ok(shown.length > 10, shown.join('\n'));
  assert.match(shown[0], /^\d+ earlier exercises, \d+% right on average$/);
  assert.match(shown[shown.length - 1], /VERBPage 199 - Exercise #199/);
  await again.page.close();
});

test('each round of practice is an interaction of its own, outside the score, and comes back at the next launch', async () => {
  const { page, frame } = await launchSco('?start=' + encodeURIComponent('NOUN?practice'));
  await frame.waitForFunction(() => ZebPage.cells()[21].map((c) => c[0]).join('').includes('Type the letter'));
  // The drill with its first three words wrong (70%), then a round with two of them right.
  for (const key of 'b--++--++-+n') {
    await frame.waitForFunction(() => ZebPage.waiting());
    await page.keyboard.type(key);
  }
  await frame.waitForFunction(() => ZebPage.cells().some((r) => r.map((c) => c[0]).join('').includes('You missed 3')));
  for (const key of 'r+++') {
    await frame.waitForFunction(() => ZebPage.waiting());
    await page.keyboard.type(key);
  }
  await page.waitForFunction(() => window.API.LMSGetValue('cmi.interactions._count') === '2');
  assert.equal(await written(page, 'cmi.interactions.0.id'), 'NOUN.Page-2-Exercise-1');
  assert.equal(await written(page, 'cmi.interactions.0.result'), '70');
  assert.equal(await written(page, 'cmi.interactions.1.id'), 'NOUN.Page-2-Exercise-1.practice-1');
  assert.equal(await written(page, 'cmi.interactions.1.result'), '67');
  assert.equal(await written(page, 'cmi.interactions.1.student_response'), '+; +; +');
  // The score is the exercise's own 70%, at the mastery score: the round is no second try.
  assert.equal(await value(page, 'cmi.core.score.raw'), '70');
  assert.equal(await value(page, 'cmi.core.lesson_status'), 'passed');
  const data = await value(page, 'cmi.suspend_data');
  await page.close();

  const again = await launchSco('?data=' + encodeURIComponent(data));
  const shown = await again.frame.evaluate(() => {
    document.getElementById('record-open').click();
    return [...document.querySelectorAll('#record-table tbody tr')].map((r) => [...r.cells].slice(2, 4).map((c) => c.textContent));
  });
  assert.deepEqual(shown, [['Page 2 - Exercise #1', '7 of 10 (70%)'], ['Page 2 - Exercise #1, practice 1', '2 of 3 (67%)']]);
  // Rounds enough to push the exercise out of suspend_data: it goes into the
  // summary of earlier exercises, the rounds into none, and the score stays.
  await again.frame.evaluate(() => {
    for (let i = 0; i < 150; ++i)
      window.zebRecord({ program: 'NOUN', exercise: 'Page 2 - Exercise #1', right: 0, total: 1, grade: '',
                         answers: [], sentences: [], not_found: [], round: i + 2 });
  });
  const old = JSON.parse(await value(again.page, 'cmi.suspend_data')).old;
  assert.deepEqual(old, { n: 0, sum: 0, u: 0, b: { 'NOUN.Page-2-Exercise-1': 70 } });
  assert.equal(await value(again.page, 'cmi.core.score.raw'), '70');
  await again.page.close();
});

test('a learning system whose every call fails never stops the tutorial', async () => {
  const { page, frame } = await launchSco('?broken&start=NOUN');
  await drillThenWordList(frame);
  assert.ok((await calls(page, 'LMSInitialize')).length === 1);
  assert.deepEqual(page.errors, []);
  await page.close();
});

const result = (exercise, right, total) => ({ program: 'NOUN', exercise, right, total, grade: '', answers: [],
  sentences: total ? [] : ['A sentence of mine.'] });
const record = (frame, r) => frame.evaluate((x) => window.zebRecord(x), r);
// The interactions the learning system took, by id, in order.
const taken = (page) => page.evaluate(() => window.calls
  .filter((c) => c[0] === 'LMSSetValue' && /^cmi\.interactions\.\d+\.id$/.test(c[1]) && c[3] === 'true')
  .map((c) => c[1].split('.')[2] + ' ' + c[2]));
const note = (frame) => frame.evaluate(() => {
  const n = document.getElementById('record-note');
  return n.hidden || !n.getBoundingClientRect().height ? '' : n.textContent;
});
const dialogState = (frame) => frame.evaluate(() => {
  document.getElementById('record-open').click();
  const state = document.getElementById('record-state').textContent;
  document.getElementById('record-close').click();
  return state;
});
const NOT_TAKEN = 'Your learning system did not take the last result; it is kept in this browser.';

test('a rewriting exercise never counts as 0%: alone it leaves the launch incomplete, and summarised it is no score', async () => {
  let { page, frame } = await launchSco();
  await record(frame, result('Page 6 - Exercise #4', 0, 0));
  await record(frame, result('Page 7 - Exercise #5', 0, 0));
  assert.equal(await value(page, 'cmi.core.score.raw'), '');
  await frame.evaluate(() => ZebRecord.ended());
  assert.equal(await value(page, 'cmi.core.lesson_status'), 'incomplete');
  assert.equal(await value(page, 'cmi.core.score.raw'), '');
  await page.close();

  ({ page, frame } = await launchSco());
  await frame.evaluate(() => {
    for (let i = 0; i < 120; ++i) window.zebRecord({ program: 'VERB', exercise: `Rewriting ${i}`, right: 0, total: 0, grade: '', answers: [], sentences: ['x'] });
    for (let i = 0; i < 120; ++i) window.zebRecord({ program: 'VERB', exercise: `Drill ${i}`, right: 8, total: 10, grade: '', answers: [], sentences: [] });
  });
  const data = JSON.parse(await value(page, 'cmi.suspend_data'));
  assert.ok(data.old.u > 0, 'rewritings summarised');
  assert.equal(await value(page, 'cmi.core.score.raw'), '80');
  await frame.evaluate(() => ZebRecord.ended());
  assert.equal(await value(page, 'cmi.core.lesson_status'), 'passed');
  await page.close();
});

// A record that an earlier launch already summarised, summarised again: every
// rewriting is counted once, in the summary or kept whole, and never as a score,
// launch after launch.
test('a summarised record summarised again counts each rewriting once, and never as a score', async () => {
  const unscored = (data) => data.old.u + data.r.filter((e) => e[3] === 0).length;
  const earlier = { v: 1, old: { n: 1, sum: 90, u: 2, b: {} },
                    r: [['NOUN', 'Page 6 - Exercise #4', 0, 0, '2027-01-04T09:00:00.000Z']] };
  let { page, frame } = await launchSco('?data=' + encodeURIComponent(JSON.stringify(earlier)));
  await frame.evaluate(() => {
    for (let i = 0; i < 120; ++i) window.zebRecord({ program: 'VERB', exercise: `Rewriting ${i}`, right: 0, total: 0, grade: '', answers: [], sentences: ['x'] });
    for (let i = 0; i < 120; ++i) window.zebRecord({ program: 'VERB', exercise: `Drill ${i}`, right: 8, total: 10, grade: '', answers: [], sentences: [] });
  });
  const data = JSON.parse(await value(page, 'cmi.suspend_data'));
  assert.ok(data.old.u > 2, 'rewritings summarised');
  assert.equal(unscored(data), 2 + 1 + 120);
  assert.deepEqual(Object.keys(data.old.b).filter((id) => !/Drill/.test(id)), []);
  await page.close();

  // The next launch shows the summary as it was written, and summarises it again alike.
  ({ page, frame } = await launchSco('?data=' + encodeURIComponent(JSON.stringify(data))));
  const summary = await frame.evaluate(() => {
    document.getElementById('record-open').click();
    const first = document.querySelector('#record-table tbody tr').textContent;
    document.getElementById('record-close').click();
    return first;
  });
  const named = Object.keys(data.old.b).length;
  assert.equal(summary, `${data.old.n + named + data.old.u} earlier exercises, ` +
    `${Math.round(Object.values(data.old.b).reduce((a, b) => a + b, data.old.sum) / (data.old.n + named))}% right on average`);
  await record(frame, { ...result('Drill 0', 8, 10), program: 'VERB' });
  // 90% once and 80% for each of the 120 drills.
  assert.equal(await value(page, 'cmi.core.score.raw'), '80');
  assert.equal(unscored(JSON.parse(await value(page, 'cmi.suspend_data'))), 2 + 1 + 120);
  await page.close();
});

test('a resumed record whose numbers are out of range is left out, not averaged in', async () => {
  const DAMAGED = [
    { name: 'a mean below 0', data: { v: 1, old: { n: 1, sum: -50 }, r: [] } },
    { name: 'a mean above 100', data: { v: 1, old: { n: 2, sum: 900 }, r: [] } },
    { name: 'a count that is not a number', data: { v: 1, old: { n: 'x', sum: 10 }, r: [] } },
    { name: 'right not a number', data: { v: 1, old: { n: 0, sum: 0 }, r: [['NOUN', 'E1', 'NaN', 20, '']] } },
    { name: 'right below 0', data: { v: 1, old: { n: 0, sum: 0 }, r: [['NOUN', 'E1', -5, 20, '']] } },
    { name: 'right above its total', data: { v: 1, old: { n: 0, sum: 0 }, r: [['NOUN', 'E1', 30, 20, '']] } },
  ];
  for (const c of DAMAGED) {
    const { page, frame } = await launchSco('?data=' + encodeURIComponent(JSON.stringify(c.data)));
    await record(frame, result('Page 2 - Exercise #1', 8, 10));
    assert.equal(await value(page, 'cmi.core.score.raw'), '80', c.name);
    await page.close();
  }
});

// Each way a learning system can refuse: the result stays in this browser, the
// strip says so, the record claims nothing, and the next result sends it again.
test('a learning system that refuses: the browser keeps the result, the strip says so, and the next result tries again', async () => {
  for (const kind of ['LMSInitialize:false', 'LMSInitialize:throw', 'LMSSetValue:false', 'LMSSetValue:throw',
                      'LMSCommit:false', 'LMSCommit:throw']) {
    const { page, frame } = await launchSco('?fail=' + kind);
    await frame.evaluate(() => localStorage.removeItem('zeb.record'));
    assert.equal(await note(frame), '', kind);
    await record(frame, result('Exercise 1', 8, 10));
    assert.equal(await note(frame), NOT_TAKEN, kind);
    const kept = await frame.evaluate(() => JSON.parse(localStorage.getItem('zeb.record')).results.map((r) => r.exercise));
    assert.deepEqual(kept, ['Exercise 1'], kind);
    assert.doesNotMatch(await dialogState(frame), /learning system keeps/, kind);
    if (kind.startsWith('LMSInitialize')) {
      assert.deepEqual(page.errors, [], kind);
      await page.close();
      continue;
    }
    // The system takes results again: the one it refused goes with the next, committed.
    await page.evaluate(() => window.failing.clear());
    await record(frame, result('Exercise 2', 5, 10));
    assert.deepEqual(await taken(page), ['0 NOUN.Exercise-1', '1 NOUN.Exercise-2'], kind);
    const commits = await calls(page, 'LMSCommit');
    assert.equal(commits[commits.length - 1][2], 'true', kind);
    assert.equal(await note(frame), '', kind);
    assert.equal(await dialogState(frame), 'Your learning system keeps this record for Lee, Anna.', kind);
    assert.deepEqual(page.errors, [], kind);
    await page.close();
  }
});

test('a commit refused at the last result is tried again at the end; with no count to read, no interaction is written over', async () => {
  let { page, frame } = await launchSco('?fail=LMSCommit:false');
  await record(frame, result('Exercise 1', 8, 10));
  assert.equal(await note(frame), NOT_TAKEN);
  await page.evaluate(() => window.failing.clear());
  await frame.evaluate(() => ZebRecord.ended());
  const commits = await calls(page, 'LMSCommit');
  assert.equal(commits[commits.length - 1][2], 'true');
  assert.match(await value(page, 'cmi.suspend_data'), /Exercise 1/);
  await page.close();

  ({ page, frame } = await launchSco('?fail=LMSGetValue:throw'));
  for (let k = 1; k <= 3; ++k) await record(frame, result(`Exercise ${k}`, k, 10));
  assert.equal(await value(page, 'cmi.interactions._count'), '3');
  assert.deepEqual(await taken(page), ['0 NOUN.Exercise-1', '1 NOUN.Exercise-2', '2 NOUN.Exercise-3']);
  assert.equal(await note(frame), '');
  await page.close();
});

test('the PRONOUN item reports PRONOUN alone, keeps its place within it, and says when a result is not sent', async () => {
  const m = await readManifest();
  const launchOf = m.resources.find((r) => r.id === m.items.find((i) => i.title === 'Pronoun').ref).href;
  const { page, frame } = await launchSco('?launch=' + encodeURIComponent(launchOf));
  await frame.waitForFunction(() => document.getElementById('screen').dataset.program === 'PRONOUN');
  await frame.waitForFunction(() => ZebPage.cells()[21].map((c) => c[0]).join('').includes('Type the letter'));
  assert.equal(await value(page, 'cmi.core.lesson_location'), 'PRONOUN');
  await record(frame, { ...result('Page 10 - Exercise #5', 9, 10), program: 'PRONOUN' });
  await record(frame, result('Page 2 - Exercise #1', 1, 10));
  assert.deepEqual(await taken(page), ['0 PRONOUN.Page-10-Exercise-5']);
  assert.equal(await value(page, 'cmi.core.score.raw'), '90');
  assert.equal(await note(frame),
    'Your learning system asked for the PRONOUN lesson: this NOUN exercise is not sent to it, and is not kept.');
  assert.doesNotMatch(await value(page, 'cmi.suspend_data'), /"NOUN"/);
  // The main menu is no place of this item's: the place stays in the lesson.
  await frame.evaluate(() => ZebPage.place('ZEB', ''));
  assert.equal(await value(page, 'cmi.core.lesson_location'), 'PRONOUN');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('each exercise counts by its best try, also once its tries are summarised', async () => {
  const { page, frame } = await launchSco();
  for (const [exercise, right] of [['Exercise 1', 4], ['Exercise 1', 8], ['Exercise 2', 6], ['Exercise 1', 5]])
    await record(frame, result(exercise, right, 10));
  // The best of Exercise 1 (80%) and Exercise 2 (60%).
  assert.equal(await value(page, 'cmi.core.score.raw'), '70');
  assert.equal(await value(page, 'cmi.core.lesson_status'), 'passed');
  await frame.evaluate(() => {
    for (let i = 0; i < 150; ++i)
      window.zebRecord({ program: 'NOUN', exercise: 'Exercise 2', right: 0, total: 10, grade: '', answers: [], sentences: [] });
  });
  const data = await value(page, 'cmi.suspend_data');
  assert.ok(data.length <= 4096, `${data.length} characters`);
  assert.deepEqual(JSON.parse(data).old.b, { 'NOUN.Exercise-1': 80, 'NOUN.Exercise-2': 60 });
  assert.equal(await value(page, 'cmi.core.score.raw'), '70');
  await page.close();

  // The next launch goes on from the summary: a better try raises that exercise alone.
  const again = await launchSco('?data=' + encodeURIComponent(data));
  await record(again.frame, result('Exercise 2', 10, 10));
  assert.equal(await value(again.page, 'cmi.core.score.raw'), '90');
  await again.page.close();
});

test('a relaunch offers to go back to where the student was', async () => {
  const question = (frame) => frame.evaluate(() => {
    const box = document.getElementById('record-resume');
    return box && !box.hidden ? box.querySelector('p').textContent : '';
  });
  const CASES = [
    { location: 'NOUN/E', asked: 'Go back to where you were: NOUN, entry E?' },
    { location: 'VERB', asked: 'Go back to where you were: VERB?' },
    { location: 'ZEB', asked: '' },           // where the launch starts anyway
    { location: 'NOUN/EE', asked: '' },       // no place the page keeps
    { location: 'SPELLING/A', asked: '' },    // no program of the site
  ];
  for (const c of CASES) {
    const { page, frame } = await launchSco('?location=' + encodeURIComponent(c.location));
    // The question comes as the tutorial starts.
    await frame.waitForFunction(() => document.getElementById('screen').dataset.program === 'ZEB');
    assert.equal(await question(frame), c.asked, c.location);
    // Asked as the launch starts, or never: not when the student has moved on.
    await frame.evaluate(() => ZebPage.place('VERB', ''));
    assert.equal(await question(frame), c.asked, c.location);
    if (c.asked) {
      // Until the student answers, the learning system keeps the place of the launch before.
      await record(frame, result('Exercise 1', 8, 10));
      assert.equal(await value(page, 'cmi.core.lesson_location'), c.location);
      const buttons = await frame.evaluate(() =>
        [...document.querySelectorAll('#record-resume button')].map((b) => b.textContent));
      assert.deepEqual(buttons, ['Yes', 'No']);
      assert.deepEqual(await accessibilityFaults(frame), [], c.location);
    }
    await page.close();
  }

  // Yes goes there; No leaves the student where the tutorial started.
  let { page, frame } = await launchSco('?location=' + encodeURIComponent('NOUN/E'));
  await frame.waitForFunction(() => document.getElementById('record-resume'));
  await frame.evaluate(() => window.addEventListener('hashchange', (e) => { window.wentTo = new URL(e.newURL).hash; }));
  await frame.focus('#record-resume button');
  await page.keyboard.press('Enter');
  await frame.waitForFunction(() => window.wentTo);
  assert.equal(await frame.evaluate(() => window.wentTo), '#NOUN/E');
  assert.equal(await question(frame), '');
  // The noun lesson's title, then its entry E, and the place follows.
  await page.waitForFunction(() => {
    const sets = window.calls.filter((c) => c[0] === 'LMSSetValue' && c[1] === 'cmi.core.lesson_location');
    return sets.length && sets[sets.length - 1][2] === 'NOUN/E';
  });
  assert.equal(await frame.evaluate(() => document.getElementById('screen').dataset.program), 'NOUN');
  await page.close();

  ({ page, frame } = await launchSco('?location=' + encodeURIComponent('NOUN/E')));
  await frame.waitForFunction(() => document.getElementById('record-resume'));
  await frame.focus('#record-resume button + button');
  await page.keyboard.press('Enter');
  assert.equal(await question(frame), '');
  assert.equal(await frame.evaluate(() => document.activeElement.id), 'typist');
  await frame.evaluate(() => ZebRecord.ended());
  assert.equal(await value(page, 'cmi.core.lesson_location'), 'ZEB');
  assert.deepEqual(page.errors, []);
  await page.close();
});

// At the end the status goes by the mean against the mastery score (70): the
// mean at it has passed, one below it has failed.
test('a mean equal to the mastery score has passed at the end, one below it has failed', async () => {
  for (const [right, status] of [[7, 'passed'], [69, 'failed']]) {
    const total = right === 7 ? 10 : 100;
    const { page, frame } = await launchSco();
    await record(frame, result('Page 2 - Exercise #1', right, total));
    await frame.evaluate(() => ZebRecord.ended());
    assert.equal(await value(page, 'cmi.core.score.raw'), String(Math.round(100 * right / total)));
    assert.equal(await value(page, 'cmi.core.lesson_status'), status, `${right} of ${total}`);
    await page.close();
  }
});

// What this browser kept from the site belongs to the site: a launch starts from
// the learning system's record alone, writes nothing over the browser's, and
// tells the system before its first commit that the student may come back.
test('a launch from a learning system ignores the browser\'s own record and is suspended, not ended, when it closes', async () => {
  const page = await browser.newPage();
  await page.goto(site.url + 'package/index.html');
  const kept = JSON.stringify({ on: true, student: 'Kim Park', results: [
    { program: 'NOUN', exercise: 'Page 3 - Exercise #2', right: 1, total: 20, grade: '', answers: [],
      sentences: [], time: '2026-12-01T10:00:00.000Z', id: 'kept-1' }] });
  await page.evaluate((k) => localStorage.setItem('zeb.record', k), kept);
  await page.close();
  try {
    const { page, frame } = await launchSco();
    await record(frame, result('Page 2 - Exercise #1', 8, 10));
    assert.deepEqual(await frame.evaluate(() => ZebRecord.results().map((r) => r.exercise)), ['Page 2 - Exercise #1']);
    assert.equal(await value(page, 'cmi.core.score.raw'), '80');
    assert.equal(await value(page, 'cmi.interactions._count'), '1');
    assert.doesNotMatch(await value(page, 'cmi.suspend_data'), /Exercise #2/);
    const shown = await frame.evaluate(() => {
      document.getElementById('record-open').click();
      const rows = [...document.querySelectorAll('#record-table tbody tr')].map((r) => r.textContent);
      const heading = document.getElementById('record-heading').textContent;
      document.getElementById('record-close').click();
      return { heading, rows };
    });
    assert.equal(shown.heading, 'Record of Lee, Anna');
    assert.equal(shown.rows.length, 1, shown.rows.join('\n'));
    assert.doesNotMatch(shown.rows[0], /Exercise #2/);
    assert.equal(await frame.evaluate(() => localStorage.getItem('zeb.record')), kept);

    const log = await page.evaluate(() => window.calls.map((c) => c.slice(0, 3)));
    const exit = log.findIndex((c) => c[0] === 'LMSSetValue' && c[1] === 'cmi.core.exit');
    assert.ok(exit >= 0, JSON.stringify(log));
    assert.equal(log[exit][2], 'suspend');
    assert.ok(exit < log.findIndex((c) => c[0] === 'LMSCommit'), JSON.stringify(log));
    await page.evaluate(() => document.getElementById('sco').remove());
    await page.waitForFunction(() => window.calls.some((c) => c[0] === 'LMSFinish'));
    assert.equal(await written(page, 'cmi.core.exit'), 'suspend');
    await page.close();
  } finally {
    const clean = await browser.newPage();
    await clean.goto(site.url + 'package/index.html');
    await clean.evaluate(() => localStorage.removeItem('zeb.record'));
    await clean.close();
  }
});
