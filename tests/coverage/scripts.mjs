// The page's scripts' line coverage from the counts the browser tests kept
// (tests/web/coverage.js): node scripts.mjs [--uncovered] <counts folder> <script.js>...
//
// The site serves the scripts rewritten (emscripten's module script carries
// the scripts of web/page/ inside it, and every script goes out with short local
// names on one line), so a count cannot be read off a source line directly. Each
// source file is parsed and found in the served scripts by the shape of its
// statements (the rewriting changes names and spacing, not the syntax tree); a
// source statement then counts as run when V8's innermost block around its served
// twin ran. A line counts when a statement that starts on it ran; a function
// when its body did.
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

// Debian's acorn, the parser emscripten itself uses (on NODE_PATH, which the Makefile sets).
const acorn = createRequire(import.meta.url)('acorn');

const args = process.argv.slice(2);
const showUncovered = args[0] === '--uncovered' && args.shift();
const [folder, ...sources] = args;

function parse(text) {
  for (const sourceType of ['script', 'module']) {
    try {
      return acorn.parse(text, { ecmaVersion: 'latest', sourceType, allowHashBang: true, locations: true });
    } catch { /* try the other kind */ }
  }
  return null;
}

// An arrow function's `expression` is a flag, an expression statement's its
// child, and a literal's `value` its value, a property's its child: children()
// below takes only nodes, so neither key is skipped.
const SKIP = new Set(['type', 'start', 'end', 'loc', 'range', 'raw', 'name', 'regex', 'bigint',
  'directive', 'sourceType', 'operator', 'kind', 'computed', 'method', 'shorthand', 'static', 'prefix',
  'async', 'generator', 'optional', 'delegate', 'tail', 'cooked']);

function children(node) {
  const out = [];
  for (const key of Object.keys(node)) {
    if (SKIP.has(key)) continue;
    const value = node[key];
    if (Array.isArray(value)) out.push(value.filter((v) => v && typeof v.type === 'string'));
    else if (value && typeof value.type === 'string') out.push([value]);
  }
  return out;
}

// The tree's shape without its names and spacing, as a number.
const shapes = new WeakMap();
function shape(node) {
  if (shapes.has(node)) return shapes.get(node);
  let h = 0;
  for (const c of node.type) h = (Math.imul(h, 31) + c.charCodeAt(0)) | 0;
  for (const list of children(node)) {
    h = (Math.imul(h, 17) + list.length) | 0;
    for (const child of list) h = (Math.imul(h, 1000003) ^ shape(child)) | 0;
  }
  shapes.set(node, h);
  return h;
}

// Pairs each source node with its served twin, as deep as the two trees agree.
function pair(source, served, twins) {
  if (!served || source.type !== served.type) return;
  twins.set(source, served);
  const a = children(source);
  const b = children(served);
  if (a.length !== b.length) return;
  a.forEach((list, i) => alignLists(list, b[i], twins));
}

function alignLists(a, b, twins) {
  if (a.length === b.length) {
    a.forEach((node, i) => pair(node, b[i], twins));
    return;
  }
  // Lists of different lengths (a statement the build added or took out): the
  // longest run of nodes alike, in order.
  const table = Array.from({ length: a.length + 1 }, () => new Int32Array(b.length + 1));
  for (let i = a.length - 1; i >= 0; --i) {
    for (let j = b.length - 1; j >= 0; --j) {
      table[i][j] = a[i].type === b[j].type ? table[i + 1][j + 1] + 1 : Math.max(table[i + 1][j], table[i][j + 1]);
    }
  }
  for (let i = 0, j = 0; i < a.length && j < b.length;) {
    if (a[i].type === b[j].type && table[i][j] === table[i + 1][j + 1] + 1) pair(a[i++], b[j++], twins);
    else if (table[i + 1][j] >= table[i][j + 1]) ++i;
    else ++j;
  }
}

// Nodes in a tree, as a rough measure of a statement's size.
const sizes = new WeakMap();
function size(node) {
  if (!sizes.has(node)) sizes.set(node, 1 + children(node).flat().reduce((n, c) => n + size(c), 0));
  return sizes.get(node);
}

// Alike in all but a detail the build writes in (the lessons' names in load.js):
// the same kind of statement, of nearly the same size.
const nearly = (a, b) => a.type === b.type && Math.abs(size(a) - size(b)) <= Math.max(4, size(a) / 20);

// Where the source's statements stand among a served script's: the offset at
// which most of them have the same shape, or else nearly the same.
function locate(source, served) {
  const n = source.body.length;
  const wanted = source.body.map(shape);
  let best = { same: 0, near: 0, at: -1 };
  for (let at = 0; at + n <= served.body.length; ++at) {
    let same = 0;
    let near = 0;
    for (let i = 0; i < n; ++i) {
      const there = served.body[at + i];
      if (shape(there) === wanted[i]) ++same;
      else if (nearly(source.body[i], there)) ++near;
    }
    if (same > best.same || (same === best.same && near > best.near)) best = { same, near, at };
  }
  return best.same * 2 > n || best.same + best.near === n ? best.at : -1;
}

