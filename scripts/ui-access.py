#!/usr/bin/env python3
# Rewrites test and tool code written when the windows' controls were public (Form1->BitBtn1,
# window.chart) to reach them through the test support's accessor (ui(Form1).BitBtn1,
# ui(window).chart), led by the compiler: it reads a build's log, and at each
# "'class TForm1' has no member named 'X'" rewrites that access in place. Build with -k 0, run
# this on the log, repeat until the log has no such error:
#   cmake --build build -- -k 0 > build.log 2>&1; scripts/ui-access.py build.log
# Then `git clang-format` wraps the lines it made too long. A file that then does not know ui()
# includes "windowcontrols.h" (tests/support). A pointer to a control member
# (&TfrmSetting::Edit2) becomes &Ui::TfrmSetting::Edit2 by hand; a title read as
# Form1->windowTitle() becomes shownTitle(Form1), since the title holds the mark's place "[*]".
import collections
import re
import sys

WINDOWS = "TForm1|TForm2|TfrmAbout|TfrmReduct|TfrmResult|TfrmSetting|ExplanationWindow|LanguageDialog"
ERROR = re.compile(r"^(/[^:]+):(\d+):(\d+): error: ‘(?:const )?class (?:%s)’ has no member named ‘(\w+)’" % WINDOWS)


def object_start(line, op):
    """Where the object expression before the '->' or '.' at `op` begins: names, calls and
    subscripts, as in listWindow(list)->Edit1 or m_windows.result->Label1."""
    i = op
    while True:
        j = i
        while j > 0 and line[j - 1] in " \t":
            j -= 1
        if j > 0 and line[j - 1] in ")]":
            close = line[j - 1]
            open_ = "(" if close == ")" else "["
            depth, k = 0, j - 1
            while True:
                if line[k] == close:
                    depth += 1
                elif line[k] == open_:
                    depth -= 1
                    if depth == 0:
                        break
                k -= 1
            i = k
            continue
        k = j
        while k > 0 and (line[k - 1].isalnum() or line[k - 1] in "_:"):
            k -= 1
        if k == j:
            return i
        i = k
        if line[max(0, i - 2):i] == "->":
            i -= 2
        elif i > 0 and line[i - 1] == ".":
            i -= 1
        else:
            return i


def rewrite(line, column, name):
    """The line with the access to control `name` reported at `column` (1-based) rewritten."""
    c = column - 1
    if not line[c:].startswith(name):
        places = [m.start(1) for m in re.finditer(r"(?:->|\.)(%s)\b" % name, line)]
        if not places:
            return None
        c = min(places, key=lambda x: abs(x - c))
    op = c - 2 if line[c - 2:c] == "->" else c - 1 if line[c - 1] == "." else None
    if op is None:
        return None
    start = object_start(line, op)
    expr = line[start:op].strip()
    if expr.startswith("ui("):
        return None
    return line[:start] + line[start:op].replace(expr, "ui(%s)" % expr) + "." + line[c:]


def main():
    places = collections.defaultdict(set)
    for entry in open(sys.argv[1], encoding="utf-8"):
        m = ERROR.match(entry)
        if m:
            places[m.group(1)].add((int(m.group(2)), int(m.group(3)), m.group(4)))
    count = 0
    for path, found in places.items():
        lines = open(path, encoding="utf-8").read().split("\n")
        # Right to left, so that a rewrite leaves the columns before it as they were.
        for number, column, name in sorted(found, key=lambda f: (f[0], -f[1])):
            changed = rewrite(lines[number - 1], column, name)
            if changed is None:
                print("%s:%d: left as it is: %s" % (path, number, lines[number - 1].strip()))
                continue
            lines[number - 1] = changed
            count += 1
        open(path, "w", encoding="utf-8").write("\n".join(lines))
    print("%d accesses rewritten" % count)


main()
