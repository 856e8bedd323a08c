#!/usr/bin/env python3
"""Generates the routine reference (docs/routines.md) and the message catalogue
(tests/data/message_catalogue.tsv) from the public headers.

Each exported routine's block comment in frame/include/morvanel/*.h (purpose, one line per
argument: position, name, direction, type, indexing, units; the message tag) becomes one
section, in header order, with an index at the top. The comment ends with three blocks,
each starting at the left margin of the comment:

  Messages: [note]
    (L,N) GATE  when it is written          one entry per message, level L and number N,
    "TAG-16-CHARS" (L,N) GATE  ...          optionally with its own tag (default: the
        continuation lines indented deeper   routine's Tag "..."); GATE is "range" (the
                                             range-warning switch), "ask" (KVR_IRRCHK) or
                                             "both" (the switch, then KVR_IRRCHK)
  Defaults: [note]
    PARAM  default value and when; written back      (or "; not written back")
  Codes: which calculation codes the routine honours

"none" as the note of Messages or Defaults means the block has no entries. Every routine must
have all three blocks; every message defined in the model sources (a Message initialiser with
a literal level and number) must be documented for a routine under one of its source file's
tags. The catalogue lists, per routine, the documented (tag, level, number, gate); the
message-catalogue test reads it and checks the messages the routines actually write.

Usage: tools/gen_routine_docs.py [OUTPUT [CATALOGUE]]        (defaults docs/routines.md and
                                                              tests/data/message_catalogue.tsv)
       tools/gen_routine_docs.py --check OUTPUT [CATALOGUE]  (exit 1 when either is not
                                                              up to date)
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
INCLUDE = ROOT / "frame/include/morvanel"
ORDER = ["morvanel.h", "routines_enthalpy.h", "routines_volume.h", "routines_fugacity.h", "routines_solid.h",
         "routines_sourwater.h", "routines_gpswat.h", "routines_leekesler.h"]
SOURCES = ["volume", "enthalpy", "fugacity", "solid", "sourwater", "gpswat", "leekesler", "frame"]
CATALOGUE = ROOT / "tests/data/message_catalogue.tsv"
GATES = {"range": "range-warning switch", "ask": "KVR_IRRCHK", "both": "range-warning switch, then KVR_IRRCHK"}
BLOCK = re.compile(r"^(Messages|Defaults|Codes):\s*(.*)$")
MESSAGE = re.compile(r'^  (?:"(.{16})"\s+)?\((\d+),\s*(\d+)\)\s+(range|ask|both)\s+(.*)$')
ENTRY = re.compile(r"^  (\S.*?)(?:\s{2,}|\t)(\S.*)$")
WRITTEN = re.compile(r"^(.*?);\s*(written back|not written back)\.?$")


class DocError(Exception):
    pass


def blocks(text):
    """(comment, declaration) pairs for each MORV_API declaration; a declaration that follows
    another directly shares the comment of the group."""
    last = ""
    for m in re.finditer(r"(?:/\*((?:(?!\*/).)*?)\*/\s*)?MORV_API\s+([^;]*;)", text, flags=re.S):
        if m.group(1) is not None:
            last = m.group(1)
        yield last, " ".join(m.group(2).split())


def clean(comment):
    lines = []
    for line in comment.splitlines():
        line = re.sub(r"^\s*\*\s?", "", line.rstrip())
        lines.append(line)
    lines = [l for l in lines if not re.fullmatch(r"\s*=+\s*", l)]
    while lines and not lines[0].strip():
        lines.pop(0)
    while lines and not lines[-1].strip():
        lines.pop()
    return lines


def split_blocks(lines):
    """The lines before the first block, and {block name: (note, [entry lines])}."""
    head, found, current = [], {}, None
    for line in lines:
        m = BLOCK.match(line)
        if m:
            current = m.group(1)
            if current in found:
                raise DocError(f"block {current}: given twice")
            found[current] = [m.group(2).strip(), []]
        elif current is None:
            head.append(line)
        else:
            found[current][1].append(line)
    return head, found


def entries(lines, what):
    """Entry lines (two-blank indent) with their continuation lines (deeper indent) joined;
    other text becomes the note."""
    out, note = [], []
    for line in lines:
        if not line.strip():
            continue
        if line.startswith("   ") and out:
            out[-1] += " " + line.strip()
        elif line.startswith("  ") and not line.startswith("   "):
            out.append(line.rstrip())
        elif not line.startswith(" "):
            note.append(line.strip())
        else:
            raise DocError(f"{what}: cannot read line '{line.strip()}'")
    return out, note


def parse_messages(note, lines, tag):
    msgs = []
    for text in entries(lines, "Messages")[0]:
        m = MESSAGE.match(text)
        if not m:
            raise DocError(f"Messages: cannot read '{text.strip()}'")
        own, level, number, gate, when = m.groups()
        use = own or tag
        if not use:
            raise DocError(f"Messages: no tag for '{text.strip()}'")
        msgs.append((use, int(level), int(number), gate, " ".join(when.split())))
    if not msgs and not note.lower().startswith("none"):
        raise DocError("Messages: no entries (write 'Messages: none.' when it writes none)")
    seen = set()
    for t, l, n, _, _ in msgs:
        if (t, l, n) in seen:
            raise DocError(f"Messages: ({l},{n}) of tag \"{t}\" given twice")
        seen.add((t, l, n))
    return msgs


def parse_defaults(note, lines):
    out = []
    for text in entries(lines, "Defaults")[0]:
        m = ENTRY.match(text)
        if not m:
            raise DocError(f"Defaults: cannot read '{text.strip()}'")
        param, rest = m.group(1), " ".join(m.group(2).split())
        w = WRITTEN.match(rest)
        if not w:
            raise DocError(f"Defaults: '{param}' does not say whether it is written back")
        out.append((param, w.group(1), "yes" if w.group(2) == "written back" else "no"))
    if not out and not note.lower().startswith("none"):
        raise DocError("Defaults: no entries (write 'Defaults: none.' when it substitutes none)")
    return out


def cell(s):
    return s.replace("|", "\\|")


def routines():
    """(routine, title, head lines, messages, defaults notes, codes, declaration) in header order."""
    for name in ORDER:
        header = INCLUDE / name
        if not header.exists():
            continue
        for comment, decl in blocks(header.read_text()):
            m = re.search(r"\b(MORV_\w+)\b", decl)
            if not m:
                continue
            routine = m.group(1)
            lines = clean(comment)
            if not lines:
                continue
            if "(" not in decl:  # an exported record: described, no messages
                yield {"routine": routine, "head": lines, "record": True, "decl": decl}
                continue
            try:
                head, found = split_blocks(lines)
                for key, b in found.items():
                    if key != "Codes":
                        b[0] = " ".join([b[0]] + entries(b[1], "block")[1]).strip()
                for b in ("Messages", "Defaults", "Codes"):
                    if b not in found:
                        raise DocError(f"no {b}: block")
                tm = re.search(r'Tag "(.{16})"', "\n".join(head))
                msgs = parse_messages(found["Messages"][0], found["Messages"][1], tm.group(1) if tm else None)
                defaults = parse_defaults(found["Defaults"][0], found["Defaults"][1])
                codes = " ".join([found["Codes"][0]] + [l.strip() for l in found["Codes"][1] if l.strip()])
                if not codes:
                    raise DocError("Codes: empty")
            except DocError as e:
                raise SystemExit(f"{name}: {routine}: {e}")
            yield {"routine": routine, "head": head, "messages": msgs, "mnote": found["Messages"][0],
                   "defaults": defaults, "dnote": found["Defaults"][0], "codes": codes, "decl": decl}


def section(r):
    routine, head = r["routine"], r["head"]
    first = head[0].strip()
    title = first.split(":", 1)[1].strip() if first.startswith(routine + ":") else first
    body = [f"## {routine}", "", title, ""]
    rest = head[1:]
    args = [l for l in rest if re.match(r"^\s*\d+(-\d+)?\s", l)]
    other = [l for l in rest if l not in args]
    if args:
        body += ["```text"] + args + ["```", ""]
    text = " ".join(l.strip() for l in other if l.strip())
    if text:
        body += [text, ""]
    if r.get("record"):
        return title, "\n".join(body + ["```c", r["decl"], "```", ""])
    body += ["**Messages.**" + (" " + r["mnote"] if r["mnote"] else ""), ""]
    if r["messages"]:
        body += ["| Tag | (level, number) | Gate | Written when |", "|---|---|---|---|"]
        for t, l, n, g, when in r["messages"]:
            body.append(f"| `\"{t}\"` | ({l}, {n}) | {GATES[g]} | {cell(when)} |")
        body.append("")
    body += ["**Defaults.**" + (" " + r["dnote"] if r["dnote"] else ""), ""]
    if r["defaults"]:
        body += ["| Parameter | Default | Written back |", "|---|---|---|"]
        for p, d, w in r["defaults"]:
            body.append(f"| {cell(p)} | {cell(d)} | {w} |")
        body.append("")
    body += ["**Calculation codes.** " + r["codes"], ""]
    body += ["```c", r["decl"], "```", ""]
    return title, "\n".join(body)


def generate(all_routines):
    sections, index = [], []
    for r in all_routines:
        title, text = section(r)
        index.append(f"- [`{r['routine']}`](#{r['routine'].lower()}) — {title}")
        sections.append(text)
    head = ["# MORVANEL routine reference", "",
            "Generated by tools/gen_routine_docs.py from the public headers: do not edit.", "",
            "Every argument is passed by address. Arrays are 1-based in the descriptions "
            "(element i is p[i-1] in C); \"by position\" arrays are indexed 1..N, \"by component\" "
            "arrays by the global component number IDX(i).", "",
            "Messages: each routine's table gives the tag (16 characters), the level and number "
            "passed to KVR_IRRCHK, and the gate: \"range-warning switch\" messages are written "
            "whenever word 57 of KVR_ERRTWO is nonzero (KVR_IRRCHK is asked, its answer ignored; "
            "with the switch off it is not asked), \"KVR_IRRCHK\" messages only when KVR_IRRCHK "
            "answers nonzero, whatever the switch; \"range-warning switch, then KVR_IRRCHK\" "
            "messages need both. Level 1 is a missing or unusable parameter, 2 an inconsistent "
            "set-up, 5 a range or extrapolation warning. Missing-parameter messages are written "
            "once per component while its checked flag stays 1.0.", "",
            "Defaults: a parameter equal to the missing-value marker (word 1 of KVR_PPRIV) is "
            "replaced by its default; \"written back\" means the default is stored in the caller's "
            "array (and used by later calls as if given).", "",
            "Calculation codes: unless a routine says otherwise, KCALC 1 and 3 ask for the value, "
            "2 and above for the temperature derivative, 0 or less for neither (parameters are "
            "still checked and defaults written).", ""]
    return "\n".join(head + index + [""] + sections)


def catalogue(all_routines):
    lines = ["# Messages documented in the public headers, by routine: generated by",
             "# tools/gen_routine_docs.py, do not edit.",
             "# R<TAB>routine                                   every documented routine",
             "# M<TAB>routine<TAB>tag (16 characters)<TAB>level<TAB>number<TAB>range|ask"]
    for r in all_routines:
        if r.get("record"):
            continue
        lines.append(f"R\t{r['routine']}")
        for t, l, n, g, _ in r["messages"]:
            lines.append(f"M\t{r['routine']}\t{t}\t{l}\t{n}\t{g}")
    return "\n".join(lines) + "\n"


def tag_text(a, b):
    return a.ljust(8)[:8] + b.ljust(8)[:8]


SOURCE_MESSAGE = re.compile(
    r'\{\s*(?:frame::tag\("([^"]*)",\s*"([^"]*)"\)|[\w:.]+)\s*,\s*(\d+)\s*,\s*(\d+)\s*,\s*Gate::(RangeSwitch|Ask)\b')


def check_sources(all_routines):
    """Every message initialiser of the model sources with a literal level and number is
    documented, with its gate, under one of the tags its file defines."""
    documented = {}
    for r in all_routines:
        for t, l, n, g, _ in r.get("messages", ()):
            documented.setdefault((t, l, n), set()).add(g)
    problems = []
    for folder in SOURCES:
        for src in sorted((ROOT / folder).glob("*.cpp")):
            text = src.read_text()
            tags = {tag_text(a, b) for a, b in re.findall(r'frame::tag\("([^"]*)",\s*"([^"]*)"\)', text)}
            for m in SOURCE_MESSAGE.finditer(text):
                a, b, level, number, gate = m.groups()
                gate = "range" if gate == "RangeSwitch" else "ask"
                candidates = {tag_text(a, b)} if a is not None else tags
                key = [(t, int(level), int(number)) for t in candidates]
                allowed = {"range"} if gate == "range" else {"ask", "both"}
                if not any(allowed & documented.get(k, set()) for k in key):
                    where = f"\"{tag_text(a, b)}\"" if a is not None else "any tag of the file"
                    problems.append(f"{src.relative_to(ROOT)}: message ({level},{number}) {gate} "
                                    f"not documented under {where}")
            for t in sorted(tags):
                if not any(k[0] == t for k in documented):
                    problems.append(f"{src.relative_to(ROOT)}: tag \"{t}\" not documented")
    if problems:
        raise SystemExit("\n".join(problems))


def main():
    args = sys.argv[1:]
    if args and args[0] in ("-h", "--help"):
        print(__doc__)
        return 0
    if args and args[0].startswith("-") and args[0] != "--check":
        print(f"unknown option {args[0]}", file=sys.stderr)
        return 2
    check = bool(args) and args[0] == "--check"
    if check:
        args = args[1:]
    out = pathlib.Path(args[0]) if args else ROOT / "docs/routines.md"
    cat = pathlib.Path(args[1]) if len(args) > 1 else CATALOGUE
    all_routines = list(routines())
    check_sources(all_routines)
    outputs = [(out, generate(all_routines)), (cat, catalogue(all_routines))]
    if check:
        stale = [p for p, text in outputs if not p.exists() or p.read_text() != text]
        for p in stale:
            print(f"{p} is not up to date: run tools/gen_routine_docs.py")
        return 1 if stale else 0
    for p, text in outputs:
        p.write_text(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
