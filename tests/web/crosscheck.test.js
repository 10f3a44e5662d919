// The same keys through the terminal edition (in tmux) and the web edition (in
// headless Chromium): at every step the two screens must agree cell by cell, with
// the cursor. A difference is a fault in one of the two platforms.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { tutorialSession, cells, cursor, waitIdle, dump, paste, ready } from './harness.js';

const DRIVE_A = process.env.ZEB_DRIVE_A || path.resolve(path.dirname(new URL(import.meta.url).pathname), '../../build/drives/A');
const PC = [[0, 0, 0], [0, 0, 170], [0, 170, 0], [0, 170, 170], [170, 0, 0], [170, 0, 170], [170, 85, 0],
  [170, 170, 170], [85, 85, 85], [85, 85, 255], [85, 255, 85], [85, 255, 255], [255, 85, 85], [255, 85, 255],
  [255, 255, 85], [255, 255, 255]];

// The xterm-256 colour the terminal edition uses for each PC colour: the nearest
// of the colour cube and the grey ramp.
function xtermRgb(i) {
  if (i >= 232) { const v = 8 + 10 * (i - 232); return [v, v, v]; }
  const level = [0, 95, 135, 175, 215, 255];
  const n = i - 16;
  return [level[Math.floor(n / 36)], level[Math.floor(n / 6) % 6], level[n % 6]];
}
const XTERM_TO_PC = new Map(PC.map((rgb, pc) => {
  let best = 16, bestD = Infinity;
  for (let i = 16; i < 256; ++i) {
    const x = xtermRgb(i);
    const d = (x[0] - rgb[0]) ** 2 + (x[1] - rgb[1]) ** 2 + (x[2] - rgb[2]) ** 2;
    if (d < bestD) { best = i; bestD = d; }
  }
  return [best, pc];
}));

class Terminal {
  constructor(command) {
    this.socket = `zeb-cross-${process.pid}-${Terminal.count = (Terminal.count || 0) + 1}`;
    this.dir = fs.mkdtempSync(path.join(os.tmpdir(), 'zeb-cross-'));
    const conf = path.join(this.dir, 'tmux.conf');
    fs.writeFileSync(conf, 'set -g default-terminal screen-256color\nset -g status off\nset -g escape-time 0\n');
    this.tmux('-f', conf, 'new-session', '-d', '-x', '80', '-y', '25', '-s', 't', `env TERM=screen-256color ${command}`);
  }
  tmux(...args) { return execFileSync('tmux', ['-L', this.socket, ...args], { encoding: 'utf8' }); }
  close() {
    try { this.tmux('kill-server'); } catch { /* already gone */ }
    fs.rmSync(this.dir, { recursive: true, force: true });
  }
  // Each key a character ('\r' Enter), or { alt }, { ctrl }, { paste }, { sleep } (ms)
  // or { hold, repeats }: a key held down, repeating 30 times a second (here the
  // key again and again, as a terminal gets it).
  async send(keys) {
    for (const k of keys) {
      if (k === '\r') this.tmux('send-keys', '-t', 't', 'Enter');
      else if (k.hold) {
        for (let i = 0; i <= k.repeats; ++i) {
          this.tmux('send-keys', '-t', 't', '-l', '--', k.hold);
          await new Promise((r) => setTimeout(r, 33));
        }
      }
      else if (k.alt) this.tmux('send-keys', '-t', 't', `M-${k.alt}`);
      else if (k.ctrl) this.tmux('send-keys', '-t', 't', `C-${k.ctrl}`);
      else if (k.paste) {
        const file = path.join(this.dir, 'paste');
        fs.writeFileSync(file, k.paste);
        this.tmux('load-buffer', '-b', 'paste', file);
        this.tmux('paste-buffer', '-d', '-b', 'paste', '-t', 't');
      } else if (k.sleep) await new Promise((r) => setTimeout(r, k.sleep));
      else this.tmux('send-keys', '-t', 't', '-l', '--', k);
    }
  }
  // The pane as [character, foreground, background] cells, with the cursor.
  screen() {
    const out = this.tmux('capture-pane', '-p', '-e', '-N', '-t', 't');
    const rows = Array.from({ length: 25 }, () => Array.from({ length: 80 }, () => [' ', 7, 0]));
    let fg = 7, bg = 0, row = 0, col = 0;
    for (let i = 0; i < out.length; ++i) {
      const c = out[i];
      if (c === '\x1b' && out[i + 1] === '[') {
        let j = i + 2;
        while (j < out.length && !/[@-~]/.test(out[j])) ++j;
        if (out[j] === 'm') {
          const ps = out.slice(i + 2, j).split(';').map((p) => +p || 0);
          for (let k = 0; k < ps.length; ++k) {
            const p = ps[k];
            if (p === 0) { fg = 7; bg = 0; }
            else if ((p === 38 || p === 48) && ps[k + 1] === 5) {
              const pc = XTERM_TO_PC.has(ps[k + 2]) ? XTERM_TO_PC.get(ps[k + 2]) : -1;
              if (p === 38) fg = pc; else bg = pc;
              k += 2;
            } else if (p === 39) fg = 7;
            else if (p === 49) bg = 0;
          }
        }
        i = j;
        continue;
      }
      if (c === '\n') { ++row; col = 0; continue; }
      if (row < 25 && col < 80) rows[row][col] = [c, fg, bg];
      ++col;
    }
    const [x, y] = this.tmux('display-message', '-p', '-t', 't', '#{cursor_x} #{cursor_y}').trim().split(' ').map(Number);
    return { cells: rows, cursor: { column: x + 1, row: y + 1 } };
  }
  // The screen once it has stayed the same for a moment.
  async settled() {
    let last = JSON.stringify(this.screen());
    for (;;) {
      await new Promise((r) => setTimeout(r, 250));
      const now = JSON.stringify(this.screen());
      if (now === last) return JSON.parse(now);
      last = now;
    }
  }
}

