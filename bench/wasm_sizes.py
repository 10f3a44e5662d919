#!/usr/bin/env python3
"""The bytes of a WebAssembly module, function by function: the code section's
body sizes with the names from the name section (a build linked with
--profiling-funcs or -g2 keeps them).

    bench/wasm_sizes.py zeb.wasm                 # the largest functions
    bench/wasm_sizes.py zeb.wasm --group         # summed by namespace/prefix
    bench/wasm_sizes.py zeb.wasm --match record  # only names holding "record"
"""
import argparse
import os
import re
import sys
import zlib
from collections import defaultdict

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'web'))
from make_site import read_leb as leb  # noqa: E402


def sections(data):
    if data[:4] != b"\0asm":
        sys.exit("not a WebAssembly module")
    i = 8
    while i < len(data):
        sid = data[i]
        size, i = leb(data, i + 1)
        yield sid, data[i:i + size]
        i += size


def imported_functions(body):
    count, i = leb(body, 0)
    functions = 0
    for _ in range(count):
        for _ in range(2):  # module and field names
            n, i = leb(body, i)
            i += n
        kind = body[i]
        i += 1
        if kind == 0:  # a function: its type index
            _, i = leb(body, i)
            functions += 1
        elif kind == 1:  # a table: element type and limits
            i += 1
            flags, i = leb(body, i)
            _, i = leb(body, i)
            if flags & 1:
                _, i = leb(body, i)
        elif kind == 2:  # a memory: limits
            flags, i = leb(body, i)
            _, i = leb(body, i)
            if flags & 1:
                _, i = leb(body, i)
        elif kind == 3:  # a global: type and mutability
            i += 2
        else:
            i += 1
            _, i = leb(body, i)
    return functions


def function_names(body):
    names = {}
    i = 0
    n, i = leb(body, i)
    if body[i:i + n] != b"name":
        return None
    i += n
    while i < len(body):
        sub = body[i]
        size, i = leb(body, i + 1)
        end = i + size
        if sub == 1:
            count, j = leb(body, i)
            for _ in range(count):
                index, j = leb(body, j)
                length, j = leb(body, j)
                names[index] = body[j:j + length].decode("utf-8", "replace")
                j += length
        i = end
    return names


def read(path):
    data = open(path, "rb").read()
    imports = 0
    bodies = []
    names = {}
    for sid, body in sections(data):
        if sid == 2:
            imports = imported_functions(body)
        elif sid == 10:
            count, i = leb(body, 0)
            for _ in range(count):
                size, i = leb(body, i)
                bodies.append(body[i:i + size])
                i += size
        elif sid == 0:
            found = function_names(body)
            if found is not None:
                names = found
    return [(names.get(imports + k, f"function {imports + k}"), b) for k, b in enumerate(bodies)], len(data)


def group_of(name):
    # The namespaces and class of a demangled name, or the first word of a C name.
    name = re.sub(r"<.*", "", name)
    name = re.sub(r"\(.*", "", name)
    parts = name.split("::")
    if len(parts) > 1:
        return "::".join(parts[:min(3, len(parts) - 1)])
    return re.sub(r"_.*", "", name) or name


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("module")
    ap.add_argument("--group", action="store_true", help="sum the functions by namespace or prefix")
    ap.add_argument("--match", help="only functions whose name matches this regular expression")
    ap.add_argument("--top", type=int, default=40)
    args = ap.parse_args()
    functions, total = read(args.module)
    if args.match:
        functions = [(n, b) for n, b in functions if re.search(args.match, n)]
    code = sum(len(b) for _, b in functions)
    print(f"{args.module}: {total} bytes, {len(functions)} functions shown, {code} bytes of their code, "
          f"deflated on their own {len(zlib.compress(b''.join(b for _, b in functions), 9))}")
    if args.group:
        groups = defaultdict(list)
        for n, b in functions:
            groups[group_of(n)].append(b)
        rows = sorted(((sum(map(len, bs)), len(zlib.compress(b"".join(bs), 9)), len(bs), g)
                       for g, bs in groups.items()), reverse=True)
        print(f"{'bytes':>8} {'deflated':>8} {'count':>5}  group")
        for size, packed, count, g in rows[:args.top]:
            print(f"{size:8} {packed:8} {count:5}  {g}")
    else:
        for n, b in sorted(functions, key=lambda f: -len(f[1]))[:args.top]:
            print(f"{len(b):8}  {n}")


if __name__ == "__main__":
    main()
