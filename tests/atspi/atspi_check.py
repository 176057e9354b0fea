#!/usr/bin/python3
"""Checks, over the AT-SPI accessibility bus that screen readers use, that every control a user
can reach in every window of Weighwise has a name, that the main window's menus list their
entries, and that the Orca screen reader speaks those entries.

Usage: atspi_check.py <ww_screenshots executable> [--english] [--dump] [--no-orca]
                      [--orca-log FILE]

Run it inside a session D-Bus with the accessibility bus up and an X display
(scripts/atspi-check.sh arranges all that). The tool is started with "--tour": it shows the
program's windows one after another, the same windows and states as the user's guide's
screenshots, announcing each on its standard output and going on when it reads a line; with
--english the windows speak English (the tour is started with "--english" too) and every name,
menu entry, description and spoken headline looked for is the English one. For each window this
script walks the accessible tree as a screen reader sees it and reports:

- a window, or a focusable control, without a name (a drop-down counts as named by its description, a label
  relation or a named text field: over this bus Qt names a drop-down by the text it shows);
- a name that the window should carry and does not (row controls, the verdict, ...);
- in the list window, row names that do not follow a delete made through the bus itself;
- in the main window, a menu that does not open from its title's action, is not a popup menu, or
  lists no named entries (each menu's entries are printed);
- in the result window, with Orca: «Почему?» ("Why?") pressed from the keyboard, and Orca not
  speaking the explanation's headline (its verdict and its ratio) as the explanation window comes
  up;
- in the main window, with Orca started on the same display and bus (its own preferences, its
  debug file read for what it says): an entry of a menu that Orca did not speak when the keyboard
  went into that menu (Alt, then Down into the first menu and Right into each next one). What
  Orca spoke in each menu is printed. --no-orca leaves this step out, for a user whose own Orca
  runs already (the check never replaces it); --orca-log keeps Orca's whole debug file.

Only the Atspi library's own getters are used: Qt 6.4 crashes on a generic D-Bus "GetAll" on its
accessible objects.
"""

import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

STATE = Atspi.StateType

