#!/usr/bin/env python3
"""What a program's bytes are made of, from the GNU ld map of its link.

    bench/size/map_sizes.py MAP [--by library|object|section] [--top N]
                            [--section .text]

Sums the kept input sections (those after "Linker script and memory map",
so what --gc-sections dropped is not counted) by library (the archive, or
the object file linked directly), by archive member, or by output section.
The windows link writes a map with
  -DCMAKE_EXE_LINKER_FLAGS_MINSIZEREL="-Wl,--gc-sections -Wl,-Map=lccalc.map"
(see CONTRIBUTING's "Windows").
"""
import argparse
import collections
import os
import re
import sys

# " .text$name  0xADDRESS  0xSIZE  file" -- a long section name puts the
# address, size and file on the next line.
INPUT = re.compile(r"^ (\.\S+|COMMON)\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S.*)$")
NAME_ONLY = re.compile(r"^ (\.\S+|COMMON)\s*$")
CONTINUED = re.compile(r"^\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S.*)$")
OUTPUT = re.compile(r"^(\.\S+)\s+0x[0-9a-f]+")
# Sections that take no room in the file.
NOT_IN_FILE = {".bss", ".tls$bss"}


def library_of(file):
    archive = re.match(r"^(.*\.a)\((.*)\)$", file)
    if archive:
        return os.path.basename(archive.group(1)), archive.group(2)
    return os.path.basename(file), os.path.basename(file)


def read(map_path):
    """Yields (output section, input file, size) for each kept input section."""
    in_layout = False
    output = None
    pending = None
    with open(map_path, errors="replace") as lines:
        for line in lines:
            line = line.rstrip("\n")
            if not in_layout:
                in_layout = line.startswith("Linker script and memory map")
                continue
            if pending is not None:
                continued = CONTINUED.match(line)
                pending_name, pending = pending, None
                if continued:
                    yield output, continued.group(3), int(continued.group(2), 16)
                    continue
            found = OUTPUT.match(line)
            if found:
                output = found.group(1)
                continue
            found = INPUT.match(line)
            if found:
                yield output, found.group(4), int(found.group(3), 16)
                continue
            if NAME_ONLY.match(line):
                pending = line


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("map")
    parser.add_argument("--by", choices=("library", "object", "section"), default="library")
    parser.add_argument("--top", type=int, default=25)
    parser.add_argument("--section", help="count only this output section (.text, .rdata, ...)")
    args = parser.parse_args()
    sums = collections.Counter()
    total = 0
    for output, file, size in read(args.map):
        if output in NOT_IN_FILE or (args.section and output != args.section):
            continue
        library, member = library_of(file)
        key = {"library": library, "object": f"{library}({member})", "section": output}[args.by]
        sums[key] += size
        total += size
    if total == 0:
        sys.exit(f"map_sizes: no kept sections in {args.map} (not a GNU ld map?)")
    for key, size in sums.most_common(args.top):
        print(f"{size:>11,} {100 * size / total:5.1f}%  {key}")
    print(f"{total:>11,} total")


if __name__ == "__main__":
    main()