class Web {
  constructor(page) { this.page = page; }
  async send(keys) {
    const chord = async (modifier, key) => {
      await this.page.keyboard.down(modifier);
      await this.page.keyboard.press(key === '[' ? 'BracketLeft' : key.length > 1 ? key : `Key${key.toUpperCase()}`);
      await this.page.keyboard.up(modifier);
    };
    for (const k of keys) {
      if (k.alt) await chord('Alt', k.alt);
      else if (k.ctrl) await chord('Control', k.ctrl);
      else if (k.paste) await paste(this.page, k.paste);
      else if (k.hold) {
        for (let i = 0; i <= k.repeats; ++i) {
          await this.page.keyboard.down(`Key${k.hold.toUpperCase()}`);  // again while down: a repeat
          await new Promise((r) => setTimeout(r, 33));
        }
        await this.page.keyboard.up(`Key${k.hold.toUpperCase()}`);
      } else if (k.sleep) await new Promise((r) => setTimeout(r, k.sleep));
      else await this.page.keyboard.press(k === '\r' ? 'Enter' : k);
    }
  }
  async screen() { return { cells: await cells(this.page), cursor: await cursor(this.page) }; }
  async settled() {
    await waitIdle(this.page);
    return this.screen();
  }
}

async function until(side, ready, what) {
  const end = Date.now() + 30000;
  for (;;) {
    const s = await side.screen();
    if (ready(s.cells)) return;
    if (Date.now() > end) throw new Error(`${side.constructor.name}: no ${what}\n${dump(s.cells)}`);
    await new Promise((r) => setTimeout(r, 40));
  }
}

const rowHas = (row, t) => (s) => s[row - 1].map((c) => c[0]).join('').includes(t);

// What the student sees: the same characters and backgrounds, the same colour of
// every character that is not a blank, the cursor in the same place.
function assertSame(term, web, step) {
  for (let r = 0; r < 25; ++r)
    for (let c = 0; c < 80; ++c) {
      const [tc, tf, tb] = term.cells[r][c];
      const [wc, wf, wb] = web.cells[r][c];
      if (tc !== wc || tb !== wb || (tc !== ' ' && tf !== wf))
        assert.fail(`${step}: the screens differ at ${c + 1},${r + 1}: terminal ${JSON.stringify(term.cells[r][c])}, ` +
          `page ${JSON.stringify(web.cells[r][c])}\nterminal:\n${dump(term.cells)}\npage:\n${dump(web.cells)}`);
    }
  assert.deepEqual(web.cursor, term.cursor, `${step}: the cursors differ`);
}