# What the program writes in each language, as a screen reader gets it (menu entries without the
# "&" of the access key); the Russian texts are the program's own, the English ones its translation.
TEXTS = {
    "ru": {
        # Names that must reach the bus in each window of the tour.
        "expected": {
            "main": ["Описание решения", "Далее", "Очистить"],
            "compare": ["Итог сравнения", "Варианты, от сильнейшего", "Почему?", "Открыть",
                        "Файлы, которые не сравниваются",
                        "Перевес каждого варианта на одной шкале"],
            "about": ["О программе", "OK"],
            "list": ["Наименование нового пункта", "Добавить", "Переместить текущий пункт",
                     "Удалить", "Наименование, пункт 1", "Наименование, пункт 4",
                     "Приоритет, пункт 3", "Вероятность, пункт 3"],
            "step3": ["Самый большой плюс", "Самый большой минус", "Численный показатель плюса",
                      "Численный показатель минуса", "Назад", "Далее"],
            "result": ["Результат: Принять", "Назад", "Закончить"],
            "result-reject": ["Результат: Не принимать"],
            "result-tie": ["Результат: 50/50"],
            "settings": ["Коэффициент приоритета «несущественный»",
                         "Изменить коэффициент сравнения «на порядок»",
                         "Коэффициент вероятности «высокая»", "ОК", "Стандартные", "Отмена"],
        },
        # The main window's menus: each title of the menu bar with its entries.
        "menus": {
            "Файл": ["Новое решение", "Открыть решение...", "Недавние решения",
                     "Сохранить решение", "Сохранить решение как...", "Сравнить решения...",
                     "Выход"],
            "Настройки": ["Экспертные оценки", "Язык..."],
            "?": ["О программе...", "Справка"],
        },
        # Descriptions that name a drop-down, which the bus names by its shown text.
        "descriptions": {
            "list": ["Приоритет, пункт 1", "Вероятность, пункт 4"],
            "step3": ["Сравнение плюса и минуса: что из них перевешивает"],
        },
        # A row's title in the list window, by its number, and the button that deletes a row.
        "row title": "Наименование, пункт %d",
        "delete": "Удалить",
        "why": "Почему?",
        "why window": "Почему такой результат",
        # The comparison of the screenshot tool's three jobs: its title, the start of its summary
        # and its strongest option.
        "compare window": "Сравнение решений",
        "compare summary": "Сильнее всего «плюсы» перевешивают у «Берлин»",
        "compare table": "Варианты, от сильнейшего",
        "compare second": "Мюнхен",
        # The explanation's headline: its verdict (in the quotes) and its ratio.
        "headline": re.compile(
            r"Результат («[^»]+»)\.\s.*?(в [\d\s\u00a0,.]*\d раза?|весят одинаково)"),
    },
    "en": {
        "expected": {
            "main": ["Description of the decision", "Next", "Clear"],
            "compare": ["The comparison's result", "Options, strongest first", "Why?", "Open",
                        "Files not compared", "Each option's balance on one scale"],
            "about": ["About the program", "OK"],
            "list": ["Title of the new item", "Add", "Move the current item", "Delete",
                     "Title, item 1", "Title, item 4", "Priority, item 3", "Probability, item 3"],
            "step3": ["Largest pro", "Largest con", "Numeric value of the pro",
                      "Numeric value of the con", "Back", "Next"],
            "result": ["Result: Accept", "Back", "Finish"],
            "result-reject": ["Result: Do not accept"],
            "result-tie": ["Result: 50/50"],
            "settings": ["Priority coefficient \u201cnegligible\u201d",
                         "Change the comparison coefficient \u201corder of magnitude\u201d",
                         "Probability coefficient \u201chigh\u201d", "OK", "Defaults", "Cancel"],
        },
        "menus": {
            "File": ["New decision", "Open decision...", "Recent decisions", "Save decision",
                     "Save decision as...", "Compare decisions...", "Quit"],
            "Settings": ["Expert coefficients...", "Language..."],
            "?": ["About...", "Help"],
        },
        "descriptions": {
            "list": ["Priority, item 1", "Probability, item 4"],
            "step3": ["Comparison of the pro and the con: which of them outweighs the other"],
        },
        "row title": "Title, item %d",
        "delete": "Delete",
        "why": "Why?",
        "why window": "Why this result",
        "compare window": "Compare decisions",
        "compare summary": "The pros outweigh the cons most in “Berlin”",
        "compare table": "Options, strongest first",
        "compare second": "Munich",
        "headline": re.compile(
            r"Result: (\u201c[^\u201d]+\u201d)\.\s.*?(\d[\d\s\u00a0,.]* times? as much"
            r"|weigh the same)"),
    },
}
# The language the check runs in (--english: English), set by main().
T = TEXTS["ru"]


def states(obj):
    return obj.get_state_set()


def label_relation(obj):
    for relation in obj.get_relation_set() or []:
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            return True
    return False


def children(obj):
    for i in range(obj.get_child_count()):
        child = obj.get_child_at_index(i)
        if child is not None:
            yield child


def describe(obj):
    return "%s %r (%s)" % (obj.get_role_name(), obj.get_name(), obj.get_description())


def walk(obj, visit, depth=0):
    """Visits obj and every visible object below it; hidden subtrees (closed drop-down lists,
    scroll bars not shown) are nothing a user reaches."""
    if not states(obj).contains(STATE.VISIBLE):
        return
    visit(obj, depth)
    for child in children(obj):
        walk(child, visit, depth + 1)


def unnamed(obj):
    """The fault of a focusable control that a screen reader could not name, or None."""
    st = states(obj)
    if not st.contains(STATE.FOCUSABLE):
        return None
    if obj.get_role() == Atspi.Role.COMBO_BOX:
        if obj.get_description().strip() or label_relation(obj):
            return None
        for child in children(obj):
            if child.get_role() in (Atspi.Role.TEXT, Atspi.Role.ENTRY) and child.get_name().strip():
                return None
        return "drop-down named only by its shown text: " + describe(obj)
    if not obj.get_name().strip():
        return "focusable control without a name: " + describe(obj)
    return None


