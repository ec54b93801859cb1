#!/usr/bin/env python3
"""Rewrites the includes of moved headers.

Reads the table of moved headers from the ```moved-headers``` block of
docs/layering.md (one "old new" pair a line, both relative to src/) and, in
every file given (folders are walked for C++ sources), turns
`#include "old"` into `#include "new"`. A header moved twice is followed to
its last place. Where the changed line sits in a block of quoted includes that
was in order before, the block is put in order again.

Only lines that include a moved header change; running it again changes
nothing, so it is safe on the whole tree:

    tools/layering/rewrite_includes.py src tests tools bench app

Prints the files it changed; --check changes nothing and exits 1 when a file
would change.
"""

import argparse
import os
import re
import sys

SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".inc")
INCLUDE = re.compile(r'^(\s*#\s*include\s+")([^"]+)(".*)$')
SKIPPED_FOLDERS = {".git", "build", "node_modules"}


def read_table(markdown_path):
    """The moves as a map old -> new, chains followed to their end."""
    moves = {}
    inside = False
    found = False
    with open(markdown_path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not inside and line.strip() == "```moved-headers":
                inside = found = True
                continue
            if inside and line.startswith("```"):
                inside = False
                continue
            if not inside or not line.strip():
                continue
            parts = line.split()
            if len(parts) != 2:
                raise SystemExit(f"{markdown_path}:{number}: expected 'old new', got {line!r}")
            old, new = parts
            if old in moves and moves[old] != new:
                raise SystemExit(f"{markdown_path}:{number}: {old} is moved twice")
            moves[old] = new
    if not found:
        raise SystemExit(f"{markdown_path}: no moved-headers block")
    resolved = {}
    for old in moves:
        seen = {old}
        new = moves[old]
        while new in moves:
            if new in seen:
                raise SystemExit(f"{markdown_path}: the moves of {old} go round in a circle")
            seen.add(new)
            new = moves[new]
        resolved[old] = new
    return resolved


def include_block(lines, index):
    """The bounds [first, last) of the run of quoted includes around index."""
    first = index
    while first > 0 and INCLUDE.match(lines[first - 1]):
        first -= 1
    last = index + 1
    while last < len(lines) and INCLUDE.match(lines[last]):
        last += 1
    return first, last


def sort_key(line):
    return INCLUDE.match(line).group(2)


def rewrite_text(text, moves):
    lines = text.split("\n")
    changed_at = []
    for i, line in enumerate(lines):
        m = INCLUDE.match(line)
        if m and m.group(2) in moves:
            lines[i] = m.group(1) + moves[m.group(2)] + m.group(3)
            changed_at.append(i)
    if not changed_at:
        return text
    original = text.split("\n")
    for i in changed_at:
        first, last = include_block(lines, i)
        before = original[first:last]
        if [sort_key(l) for l in before] == sorted(sort_key(l) for l in before):
            lines[first:last] = sorted(lines[first:last], key=sort_key)
    return "\n".join(lines)


def sources(paths):
    for path in paths:
        if os.path.isfile(path):
            yield path
            continue
        for folder, subfolders, files in os.walk(path):
            subfolders[:] = sorted(d for d in subfolders if d not in SKIPPED_FOLDERS)
            for name in sorted(files):
                if name.endswith(SOURCE_ENDINGS):
                    yield os.path.join(folder, name)


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser = argparse.ArgumentParser(description="Rewrites the includes of moved headers.")
    parser.add_argument("paths", nargs="+", help="files or folders to rewrite")
    parser.add_argument("--table", default=os.path.join(root, "docs", "layering.md"),
                        help="the markdown file with the moved-headers block")
    parser.add_argument("--check", action="store_true", help="change nothing; exit 1 when a file would change")
    args = parser.parse_args(argv)
    moves = read_table(args.table)
    would_change = False
    for path in sources(args.paths):
        with open(path, encoding="utf-8", newline="") as f:
            text = f.read()
        new_text = rewrite_text(text, moves)
        if new_text == text:
            continue
        would_change = True
        print(path)
        if not args.check:
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write(new_text)
    return 1 if args.check and would_change else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