// Both sides take each step's keys; once each shows what the step waits for, their
// screens must be the same.
async function sameAtEachStep(sides, steps) {
  for (const step of steps) {
    const [term, web] = await Promise.all(sides.map(async (side) => {
      await side.send(step.keys);
      await until(side, step.ready, step.name);
      return side.settled();
    }));
    assertSame(term, web, step.name);
  }
}

let session, terminal;
before(async () => { session = await tutorialSession(); });
after(async () => {
  if (terminal) terminal.close();
  await session.close();
});

test('the terminal and the page show the same screens for the same keys', async () => {
  const page = await session.open('', { width: 800, height: 600 });
  terminal = new Terminal(path.join(DRIVE_A, 'ZEB.EXE'));
  const sides = [terminal, new Web(page)];

  // Each step: the keys, then what marks the screen that follows.
  const answers = ['Jesus', 'earth', 'sea', 'galilee', 'men', 'women', 'roads', 'fields', 'Israel', 'Jesus',
    'people', 'disease', 'Pharisees', 'Jesus', 'Peter', 'James', 'John', 'disciples', 'Jesus', 'lands'];
  const steps = [
    { name: 'ZEB title', keys: [], ready: rowHas(4, '***************') },
    { name: 'main menu', keys: [], ready: rowHas(23, 'Type the') },
    { name: 'Chapter 1', keys: ['b'], ready: (s) => !rowHas(16, 'B.  Chapter 1')(s) },
    { name: 'NOUN title', keys: ['1'], ready: (s) => rowHas(4, '***************')(s) && s[3][4][2] === 1 },
    { name: 'NOUN table of contents', keys: [], ready: rowHas(22, 'Type the letter of your choice.') },
    { name: 'a teaching page', keys: ['a'], ready: (s) => !rowHas(22, 'Type the letter of your choice.')(s) },
    { name: 'its second screen', keys: ['n'], ready: (s) => s.some((r) => r.map((c) => c[0]).join('').includes('I for INDEX.')) },
    { name: 'the table again', keys: ['i'], ready: rowHas(22, 'Type the letter of your choice.') },
    { name: 'a word-list exercise', keys: ['c'], ready: (s) => s.some((r) => r.map((c) => c[0]).join('').includes('There are twenty nouns')) },
    { name: 'typed answers and the grade', keys: answers.flatMap((a) => [...a, '\r']),
      ready: (s) => s.some((r) => r.map((c) => c[0]).join('').includes('Type Z for a summary')) },
    { name: 'the summary', keys: ['z'], ready: (s) => s.some((r) => r.map((c) => c[0]).join('').includes('or I for INDEX.')) },
    { name: 'the table once more', keys: ['i'], ready: rowHas(22, 'Type the letter of your choice.') },
    { name: 'the main-menu entry back to ZEB', keys: ['j'], ready: (s) => rowHas(4, '***************')(s) && s[3][4][2] === 4 },
    { name: 'the main menu after the lesson', keys: [], ready: rowHas(23, 'Type the') },
  ];
  await sameAtEachStep(sides, steps);
});