def shown_windows(app):
    return [w for w in children(app) if states(w).contains(STATE.VISIBLE)]


def check_windows(stop, app, dump):
    faults = []
    names = set()
    descriptions = set()
    windows = shown_windows(app)
    if not windows:
        return ["%s: no window is shown" % stop]

    def visit(obj, depth):
        names.add(obj.get_name())
        descriptions.add(obj.get_description())
        fault = unnamed(obj)
        if fault:
            faults.append("%s: %s" % (stop, fault))
        if dump:
            print("  " * depth + describe(obj))

    for window in windows:
        if not window.get_name().strip():
            faults.append("%s: a window without a name: %s" % (stop, describe(window)))
        walk(window, visit)
    for name in T["expected"].get(stop, []):
        if name not in names:
            faults.append("%s: no control named %r" % (stop, name))
    for description in T["descriptions"].get(stop, []):
        if description not in descriptions:
            faults.append("%s: no control described as %r" % (stop, description))
    return faults


def find(app, predicate):
    found = []
    for window in shown_windows(app):
        walk(window, lambda obj, depth: found.append(obj) if predicate(obj) else None)
    return found


def text_of(obj):
    return obj.get_text(0, obj.get_character_count())


def named(app, role, name):
    hits = find(app, lambda o: o.get_role() == role and o.get_name() == name)
    return hits[0] if hits else None


def named_after_delete(app, role, name):
    """named(), while the deleted row's controls go away: one that goes under the walk ("No such
    object path") means the window is still changing, and the walk starts again."""
    deadline = time.monotonic() + 5
    while True:
        try:
            return named(app, role, name)
        except GLib.Error:
            if time.monotonic() >= deadline:
                raise
            time.sleep(0.05)


def delete_through_the_bus(app):
    """Deletes row 2 of the list the way a screen-reader user can: focus its title, press
    "Удалить" ("Delete"). The rows below move up and must carry their new numbers."""
    title = named(app, Atspi.Role.TEXT, T["row title"] % 2)
    delete = named(app, Atspi.Role.PUSH_BUTTON, T["delete"])
    if not title or not delete:
        return ["list: row 2 or the delete button is not on the bus"]
    below = named(app, Atspi.Role.TEXT, T["row title"] % 3)
    below_text = text_of(below) if below else None
    title.grab_focus()
    deadline = time.monotonic() + 5
    while not states(title).contains(STATE.FOCUSED) and time.monotonic() < deadline:
        time.sleep(0.05)
    if not states(title).contains(STATE.FOCUSED):
        return ["list: the title of row 2 does not take the focus from the bus"]
    delete.do_action(0)
    # The program renames the rows in the same handler; give the bus a moment to pass the news.
    deadline = time.monotonic() + 5
    while (named_after_delete(app, Atspi.Role.TEXT, T["row title"] % 4)
           and time.monotonic() < deadline):
        time.sleep(0.05)
    faults = []
    if named_after_delete(app, Atspi.Role.TEXT, T["row title"] % 4):
        faults.append("list: a fourth row is still named after the delete")
    moved = named_after_delete(app, Atspi.Role.TEXT, T["row title"] % 2)
    if not moved or text_of(moved) != below_text:
        faults.append("list: the row that moved up is not named as row 2")
    return faults


def wait_until(condition, timeout):
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() >= deadline:
            return False
        time.sleep(0.05)
    return True


def menu_titles(app):
    """The titles of the main window's menu bar, each with the menu below it (or None)."""
    bars = find(app, lambda o: o.get_role() == Atspi.Role.MENU_BAR)
    if not bars:
        return None
    return [(title, title.get_child_at_index(0) if title.get_child_count() else None)
            for title in children(bars[0])]


def is_open(menu):
    return states(menu).contains(STATE.SHOWING)


def menu_entries(menu):
    return [e.get_name() for e in children(menu)
            if e.get_role() == Atspi.Role.MENU_ITEM and e.get_name().strip()]


