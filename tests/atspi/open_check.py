#!/usr/bin/python3
"""Opens a decision file with Weighwise, as the desktop does with the file a user opens, and
reads over the AT-SPI accessibility bus the description its main window shows.

Usage: open_check.py [--expect TEXT] PROGRAM [FILE]

Starts PROGRAM with FILE as its one argument (or with none), waits for the main window's
description (the text control named «Описание решения», or "Description of the decision"
where the system's messages are not Russian) and requires that its text equal the
"description" of FILE, read here with Python's own JSON reader, or TEXT when given. The text is
read again until it matches or 20 seconds have gone by, so a program that fills the window after
it first shows it passes too. Prints what the window shows; the exit code is 1 when it differs,
when the program does not come up on the bus or ends by itself.

Run it inside a session D-Bus with the accessibility bus up and an X display, as
scripts/atspi-check.sh and scripts/package-check.sh arrange it.
"""

import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_check import Atspi, GLib, find, find_application, shown_windows, text_of  # noqa: E402

def memo_name():
    """The description's name in the language the program speaks on this system as it starts
    with no language chosen: Russian when the system's messages are Russian, English otherwise."""
    for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"):
        value = os.environ.get(variable, "")
        if value:
            return "Описание решения" if value.split(":")[0].startswith("ru") else \
                "Description of the decision"
    return "Description of the decision"


MEMO = memo_name()
TIMEOUT = 20


def read_memo(app):
    """The text of the shown description memo, or None while it is not on the bus."""
    try:
        hits = find(app, lambda o: o.get_role() == Atspi.Role.TEXT and o.get_name() == MEMO)
        if not hits:
            return None
        return text_of(hits[0])
    except GLib.Error:
        # An object went away under the walk: the window is still changing.
        return None


def window_names(app):
    try:
        return [w.get_name() for w in shown_windows(app)]
    except GLib.Error as e:
        return ["(accessibility bus error: %s)" % e.message]


def main():
    args = sys.argv[1:]
    expected = None
    if args[:1] == ["--expect"] and len(args) >= 2:
        expected = args[1]
        args = args[2:]
    if len(args) not in (1, 2) or (expected is None and len(args) != 2):
        print(__doc__)
        return 2
    program, files = args[0], args[1:]
    if expected is None:
        with open(files[0], encoding="utf-8") as f:
            expected = json.load(f)["description"]

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    proc = subprocess.Popen([program] + files, stdin=subprocess.DEVNULL, env=env)
    fault = None
    shown = None
    try:
        app = find_application(proc.pid, 15)
        if not app:
            fault = "the program did not come up on the accessibility bus"
        else:
            deadline = time.monotonic() + TIMEOUT
            while time.monotonic() < deadline and proc.poll() is None:
                shown = read_memo(app)
                if shown == expected:
                    break
                time.sleep(0.2)
            if proc.poll() is not None:
                fault = "the program ended by itself (exit code %s)" % proc.returncode
            elif shown is None:
                fault = "no shown control named %r; the windows shown: %r" % (
                    MEMO, window_names(app))
            elif shown != expected:
                fault = "the description shown is %r, not %r; the windows shown: %r" % (
                    shown, expected, window_names(app))
    finally:
        if proc.poll() is None:
            proc.terminate()
            try:
                proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()

    what = " ".join([os.path.basename(program)] + files)
    if fault:
        print("FAIL %s: %s" % (what, fault))
        return 1
    print("%s: the main window shows the description %r" % (what, shown))
    return 0


if __name__ == "__main__":
    sys.exit(main())
