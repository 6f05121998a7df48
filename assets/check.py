#!/usr/bin/env python3
"""Checks the committed images of lccalc against what the program needs.

    python3 assets/check.py [ASSETS_DIR]

Uses only the standard library. Exits 1 and names every fault it finds:
a wrong size or colour depth, a missing or unexpected transparent colour,
a glyph whose bottom-left pixel is not yellow, a 2x or 3x image that is not
the drawing of its 1x image (a glyph with a colour besides its black and
yellow, or lines where the 1x glyph has none), an icon image in the .ico
that differs from its PNG, a file named in assets.qrc that is missing.
"""

import os
import struct
import sys
import xml.etree.ElementTree as ET
import zlib

YELLOW = (255, 255, 0)

# file: (width, height, bits per pixel, has a transparent colour)
EXPECTED = {
    'icon/lccalc-16.png': (16, 16, 8, True),
    'icon/lccalc-32.png': (32, 32, 8, True),
    'icon/lccalc-48.png': (48, 48, 8, True),
    'icon/lccalc-16-4bit.png': (16, 16, 4, True),
    'icon/lccalc-32-4bit.png': (32, 32, 4, True),
    'icon/lccalc-48-4bit.png': (48, 48, 4, True),
    'glyphs/inductor.png': (20, 20, 4, False),
    'glyphs/capacitor.png': (20, 20, 4, False),
    'glyphs/circuit.png': (20, 20, 4, False),
    'picture.png': (188, 126, 8, False),
}
SCALES = (2, 3)
for _name, (_w, _h, _bits, _transparent) in list(EXPECTED.items()):
    if '4bit' not in _name:
        for _scale in SCALES:
            EXPECTED[_name.replace('.png', '@%dx.png' % _scale)] = (_w * _scale, _h * _scale, _bits, _transparent)

# The desktop's icon sizes besides 16, 32 and 48: true colour with alpha,
# installed with the package and not built into the program.
HICOLOR = {'icon/hicolor/lccalc-%d.png' % size: size for size in (22, 24, 64, 128, 256)}

faults = []


def fault(msg):
    faults.append(msg)