def open_menus_over_the_bus(app):
    """Opens each menu of the main window with its title's action, as a screen reader can, and
    lists its entries by name; closes it with the same action."""
    titles = menu_titles(app)
    if titles is None:
        return ["main: no menu bar on the bus"]
    faults = []
    listed = {}
    for title, menu in titles:
        name = title.get_name()
        if menu is None or title.get_n_actions() < 1:
            faults.append("main: the menu title %r has no menu below it or no action" % name)
            continue
        title.do_action(0)
        if not wait_until(lambda: is_open(menu), 5):
            faults.append("main: the menu %r does not open from its title's action" % name)
            continue
        entries = menu_entries(menu)
        listed[name] = entries
        print("menu %r (%s): %s" % (name, menu.get_role_name(),
                                    ", ".join(entries) or "no named entries"))
        if menu.get_role() != Atspi.Role.POPUP_MENU:
            faults.append("main: the menu %r reaches the bus as a %s, not a popup menu"
                          % (name, menu.get_role_name()))
        if not entries:
            faults.append("main: the menu %r has no named entries" % name)
        title.do_action(0)
        if not wait_until(lambda: not is_open(menu), 5):
            faults.append("main: the menu %r does not close from its title's action" % name)
    for name, entries in T["menus"].items():
        if name not in listed:
            if not any(repr(name) in f for f in faults):
                faults.append("main: no menu %r in the menu bar" % name)
        elif listed[name] and listed[name] != entries:
            faults.append("main: the menu %r lists %r, not %r" % (name, listed[name], entries))
    return faults


KEY_ALT = 0xffe9  # X keysyms
KEY_DOWN = 0xff54
KEY_RIGHT = 0xff53
KEY_ESCAPE = 0xff1b
KEY_SPACE = 0x20
KEY_TAB = 0xff09


def keycode(keysym):
    """The key of the virtual X server's keyboard that gives `keysym`."""
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    display = ctypes.c_void_p(x11.XOpenDisplay(None))
    try:
        return x11.XKeysymToKeycode(display, ctypes.c_ulong(keysym))
    finally:
        x11.XCloseDisplay(display)


def press(keysym):
    """Presses a key and lets it go a moment later, as a hand does. The application hands each key
    to the screen reader and waits for it a little; a press and release sent at once may then reach
    the window in the wrong state (Alt alone would go to the menu bar and straight back)."""
    code = keycode(keysym)
    Atspi.generate_keyboard_event(code, None, Atspi.KeySynthType.PRESS)
    time.sleep(0.15)
    Atspi.generate_keyboard_event(code, None, Atspi.KeySynthType.RELEASE)


def running_orcas():
    """Orca screen readers of this user already running (the name Orca's own launcher looks for)."""
    pids = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/comm" % entry) as comm:
                if comm.read().strip() != "orca":
                    continue
            if os.stat("/proc/" + entry).st_uid == os.getuid():
                pids.append(int(entry))
        except OSError:
            pass
    return pids


