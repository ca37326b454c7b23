# Does every window as a blind pupil would, over the real accessibility bus
# (roles, names, descriptions, focus and events, as Orca reads them), window
# by window from the table below:
#
# - the window is a window (frame or dialog) named by its title, its
#   opening announces no empty notification, and its first focus is on
#   something named;
# - after "Neu" the task is exposed in text: the names and descriptions of
#   the window's labels and pictures, and the texts of its boxes, change
#   with the task;
# - the verdict after "Prüfen" is announced as it appears: a notification
#   whose "showing" state is set, the one event Orca speaks without a focus
#   change; the focus stays in the answer box;
# - then every focusable control is named, and Tab reaches every button and
#   leaves every table (also one that "Prüfen" shows).
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TAB, RETURN = "Tab", "Return"

# menu path, title, "Neu" (or None), the button that judges or reveals (or
# None), what it announces (True: a verdict is expected), the button that
# closes the window.
WINDOWS = [
    (("Klasse 8", "Koordinatensystem"), "Koordinatensystem", "Neuer Punkt", "grid", True, "Abbruch"),
    (("Klasse 8", "Proportionale Funktionen"), "Proportionale Funktionen Wertetabellen berechnen", "Neu", "Prüfen",
     True, "Esc"),
    (("Klasse 8", "Lineare Funktionen"), "Lineare Funktionen Wertetabellen berechnen", "Neu", "Prüfen", True, "Esc"),
    (("Klasse 8", "Geraden"), "Geraden", "Neu", "Prüfen", True, "ESC"),
    (("Klasse 8", "Schnittpunkt von Geraden", "Aus Graphen"), "Schnittpunktberechnung aus Graphen", "Neu", "Prüfen",
     True, "ESC"),
    (("Klasse 8", "Schnittpunkt von Geraden", "Aus Funktionsgleichung"),
     "Schnittpunktberechnung aus Funktionsgleichung", "Neu", "Prüfen", True, "ESC"),
    (("Klasse 8", "Ungleichungen"), "Ungleichungen", "Neu", "Prüfen", False, "Cancel"),
    (("Klasse 9", "Quadratische Gleichung"), "Quadratische Gleichung", "Neu", "Prüfen", True, "ESC"),
    (("Klasse 9", "Normalparabel"), "Normalparabeln", "Neu", "Prüfen", True, "ESC"),
    (("Klasse 9", "Allgemeine Parabel"), "Allgemeine Parabeln", "Neu", "Prüfen", True, "ESC"),
    (("Klasse 9", "Scheitelpunktform"), "Scheitelpunktform", "Neu", "Prüfen", True, "Close"),
    (("Klasse 9", "Schnittpunkte Parabel-Gerade"), "Schnittpunkt Parabel-Gerade", "Neu", "Prüfen", True, "Close"),
    (("Klasse 9", "Potenzfunktionen"), "Potenzfunktionen", "Neu", "Prüfen", True, "ESC"),
    (("Klasse 9", "Demo", "Allgemeine Parabel"), "Demo - Allgemeine Parabeln", "Neu", None, False, "ESC"),
    (("Klasse 10", "Trigonometie", "Berechnungen in rechtwinkligen Dreiecken"),
     "Berechnungen in rechtwinkligen Dreiecken", "Neu", "Prüfen", True, "Abbrechen"),
    (("Extras", "Lernstand"), "Lernstand", None, None, False, "Schließen"),
    (("Extras", "Arbeitsblatt…"), "Arbeitsblatt", None, None, False, "Schließen"),
    (("Extras", "Klassenübersicht"), "Klassenübersicht", None, None, False, "Schließen"),
    (("Extras", "Was üben?"), "Was üben?", None, None, False, "Schließen"),
]

failures = []
focus_events = []
notifications = []


def fail(window, what):
    failures.append("%s: %s" % (window, what))


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def has(node, state):
    return node.getState().contains(state)


def showing(node):
    return has(node, pyatspi.STATE_SHOWING)


def pump(seconds, done=lambda: False):
    """Runs the event loop for up to `seconds`, or until done()."""
    end = time.time() + seconds

    def tick():
        if done() or time.time() >= end:
            pyatspi.Registry.stop()
            return False
        return True

    GLib.timeout_add(25, tick)
    pyatspi.Registry.start()


def wait_for(find, what, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        try:
            found = find()
        except Exception:  # the tree changes while it is read
            found = None
        if found:
            return found
        pump(0.2)
    print("not found:", what)
    for f in failures:
        print("FAIL:", f)
    sys.exit(1)


def from_app(event):
    try:
        return event.host_application.name.lower() == "quadrivo"
    except Exception:
        return False


def on_focus(event):
    if from_app(event) and event.detail1 == 1:
        focus_events.append(event.source)


def on_showing(event):
    # The source's name is read once the event loop has passed on, when
    # the changes of its text have reached the bus as well.
    if from_app(event) and event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
        notifications.append(event.source)


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name.lower() == "quadrivo":
            return app
    return None


def window(app, title):
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.name == title and showing(w):
            return w
    return None


def menu_item(root, path):
    node = root
    for name in path:
        found = None
        for n in walk(node):
            if n is not node and n.getRole() in (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM) and n.name == name:
                found = n
                break
        if not found:
            return None
        node = found
    return node


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click", "Toggle", "SetFocus"):
            action.doAction(i)
            return
    action.doAction(0)


def button(w, name):
    for n in walk(w):
        if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name.strip() == name and showing(n):
            return n
    return None


def focused(w):
    for n in walk(w):
        if has(n, pyatspi.STATE_FOCUSED):
            return n
    return None


def key(name):
    """A key pressed on the X server (xdotool, through XTest)."""
    subprocess.run(["xdotool", "key", name], timeout=10, check=False)


def keyboard_to(title):
    """What a window manager does when a window opens: the X server's
    keyboard goes to it (without one, it may stay with another window)."""
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % re.escape(title), "windowfocus",
                    "--sync"], timeout=10, check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    pump(0.2)