// For each served text, which of its characters lie in a block that ran, over every record of it.
function runMaps(entries) {
  const maps = new Map();
  for (const entry of entries) {
    let map = maps.get(entry.text);
    if (!map) maps.set(entry.text, map = new Uint8Array(entry.text.length));
    const mine = new Uint8Array(entry.text.length);
    const ranges = entry.functions.flatMap((f) => f.ranges);
    // A worker's script runs before its counting can start, so its own count
    // reads 0; but a function inside it that ran means it ran.
    const whole = ranges.find((r) => r.startOffset === 0 && r.endOffset >= entry.text.length - 1);
    if (whole && whole.count === 0 && ranges.some((r) => r.count > 0)) whole.count = 1;
    ranges.sort((x, y) => (y.endOffset - y.startOffset) - (x.endOffset - x.startOffset));
    for (const r of ranges) mine.fill(r.count > 0 ? 1 : 0, r.startOffset, r.endOffset);
    for (let i = 0; i < mine.length; ++i) map[i] |= mine[i];
  }
  return maps;
}

function walk(node, visit) {
  visit(node);
  for (const list of children(node)) for (const child of list) walk(child, visit);
}

const FUNCTIONS = new Set(['FunctionDeclaration', 'FunctionExpression', 'ArrowFunctionExpression']);
const isStatement = (n) => (/Statement$/.test(n.type) && n.type !== 'BlockStatement') ||
  n.type === 'VariableDeclaration' || n.type === 'ClassDeclaration';

function measure(file, served) {
  const tree = parse(fs.readFileSync(file, 'utf8'));
  if (!tree) return { file, error: 'does not parse' };
  // Each source node: whether it ran in any served script that holds it.
  const ran = new Map();
  let found = false;
  for (const { tree: servedTree, map } of served.values()) {
    const at = locate(tree, servedTree);
    if (at < 0) continue;
    found = true;
    const twins = new Map();
    alignLists(tree.body, servedTree.body.slice(at, at + tree.body.length), twins);
    for (const [node, twin] of twins) {
      const start = FUNCTIONS.has(node.type) ? twin.body.start : twin.start;
      ran.set(node, (ran.get(node) || 0) | map[start]);
    }
  }
  if (!found) return { file, error: 'in no script the tests loaded' };
  const lines = new Map();  // line -> ran
  const functions = { ran: 0, total: 0 };
  let unpaired = 0;
  walk(tree, (node) => {
    if (FUNCTIONS.has(node.type)) {
      ++functions.total;
      functions.ran += ran.get(node) || 0;
    } else if (isStatement(node)) {
      if (!ran.has(node)) { ++unpaired; return; }
      const line = node.loc.start.line;
      lines.set(line, (lines.get(line) || 0) | ran.get(node));
    }
  });
  return { file, lines, functions, unpaired };
}

function percent(part, whole) {
  return whole ? (100 * part / whole).toFixed(1).padStart(5) + '%' : '    - ';
}

function ranges(numbers) {
  const out = [];
  for (const n of numbers) {
    const last = out[out.length - 1];
    if (last && last[1] === n - 1) last[1] = n; else out.push([n, n]);
  }
  return out.map(([a, b]) => (a === b ? `${a}` : `${a}-${b}`));
}

const entries = fs.existsSync(folder)
  ? fs.readdirSync(folder).filter((n) => n.endsWith('.json'))
    .flatMap((n) => JSON.parse(fs.readFileSync(path.join(folder, n), 'utf8')))
  : [];
if (!entries.length) {
  console.log(`The page's scripts: no counts in ${folder} (did the browser tests run?)`);
  process.exit(0);
}
const served = new Map();
for (const [text, map] of runMaps(entries)) {
  const tree = parse(text);
  if (tree) served.set(text, { tree, map });
}

console.log("The page's scripts (V8's block counts over the browser tests)");
console.log('  script                          lines           functions');
const total = { ran: 0, lines: 0, fran: 0, functions: 0 };
const uncovered = [];
for (const file of sources) {
  const name = path.relative(process.cwd(), file).padEnd(28);
  const m = measure(file, served);
  if (m.error) {
    console.log(`  ${name}  ${m.error}`);
    continue;
  }
  const ran = [...m.lines.values()].filter(Boolean).length;
  total.ran += ran; total.lines += m.lines.size;
  total.fran += m.functions.ran; total.functions += m.functions.total;
  console.log(`  ${name} ${percent(ran, m.lines.size)} ${String(ran).padStart(5)}/${String(m.lines.size).padEnd(5)}`
    + ` ${percent(m.functions.ran, m.functions.total)} ${String(m.functions.ran).padStart(4)}/${m.functions.total}`
    + (m.unpaired ? `  (${m.unpaired} statements not found in the served script)` : ''));
  const missed = [...m.lines].filter(([, r]) => !r).map(([l]) => l).sort((a, b) => a - b);
  uncovered.push(`${file}: ${ranges(missed).join(' ') || 'none'}`);
}
console.log(`  ${'all'.padEnd(28)} ${percent(total.ran, total.lines)} ${String(total.ran).padStart(5)}/${String(total.lines).padEnd(5)}`
  + ` ${percent(total.fran, total.functions)} ${String(total.fran).padStart(4)}/${total.functions}`);
if (showUncovered) {
  console.log('Lines no test ran:');
  for (const line of uncovered) console.log('  ' + line);
}