class Orca:
    """Orca on this display and bus, with its own preferences and home, so that nothing of the
    user's own settings is read or changed. What it says is read from its debug file: every
    utterance is a "SPEECH OUTPUT:" line there, whether a speech synthesizer speaks it or not.

    Orca writes that file through a buffer it empties only when full, but line by line to a
    terminal: the debug file is a pseudo-terminal, read as Orca writes. Orca is started as a
    Python program, not under the name "orca", so that it and another check running at the same
    time do not take each other for a second screen reader."""

    # "SPEECH OUTPUT: 'text'", then the voice when it is not the default one and the voice's
    # settings: " voice=uppercase {...}".
    SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)?\s*(?:\{.*\})?\s*$")

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="ww-orca-")
        env = dict(os.environ, HOME=self.folder, GSETTINGS_BACKEND="memory",
                   XDG_CONFIG_HOME=os.path.join(self.folder, "config"),
                   XDG_CACHE_HOME=os.path.join(self.folder, "cache"),
                   XDG_DATA_HOME=os.path.join(self.folder, "data"))
        prefs = os.path.join(self.folder, "prefs")
        os.mkdir(prefs)
        self.lines = []
        self.lock = threading.Lock()
        self.master, self.slave = os.openpty()
        tty.setraw(self.slave)
        self.reading = True
        self.reader = threading.Thread(target=self.read_debug, daemon=True)
        self.reader.start()
        self.output = open(os.path.join(self.folder, "output.txt"), "w+")
        self.proc = subprocess.Popen(
            ["/usr/bin/python3", shutil.which("orca"), "--user-prefs", prefs,
             "--debug-file", os.ttyname(self.slave)],
            env=env, stdin=subprocess.DEVNULL, stdout=self.output, stderr=subprocess.STDOUT)

    def read_debug(self):
        pending = b""
        while self.reading:
            if not select.select([self.master], [], [], 0.1)[0]:
                continue
            try:
                pending += os.read(self.master, 65536)
            except OSError:
                break
            *complete, pending = pending.split(b"\n")
            with self.lock:
                self.lines += [line.decode("utf-8", "replace") for line in complete]

    def spoken(self):
        with self.lock:
            return [m.group(1) for m in map(self.SPEECH.search, self.lines) if m]

    def wait_spoken(self, texts, since, timeout):
        """Waits until every text has been part of something said after the first `since`
        utterances; returns what was said meanwhile."""
        def heard():
            said = self.spoken()[since:]
            return all(any(t in s for s in said) for t in texts) or self.proc.poll() is not None
        wait_until(heard, timeout)
        return self.spoken()[since:]

    def settle(self, quiet=0.3, timeout=5):
        """Waits until Orca has written nothing for `quiet` seconds: it has dealt with what came
        before, and the application does not wait on it for the next key."""
        def idle():
            with self.lock:
                count = len(self.lines)
            if count != idle.count:
                idle.count, idle.since = count, time.monotonic()
            return time.monotonic() - idle.since >= quiet
        idle.count, idle.since = -1, time.monotonic()
        wait_until(idle, timeout)

    def ended(self):
        if self.proc.poll() is None:
            return None
        self.output.seek(0)
        return "orca ended (exit code %s): %s" % (self.proc.returncode,
                                                 self.output.read().strip()[-500:])

    def stop(self, keep_log=None):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.reading = False
        self.reader.join()
        os.close(self.master)
        os.close(self.slave)
        self.output.close()
        if keep_log:
            with self.lock, open(keep_log, "w", encoding="utf-8") as log:
                log.write("\n".join(self.lines))
        shutil.rmtree(self.folder, ignore_errors=True)


def focus_window(pid, window):
    """Gives the keyboard focus to the shown window, as a window manager gives it to a window that
    comes up (the virtual X server has none)."""
    try:
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid),
                        "--name", "^%s$" % re.escape(window.get_name()), "windowfocus", "--sync"],
                       stdout=subprocess.DEVNULL, timeout=15, check=True)
    except (OSError, subprocess.SubprocessError) as e:
        return "main: could not give the window the focus with xdotool: %s" % e
    if not wait_until(lambda: states(window).contains(STATE.ACTIVE), 5):
        return "main: the window is not active after it got the focus"
    return None


def orca_refusal():
    """Why Orca cannot be started for a check (not installed, or already running for this user,
    which the check never replaces); None when it can."""
    if not shutil.which("orca"):
        return ["orca is not installed"]
    others = running_orcas()
    if others:
        return ["orca runs already for this user (pid %s) and is not replaced; close it or run "
                "the check with --no-orca" % ", ".join(map(str, others))]
    return None


