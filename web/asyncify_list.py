#!/usr/bin/env python3
"""The functions of the module that can never be on the stack while the page
waits for a key or a pause, for ASYNCIFY_REMOVE.

ASYNCIFY on its own counts every call through the exceptions' invoke_* helpers
as one that might wait, and nearly every call that has a destructor to run goes
through one: so it instruments the record's CSV writer, the class report and the
string and container code of the whole program, none of which ever waits, and
the module grows by a fifth. Most of those invoke_* calls name their target as a
constant index into the function table, though, so the call graph can be read
from the module itself: the module is linked once without ASYNCIFY (with its
names), and a function is left out of the instrumenting when nothing it can call
reaches a wait. A call through a pointer or a virtual function whose target is
not written in the call (the keyboard, the lessons' tables, std::function) is
taken to wait, as ASYNCIFY itself takes it, so a function left out can never
wait: the list errs only toward instrumenting too much.

    asyncify_list.py --wat plain.wat --waits SOURCES... --out never-waits
"""
import argparse
import fnmatch
import re
import sys

FUNC = re.compile(r'^ \(func \$(\S+)')
IMPORT = re.compile(r'^ \(import "[^"]*" "[^"]*" \(func \$(\S+)')
ELEM = re.compile(r'^ \(elem \(i32\.const (\d+)\)((?: \$\S+)*)\)')
CALL = re.compile(r'\((?:call|return_call) \$([^\s)]+)')
PARAM = re.compile(r'^\(local\.get \$(\d+)\)$')
CONST = re.compile(r'^\s*\(i32\.const (\d+)\)')
# Calls through a pointer that are known never to wait: operator new's call of
# the new handler (none is ever set), the run-time type information's virtual
# functions (dynamic_cast, matching a catch), std::terminate's handler, and
# printf's writing of its output (to a string, for snprintf), and the function
# that keeps a text for a record's views (std::function<string_view(string)>,
# which the lesson file's parser hands the exercises' forms: its call and its
# destructor).
VIEW = 'std::__2::basic_string_view<char, std::__2::char_traits<char> >'
TEXT = 'std::__2::basic_string<char, std::__2::char_traits<char>, std::__2::allocator<char> >'
KEEP_TEXT = ('std::__2::function<' + VIEW + ' (' + TEXT + ')>::*',
             'std::__2::__function::__value_func<' + VIEW + ' (' + TEXT + ')>::*',
             'std::__2::__function::__func<' + VIEW + ' (*)(' + TEXT + '),*')
NEVER_WAIT = ('operator new(*', '__cxxabiv1::*', '__dynamic_cast', '__cxa_can_catch', 'std::terminate()',
              '__vfprintf_internal', 'printf_core', 'out') + KEEP_TEXT
# emscripten's own calls that wait, should the program ever use one.
EMSCRIPTEN_WAITS = {'emscripten_sleep', 'emscripten_wget', 'emscripten_wget_data', 'emscripten_idb_load',
                    'emscripten_idb_store', 'emscripten_idb_delete', 'emscripten_idb_exists',
                    'emscripten_idb_load_blob', 'emscripten_idb_store_blob', 'SDL_Delay',
                    'emscripten_scan_registers', 'emscripten_lazy_load_code', 'emscripten_fiber_swap'}
# Characters that emcc reads as others in a list ('.' as a blank...), or that
# split one ("," between names): a name with one is kept instrumented.
AWKWARD = set('.#?')


def listable(name):
    # binaryen reads a list's names by their brackets, so "operator<" and the
    # like cannot stand in one.
    return not AWKWARD & set(name) and name.count('(') == name.count(')') and name.count('<') == name.count('>')


def unescape(name):
    return re.sub(r'\\([0-9a-f]{2})', lambda m: chr(int(m.group(1), 16)), name)


def children(lines, n):
    """The first lines of the operands of the expression that starts on line n
    (binaryen prints each operand one blank further in)."""
    depth = len(lines[n]) - len(lines[n].lstrip())
    out = []
    for k in range(n + 1, len(lines)):
        d = len(lines[k]) - len(lines[k].lstrip())
        if d <= depth:
            break
        if d == depth + 1:
            out.append(lines[k].strip())
    return out


