#!/usr/bin/python3
"""Checks, over the AT-SPI accessibility bus that screen readers use, that every control a user
can reach in every window of Weighwise has a name.

Usage: atspi_check.py <ww_screenshots executable> [--dump]

Run it inside a session D-Bus with the accessibility bus up and an X display
(scripts/atspi-check.sh arranges all that). The tool is started with "--tour": it shows the
program's windows one after another, the same windows and states as the README's screenshots,
announcing each on its standard output and going on when it reads a line. For each window this
script walks the accessible tree as a screen reader sees it and reports:

- a window, or a focusable control, without a name (a drop-down counts as named by its description, a label
  relation or a named text field: over this bus Qt names a drop-down by the text it shows);
- a name that the window should carry and does not (row controls, the verdict, ...);
- in the list window, row names that do not follow a delete made through the bus itself.

Only the Atspi library's own getters are used: Qt 6.4 crashes on a generic D-Bus "GetAll" on its
accessible objects.
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

STATE = Atspi.StateType

# Names that must reach the bus in each window of the tour (texts as the program writes them).
EXPECTED = {
    "main": ["Описание решения", "Далее", "Очистить"],
    "about": ["О программе", "OK"],
    "list": ["Наименование нового пункта", "Добавить", "Переместить текущий пункт", "Удалить",
             "Наименование, пункт 1", "Наименование, пункт 4",
             "Приоритет, пункт 3", "Вероятность, пункт 3"],
    "step3": ["Самый большой плюс", "Самый большой минус", "Численный показатель плюса",
              "Численный показатель минуса", "Назад", "Далее"],
    "result": ["Результат: Принять", "Назад", "Закончить"],
    "result-reject": ["Результат: Не принимать"],
    "result-tie": ["Результат: 50/50"],
    "settings": ["Коэффициент приоритета «несущественный»",
                 "Изменить коэффициент сравнения «на порядок»",
                 "Коэффициент вероятности «высокая»", "ОК", "Стандартные", "Отмена"],
}
# Descriptions that name a drop-down, which the bus names by its shown text.
EXPECTED_DESCRIPTIONS = {
    "list": ["Приоритет, пункт 1", "Вероятность, пункт 4"],
    "step3": ["Сравнение плюса и минуса: что из них перевешивает"],
}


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
    for name in EXPECTED.get(stop, []):
        if name not in names:
            faults.append("%s: no control named %r" % (stop, name))
    for description in EXPECTED_DESCRIPTIONS.get(stop, []):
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


def delete_through_the_bus(app):
    """Deletes row 2 of the list the way a screen-reader user can: focus its title, press
    "Удалить". The rows below move up and must carry their new numbers."""
    title = named(app, Atspi.Role.TEXT, "Наименование, пункт 2")
    delete = named(app, Atspi.Role.PUSH_BUTTON, "Удалить")
    if not title or not delete:
        return ["list: row 2 or the delete button is not on the bus"]
    below = named(app, Atspi.Role.TEXT, "Наименование, пункт 3")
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
    while named(app, Atspi.Role.TEXT, "Наименование, пункт 4") and time.monotonic() < deadline:
        time.sleep(0.05)
    faults = []
    if named(app, Atspi.Role.TEXT, "Наименование, пункт 4"):
        faults.append("list: a fourth row is still named after the delete")
    moved = named(app, Atspi.Role.TEXT, "Наименование, пункт 2")
    if not moved or text_of(moved) != below_text:
        faults.append("list: the row that moved up is not named as row 2")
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
    tool = sys.argv[1]
    dump = "--dump" in sys.argv[2:]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    proc = subprocess.Popen([tool, "--tour"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            env=env, text=True)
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
    missing = [s for s in EXPECTED if s not in stops]
    if missing:
        faults.append("windows never shown: " + ", ".join(missing))
    for fault in faults:
        print("FAIL " + fault)
    print("%d windows walked over the accessibility bus: %s" % (len(stops), ", ".join(stops)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
