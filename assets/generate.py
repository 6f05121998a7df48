#!/usr/bin/python3
"""Regenerates lccalc's images from their sources in this folder.

    /usr/bin/python3 assets/generate.py

Needs Debian's python3-pil and python3-numpy and, for the SVG sources,
rsvg-convert (librsvg2-bin). The images it writes are kept in the
repository, so building the program needs none of these.

Sources:
  * icon/lccalc.svg       the application icon, rendered at 32 and 48 px, at
                          twice and three times each of 16, 32 and 48 px,
                          and at the desktop's other icon sizes;
  * ICON16 below          the 16 px icon, drawn pixel by pixel;
  * GLYPHS below          the three 20 x 20 button glyphs, drawn pixel by pixel;
  * glyphs/*.svg          the same glyphs as drawings, for 2x and 3x;
  * picture/picture.svg   the 188 x 126 picture of the main window.

Every image drawn for one scale also comes at twice and three times its size
(Qt's "@2x" and "@3x" names) for screens with that many device pixels to a
pixel; those are rendered from the vector sources, never enlarged from the
1x image.

Outputs:
  * icon/lccalc-{16,32,48}.png        8-bit palette, index 0 transparent;
  * icon/lccalc-{16,32,48}-4bit.png   4-bit palette, index 0 transparent;
  * icon/lccalc.ico                   the six images above, as icon entries
                                      with a 1-bit transparency mask;
  * icon/lccalc-{16,32,48}@{2,3}x.png  8-bit palette, index 0 transparent;
  * icon/hicolor/lccalc-{22,24,64,128,256}.png
                                      the desktop's other sizes: true colour
                                      with a smooth alpha channel;
  * icon/lccalc-windows.ico           the Windows program's icon, every size
                                      Windows asks for from 16 to 256 px as
                                      RGBA PNG entries: 16, 32 and 48 are the
                                      designed images, the others rendered;
  * glyphs/{inductor,capacitor,circuit}.png      4-bit palette, opaque;
  * glyphs/{inductor,capacitor,circuit}@{2,3}x.png  the same, black on yellow;
  * picture.png, picture@{2,3}x.png   8-bit palette, opaque.
"""

SCALES = (2, 3)

import io
import os
import re
import struct
import subprocess
import sys

import numpy as np
from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))

# ---------------------------------------------------------------------------
# The 16 px icon. Same subject as icon/lccalc.svg, drawn for 16 pixels.

ICON16_COLOURS = {
    '.': None,               # transparent
    'K': (64, 36, 0),        # outline
    'F': (110, 70, 4),       # feed arm
    'B': (150, 96, 12),      # back of the dish, shadow
    'D': (190, 130, 20),     # back of the dish
    'G': (226, 168, 36),     # gold
    'Y': (255, 212, 60),     # yellow gold
    'L': (255, 236, 140),    # light gold
    'W': (255, 252, 224),    # highlight
    'n': (88, 88, 96),       # stand, dark
    'm': (150, 150, 160),    # stand, middle
    's': (210, 210, 220),    # stand, light
}

ICON16 = """
...KKKKK.....KK.
..KGGYYYK...KGYK
.KGGYYLLLK..KDGK
KDKGYYLLLLK.FKK.
KDKGYLLLLLLF....
KDKGYLLLLLFLK...
KBDKGYLWWFLLLK..
KBDKGYLWFLLLYK..
.KBDKGYLLLLLYK..
.KBBDKGYLLLYYK..
..KBBDKKGYYYGK..
...KBBBDKKGGK...
....KKBBBBKK....
.....KnsmK......
...KKnnsmmKK....
..KnnsssmmmnK...
"""

# ---------------------------------------------------------------------------
# The button glyphs: black drawings on yellow; the bottom-left pixel must be
# yellow, as the program takes that colour for the transparent one.

GLYPH_COLOURS = {'.': (255, 255, 0), '#': (0, 0, 0)}

GLYPHS = {
    # an inductor of two turns with its leads, and the letter L
    'inductor': """
....................
....................
.##.................
.##.................
.##.................
.##.................
.##.................
.######.............
.######.............
....................
....................
......###...###.....
.....#...#.#...#....
....#.....#.....#...
....#.....#.....#...
....#.....#.....#...
#####.....#.....####
....................
....................
....................
""",
    # a capacitor (two plates) with its leads, and the letter C
    'capacitor': """
....................
....................
...####.............
..##..##............
.##.................
.##.................
.##.................
..##..##............
...####.............
.........##..##.....
.........##..##.....
.........##..##.....
.........##..##.....
###########..#######
.........##..##.....
.........##..##.....
.........##..##.....
.........##..##.....
....................
....................
""",
    # a coil and a capacitor in parallel with the leads, and the letter f
    'circuit': """
............#.......
............#.......
...###......#.......
..##........#.......
..##....#########...
######..#.......#...
..##....##......#...
..##......#.....#...
..##......#...#####.
..##......#...#####.
..##....##..........
..........#.........
..........#...#####.
..........#...#####.
........##......#...
........#.......#...
........#########...
............#.......
............#.......
............#.......
""",
}

