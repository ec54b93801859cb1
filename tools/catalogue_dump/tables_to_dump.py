#!/usr/bin/env python3
"""Turns message tables written in Markdown into the lines catalogue_dump
prints for them, so a catalogue module can be checked against its tables
without reading the module's code.

    tables_to_dump.py TABLES.md [SYSTEM ...] > expected.dump

A table is one whose header is "| Pid | Direction | Fields in wire order |";
it belongs to the system named by the paragraph before it ("System 150 (...):",
"Systems 40 and 50 (...):") or by the heading above it ("..., system 151,
pids ..."). The counts and pid lists that the text states for a system (in
the paragraph before its table, in an "Encoders in ... | Decoders in ..."
table, or in a "holds encoders for pids ... (N pids)" line) are checked
against the rows, and a mismatch stops the script. The remarks that the
tables leave to the prose (which requests carry the argument check, which
take an argument and write nothing, log lines, a pid defined twice) are the
small sets below. The summary goes to standard error."""
import re
import sys
from collections import defaultdict

TYPE_WORDS = {
    "unsigned int64": "uint64", "unsigned short": "uint16", "unsigned char": "uint8",
    "unsigned int": "uint32", "int64": "int64", "short": "int16", "char": "int8",
    "int": "int32", "string": "string",
}
TYPE_RE = re.compile(r"^(unsigned int64|unsigned short|unsigned char|unsigned int|int64|short|char|int|string)\b")

# Requests whose argument check has at least one entry, system by system
# (an empty list of entries counts as no check).
CHECKED = {
    153: {1}, 151: {46, 47, 96, 107},
    66: {2}, 128: {2}, 133: {1, 2, 4, 5, 6, 7, 8}, 134: {1},
    143: {7, 8, 11, 12, 13, 14, 15, 16}, 162: {3, 4, 9, 10}, 189: {1},
}
# Systems whose every request that takes an argument carries the check.
CHECK_EVERY_ARGUMENT = {158, 13, 18, 22, 31, 32, 40, 50, 44, 46, 51, 52, 53, 54, 55, 56, 57, 58}
# Requests of those systems whose check list is empty or missing.
UNCHECKED = {(158, 1), (18, 1)}
# Requests that take an argument and write nothing.
ARGUMENTS_IGNORED = {(151, 111), (151, 113), (151, 115), (151, 127), (151, 236), (161, 15), (175, 2),
                     (18, 1), (59, 7), (59, 8), (59, 9)}
LOG_LINE = {(58, 1), (58, 3), (58, 4), (58, 6), (58, 7)}
DEFINED_TWICE = {(151, 134)}

FORM_ORDER = [
    "fixed-fields", "empty-body", "arguments-ignored", "counted-list-of-plain-values", "boolean-argument",
    "fixed-value-field", "without-argument-check", "decoded", "raw-pass", "no-values", "log-line",
    "defined-twice",
]


def fail(message):
    sys.exit("tables_to_dump: " + message)


def drop_parentheses(text):
    out, depth = [], 0
    for ch in text:
        if ch == "(":
            depth += 1
        elif ch == ")":
            depth -= 1
        elif depth == 0:
            out.append(ch)
    return "".join(out)


def type_of(chunk, where):
    m = TYPE_RE.match(chunk.strip())
    if not m:
        fail(f"{where}: no type word in '{chunk}'")
    return TYPE_WORDS[m.group(1)]


def parse_request(cell, where):
    """(wire fields, kind): kind is 'plain', 'ignored' or 'counted'."""
    text = cell.strip()
    if text.startswith("the header alone") or text.startswith("see **Left"):
        return [], "ignored"
    if text.startswith("no fields"):
        return [], ("ignored" if "does not write it" in text else "plain")
    counted = re.match(r"count \(([^)]+)\), then count times \{([^}]+)\}", text)
    if counted:
        return [type_of(counted.group(1), where), "count*(" + type_of(counted.group(2), where) + ")"], "counted"
    if "times {" in text:
        element = text[text.index("times {") + len("times {"):]
        return [type_of(text, where), "count*(" + type_of(element, where) + ")"], "counted"
    return parse_fields(text, where), "plain"