class Png:
    """A palette PNG (size, bit depth, palette, alpha per entry, indices) or
    an 8-bit RGBA one (palette None, each pixel an (r, g, b, a) tuple)."""

    def __init__(self, path, data=None):
        if data is None:
            data = open(path, 'rb').read()
        if data[:8] != b'\x89PNG\r\n\x1a\n':
            raise ValueError('not a PNG file')
        pos, idat, self.alpha, self.palette = 8, b'', None, None
        while pos < len(data):
            n, kind = struct.unpack('>I4s', data[pos:pos + 8])
            body = data[pos + 8:pos + 8 + n]
            if kind == b'IHDR':
                (self.width, self.height, self.bits, self.colour_type,
                 _, _, interlace) = struct.unpack('>IIBBBBB', body)
                if interlace:
                    raise ValueError('interlaced PNG')
            elif kind == b'PLTE':
                self.palette = [tuple(body[i:i + 3]) for i in range(0, n, 3)]
            elif kind == b'tRNS':
                self.alpha = list(body)
            elif kind == b'IDAT':
                idat += body
            pos += 12 + n
        if self.colour_type == 6 and self.bits == 8:
            self.channels = 4
        elif self.colour_type == 3 and self.palette is not None:
            self.channels = 1
        else:
            raise ValueError('neither a palette nor an RGBA image (colour type %d)' % self.colour_type)
        self.rows = self._unfilter(zlib.decompress(idat))

    def _unfilter(self, raw):
        stride = (self.width * self.bits * self.channels + 7) // 8
        step = max(1, self.bits * self.channels // 8)     # the filters' "a" is a pixel back
        prev = bytearray(stride)
        rows, pos = [], 0
        for _ in range(self.height):
            ftype, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
            pos += 1 + stride
            for i in range(stride):
                a = line[i - step] if i >= step else 0
                b = prev[i]
                c = prev[i - step] if i >= step else 0
                if ftype == 1:
                    line[i] = (line[i] + a) & 255
                elif ftype == 2:
                    line[i] = (line[i] + b) & 255
                elif ftype == 3:
                    line[i] = (line[i] + (a + b) // 2) & 255
                elif ftype == 4:
                    p = a + b - c
                    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                    pr = a if pa <= pb and pa <= pc else b if pb <= pc else c
                    line[i] = (line[i] + pr) & 255
            prev = line
            if self.channels == 4:
                rows.append([tuple(line[x:x + 4]) for x in range(0, stride, 4)])
            else:
                rows.append(unpack_bits(bytes(line), self.width, self.bits))
        return rows

    def opaque(self, index):
        return self.alpha is None or index >= len(self.alpha) or self.alpha[index] == 255


def unpack_bits(line, width, bits):
    if bits == 8:
        return list(line[:width])
    per = 8 // bits
    mask = (1 << bits) - 1
    return [(line[x // per] >> (8 - bits * (x % per + 1))) & mask for x in range(width)]


def check_png(root, name, want):
    width, height, bits, transparent = want
    try:
        png = Png(os.path.join(root, name))
    except (OSError, ValueError, zlib.error) as e:
        fault('%s: cannot be read: %s' % (name, e))
        return None
    if png.palette is None:
        fault('%s: not a palette image' % name)
        return None
    if (png.width, png.height) != (width, height):
        fault('%s: %dx%d, not %dx%d' % (name, png.width, png.height, width, height))
        return None
    if png.bits != bits:
        fault('%s: %d bits per pixel, not %d' % (name, png.bits, bits))
    if len(png.palette) > 1 << bits:
        fault('%s: %d palette entries for %d bits' % (name, len(png.palette), bits))
    used = {i for row in png.rows for i in row}
    if max(used) >= len(png.palette):
        fault('%s: a pixel indexes past the palette' % name)
        return None
    if transparent:
        if not png.alpha or png.alpha[0] != 0 or any(a != 255 for a in png.alpha[1:]):
            fault('%s: palette entry 0 alone should be transparent' % name)
        for x, y in ((0, 0), (width - 1, 0)):
            if png.opaque(png.rows[y][x]):
                fault('%s: corner pixel (%d, %d) is not transparent' % (name, x, y))
        if not any(png.opaque(i) for i in used):
            fault('%s: no opaque pixel' % name)
    elif png.alpha is not None:
        fault('%s: has a transparent colour (tRNS) but should be opaque' % name)
    return png


def check_glyph(name, png):
    colours = {png.palette[i] for row in png.rows for i in row}
    if png.palette[png.rows[-1][0]] != YELLOW:
        fault('%s: bottom-left pixel is %s, not yellow' % (name, png.palette[png.rows[-1][0]]))
    if (0, 0, 0) not in colours or YELLOW not in colours:
        fault('%s: should be black drawing on yellow, has %s' % (name, sorted(colours)))


def block_share(big, small, scale, inked):
    """The share of the 1x image's pixels on which it and the scale-times
    larger image agree, taking a pixel as inked in the larger one when at
    least half its block is; inked(png, index) says whether a pixel is."""
    agree = 0
    for y in range(small.height):
        for x in range(small.width):
            cover = sum(inked(big, big.rows[y * scale + j][x * scale + i])
                        for j in range(scale) for i in range(scale))
            agree += (2 * cover >= scale * scale) == inked(small, small.rows[y][x])
    return agree / (small.width * small.height)


def check_glyph_scaled(name, png, small, scale):
    """A larger glyph has only the black and yellow of the 1x one (an edge in
    between would be painted as a yellowish halo on the button) and its
    lines where the 1x glyph has them."""
    colours = {png.palette[i] for row in png.rows for i in row}
    if colours != {(0, 0, 0), YELLOW}:
        fault('%s: should have black and yellow only, has %s' % (name, sorted(colours)))
        return
    share = block_share(png, small, scale, lambda p, i: p.palette[i] == (0, 0, 0))
    if share < 0.98:
        fault('%s: agrees with the 1x glyph on %.1f %% of its pixels only' % (name, 100 * share))


def check_icon_scaled(name, png, small, scale):
    """A larger icon covers the pixels the 1x one covers: nearly all of them
    where both are renderings of the SVG; the 16 px image is drawn by hand
    and agrees with the SVG's shape on some 81 % of its pixels."""
    share = block_share(png, small, scale, lambda p, i: p.opaque(i))
    if share < (0.75 if small.width == 16 else 0.95):
        fault('%s: its shape agrees with the 1x icon on %.1f %% of its pixels only' % (name, 100 * share))


def check_picture_scaled(name, png, small, scale):
    """A larger picture, averaged over its blocks, stays near the 1x one."""
    total = 0
    for y in range(small.height):
        for x in range(small.width):
            block = [png.palette[png.rows[y * scale + j][x * scale + i]]
                     for j in range(scale) for i in range(scale)]
            mean = [sum(c[k] for c in block) / len(block) for k in range(3)]
            total += sum(abs(m - v) for m, v in zip(mean, small.palette[small.rows[y][x]])) / 3
    difference = total / (small.width * small.height)
    if difference > 16:
        fault('%s: differs from the 1x picture by %.1f levels a pixel on average' % (name, difference))


def check_hicolor(root, name, size):
    try:
        png = Png(os.path.join(root, name))
    except (OSError, ValueError, zlib.error) as e:
        fault('%s: cannot be read: %s' % (name, e))
        return
    if (png.width, png.height) != (size, size) or png.palette is not None:
        fault('%s: should be a %dx%d RGBA image' % (name, size, size))
        return
    if png.rows[0][0][3] or png.rows[0][-1][3]:
        fault('%s: a top corner is not transparent' % name)
    if not any(p[3] == 255 for row in png.rows for p in row):
        fault('%s: no opaque pixel' % name)


def check_scaled(pngs):
    for name, png in pngs.items():
        if '@' not in name:
            continue
        base, scale = name.split('@')
        small = pngs.get(base + '.png')
        if small is None:
            continue
        scale = int(scale[0])
        if name.startswith('glyphs/'):
            check_glyph_scaled(name, png, small, scale)
        elif name.startswith('icon/'):
            check_icon_scaled(name, png, small, scale)
        else:
            check_picture_scaled(name, png, small, scale)


def read_ico(path):
    """Returns a list of (width, height, bits, rgba rows) from an icon file."""
    data = open(path, 'rb').read()
    reserved, kind, count = struct.unpack('<HHH', data[:6])
    if reserved != 0 or kind != 1:
        raise ValueError('not an icon file')
    images = []
    for n in range(count):
        w, h, ncol, _, planes, bits, size, offset = struct.unpack(
            '<BBBBHHII', data[6 + 16 * n:22 + 16 * n])
        w, h = w or 256, h or 256
        blob = data[offset:offset + size]
        if len(blob) != size:
            raise ValueError('entry %d runs past the end of the file' % n)
        (hsize, bw, bh, _, bbits, compression) = struct.unpack('<IiiHHI', blob[:20])
        if hsize != 40 or bw != w or bh != 2 * h or bbits != bits or compression != 0:
            raise ValueError('entry %d: header does not match its directory entry' % n)
        if bits not in (4, 8) or ncol != (16 if bits == 4 else 0):
            raise ValueError('entry %d: %d bits with colour count %d' % (n, bits, ncol))
        table = blob[40:40 + 4 * (1 << bits)]
        pal = [(table[i + 2], table[i + 1], table[i]) for i in range(0, len(table), 4)]
        xor_stride = ((w * bits + 31) // 32) * 4
        and_stride = ((w + 31) // 32) * 4
        xor_at = 40 + len(table)
        and_at = xor_at + xor_stride * h
        if and_at + and_stride * h != size:
            raise ValueError('entry %d: wrong data size' % n)
        rows = []
        for y in range(h):
            src = h - 1 - y        # bitmaps are stored bottom-up
            idx = unpack_bits(blob[xor_at + src * xor_stride:], w, bits)
            mask = unpack_bits(blob[and_at + src * and_stride:], w, 1)
            rows.append([None if m else pal[i] for i, m in zip(idx, mask)])
        images.append((w, h, bits, rows))
    return images


def check_ico(root, pngs):
    name = 'icon/lccalc.ico'
    try:
        images = read_ico(os.path.join(root, name))
    except (OSError, ValueError, struct.error) as e:
        fault('%s: cannot be read: %s' % (name, e))
        return
    have = sorted((w, h, bits) for w, h, bits, _ in images)
    want = sorted((s, s, b) for s in (16, 32, 48) for b in (4, 8))
    if have != want:
        fault('%s: holds %s, not %s' % (name, have, want))
    for w, h, bits, rows in images:
        png_name = 'icon/lccalc-%d%s.png' % (w, '-4bit' if bits == 4 else '')
        png = pngs.get(png_name)
        if png is None:
            continue
        expect = [[png.palette[i] if png.opaque(i) else None for i in row] for row in png.rows]
        if rows != expect:
            fault('%s: the %dx%d %d-bit image differs from %s' % (name, w, h, bits, png_name))


# The Windows program's icon: RGBA PNG entries, 16 to 256 px.
WINDOWS_ICON_SIZES = (16, 20, 24, 32, 40, 48, 64, 96, 128, 256)


def check_windows_ico(root, pngs):
    name = 'icon/lccalc-windows.ico'
    try:
        data = open(os.path.join(root, name), 'rb').read()
        reserved, kind, count = struct.unpack('<HHH', data[:6])
        if reserved != 0 or kind != 1:
            raise ValueError('not an icon file')
        entries = {}
        for n in range(count):
            w, h, _, _, _, bits, size, offset = struct.unpack('<BBBBHHII', data[6 + 16 * n:22 + 16 * n])
            entries[w or 256] = (h or 256, bits, Png(name, data[offset:offset + size]))
    except (OSError, ValueError, struct.error, zlib.error) as e:
        fault('%s: cannot be read: %s' % (name, e))
        return
    if sorted(entries) != list(WINDOWS_ICON_SIZES):
        fault('%s: holds the sizes %s, not %s' % (name, sorted(entries), list(WINDOWS_ICON_SIZES)))
    for size, (height, bits, png) in sorted(entries.items()):
        if (png.width, png.height, height, bits, png.channels) != (size, size, size, 32, 4):
            fault('%s: the %d px entry is not a %d x %d RGBA image' % (name, size, size, size))
            continue
        designed = pngs.get('icon/lccalc-%d.png' % size)
        if designed is None:
            continue
        # The designed sizes are the designed images, pixel for pixel.
        expect = [[designed.palette[i] + (255,) if designed.opaque(i) else None for i in row]
                  for row in designed.rows]
        got = [[p if p[3] else None for p in row] for row in png.rows]
        if got != expect:
            fault('%s: the %d px entry differs from icon/lccalc-%d.png' % (name, size, size))


def check_qrc(root):
    name = 'assets.qrc'
    try:
        tree = ET.parse(os.path.join(root, name))
    except (OSError, ET.ParseError) as e:
        fault('%s: cannot be read: %s' % (name, e))
        return
    aliases = set()
    files = set()
    for f in tree.iter('file'):
        alias = f.get('alias') or f.text
        if alias in aliases:
            fault('%s: alias %s appears twice' % (name, alias))
        aliases.add(alias)
        files.add(f.text)
        if not os.path.isfile(os.path.join(root, f.text)):
            fault('%s: lists %s, which does not exist' % (name, f.text))
    for want in EXPECTED:
        if want not in files:
            fault('%s: does not list %s' % (name, want))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    pngs = {}
    for name, want in EXPECTED.items():
        png = check_png(root, name, want)
        if png is None:
            continue
        pngs[name] = png
        if name.startswith('glyphs/'):
            check_glyph(name, png)
    for name in ('picture.png',) + tuple('picture@%dx.png' % s for s in SCALES):
        picture = pngs.get(name)
        if picture and len({i for row in picture.rows for i in row}) <= 16:
            fault('%s: uses 16 colours or fewer; it should be a 256-colour picture' % name)
    check_scaled(pngs)
    for name, size in HICOLOR.items():
        check_hicolor(root, name, size)
    check_ico(root, pngs)
    check_windows_ico(root, pngs)
    check_qrc(root)
    for f in faults:
        print('FAULT:', f)
    if faults:
        sys.exit(1)
    print('assets: every check passed')


if __name__ == '__main__':
    main()