// Where the two platforms could part: Alt with a key (Esc, then the key), the
// control keys that are Backspace, Enter and Esc, a paste whose rest a discard
// drops, and printing: two presses, then a held P, make three printouts on both.
test('Alt and control keys, a paste and its discard, and printing alike on both', async () => {
  const page = await session.open('#NOUN', { width: 800, height: 600 });
  await page.evaluate(() => {
    window.printed = 0;
    window.print = () => { window.printed += 1; };
  });
  const spool = fs.mkdtempSync(path.join(os.tmpdir(), 'zeb-cross-spool-'));
  fs.writeFileSync(path.join(spool, 'lp'), `#!/bin/sh\ncat > ${spool}/job.$$\n`, { mode: 0o700 });
  const term = new Terminal(`env PATH=${spool}:/usr/bin:/bin ${path.join(DRIVE_A, 'NOUN.EXE')}`);
  try {
    const sides = [term, new Web(page)];
    const shows = (t) => (s) => s.some((r) => r.map((c) => c[0]).join('').includes(t));
    const answers = ['sea', 'Galilee', 'men', 'women', 'roads', 'fields', 'Israel', 'Jesus', 'people',
      'diseases', 'Pharisees', 'Jesus', 'Peter', 'James', 'John', 'disciples', 'Jesus', 'land'];
    const steps = [
      { name: 'the table of contents', keys: [], ready: rowHas(22, 'Type the letter of your choice.') },
      { name: 'a word-list exercise', keys: ['c'], ready: shows('There are twenty nouns') },
      { name: 'Alt-u, Ctrl-H, Ctrl-[ and Ctrl-M in an answer',
        keys: ['J', 'e', 's', { alt: 'u' }, { ctrl: 'h' }, 'u', 's', { ctrl: '[' }, { ctrl: 'm' }], ready: shows('Jesus') },
      { name: 'Alt-Enter ends an answer: Esc, then Enter', keys: ['e', 'a', 'r', 't', 'h', { alt: 'Enter' }], ready: shows('earth') },
      { name: 'a pasted block and the discard of its rest',
        keys: [{ paste: answers.join('\n') + '\nz\n' + 'nIi\nJesus\n'.repeat(500) }], ready: shows('or I for INDEX.') },
      { name: 'the table again', keys: ['i'], ready: rowHas(22, 'Type the letter of your choice.') },
      { name: 'the rewriting exercise', keys: ['f'], ready: shows('Type N for NEXT screen.') },
      { name: 'its listing', keys: ['n', ...Array.from({ length: 10 }, (_, k) => [...`Sentence ${k + 1}.`, '\r']).flat(), 'z'],
        ready: shows('To return to INDEX, type I.') },
      { name: 'two presses and a held P', keys: ['p', { sleep: 1000 }, 'P', { sleep: 1000 }, { hold: 'P', repeats: 30 }, { sleep: 1000 }],
        ready: shows('To return to INDEX, type I.') },
    ];
    await sameAtEachStep(sides, steps);
    const jobs = () => fs.readdirSync(spool).filter((f) => f.startsWith('job.')).length;
    for (let i = 0; i < 100 && jobs() < 3; ++i) await new Promise((r) => setTimeout(r, 50));
    assert.equal(jobs(), 3, 'printouts in the terminal');
    assert.equal(await page.evaluate(() => window.printed), 3, 'printouts on the page');
  } finally {
    term.close();
    fs.rmSync(spool, { recursive: true, force: true });
    await page.close();
  }
});

// The record file saved from the page: its bytes, as the Save as CSV button hands them.
async function savedRecord(page) {
  await page.click('#record-open');
  const bytes = await page.evaluate(async () => {
    let blob = null;
    const make = URL.createObjectURL, click = HTMLAnchorElement.prototype.click;
    URL.createObjectURL = (b) => { blob = b; return make.call(URL, b); };
    HTMLAnchorElement.prototype.click = function () {};
    document.getElementById('record-save').click();
    URL.createObjectURL = make;
    HTMLAnchorElement.prototype.click = click;
    return [...new Uint8Array(await blob.arrayBuffer())];
  });
  await page.click('#record-close');
  return Buffer.from(bytes);
}

