// Gives the local names of one of the page's scripts (read from standard input)
// the shortest names free in their scope, and writes it out on one line without
// its comments. Globals, properties and strings keep theirs, so nothing the page,
// the module or a test names changes. Run by make_site.py with node, with the
// JavaScript parser that emscripten itself uses and the printer it ships:
//   node shrink.js <emscripten>/third_party/terser/terser.js < in.js > out.js
'use strict';
const fs = require('fs');
const acorn = require('acorn');
const terser = require(process.argv[2]);

const code = fs.readFileSync(0, 'utf8');
const tree = terser.AST_Node.from_mozilla_ast(acorn.parse(code, { ecmaVersion: 2020 }));
tree.figure_out_scope({});
// The short names come in the order of the letters the script uses most.
tree.compute_char_frequency({});
tree.mangle_names({});
process.stdout.write(tree.print_to_string({ beautify: false }) + '\n');
