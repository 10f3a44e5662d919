#!/usr/bin/env python3
"""Puts the web edition together from the linked module (zeb.js, zeb.wasm) and the
page's files in web/:

- the site folder: index.html naming the files that change with a build under
  names that carry their content's hash (zeb.<hash>.js ...), so that a server may
  let browsers keep them for a year; the service worker with this build's version
  and files; the manifest, the icons and the favicon;
- the single file (zeb.html): the same page with its style, its scripts and the
  module inside, for opening from a folder with no server and no network.

A name the page's files no longer hold fails the build rather than ship a page
that names a missing file.
"""
import argparse
import base64
import hashlib
import json
import os
import re
import struct
import subprocess
import sys
import zlib

HASHED = re.compile(r'^(zeb|load)\.[0-9a-f]{10}\.(js|wasm|css)$')
# What older builds left in the site folder: the module's names before they carried a hash.
UNVERSIONED = ('zeb.js', 'zeb.wasm', 'zeb.css', 'load.js')


def fail(message):
    sys.exit('make_site.py: ' + message)


def read(path, binary=False):
    with open(path, 'rb' if binary else 'r', encoding=None if binary else 'utf-8') as f:
        return f.read()


def write(path, data):
    mode = 'wb' if isinstance(data, bytes) else 'w'
    temporary = path + '.part'
    with open(temporary, mode, **({} if mode == 'wb' else {'encoding': 'utf-8'})) as f:
        f.write(data)
    os.replace(temporary, path)


def versioned(name, data):
    stem, ext = name.rsplit('.', 1)
    digest = hashlib.sha256(data if isinstance(data, bytes) else data.encode()).hexdigest()[:10]
    return f'{stem}.{digest}.{ext}'


def compact(script):
    """The page's own scripts without their comment lines and indentation: a
    sixth of the bytes, and the code untouched (each line stays a line)."""
    lines = (line.strip() for line in script.split('\n'))
    return '\n'.join(line for line in lines if line and not line.startswith('//')) + '\n'


def shrinker(node, terser, helper):
    """The page's scripts with their local names made short (shrink.js), when the
    build names node and the printer that emscripten ships; as they are otherwise."""
    if not (node and terser):
        return lambda text: text

    def shrink(text):
        done = subprocess.run([node, helper, terser], input=text, capture_output=True, text=True)
        if done.returncode != 0:
            fail('shrink.js could not read a script: ' + done.stderr.strip())
        return done.stdout
    return shrink


def compact_style(style):
    """The style sheet without its comments, and without the blanks that its
    punctuation makes needless (none stands inside a quoted name's words)."""
    style = re.sub(r'/\*.*?\*/', '', style, flags=re.S)
    lines = (line.strip() for line in style.split('\n'))
    style = '\n'.join(line for line in lines if line) + '\n'
    style = re.sub(r'\s*([{};>])\s*', r'\1', style)
    return re.sub(r'([,:]) +', r'\1', style) + '\n'


def replace_once(text, old, new, where):
    if text.count(old) != 1:
        fail(f'{where} should hold {old!r} once, holds it {text.count(old)} times')
    return text.replace(old, new)


def uleb(n):
    out = bytearray()
    while True:
        low, n = n & 0x7f, n >> 7
        out.append(low | (0x80 if n else 0))
        if not n:
            return bytes(out)


def signed_leb(n):
    out = bytearray()
    while True:
        low, n = n & 0x7f, n >> 7
        done = (n == 0 and not low & 0x40) or (n == -1 and low & 0x40)
        out.append(low | (0 if done else 0x80))
        if done:
            return bytes(out)


def read_leb(data, at, signed=False):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7f) << shift
        shift += 7
        if byte < 0x80:
            if signed and byte & 0x40:
                value -= 1 << shift
            return value, at


def one_data_segment(wasm):
    """The module with its data in one segment. Binaryen's size passes split the
    data at every run of zeros (a table's empty fields), which saves raw bytes but
    leaves thousands of segments whose headers compress badly: gathered into one,
    with the zeros back in, the module is some 9 KB smaller with gzip. A module
    whose data is not all plain active segments at constant offsets (one that
    copies or drops a segment by its number) is left as it is."""
    if wasm[:8] != b'\0asm\x01\0\0\0':
        fail('zeb.wasm is not a WebAssembly module')
    sections = []
    at = 8
    while at < len(wasm):
        kind = wasm[at]
        size, body_at = read_leb(wasm, at + 1)
        sections.append((kind, wasm[body_at:body_at + size]))
        at = body_at + size
    if any(kind == 12 for kind, _ in sections):  # a data count: segments used by number
        return wasm
    out = bytearray(wasm[:8])
    for kind, body in sections:
        if kind == 11:
            count, at = read_leb(body, 0)
            segments = []
            for _ in range(count):
                # flags 0 (active, memory 0), i32.const with a positive offset, end
                if body[at] != 0 or body[at + 1] != 0x41:
                    return wasm
                offset, at = read_leb(body, at + 2, signed=True)
                if offset < 0 or body[at] != 0x0b:
                    return wasm
                size, at = read_leb(body, at + 1)
                segments.append((offset, body[at:at + size]))
                at += size
            if count > 1:
                start = min(offset for offset, _ in segments)
                memory = bytearray(max(offset + len(data) for offset, data in segments) - start)
                for offset, data in segments:  # in order: where two overlap, the later one holds
                    memory[offset - start:offset - start + len(data)] = data
                body = uleb(1) + b'\0\x41' + signed_leb(start) + b'\x0b' + uleb(len(memory)) + bytes(memory)
        out += bytes([kind]) + uleb(len(body)) + body
    return bytes(out)


