// The SCORM 1.2 package in a learning system: a runtime stands in for the school's
// system in a parent page, and the package's page runs in a frame below it.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { SITE, WAIT, serveSite, launch, drillThenWordList } from './harness.js';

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
  // package's page in a frame. ?data= gives the record of an earlier launch,
  // ?broken makes every call fail.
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
  for (const name of ['LMSInitialize', 'LMSFinish', 'LMSSetValue', 'LMSCommit']) {
    const real = api[name].bind(api);
    api[name] = (...args) => { const r = real(...args); window.calls.push([name, ...args, r]); return r; };
  }
  window.API = api;
}
</script></head><body><script>
const frame = document.createElement('iframe');
frame.id = 'sco';
frame.style.cssText = 'width:1024px;height:768px';
frame.src = 'package/index.html' + (params.get('start') ? '#' + params.get('start') : '');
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

const value = (page, element) => page.evaluate((e) => window.API.LMSGetValue(e), element);
// What the page set an element to last (the interactions are write-only in SCORM 1.2).
const written = (page, element) => page.evaluate((e) => {
  const sets = window.calls.filter((c) => c[0] === 'LMSSetValue' && c[1] === e);
  return sets.length ? sets[sets.length - 1][2] : undefined;
}, element);
const calls = (page, name) => page.evaluate((n) => window.calls.filter((c) => c[0] === n), name);

test('the manifest is well-formed and names every file of the package', async () => {
  const listed = execFileSync('cmake', ['-E', 'tar', 'tf', PACKAGE]).toString().trim().split('\n').sort();
  assert.ok(listed.includes('imsmanifest.xml') && listed.includes('index.html'), listed.join(' '));
  const xml = fs.readFileSync(path.join(folder, 'package/imsmanifest.xml'), 'utf8');
  const page = await browser.newPage();
  const parsed = await page.evaluate((text) => {
    const doc = new DOMParser().parseFromString(text, 'application/xml');
    if (doc.querySelector('parsererror')) return null;
    const resource = doc.getElementsByTagName('resource')[0];
    return {
      version: doc.getElementsByTagName('schemaversion')[0].textContent,
      launch: resource.getAttribute('href'),
      type: resource.getAttribute('adlcp:scormtype'),
      mastery: doc.getElementsByTagName('adlcp:masteryscore')[0].textContent,
      files: [...resource.getElementsByTagName('file')].map((f) => f.getAttribute('href')),
    };
  }, xml);
  await page.close();
  assert.ok(parsed, 'imsmanifest.xml does not parse');
  assert.equal(parsed.version, '1.2');
  assert.equal(parsed.launch, 'index.html');
  assert.equal(parsed.type, 'sco');
  assert.equal(parsed.mastery, '70');
  assert.deepEqual(parsed.files.sort(), listed.filter((f) => f !== 'imsmanifest.xml'));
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
  // Each result is committed as it comes.
  const commits = await calls(page, 'LMSCommit');
  assert.ok(commits.length >= 3, JSON.stringify(commits));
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
  await page.keyboard.type('k');
  await page.waitForFunction(() => window.calls.some((c) => c[0] === 'LMSFinish'));
  assert.equal(await value(page, 'cmi.core.lesson_status'), 'failed');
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
  await again.page.close();
});

test('a learning system whose every call fails never stops the tutorial', async () => {
  const { page, frame } = await launchSco('?broken&start=NOUN');
  await drillThenWordList(frame);
  assert.ok((await calls(page, 'LMSInitialize')).length === 1);
  assert.deepEqual(page.errors, []);
  await page.close();
});
