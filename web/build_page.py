#!/usr/bin/env python3
"""Assembles the web page from web/ and the WebAssembly core.

    build_page.py --core lccalc-core.js --assets assets/ --out site/

Writes into --out:
  index.html            the whole page in one file: style, forms (from the
                        windows' texts, ui/window_texts.json), images as data:
                        URIs (the picture at 1x, 2x and 3x, the icon at six
                        sizes), the core (a script with the module embedded)
                        and page.js; it works when opened straight from disk;
                        its Content-Security-Policy allows that script and
                        style by their digests, and nothing from elsewhere;
  manifest.webmanifest, sw.js, icons/lccalc-{192,512}.png
                        what an installed copy needs when the page is served;
                        sw.js caches under a name made from the page's digest.
Standard library only.
"""

import argparse
import base64
import hashlib
import html
import json
import os
import re
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# The calculation windows' texts, which the forms show as the windows do.
sys.path.insert(0, os.path.join(HERE, "..", "languages"))
import language_texts  # noqa: E402 (found through the path set just above)


def read_text(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def data_uri(path, mime):
    with open(path, "rb") as f:
        return "data:%s;base64,%s" % (mime, base64.b64encode(f.read()).decode("ascii"))


def form_html(form, units):
    """One calculation window as a form: its caption names it, the hint
    describes it, one row per field (its unit called what the texts' units
    call it), the button, the status line and the place for messages."""
    ident = form["form"].lower()
    esc = html.escape
    lines = [
        '<form id="%s" data-calculator="%s" aria-labelledby="%s-caption" aria-describedby="%s-hint" novalidate>'
        % (ident, form["calculator"], ident, ident),
        '<h2 id="%s-caption">%s</h2>' % (ident, esc(form["caption"])),
        '<p id="%s-hint" class="hint">%s</p>' % (ident, esc(form["hint"])),
    ]
    for number, (prompt, unit_key) in enumerate(form["fields"], start=1):
        unit = units[unit_key]
        edit = "%s-edit%d" % (ident, number)
        lines += [
            '<div class="row">',
            '<label for="%s">%s</label>' % (edit, esc(prompt)),
            '<input id="%s" type="text" value="0" autocomplete="off" autocapitalize="off" spellcheck="false"'
            ' aria-describedby="%s-unit">' % (edit, edit),
            '<span id="%s-unit" class="unit">%s</span>' % (edit, esc(unit)),
            "</div>",
        ]
    lines += [
        '<button type="submit" disabled>%s</button>' % esc(form["button"]),
        '<p class="result" role="status"></p>',
        '<p class="message" role="alert"></p>',
        "</form>",
    ]
    return "\n".join(lines)


def inline_script(text):
    # Inside <script>, only "</script" would end the element early.
    return text.replace("</script", "<\\/script")


def source_digests(page, tag):
    """The CSP source of each <tag> element's text, by its SHA-256."""
    texts = re.findall(r"<%s>(.*?)</%s>" % (tag, tag), page, re.S)
    if not texts:
        raise SystemExit("index.html has no <%s> element" % tag)
    return " ".join("'sha256-%s'" % base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode("ascii")
                    for text in texts)


def content_security_policy(page):
    """What the page may load and run: its own inline script and style, by
    their digests (no other inline code, so nothing written into the page
    later runs); WebAssembly compiled by that script, whose module is a
    data: URI that Emscripten's loader fetches (falling back to decoding it
    itself); its images, all data: URIs; served, the manifest, the
    manifest's icons (images to the browser) and the service worker from its
    own origin. Nothing from any other origin."""
    return "; ".join([
        "default-src 'none'",
        "script-src %s 'wasm-unsafe-eval'" % source_digests(page, "script"),
        "style-src %s" % source_digests(page, "style"),
        "img-src 'self' data:",
        "connect-src data:",
        "manifest-src 'self'",
        "worker-src 'self'",
        "base-uri 'none'",
        "form-action 'none'",
    ])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--core", required=True, help="the Emscripten script with the module embedded")
    parser.add_argument("--assets", required=True, help="the repository's assets/ folder")
    parser.add_argument("--out", required=True, help="the folder to write the site into")
    args = parser.parse_args()

    texts = {"windows": language_texts.windows("ru"), "units": language_texts.units("ru")}
    icons = os.path.join(args.assets, "icon")
    parts = {
        "style": read_text(os.path.join(HERE, "page.css")),
        "picture": data_uri(os.path.join(args.assets, "picture.png"), "image/png"),
        "picture2x": data_uri(os.path.join(args.assets, "picture@2x.png"), "image/png"),
        "picture3x": data_uri(os.path.join(args.assets, "picture@3x.png"), "image/png"),
        "icon16": data_uri(os.path.join(icons, "lccalc-16.png"), "image/png"),
        "icon32": data_uri(os.path.join(icons, "lccalc-32.png"), "image/png"),
        "icon48": data_uri(os.path.join(icons, "lccalc-48.png"), "image/png"),
        # The larger icons for screens of scale 2 and 3, each at a size of
        # its own: a browser picks among the icons by size alone.
        "icon32at2x": data_uri(os.path.join(icons, "lccalc-32@2x.png"), "image/png"),
        "icon48at2x": data_uri(os.path.join(icons, "lccalc-48@2x.png"), "image/png"),
        "icon48at3x": data_uri(os.path.join(icons, "lccalc-48@3x.png"), "image/png"),
        "forms": "\n".join(form_html(form, texts["units"]) for form in texts["windows"]),
        "script": inline_script(read_text(args.core) + "\n" + read_text(os.path.join(HERE, "page.js"))),
    }
    page = read_text(os.path.join(HERE, "index.html"))
    for name, text in parts.items():
        marker = "<!--@%s-->" % name
        if marker not in page:
            raise SystemExit("index.html has no %s" % marker)
        page = page.replace(marker, text)
    # Last, from the finished script and style.
    page = page.replace("<!--@policy-->", content_security_policy(page))

    os.makedirs(os.path.join(args.out, "icons"), exist_ok=True)
    with open(os.path.join(args.out, "index.html"), "w", encoding="utf-8", newline="\n") as f:
        f.write(page)
    digest = hashlib.sha256(page.encode("utf-8")).hexdigest()[:16]
    with open(os.path.join(args.out, "sw.js"), "w", encoding="utf-8", newline="\n") as f:
        f.write(read_text(os.path.join(HERE, "sw.js")).replace("@digest@", digest))
    shutil.copyfile(os.path.join(HERE, "manifest.webmanifest"), os.path.join(args.out, "manifest.webmanifest"))
    for size in (192, 512):
        name = "lccalc-%d.png" % size
        shutil.copyfile(os.path.join(HERE, "icons", name), os.path.join(args.out, "icons", name))


if __name__ == "__main__":
    main()