# The 16 colours of the classic 4-bit palette; the glyphs use two of them.
VGA16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def parse_art(text, colours):
    rows = [r for r in text.strip('\n').split('\n')]
    width = len(rows[0])
    for r in rows:
        if len(r) != width:
            sys.exit('ragged pixel art row: %r' % r)
        for ch in r:
            if ch not in colours:
                sys.exit('unknown pixel art character %r' % ch)
    return rows


def art_to_rgba(text, colours):
    rows = parse_art(text, colours)
    a = np.zeros((len(rows), len(rows[0]), 4), np.uint8)
    for y, r in enumerate(rows):
        for x, ch in enumerate(r):
            c = colours[ch]
            if c is not None:
                a[y, x] = (*c, 255)
    return a


def render_svg(path, width, height, stroke_scale=1.0):
    """Renders an SVG file with rsvg-convert; returns an RGBA array."""
    with open(path, encoding='utf-8') as f:
        svg = f.read()
    if stroke_scale != 1.0:
        svg = re.sub(r'stroke-width="([0-9.]+)"',
                     lambda m: 'stroke-width="%g"' % (float(m.group(1)) * stroke_scale),
                     svg)
    png = subprocess.run(['rsvg-convert', '-w', str(width), '-h', str(height)],
                         input=svg.encode('utf-8'), stdout=subprocess.PIPE,
                         check=True).stdout
    return np.array(Image.open(io.BytesIO(png)).convert('RGBA'))


def binary_alpha(rgba):
    """Makes every pixel either opaque or transparent (cut at half cover)."""
    out = rgba.copy()
    opaque = rgba[:, :, 3] >= 128
    out[:, :, 3] = np.where(opaque, 255, 0)
    out[~opaque, :3] = 0
    return out


# The 15 opaque colours of the 16-colour icons (the 16th is transparent):
# the outline, a ramp of golds for the dish and a ramp of greys for the stand.
ICON_PALETTE_16 = [
    (64, 36, 0), (110, 70, 4), (150, 96, 12), (190, 130, 20), (226, 168, 36),
    (244, 190, 48), (255, 210, 70), (255, 226, 120), (255, 240, 170),
    (255, 251, 225), (90, 90, 100), (140, 140, 150), (190, 190, 200),
    (228, 228, 236), (200, 150, 60),
]


def fixed_palette_image(rgba, palette, dither):
    """Like palette_image, but maps the opaque pixels to a given palette."""
    opaque = rgba[:, :, 3] == 255
    pal_im = Image.new('P', (1, 1))
    flat = [v for c in palette for v in c]
    pal_im.putpalette(flat + flat[:3] * (256 - len(palette)))
    rgb = Image.fromarray(np.ascontiguousarray(rgba[:, :, :3]), 'RGB')
    q = rgb.quantize(palette=pal_im,
                     dither=Image.Dither.FLOYDSTEINBERG if dither else Image.Dither.NONE)
    idx = np.where(opaque, np.array(q, np.uint8) + 1, 0).astype(np.uint8)
    pal = [(0, 0, 0)] + list(palette)
    im = Image.fromarray(idx, 'P')
    im.putpalette([v for c in pal for v in c])
    return im


def palette_image(rgba, colours, dither=False):
    """Turns a binary-alpha RGBA array into a palette image whose index 0 is
    the transparent colour (stored as black, as icon masks want it) and whose
    other entries, at most colours - 1, hold the opaque pixels."""
    opaque = rgba[:, :, 3] == 255
    rgb = rgba[:, :, :3].copy()
    # Fill the transparent part with an opaque colour so that it takes no
    # palette entry of its own.
    fill = rgb[opaque][0] if opaque.any() else np.zeros(3, np.uint8)
    rgb[~opaque] = fill
    unique = np.unique(rgb[opaque].reshape(-1, 3), axis=0)
    if len(unique) <= colours - 1:
        pal = [tuple(int(v) for v in c) for c in unique]
        lookup = {c: i for i, c in enumerate(pal)}
        idx = np.array([[lookup[tuple(int(v) for v in p)] for p in row] for row in rgb],
                       np.uint8)
    else:
        q = Image.fromarray(rgb, 'RGB').quantize(
            colours - 1, method=Image.Quantize.MEDIANCUT,
            dither=Image.Dither.FLOYDSTEINBERG if dither else Image.Dither.NONE)
        flat = q.getpalette()[:3 * (colours - 1)]
        pal = [tuple(flat[i:i + 3]) for i in range(0, len(flat), 3)]
        idx = np.array(q, np.uint8)
    idx = np.where(opaque, idx + 1, 0).astype(np.uint8)
    pal = [(0, 0, 0)] + pal
    pal += [(0, 0, 0)] * (colours - len(pal))
    im = Image.fromarray(idx, 'P')
    im.putpalette([v for c in pal for v in c])
    return im