# The icon: the tutorial's screen in small, a blue field with rows of text in the
# PC's colours and the cursor under the last one. Drawn on a 16x16 grid.
ICON_ROWS = [
    (2, 3, 13, (0xff, 0xff, 0x55)),   # the heading, yellow
    (5, 3, 11, (0xff, 0xff, 0xff)),
    (7, 3, 12, (0xaa, 0xaa, 0xaa)),
    (9, 3, 9, (0xaa, 0xaa, 0xaa)),
    (12, 3, 6, (0x55, 0xff, 0x55)),   # the prompt, light green
]
BLUE = (0x00, 0x00, 0xaa)


def icon_pixels(size):
    cell = size / 16
    rows = []
    for y in range(size):
        line = bytearray()
        gy = y / cell
        for x in range(size):
            gx = x / cell
            colour = BLUE
            for row, start, end, rgb in ICON_ROWS:
                if row + 0.15 <= gy < row + 0.85 and start <= gx < end:
                    colour = rgb
            if 12.6 <= gy < 12.9 and 7 <= gx < 8:  # the cursor, after the prompt
                colour = (0xff, 0xff, 0xff)
            line += bytes(colour)
        rows.append(bytes(line))
    return rows


def png(size):
    """The icon as a PNG of a palette of its few colours, four bits a pixel: a
    fraction of the bytes of one in full colour."""
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    palette = []
    raw = bytearray()
    for row in icon_pixels(size):
        indices = []
        for i in range(0, len(row), 3):
            colour = row[i:i + 3]
            if colour not in palette:
                palette.append(colour)
            indices.append(palette.index(colour))
        indices += [0] * (len(indices) % 2)
        raw.append(0)  # no filter
        raw += bytes(indices[i] << 4 | indices[i + 1] for i in range(0, len(indices), 2))
    if len(palette) > 16:
        fail('the icon has more colours than four bits can name')
    packer = zlib.compressobj(9, zlib.DEFLATED, 15, 9, zlib.Z_FILTERED)
    data = packer.compress(bytes(raw)) + packer.flush()
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 4, 3, 0, 0, 0))
            + chunk(b'PLTE', b''.join(palette)) + chunk(b'IDAT', data) + chunk(b'IEND', b''))