def read_wat(path):
    """Each function's direct callees (a ('table', index) for a call through the
    table whose index is written in it), the functions that make a call of
    unknown target, the imports and the table."""
    calls, unknown, imports, table = {}, set(), set(), {}
    passed_params, merged_calls = {}, []  # of binaryen's merged functions
    current, params = None, 0
    lines = open(path, encoding='utf-8').read().split('\n')
    for n, line in enumerate(lines):
        m = IMPORT.match(line)
        if m:
            imports.add(m.group(1))
            continue
        m = ELEM.match(line)
        if m:
            for k, name in enumerate(m.group(2).split()):
                table[int(m.group(1)) + k] = name[1:]
            continue
        m = FUNC.match(line)
        if m:
            current, params = m.group(1), line.count('(param ')
            calls.setdefault(current, set())
            continue
        if current is None:
            continue
        # binaryen's merging of like functions passes the function that differs
        # as a parameter: the callers of the merged function name it (below).
        def passed(operand):
            param = PARAM.match(operand)
            if not current.startswith('byn$mgfn-shared$') or param is None or int(param.group(1)) >= params:
                return False
            passed_params.setdefault(current, set()).add(int(param.group(1)))
            return True

        if '(call_indirect' in line:
            target = children(lines, n)[-1:]
            if not (target and passed(target[0])):
                unknown.add(current)
        for target in CALL.findall(line):
            if target.startswith('invoke_'):
                # invoke_*(index, ...): the table's function at that index.
                first = children(lines, n)[:1]
                index = CONST.match(first[0]) if first else None
                if index is not None:
                    calls[current].add(('table', int(index.group(1))))
                elif not (first and passed(first[0])):
                    unknown.add(current)
                continue
            calls[current].add(target)
            if target.startswith('byn$mgfn-shared$'):
                merged_calls.append((target, children(lines, n)))
    for target, operands in merged_calls:
        for k in passed_params.get(target, ()):
            index = CONST.match(operands[k]) if k < len(operands) else None
            if index is None:
                unknown.add(target)
            else:
                calls[target].add(('table', int(index.group(1))))
    return calls, unknown, imports, table


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--wat', required=True, help='the module linked without ASYNCIFY, as wasm-dis prints it')
    ap.add_argument('--waits', nargs='+', required=True, help="the module's sources: their EM_ASYNC_JS functions wait")
    ap.add_argument('--out', required=True)
    args = ap.parse_args()

    waits = set()
    for source in args.waits:
        waits |= set(re.findall(r'EM_ASYNC_JS\(\s*\w+\s*,\s*(\w+)', open(source, encoding='utf-8').read()))
    calls, unknown, imports, table = read_wat(args.wat)
    unknown = {f for f in unknown if not any(fnmatch.fnmatchcase(unescape(f), p) for p in NEVER_WAIT)}
    missing = waits - imports
    if not waits or missing:
        sys.exit(f'asyncify_list.py: the module does not import the waits {sorted(missing) or "(none found)"}')
    waits |= imports & EMSCRIPTEN_WAITS

    # Which functions can reach a wait: the waits, the calls of unknown target,
    # and back along every call.
    callers = {}
    for f, targets in calls.items():
        for t in targets:
            if isinstance(t, tuple):
                t = table.get(t[1])
                if t is None:  # an index outside the table: take it to wait
                    unknown.add(f)
                    continue
            callers.setdefault(t, set()).add(f)
    waiting = set(waits) | unknown
    todo = list(waiting)
    while todo:
        for caller in callers.get(todo.pop(), ()):
            if caller not in waiting:
                waiting.add(caller)
                todo.append(caller)

    names = {}
    for f in calls:
        names.setdefault(unescape(f), []).append(f)
    removed = sorted(name for name, fs in names.items()
                     if not any(f in waiting for f in fs) and listable(name))
    # One line, the names parted by commas: binaryen reads a list file so.
    with open(args.out, 'w', encoding='utf-8') as out:
        out.write(','.join(removed) + '\n')
    print(f'asyncify_list.py: {len(removed)} of {len(calls)} functions never wait')


if __name__ == '__main__':
    main()