def save_png(im, path, bits, transparent):
    kw = {'bits': bits, 'optimize': False}
    if transparent:
        kw['transparency'] = 0
    im.save(path, 'PNG', **kw)
    print('wrote', os.path.relpath(path, HERE))


def ico_entry(im, bits):
    """One icon image: BITMAPINFOHEADER, colour table, XOR bits, AND mask."""
    w, h = im.size
    idx = np.array(im, np.uint8)
    pal = im.getpalette()[:3 * (1 << bits)]
    pal += [0] * (3 * (1 << bits) - len(pal))
    table = b''.join(bytes((pal[i + 2], pal[i + 1], pal[i], 0))
                     for i in range(0, len(pal), 3))
    xor_stride = ((w * bits + 31) // 32) * 4
    and_stride = ((w + 31) // 32) * 4
    xor = bytearray()
    mask = bytearray()
    for y in range(h - 1, -1, -1):        # bottom-up rows
        row = idx[y]
        if bits == 8:
            line = bytes(row)
        else:
            line = bytes((int(row[x]) << 4) | (int(row[x + 1]) if x + 1 < w else 0)
                         for x in range(0, w, 2))
        xor += line + b'\0' * (xor_stride - len(line))
        mline = bytearray(and_stride)
        for x in range(w):
            if row[x] == 0:                   # index 0 is the transparent one
                mline[x // 8] |= 0x80 >> (x % 8)
        mask += mline
    header = struct.pack('<IiiHHIIiiII', 40, w, 2 * h, 1, bits, 0,
                         len(xor) + len(mask), 0, 0, 0, 0)
    return header + table + bytes(xor) + bytes(mask)


def write_icon_file(path, entries):
    """entries: (width, height, palette colours (0 for 256 or more), bits
    per pixel, image data) for each image, in the file's order."""
    out = bytearray(struct.pack('<HHH', 0, 1, len(entries)))
    offset = 6 + 16 * len(entries)
    for w, h, colours, bits, blob in entries:
        out += struct.pack('<BBBBHHII', w % 256, h % 256, colours, 0, 1, bits,
                           len(blob), offset)
        offset += len(blob)
    for *_, blob in entries:
        out += blob
    with open(path, 'wb') as f:
        f.write(out)
    print('wrote', os.path.relpath(path, HERE))


def write_ico(path, images):
    """images: list of (palette image, bits per pixel)."""
    write_icon_file(path, [(*im.size, (1 << bits) if bits < 8 else 0, bits, ico_entry(im, bits))
                           for im, bits in images])


# The desktop's icon theme sizes besides 16, 32 and 48 (those install the
# program's own images).
HICOLOR_EXTRA_SIZES = (22, 24, 64, 128, 256)


def make_icon():
    svg = os.path.join(HERE, 'icon', 'lccalc.svg')
    rgba = {16: art_to_rgba(ICON16, ICON16_COLOURS)}
    for size in (32, 48):
        # Outlines stay about one pixel wide at every size.
        rgba[size] = binary_alpha(render_svg(svg, size, size, 48.0 / size))
    full, four = {}, {}
    for size in (16, 32, 48):
        full[size] = palette_image(rgba[size], 256)
        if size == 16:
            four[size] = palette_image(rgba[size], 16)
        else:
            four[size] = fixed_palette_image(rgba[size], ICON_PALETTE_16, dither=False)
        save_png(full[size], os.path.join(HERE, 'icon', 'lccalc-%d.png' % size), 8, True)
        save_png(four[size], os.path.join(HERE, 'icon', 'lccalc-%d-4bit.png' % size), 4, True)
    write_ico(os.path.join(HERE, 'icon', 'lccalc.ico'),
              [(full[s], 8) for s in (48, 32, 16)] + [(four[s], 4) for s in (48, 32, 16)])
    for size in (16, 32, 48):
        for scale in SCALES:
            # The outline keeps the width it has at 1x: scale device pixels.
            big = binary_alpha(render_svg(svg, size * scale, size * scale, 48.0 / size))
            save_png(palette_image(big, 256),
                     os.path.join(HERE, 'icon', 'lccalc-%d@%dx.png' % (size, scale)), 8, True)
    os.makedirs(os.path.join(HERE, 'icon', 'hicolor'), exist_ok=True)
    for size in HICOLOR_EXTRA_SIZES:
        # Small sizes keep a one-pixel outline; larger ones scale it with
        # the drawing.
        rgba = render_svg(svg, size, size, max(1.0, 48.0 / size))
        path = os.path.join(HERE, 'icon', 'hicolor', 'lccalc-%d.png' % size)
        Image.fromarray(rgba, 'RGBA').save(path, 'PNG', optimize=True)
        print('wrote', os.path.relpath(path, HERE))


# The sizes Windows picks an icon image from, 100 % to 200 % and beyond:
# 16 and 32 (small and large icons), 20, 24, 40, 48, 64 and 96 (their scaled
# forms and the Explorer's views), 128 and 256 (its large views).
WINDOWS_ICON_SIZES = (16, 20, 24, 32, 40, 48, 64, 96, 128, 256)


def png_bytes(rgba):
    out = io.BytesIO()
    Image.fromarray(rgba, 'RGBA').save(out, 'PNG', optimize=True)
    return out.getvalue()


def write_png_ico(path, images):
    """images: {size: RGBA array}; every entry a PNG (Windows Vista and later)."""
    write_icon_file(path, [(size, size, 0, 32, png_bytes(images[size])) for size in sorted(images)])


def make_windows_icon():
    svg = os.path.join(HERE, 'icon', 'lccalc.svg')
    images = {}
    for size in WINDOWS_ICON_SIZES:
        designed = os.path.join(HERE, 'icon', 'lccalc-%d.png' % size)
        if os.path.exists(designed):
            images[size] = np.array(Image.open(designed).convert('RGBA'))
        else:
            images[size] = render_svg(svg, size, size, max(1.0, 48.0 / size))
    write_png_ico(os.path.join(HERE, 'icon', 'lccalc-windows.ico'), images)


def make_glyphs():
    for name, text in GLYPHS.items():
        rows = parse_art(text, GLYPH_COLOURS)
        if (len(rows[0]), len(rows)) != (20, 20) or rows[-1][0] != '.':
            sys.exit('glyph %s: must be 20 x 20 with a yellow bottom-left pixel' % name)
        lookup = {ch: VGA16.index(c) for ch, c in GLYPH_COLOURS.items()}
        idx = np.array([[lookup[ch] for ch in r] for r in rows], np.uint8)
        im = Image.fromarray(idx, 'P')
        im.putpalette([v for c in VGA16 for v in c])
        save_png(im, os.path.join(HERE, 'glyphs', name + '.png'), 4, False)
        for scale in SCALES:
            save_png(glyph_rendering(name, scale, lookup),
                     os.path.join(HERE, 'glyphs', '%s@%dx.png' % (name, scale)), 4, False)


def glyph_rendering(name, scale, lookup):
    """The glyph's drawing at 20 * scale pixels, cut to its two colours at
    half cover: the program paints every yellow pixel in the button's face
    colour, so a yellowish edge pixel would show as a halo round the
    lines."""
    size = 20 * scale
    rgba = render_svg(os.path.join(HERE, 'glyphs', name + '.svg'), size, size)
    # Black drawn over yellow leaves red = green = 255 * (1 - cover), blue 0.
    black = rgba[:, :, 0].astype(np.int32) * 2 < 255
    idx = np.where(black, lookup['#'], lookup['.']).astype(np.uint8)
    if black[-1, 0]:
        sys.exit('glyph %s at %dx: the bottom-left pixel must be yellow' % (name, scale))
    im = Image.fromarray(idx, 'P')
    im.putpalette([v for c in VGA16 for v in c])
    return im


def make_picture():
    svg = os.path.join(HERE, 'picture', 'picture.svg')
    for scale, name in [(1, 'picture.png')] + [(s, 'picture@%dx.png' % s) for s in SCALES]:
        rgba = render_svg(svg, 188 * scale, 126 * scale)
        rgb = Image.fromarray(rgba[:, :, :3], 'RGB')
        q = rgb.quantize(256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.FLOYDSTEINBERG)
        save_png(q, os.path.join(HERE, name), 8, False)


if __name__ == '__main__':
    make_icon()
    make_windows_icon()
    make_glyphs()
    if os.path.exists(os.path.join(HERE, 'picture', 'picture.svg')):
        make_picture()