def in_table(node):
    while node is not None:
        if node.getRole() in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE):
            return True
        node = node.parent
    return False


def describe(node):
    return "%s %r" % (node.getRoleName(), node.name)


def task_text(w):
    """What a screen reader can read of the task: the names and
    descriptions of the labels and pictures that show."""
    texts = []
    for n in walk(w):
        if not showing(n):
            continue
        if n.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_IMAGE, pyatspi.ROLE_NOTIFICATION, pyatspi.ROLE_STATIC):
            texts.append("%s|%s" % (n.name, n.description))
        elif n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
            texts.append("%s|%s" % (n.name, n.queryText().getText(0, -1)))
    return texts


def check_window(app, main, path, title, new, judge, verdict, close):
    item = menu_item(main, path)
    if not item:
        fail(title, "no menu item %s" % " > ".join(path))
        return
    del notifications[:]
    press(item)
    w = wait_for(lambda: window(app, title), "the window %s" % title)
    pump(0.5)
    if any(not n.name for n in notifications):
        fail(title, "opening it announces an empty notification")
    print("==", title, "(%s)" % w.getRoleName())
    if w.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG):
        fail(title, "a %s, not a window" % w.getRoleName())
    first = wait_for(lambda: focused(w), "the first focus of %s" % title, 5)
    print("   Fokus          %s" % describe(first))
    if not first.name.strip():
        fail(title, "the first focus is on an unnamed %s" % first.getRoleName())
    keyboard_to(title)
    first.queryComponent().grabFocus()
    pump(2, lambda: has(first, pyatspi.STATE_FOCUSED))

    if new:
        press(wait_for(lambda: button(w, new), "the button %s" % new))
        pump(0.3)
        before = task_text(w)
        changed = False
        for _ in range(3):
            # A button's press action clicks it a moment later.
            press(button(w, new))
            for wait in (0.3, 1.0):
                pump(wait)
                changed = task_text(w) != before
                if changed:
                    break
            if changed:
                break
        if not changed:
            fail(title, "after \"%s\" nothing a screen reader reads tells the new task" % new)
        for n in walk(w):
            if n.getRole() == pyatspi.ROLE_IMAGE and showing(n):
                print("   Bild           %s: %s" % (n.name, n.description))

    if judge:
        del notifications[:]
        if judge == "grid":
            grid = [n for n in walk(w) if n.getRole() == pyatspi.ROLE_IMAGE and showing(n)][0]
            grid.queryComponent().grabFocus()
            pump(2, lambda: has(grid, pyatspi.STATE_FOCUSED) and grid.name == "Punkt 0 | 0")
            print("   Zeiger         %s" % grid.name)
            if grid.name != "Punkt 0 | 0":
                fail(title, "the pointer is not named Punkt 0 | 0 but %r" % grid.name)
            before = focused(w)
            key(RETURN)
        else:
            for n in walk(w):
                if showing(n) and n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) \
                        and has(n, pyatspi.STATE_EDITABLE) and not n.queryText().getText(0, -1):
                    n.queryEditableText().setTextContents("1")
            # As a pupil does: the focus in the answer box, "Prüfen" by its
            # access key (here its action, which leaves the focus alone).
            boxes = [n for n in walk(w) if showing(n) and n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
                     and has(n, pyatspi.STATE_EDITABLE)]
            if boxes:
                boxes[0].queryComponent().grabFocus()
                pump(2, lambda: has(boxes[0], pyatspi.STATE_FOCUSED))
            before = focused(w)
            press(wait_for(lambda: button(w, judge), "the button %s" % judge))
        pump(5, lambda: any(n.name for n in notifications))
        pump(0.5)
        said = [n.name for n in notifications if n.name]
        if verdict and not said:
            fail(title, "the verdict after \"%s\" is not announced" % judge)
        for text in said:
            print("   angesagt       %s" % text)
        after = focused(w)
        if before is not None and after is not None and describe(before) != describe(after):
            fail(title, "the verdict moved the focus from %s to %s" % (describe(before), describe(after)))

    focusable, buttons = [], []
    for n in walk(w):
        if showing(n) and has(n, pyatspi.STATE_FOCUSABLE) and n is not w:
            focusable.append(n)
            if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and has(n, pyatspi.STATE_ENABLED):
                buttons.append(n.name.strip())
            # A label says its text; a cell is named by its table.
            if not n.name.strip() and n.getRole() not in (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LABEL):
                fail(title, "a focusable %s without a name" % n.getRoleName())

    # Tab round the window: every button is reached, and a table is left.
    del focus_events[:]
    for _ in range(min(len(focusable) + 4, 40)):
        count = len(focus_events)
        key(TAB)
        pump(1.0, lambda: len(focus_events) > count)
    pump(1.0)
    reached = list(focus_events)
    names = [n.name.strip() for n in reached if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    for b in buttons:
        if b not in names:
            fail(title, "Tab does not reach the button %s" % b)
    tables = [i for i, n in enumerate(reached) if in_table(n)]
    if tables and all(in_table(n) for n in reached[tables[0]:]):
        fail(title, "Tab does not leave the table")

    shut = button(w, close)
    if shut:
        press(shut)
    else:
        fail(title, "no button %s to close it, only %s" % (
            close, [n.name for n in walk(w) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and showing(n)]))
    pump(0.5)


app = wait_for(application, "the program on the accessibility bus")
main = wait_for(lambda: window(app, "Quadrivo"), "the main window")
for row in WINDOWS:
    check_window(app, main, *row)

for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
