# Reads the running program's windows from AT-SPI, as a screen reader does:
# opens exercise windows through their menu items, lists every control with
# its role and name, fails on a control without a name, and checks that the
# verdict after "Prüfen" reaches the bus.
import sys
import time

import pyatspi

NAMED_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON: "Schaltfläche",
    pyatspi.ROLE_TEXT: "Eingabefeld",
    pyatspi.ROLE_ENTRY: "Eingabefeld",
    pyatspi.ROLE_SLIDER: "Schieberegler",
    pyatspi.ROLE_TABLE: "Tabelle",
    pyatspi.ROLE_IMAGE: "Bild",
}
failures = []


def wait_for(find, what, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        try:
            found = find()
        except Exception:  # the tree changes while it is read
            found = None
        if found:
            return found
        time.sleep(0.2)
    print("not found:", what)
    sys.exit(1)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name.lower() == "quadrivo":
            return app
    return None


def named(root, role, name):
    for node in walk(root):
        if node.getRole() == role and node.name == name:
            return node
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def window(app, caption):
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.name == caption and showing(w):
            return w
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click", "Toggle", "SetFocus"):
            action.doAction(i)
            return
    action.doAction(0)


def list_controls(w):
    print("==", w.name)
    for node in walk(w):
        role = node.getRole()
        if role in NAMED_ROLES and showing(node):
            print("   %-14s %s" % (NAMED_ROLES[role], node.name or "(ohne Namen)"))
            if not node.name:
                failures.append("%s: a %s without a name" % (w.name, NAMED_ROLES[role]))


app = wait_for(application, "the program on the accessibility bus")
main = wait_for(lambda: window(app, "Quadrivo"), "the main window")

# The function-graph window: a task, a wrong answer, "Prüfen", the verdict.
press(wait_for(lambda: named(main, pyatspi.ROLE_MENU_ITEM, "Normalparabel"), "the menu item Normalparabel"))
parabel = wait_for(lambda: window(app, "Normalparabeln"), "the window Normalparabeln")
press(wait_for(lambda: named(parabel, pyatspi.ROLE_PUSH_BUTTON, "Neu"), "the button Neu"))
check = wait_for(lambda: (lambda b: b if b and showing(b) else None)(named(parabel, pyatspi.ROLE_PUSH_BUTTON, "Prüfen")),
                 "the button Prüfen")
list_controls(parabel)
for role, name in [(pyatspi.ROLE_TEXT, "Koeffizient vor x"), (pyatspi.ROLE_IMAGE, "Parabel im Koordinatensystem"),
                   (pyatspi.ROLE_PUSH_BUTTON, "Neu")]:
    if not named(parabel, role, name):
        failures.append("Normalparabeln: no %s named %s" % (NAMED_ROLES[role], name))
press(check)


def verdict():
    for node in walk(parabel):
        if node.getRole() == pyatspi.ROLE_LABEL and node.name.startswith("Das Ergebnis ist") and showing(node):
            return node.name
    return None


print("   Meldung        %s" % wait_for(verdict, "the verdict after Prüfen"))

# The point-coordinates window and its grid.
press(wait_for(lambda: named(main, pyatspi.ROLE_MENU_ITEM, "Koordinatensystem"), "the menu item Koordinatensystem"))
punkte = wait_for(lambda: window(app, "Koordinatensystem"), "the window Koordinatensystem")
list_controls(punkte)
grid = named(punkte, pyatspi.ROLE_IMAGE, "Koordinatensystem zum Anklicken")
if not grid:
    failures.append("Koordinatensystem: the grid is not announced as a picture")
else:
    # With the focus on the grid, the reader hears the keyboard pointer's point.
    grid.queryComponent().grabFocus()
    print("   Zeiger         %s" % wait_for(lambda: grid.name if grid.name == "Punkt 0 | 0" else None,
                                           "the pointer's name Punkt 0 | 0"))

for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