def parse_fields(text, where):
    text = text.replace("char (flag, given as a boolean)", "boolean")
    text = text.replace("eleven int, one after the other", ", ".join(["int"] * 11))
    text = drop_parentheses(text)
    fields = []
    for segment in text.split(";"):
        segment = segment.split(":")[0]
        for chunk in segment.split(","):
            chunk = chunk.strip()
            if not chunk:
                continue
            fixed = re.fullmatch(r"always (-?\d+)", chunk)
            if fixed:
                fields[-1] += "=" + fixed.group(1)
            elif chunk.startswith("boolean"):
                fields.append("bool")
            else:
                fields.append(type_of(chunk, where))
    return fields


def parse_reply(cell, where):
    """(wire fields, kind): kind is 'raw', 'none' or 'decoded'."""
    text = cell.strip()
    if text.startswith("raw"):
        return [], "raw"
    if text.startswith("no fields"):
        return [], "none"
    return parse_fields(text, where), "decoded"


def pid_list(text):
    """'1 to 3, 5 and 7' -> {1, 2, 3, 5, 7}."""
    out = set()
    for part in re.split(r",\s*|\s+and\s+", text.strip()):
        part = part.strip()
        if not part:
            continue
        r = re.fullmatch(r"(\d+) to (\d+)", part)
        if r:
            out.update(range(int(r.group(1)), int(r.group(2)) + 1))
        elif part.isdigit():
            out.add(int(part))
    return out


def read_tables(path):
    rows = defaultdict(list)           # system -> [(pid, to_server, fields, kind)]
    stated = defaultdict(dict)         # system -> {"requests"/"replies": (count, pids or None)}
    heading_system = None
    intro_systems = None
    in_table = False
    lines = open(path, encoding="utf-8").read().splitlines()
    for n, line in enumerate(lines, 1):
        if line.startswith("# "):
            m = re.search(r"system (\d+), pids", line)
            heading_system = [int(m.group(1))] if m else None
            intro_systems = None
            in_table = False
            continue
        m = re.match(r"Systems? (\d+)(?: and (\d+))? \(", line)
        if m:
            intro_systems = [int(g) for g in m.groups() if g]
            for key, word in (("requests", r"requests?"), ("replies", r"repl(?:y|ies)")):
                c = re.search(r"(\d+) " + word + r"(?: \(pids? ([^)]*)\))?", line)
                if c:
                    for s in intro_systems:
                        stated[s][key] = (int(c.group(1)), pid_list(c.group(2)) if c.group(2) else None)
            continue
        m = re.search(r"under 151 holds encoders for pids (.*?) \((\d+) pids\); .*holds decoders for (.*?) \((\d+) pids\)",
                      line)
        if m:
            part = stated[151].setdefault("parts", [])
            part.append((pid_list(m.group(1)), int(m.group(2)), pid_list(m.group(3)), int(m.group(4))))
            continue
        m = re.fullmatch(r"\| (\d+) \| ([\d ,toand]+) \| ([\d ,toand]+) \|", line)
        if m:
            enc, dec = pid_list(m.group(2)), pid_list(m.group(3))
            stated[int(m.group(1))]["requests"] = (len(enc), enc)
            stated[int(m.group(1))]["replies"] = (len(dec), dec)
            continue
        if line.startswith("| Pid | Direction | Fields in wire order |"):
            in_table = True
            systems = intro_systems or heading_system
            if not systems:
                fail(f"line {n}: a table without its system")
            continue
        if in_table:
            if not line.startswith("|"):
                in_table = False
                continue
            cells = [c.strip() for c in line.strip("|").split("|")]
            if cells[0].startswith("---"):
                continue
            pid, direction, fields = int(cells[0]), cells[1], cells[2]
            where = f"line {n} ({systems[0]}, {pid})"
            if direction == "request":
                wire, kind = parse_request(fields, where)
            elif direction == "reply":
                wire, kind = parse_reply(fields, where)
            else:
                fail(f"{where}: direction '{direction}'")
            for s in systems:
                rows[s].append((pid, direction == "request", wire, kind))
    return rows, stated


