#!/usr/bin/python3
"""Prints the main window's caption, then the five calculation windows' in
the order of the main window's speed buttons, then the boxes' caption, one
a line, in the language given (a code, "en"; the program's own without
one). For the screenshot scripts, which find the windows by their captions.

    tests/ui/window_captions.py [CODE]
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "languages"))
import language_texts  # noqa: E402 (found through the path set just above)

code = sys.argv[1] if len(sys.argv) > 1 and sys.argv[1] else language_texts.DEFAULT
if code not in language_texts.codes():
    sys.exit(f"window_captions: no language {code!r}; the languages are {', '.join(language_texts.codes())}")
print(language_texts.texts(code)["main.title"])
for window in language_texts.windows(code):
    print(window["caption"])
print(language_texts.texts(code)["program.title"])