def ico(image, size):
    """A favicon.ico holding one PNG image."""
    header = struct.pack('<HHH', 0, 1, 1)
    entry = struct.pack('<BBBBHHII', size, size, 0, 0, 1, 32, len(image), 6 + 16)
    return header + entry + image


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--module', required=True, help='folder of the linked zeb.js and zeb.wasm')
    parser.add_argument('--web', required=True, help='the page\'s files (index.html, zeb.css, load.js, sw.js ...)')
    parser.add_argument('--site', required=True, help='the site folder to write')
    parser.add_argument('--single', required=True, help='the single file to write')
    parser.add_argument('--lessons', required=True, help='the lessons\' names as the address shows them, by commas')
    parser.add_argument('--node', help='node, to make the scripts\' local names short')
    parser.add_argument('--terser', help='the JavaScript printer emscripten ships (third_party/terser/terser.js)')
    args = parser.parse_args()

    shrink = shrinker(args.node, args.terser, os.path.join(args.web, 'shrink.js'))
    wasm = one_data_segment(read(os.path.join(args.module, 'zeb.wasm'), binary=True))
    script = shrink(read(os.path.join(args.module, 'zeb.js')))
    style = compact_style(read(os.path.join(args.web, 'zeb.css')))
    loader = compact(read(os.path.join(args.web, 'load.js')))
    page = read(os.path.join(args.web, 'index.html'))
    # The loader shows the lessons' title in place of the main menu's when the
    # address names a lesson.
    lessons = [name for name in args.lessons.split(',') if name]
    if not lessons or not all(re.fullmatch(r'[A-Z][A-Z0-9]*', name) for name in lessons):
        fail(f'the lessons\' names should be capitals and digits: {args.lessons!r}')
    loader = replace_once(loader, 'var LESSONS = [];', f'var LESSONS = {json.dumps(lessons)};', 'load.js')
    worker = compact(read(os.path.join(args.web, 'sw.js')))
    manifest = json.loads(read(os.path.join(args.web, 'manifest.webmanifest')))

    wasm_name = versioned('zeb.wasm', wasm)
    script_name = versioned('zeb.js', script)
    site_loader = replace_once(loader, "var MODULE_FILE = 'zeb.wasm';", f"var MODULE_FILE = '{wasm_name}';", 'load.js')
    site_loader = shrink(replace_once(site_loader, "var SCRIPT_FILE = 'zeb.js';", f"var SCRIPT_FILE = '{script_name}';", 'load.js'))
    files = {
        wasm_name: wasm,
        script_name: script,
        versioned('zeb.css', style): style,
        versioned('load.js', site_loader): site_loader,
    }
    names = {name.split('.')[0] + '.' + name.rsplit('.', 1)[1]: name for name in files}

    tags = {
        'style': '<link rel="stylesheet" href="zeb.css">',
        'loader': '<script src="load.js"></script>',
        'script': '<script src="zeb.js" defer></script>',
        'manifest': '<link rel="manifest" href="manifest.webmanifest">',
        'icon': '<link rel="icon" href="favicon.ico" sizes="32x32">',
    }
    for tag in tags.values():
        replace_once(page, tag, tag, 'index.html')

    site_page = page
    site_page = site_page.replace(tags['style'], f'<link rel="stylesheet" href="{names["zeb.css"]}">')
    site_page = site_page.replace(tags['loader'], tags['loader'].replace('load.js', names['load.js']))
    site_page = replace_once(site_page, 'its loader (load.js)', f'its loader ({names["load.js"]})', 'index.html')
    # The loader asks for the module and its script after the first frame: asked
    # for with the page, they would hold the style sheet and the title back.
    site_page = site_page.replace(tags['script'] + '\n', '')

    icons = {f'icon-{size}.png': png(size) for size in (192, 512)}
    favicon = png(32)
    manifest['icons'] = [{'src': name, 'sizes': f'{size}x{size}', 'type': 'image/png'}
                         for name, size in zip(icons, (192, 512))]
    kept = ['./'] + sorted(files) + ['manifest.webmanifest', 'favicon.ico'] + list(icons)
    version = hashlib.sha256(site_page.encode() + json.dumps(kept).encode()).hexdigest()[:10]
    site_worker = replace_once(worker, "var VERSION = 'unbuilt';", f"var VERSION = '{version}';", 'sw.js')
    site_worker = shrink(replace_once(site_worker, 'var FILES = [];', f'var FILES = {json.dumps(kept)};', 'sw.js'))

    os.makedirs(args.site, exist_ok=True)
    for name in os.listdir(args.site):
        if (HASHED.match(name) and name not in files) or name in UNVERSIONED:
            os.remove(os.path.join(args.site, name))
    for name, data in files.items():
        write(os.path.join(args.site, name), data)
    for name, data in icons.items():
        write(os.path.join(args.site, name), data)
    write(os.path.join(args.site, 'favicon.ico'), ico(favicon, 32))
    write(os.path.join(args.site, 'manifest.webmanifest'), json.dumps(manifest, indent=2) + '\n')
    write(os.path.join(args.site, 'sw.js'), site_worker)
    write(os.path.join(args.site, 'index.html'), site_page)

    # The single file: nothing to fetch, no manifest and no worker (a page from a
    # folder can have neither).
    for name, text in (('zeb.js', script), ('load.js', loader), ('zeb.css', style)):
        if re.search(r'</(script|style)', text, re.I):
            fail(f'{name} holds a closing tag and cannot go inside the single file')
    single = page
    single = single.replace(tags['style'], '<style>\n' + style + '</style>')
    # The loader stands where it stands in the site; the module and its script go
    # where the module's script stands, after the page's elements, so that the
    # page is drawn before they are read.
    single_loader = shrink(replace_once(loader, 'var SINGLE_FILE = false;', 'var SINGLE_FILE = true;', 'load.js'))
    single = single.replace(tags['loader'], '<script>\n' + single_loader + '</script>')
    single = single.replace(tags['script'], '<script>\nvar ZebModuleBytes = "' + base64.b64encode(wasm).decode()
                            + '";\n</script>\n<script>\n' + script + '\n</script>')
    single = single.replace(tags['manifest'], '')
    single = single.replace(tags['icon'], '<link rel="icon" href="data:image/png;base64,'
                            + base64.b64encode(favicon).decode() + '" sizes="32x32">')
    write(args.single, single)


if __name__ == '__main__':
    main()