def hear_menus(app, pid, keep_log):
    """Starts Orca, goes into each menu of the main window with the keyboard and requires that
    Orca spoke each of the menu's entries (the program's texts where known, else those on the
    bus)."""
    refusal = orca_refusal()
    if refusal:
        return refusal
    titles = menu_titles(app)
    windows = shown_windows(app)
    if not titles or not windows:
        return ["main: no menu bar or no window to go into with Orca"]
    fault = focus_window(pid, windows[0])
    if fault:
        return [fault]
    focused = find(app, lambda o: states(o).contains(STATE.FOCUSED))
    focus_name = focused[0].get_name() if focused else windows[0].get_name()

    orca = Orca()
    faults = []
    try:
        # Orca is ready when it has presented the window's focus.
        said = orca.wait_spoken([focus_name], 0, 30)
        if not any(focus_name in s for s in said):
            return [orca.ended() or "orca never spoke the focused control %r; it said: %r"
                    % (focus_name, said)]
        # Alt alone takes the keyboard to the menu bar, where Orca names the first title; Down
        # opens that menu, Right the next one.
        orca.settle()
        since = len(orca.spoken())
        press(KEY_ALT)
        first = titles[0][0].get_name()
        if not any(first in s for s in orca.wait_spoken([first], since, 10)):
            faults.append("orca: Alt did not take it to the menu title %r" % first)
        for i, (title, menu) in enumerate(titles):
            name = title.get_name()
            entries = T["menus"].get(name) or (menu_entries(menu) if menu is not None else [])
            orca.settle()
            since = len(orca.spoken())
            press(KEY_DOWN if i == 0 else KEY_RIGHT)
            if menu is None or not wait_until(lambda: is_open(menu), 10):
                faults.append("orca: the menu %r did not open from the keyboard" % name)
                break
            said = orca.wait_spoken(entries[:1], since, 10)
            for entry in entries[1:]:
                orca.settle()
                press(KEY_DOWN)
                said = orca.wait_spoken([entry], since, 10)
            print("orca, menu %r: %s" % (name, "; ".join(repr(s) for s in said) or "silence"))
            missing = [e for e in entries if not any(e in s for s in said)]
            if not entries or missing:
                faults.append("orca: in the menu %r it did not speak %r"
                              % (name, missing or "any entry"))
        orca.settle()
        press(KEY_ESCAPE)
        press(KEY_ESCAPE)
        if not wait_until(lambda: not any(m is not None and is_open(m) for _, m in titles), 5):
            faults.append("main: a menu stays open after Escape")
        ended = orca.ended()
        if ended:
            faults.append(ended)
    finally:
        orca.stop(keep_log)
    return faults


def hear_headline(app, pid, keep_log):
    """Starts Orca, presses «Почему?» on the result window from the keyboard and requires that
    Orca spoke the explanation's headline, its verdict and its ratio, as the window came up."""
    refusal = orca_refusal()
    if refusal:
        return refusal
    windows = shown_windows(app)
    why = named(app, Atspi.Role.PUSH_BUTTON, T["why"])
    if not windows or not why:
        return ["result: no window or no %r to press with Orca" % T["why"]]
    fault = focus_window(pid, windows[0])
    if fault:
        return [fault]
    orca = Orca()
    faults = []
    try:
        said = orca.wait_spoken([windows[0].get_name()], 0, 30)
        if orca.ended():
            return [orca.ended()]
        why.grab_focus()
        if not wait_until(lambda: states(why).contains(STATE.FOCUSED), 5):
            return ["result: %r does not take the focus from the bus" % T["why"]]
        orca.settle()
        since = len(orca.spoken())
        press(KEY_SPACE)
        explanation = None
        deadline = time.monotonic() + 10
        while explanation is None and time.monotonic() < deadline:
            explanation = next((w for w in shown_windows(app)
                                if w.get_name() == T["why window"]), None)
            time.sleep(0.05)
        if explanation is None:
            return ["result: the explanation window did not come up from the keyboard"]
        labels = find(app, lambda o: o.get_role() == Atspi.Role.LABEL
                      and T["headline"].search(o.get_name() or ""))
        if not labels:
            return ["why: no headline with a verdict and a ratio on the bus"]
        verdict, ratio = T["headline"].search(labels[0].get_name()).groups()
        said = orca.wait_spoken([verdict, ratio], since, 15)
        print("orca, explanation: %s" % ("; ".join(repr(s) for s in said) or "silence"))
        if not any(verdict in s and ratio in s for s in said):
            faults.append("orca: the explanation came up without its headline's verdict %r and "
                          "ratio %r spoken" % (verdict, ratio))
        orca.settle()
        press(KEY_ESCAPE)
        if not wait_until(lambda: not any(w.get_name() == T["why window"]
                                          for w in shown_windows(app)), 5):
            faults.append("why: the explanation window stays open after Escape")
        ended = orca.ended()
        if ended:
            faults.append(ended)
    finally:
        orca.stop(keep_log)
    return faults


