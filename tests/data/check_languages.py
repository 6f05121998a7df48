#!/usr/bin/env python3
"""Checks the language tables against the program's own language, Russian:
every language has every key Russian has and no other, each text is a
string or a list of strings, keeps the placeholders (%1, %2...) Russian's
text has, and is not empty where Russian's is not. Says each fault and exits
1; exits 0 when all agree.

    check_languages.py [FOLDER]    (default: the repository's languages/)
"""
import json
import os
import re
import sys

PLACEHOLDER = re.compile(r"%[1-9]")


def load(path):
    with open(path, encoding="utf-8") as f:
        texts = json.load(f).get("texts")
    if not isinstance(texts, dict):
        raise ValueError("no \"texts\" object")
    return texts


def joined(text):
    return "\n".join(text) if isinstance(text, list) else text


def well_formed(text):
    return isinstance(text, str) or (isinstance(text, list) and all(isinstance(line, str) for line in text))


def check(folder, default="ru"):
    faults = []
    files = sorted(name for name in os.listdir(folder) if name.endswith(".json"))
    try:
        reference = load(os.path.join(folder, default + ".json"))
    except (OSError, ValueError) as error:
        return ["%s.json: %s" % (default, error)]
    for name in files:
        try:
            texts = load(os.path.join(folder, name))
        except ValueError as error:
            faults.append("%s: %s" % (name, error))
            continue
        for key in sorted(set(reference) - set(texts)):
            faults.append("%s: lacks the text \"%s\"" % (name, key))
        for key in sorted(set(texts) - set(reference)):
            faults.append("%s: has the text \"%s\", which %s.json lacks" % (name, key, default))
        for key in sorted(set(texts) & set(reference)):
            if not well_formed(texts[key]):
                faults.append("%s: \"%s\" is neither a text nor a list of lines" % (name, key))
                continue
            want = sorted(PLACEHOLDER.findall(joined(reference[key])))
            got = sorted(PLACEHOLDER.findall(joined(texts[key])))
            if want != got:
                faults.append("%s: \"%s\" has the placeholders %s, %s.json's has %s"
                              % (name, key, " ".join(got) or "none", default, " ".join(want) or "none"))
            if joined(reference[key]).strip() and not joined(texts[key]).strip():
                faults.append("%s: \"%s\" is empty" % (name, key))
    return faults


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "languages")
    faults = check(folder)
    for fault in faults:
        print(fault)
    if not faults:
        print("%d texts in each of: %s" % (len(load(os.path.join(folder, "ru.json"))),
                                          ", ".join(sorted(n[:-5] for n in os.listdir(folder) if n.endswith(".json")))))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