// The same run recorded by `zeb --record` and saved from the page: a drill with
// three wrong, a round of practice, and a word list whose answers hold quotes, "|"
// and "\". The two files are the same bytes but for the date (the runs are seconds
// apart) and the page's byte-order mark, and `zeb --report` reads the page's whole.
test('the same run recorded in the terminal and saved from the page is the same file', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'zeb-cross-record-'));
  const linuxFile = path.join(dir, 'terminal.csv'), pageFile = path.join(dir, 'page.csv');
  const student = 'Zoë Lee';
  const page = await session.open('', { width: 800, height: 600 });
  await page.evaluate((name) => {
    localStorage.clear();
    localStorage.setItem('zeb.record', JSON.stringify({ on: true, student: name, results: [] }));
  }, student);
  await page.goto(`${session.site.url}#ZEB?practice`);
  await page.reload();
  await ready(page);
  const term = new Terminal(`${path.join(DRIVE_A, 'ZEB.EXE')} --practice --record ${linuxFile} --student '${student}'`);
  try {
    const sides = [term, new Web(page)];
    const shows = (t) => (s) => s.some((r) => r.map((c) => c[0]).join('').includes(t));
    const slowly = (keys) => [...keys].flatMap((k) => [k, { sleep: 300 }]);
    const answers = ['Jesus', 'earth', 'say "hi"', 'a|b', 'c\\d', 'women', 'roads', 'fields', 'Israel', 'Jesus',
      'people', 'disease', 'Pharisees', 'Jesus', 'Peter', 'James', 'John', 'disciples', 'Jesus', 'lands'];
    const steps = [
      { name: 'main menu', keys: [], ready: rowHas(23, 'Type the') },
      { name: 'Chapter 1', keys: ['b'], ready: (s) => !rowHas(16, 'B.  Chapter 1')(s) },
      { name: 'NOUN table of contents', keys: ['1'], ready: rowHas(22, 'Type the letter of your choice.') },
      { name: 'the drill', keys: ['b'], ready: shows('As each ') },
      { name: 'three wrong', keys: slowly('--++--++-+'), ready: rowHas(24, 'Type N for NEXT page;  I for Index.') },
      { name: 'the offer', keys: ['n'], ready: shows('You missed 3 of the 10 words.') },
      { name: 'a round, one still wrong', keys: ['r', { sleep: 300 }, ...slowly('+++')],
        ready: shows('2 of the 3 you missed are right now.') },
      { name: 'the word list', keys: ['n'], ready: shows('There are twenty nouns in the following paragraph.') },
      { name: 'answers with quotes, | and \\', keys: answers.flatMap((a) => [...a, '\r']), ready: shows('Type Z for a summary') },
      { name: 'its summary', keys: ['z'], ready: shows('or I for INDEX.') },
      { name: 'its offer', keys: ['i'], ready: shows('You missed 5 of the 20 words.') },
      { name: 'the table again', keys: ['i'], ready: rowHas(22, 'Type the letter of your choice.') },
    ];
    await sameAtEachStep(sides, steps);
    const fromPage = await savedRecord(page);
    fs.writeFileSync(pageFile, fromPage);
    const fromTerminal = fs.readFileSync(linuxFile);
    assert.deepEqual([...fromPage.subarray(0, 3)], [0xef, 0xbb, 0xbf], 'the page\'s file begins with the byte-order mark');
    assert.notEqual(fromTerminal[0], 0xef, 'the terminal\'s file, appended to, has none');
    // Byte for byte, the date cell of each result masked.
    const lines = (bytes) => bytes.toString('latin1').split('\r\n').map((l) => l.replace(/^"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d",/, '"DATE",'));
    const [ours, theirs] = [lines(fromPage.subarray(3)), lines(fromTerminal)];
    assert.equal(ours.length, 5, ours.join('\n'));  // the header, three results, the last line end
    assert.deepEqual(ours, theirs);
    assert.match(ours[1], /^"DATE","Zo\xc3\xab Lee","NOUN","Page 2 - Exercise #1","",7,10,/);
    assert.match(ours[2], /"Page 2 - Exercise #1","practice 1",2,3,/);
    assert.ok(ours[3].includes('"Jesus | earth | say ""hi"" | a\\|b | c\\\\d | women'), ours[3]);

    // The report reads the page's file whole, and both files as one student's two tries.
    const report = (...files) => {
      const run = spawnSync(path.join(DRIVE_A, 'ZEB.EXE'), ['--report', '--csv', ...files], { encoding: 'utf8' });
      assert.equal(run.stderr, '');
      assert.equal(run.status, 0);
      return run.stdout.split('\r\n');
    };
    const drill = (tries) => `"Zoë Lee","NOUN","Page 2 - Exercise #1",7,10,70,7,10,70,${tries},${tries}`;
    assert.ok(report(pageFile).includes(drill(1)), report(pageFile).join('\n'));
    assert.ok(report(pageFile).some((l) => l.startsWith('"Zoë Lee","NOUN","Page 3 - Exercise #2",')));
    assert.ok(report(pageFile, linuxFile).includes(drill(2)));
    assert.deepEqual(page.errors, []);
  } finally {
    term.close();
    fs.rmSync(dir, { recursive: true, force: true });
    await page.close();
  }
});