def dump_line(sys_id, pid, to_server, wire, kind):
    forms = []
    shown = []
    for f in wire:
        shown.append("int8" if f == "bool" else f)
    if to_server:
        if (sys_id, pid) in ARGUMENTS_IGNORED:
            if wire:
                fail(f"({sys_id}, {pid}) ignores its arguments but has fields")
            forms.append("arguments-ignored")
        elif kind == "ignored":
            fail(f"({sys_id}, {pid}) writes nothing of its argument but is not listed so")
        elif kind == "counted":
            forms.append("counted-list-of-plain-values")
        else:
            forms.append("fixed-fields" if wire else "empty-body")
        if "bool" in wire:
            forms.append("boolean-argument")
        if any("=" in f for f in wire):
            forms.append("fixed-value-field")
        if sys_id in CHECK_EVERY_ARGUMENT:
            checked = bool(wire) and (sys_id, pid) not in UNCHECKED
        else:
            checked = pid in CHECKED.get(sys_id, set())
        if checked and not wire:
            fail(f"({sys_id}, {pid}) is checked but takes no argument")
        if not checked:
            forms.append("without-argument-check")
        if (sys_id, pid) in LOG_LINE:
            forms.append("log-line")
        if (sys_id, pid) in DEFINED_TWICE:
            forms.append("defined-twice")
    else:
        forms.append({"raw": "raw-pass", "none": "no-values", "decoded": "decoded"}[kind])
    forms.sort(key=FORM_ORDER.index)
    direction = "to_server" if to_server else "to_client"
    return f"{sys_id} {pid} {direction} {'+'.join(forms)} {','.join(shown) if shown else '-'}"


def check_counts(rows, stated):
    for s, table in rows.items():
        pids = {True: set(), False: set()}
        for pid, to_server, _, _ in table:
            if pid in pids[to_server]:
                fail(f"({s}, {pid}) stands twice in its table")
            pids[to_server].add(pid)
        for key, to_server in (("requests", True), ("replies", False)):
            if key in stated[s]:
                count, listed = stated[s][key]
                if count != len(pids[to_server]) or (listed is not None and listed != pids[to_server]):
                    fail(f"system {s}: the text states {count} {key} {sorted(listed or [])}, "
                         f"the table has {sorted(pids[to_server])}")
        for enc, nenc, dec, ndec in stated[s].get("parts", []):
            lo, hi = min(enc | dec), max(enc | dec)
            have_enc = {p for p in pids[True] if lo <= p <= hi}
            have_dec = {p for p in pids[False] if lo <= p <= hi}
            if enc != have_enc or len(enc) != nenc or dec != have_dec or len(dec) != ndec:
                fail(f"system {s}, pids {lo} to {hi}: the stated pid lists differ from the table")


def main():
    if len(sys.argv) < 2:
        fail("usage: tables_to_dump.py TABLES.md [SYSTEM ...]")
    rows, stated = read_tables(sys.argv[1])
    check_counts(rows, stated)
    wanted = {int(a) for a in sys.argv[2:]} or set(rows)
    lines = []
    for s in sorted(wanted):
        for pid, to_server, wire, kind in sorted(rows[s], key=lambda r: (r[0], not r[1])):
            lines.append(dump_line(s, pid, to_server, wire, kind))
    print("\n".join(lines))
    to_server = sum(1 for line in lines if " to_server " in line)
    print(f"{len(wanted)} systems, {len(lines)} rows: {to_server} to the server, {len(lines) - to_server} to the client",
          file=sys.stderr)
    for s in sorted(wanted):
        enc = sum(1 for r in rows[s] if r[1])
        raw = sum(1 for r in rows[s] if not r[1] and r[3] == "raw")
        print(f"  {s}: {enc} encoders, {len(rows[s]) - enc} decoders, {raw} of them raw", file=sys.stderr)


if __name__ == "__main__":
    main()