def hear_comparison(app, pid, keep_log):
    """Starts Orca, gives the comparison window the focus and requires that Orca spoke its summary
    (the strongest option's name in it); then Tab to the table speaks its name, and ↓ the next
    option."""
    refusal = orca_refusal()
    if refusal:
        return refusal
    window = next((w for w in shown_windows(app) if w.get_name() == T["compare window"]), None)
    if not window:
        return ["compare: the window %r is not shown" % T["compare window"]]
    orca = Orca()
    faults = []
    try:
        fault = focus_window(pid, window)
        if fault:
            return [fault]
        said = orca.wait_spoken([T["compare summary"]], 0, 30)
        print("orca, comparison: %s" % ("; ".join(repr(s) for s in said) or "silence"))
        if not any(T["compare summary"] in s for s in said):
            faults.append("orca: the comparison came up without its summary %r spoken"
                          % T["compare summary"])
        orca.settle()
        since = len(orca.spoken())
        press(KEY_TAB)
        said = orca.wait_spoken([T["compare table"]], since, 15)
        print("orca, the table: %s" % ("; ".join(repr(s) for s in said) or "silence"))
        if not any(T["compare table"] in s for s in said):
            faults.append("orca: Tab to the table did not speak its name %r" % T["compare table"])
        orca.settle()
        since = len(orca.spoken())
        press(KEY_DOWN)
        said = orca.wait_spoken([T["compare second"]], since, 15)
        print("orca, the next row: %s" % ("; ".join(repr(s) for s in said) or "silence"))
        if not any(T["compare second"] in s for s in said):
            faults.append("orca: ↓ in the table did not speak the next option %r"
                          % T["compare second"])
        ended = orca.ended()
        if ended:
            faults.append(ended)
    finally:
        orca.stop(keep_log)
    return faults


def find_application(pid, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            try:
                if app.get_process_id() == pid:
                    # Every question goes to the program itself: no stale names from a cache.
                    app.set_cache_mask(Atspi.Cache.NONE)
                    return app
            except GLib.Error:
                pass
        time.sleep(0.2)
    return None


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    global T
    tool = sys.argv[1]
    english = "--english" in sys.argv[2:]
    T = TEXTS["en" if english else "ru"]
    dump = "--dump" in sys.argv[2:]
    with_orca = "--no-orca" not in sys.argv[2:]
    orca_log = None
    if "--orca-log" in sys.argv[2:-1]:
        orca_log = sys.argv[sys.argv.index("--orca-log") + 1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    tour = [tool, "--tour"] + (["--english"] if english else [])
    proc = subprocess.Popen(tour, stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=env, text=True)
    faults = []
    stops = []
    try:
        first = proc.stdout.readline().strip()
        app = find_application(proc.pid, 15) if first else None
        if not app:
            faults.append("the program did not come up on the accessibility bus")
        stop = first
        while app and stop:
            stops.append(stop)
            if dump:
                print("== " + stop)
            faults += check_windows(stop, app, dump)
            if stop == "list":
                faults += delete_through_the_bus(app)
            if stop == "compare" and with_orca:
                faults += hear_comparison(app, proc.pid, orca_log)
            if stop == "result" and with_orca:
                faults += hear_headline(app, proc.pid, orca_log)
            if stop == "main":
                faults += open_menus_over_the_bus(app)
                if with_orca:
                    faults += hear_menus(app, proc.pid, orca_log)
            proc.stdin.write("\n")
            proc.stdin.flush()
            stop = proc.stdout.readline().strip()
    except GLib.Error as e:
        faults.append("accessibility bus error: %s" % e.message)
    finally:
        try:
            proc.stdin.close()
        except BrokenPipeError:
            pass
        try:
            code = proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
            code = None
    if code != 0:
        faults.append("the tour ended with exit code %s" % code)
    missing = [s for s in T["expected"] if s not in stops]
    if missing:
        faults.append("windows never shown: " + ", ".join(missing))
    for fault in faults:
        print("FAIL " + fault)
    print("%d windows walked over the accessibility bus: %s" % (len(stops), ", ".join(stops)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
