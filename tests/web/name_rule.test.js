// The student's name follows one rule on both editions: the page's Record control
// and `zeb --student` take and refuse the same names.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { tutorialSession, waitForText, MENU_PROMPT } from './harness.js';

const DRIVE_A = process.env.ZEB_DRIVE_A || path.resolve(path.dirname(new URL(import.meta.url).pathname), '../../build/drives/A');

let session;
before(async () => { session = await tutorialSession(); });
after(async () => { await session.close(); });

// Names at the edges of the rule; a name with a lone UTF-16 half cannot go on a
// command line and the terminal's invalid UTF-8 cannot be typed on the page, so
// each edition's own tests hold those.
const NAMES = [
  'Anna Lee', 'é'.repeat(64), '\u{1F600}'.repeat(64), 'Zoë O\'Brien-Łukasz 李小龙', 'a'.repeat(65), 'é'.repeat(65),
  'Ann\u0007', 'Ann\u001b[2Jx', 'Ann\u007f', 'Ann\u0085', 'Ann\u009b2J', 'Ann\u202eeel', '\u2066Ann\u2069',
  'An\u200bn', 'An\u00adn', 'An\u2028n', 'Jose\u0301', 'Ann\ufeff',
];

function terminalTakes(name) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zeb-name-'));
  // --version after the record's options is a usage error only when they are taken:
  // the name is checked first, and a refused one ends with status 2 and its reason.
  const run = spawnSync(path.join(DRIVE_A, 'ZEB.EXE'), ['--record', path.join(folder, 'r.csv'), '--student', name],
    { encoding: 'utf8', input: '', env: { ...process.env, TERM: 'dumb' } });
  fs.rmSync(folder, { recursive: true, force: true });
  return !/the student's name/.test(run.stderr);
}

test('the page and zeb --student take and refuse the same names', async () => {
  const page = await session.open('#NOUN');
  await waitForText(page, MENU_PROMPT, 22);
  for (const name of NAMES) {
    const pageTakes = await page.evaluate((n) => {
      localStorage.removeItem('zeb.record');
      document.getElementById('record-open').click();
      document.getElementById('record-stop').click();
      document.getElementById('record-name').value = n;
      document.querySelector('#record-start button').click();
      const kept = JSON.parse(localStorage.getItem('zeb.record') || 'null');
      document.getElementById('record-close').click();
      return Boolean(kept && kept.on && kept.student === n);
    }, name);
    assert.equal(pageTakes, terminalTakes(name), JSON.stringify(name));
  }
  await page.evaluate(() => localStorage.removeItem('zeb.record'));
  await page.close();
});
