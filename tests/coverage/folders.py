#!/usr/bin/env python3
"""Line and branch coverage per source folder, from gcovr's JSON summary:
folders.py summary.json. A folder's figure takes its own files only (screen/
leaves out screen/linux/), headers and all."""
import json
import os
import sys

summary = json.load(open(sys.argv[1]))
folders = {}
for f in summary['files']:
    folder = os.path.dirname(f['filename']) + '/'
    totals = folders.setdefault(folder, [0, 0, 0, 0])
    for i, key in enumerate(('line_covered', 'line_total', 'branch_covered', 'branch_total')):
        totals[i] += f[key]


def percent(part, whole):
    return f'{100 * part / whole:5.1f}%' if whole else '    - '


print('The C++ (gcov over the unit, platform and end-to-end tests)')
print(f'  {"folder":<24}{"lines":>18}{"branches":>20}')
rows = sorted(folders.items()) + [('all', [sum(t[i] for t in folders.values()) for i in range(4)])]
for folder, (lc, lt, bc, bt) in rows:
    print(f'  {folder:<24}{percent(lc, lt)} {lc:>5}/{lt:<5}   {percent(bc, bt)} {bc:>5}/{bt:<5}')
