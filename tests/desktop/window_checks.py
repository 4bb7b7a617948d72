"""What is checked of one window, from outside: through the window manager's frame and the
accessibility bus."""

import os
import re

import pyatspi

from desktop_session import SetUpFailed, wait_until

CONTROL_ROLES = {
    "push button", "toggle button", "check box", "radio button", "combo box", "text",
    "password text", "spin button", "slider", "list", "table", "tree table", "tree",
    "page tab", "menu item", "check menu item", "radio menu item", "scroll bar",
}
# Roles that need a name of their own (a scroll bar, a list inside a combo box, a popup's own
# list and similar parts speak through their owner).
NAMED_ROLES = {
    "push button", "toggle button", "check box", "radio button", "combo box", "text",
    "password text", "spin button", "slider", "page tab", "menu item", "check menu item",
    "radio menu item",
}
WINDOW_ROLES = {"frame", "dialog", "window", "file chooser", "alert"}

# Characters that a screen reader cannot speak as text: C0/C1 controls other than tab and line
# feed, the line and paragraph separators, Unicode non-characters, private-use characters.
UNREADABLE = re.compile(
    "[\x00-\x08\x0b-\x1f\x7f-\x9f\u2028\u2029\ufdd0-\ufdef\ufffe\uffff\ue000-\uf8ff]")

class Findings:
    """The failed checks, each once, printed as they are found and summed up by kind at the end."""

    KINDS = (
        ("on screen", re.compile(r"not wholly on|off the|outside its window|scrolled out")),
        ("named", re.compile(r"no accessible name|named by its value|no label of its window")),
        ("readable", re.compile(r"unreadable|cannot be read|colon is doubled")),
        ("mnemonics", re.compile(r"mnemonic|shortcut|not reached")),
    )

    def __init__(self):
        self.failures = []

    def fail(self, where, text):
        line = f"{where}: {text}"
        if line not in self.failures:
            self.failures.append(line)
            print("FAIL " + line, flush=True)

    def summary(self):
        counts = {}
        for failure in self.failures:
            kind = next((k for k, pattern in self.KINDS if pattern.search(failure)), "other")
            counts[kind] = counts.get(kind, 0) + 1
        return f"{len(self.failures)} failed checks: " + ", ".join(
            f"{kind} {count}" for kind, count in counts.items())


def role_of(node):
    return node.getRoleName()


def children_of(node):
    return [child for child in (node.getChildAtIndex(i) for i in range(node.childCount)) if child]


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def extents_of(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return None


def is_scroll_area(node):
    """A scroll pane, or what the toolkit shows as one: a part with a scroll bar of its own, in
    a holder of the bar's or not (Qt gives its scroll areas and the holders the role "filler").
    Lists and tables scroll their own items."""
    role = role_of(node)
    if role == "scroll pane":
        return True
    if role != "filler":
        return False
    for child in children_of(node):
        if role_of(child) == "scroll bar":
            return True
        if role_of(child) == "filler" and child.childCount == 1 and \
                role_of(child.getChildAtIndex(0)) == "scroll bar":
            return True
    return False


def inside(inner, outer, slack=0):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return (x >= ox - slack and y >= oy - slack and x + w <= ox + ow + slack
            and y + h <= oy + oh + slack)


def plain(text):
    """A label's text as a list's name compares with it: without blanks, colons or '&'."""
    return re.sub(r"[\s:&]", "", text or "").lower()


class ProgramCheck:
    def __init__(self, desktop, program, findings):
        self.pyatspi = pyatspi
        self.desktop = desktop
        self.findings = findings
        # The accessibility bus gives places in the toolkit's own pixels, which are the screen's
        # divided by its scale.
        self.screen = (0, 0, desktop.width / desktop.scale, desktop.height / desktop.scale)
        self.screen_text = f"{desktop.width}x{desktop.height} screen"
        self.name = os.path.basename(program)
        self.process = desktop.start([program])
        self.app = wait_until(self._application, timeout=30)
        if not self.app:
            raise SetUpFailed(f"{self.name} did not appear on the accessibility bus")
        if not wait_until(lambda: self.windows()):
            raise SetUpFailed(f"{self.name} showed no window")

    def quit(self):
        """Closes the main window as a user would, so that the program ends on its own (and
        gives up its port's lock); it is stopped otherwise."""
        main = self.frame_titled(self.windows()[0].name) if self.windows() else None
        if main:
            self.desktop.activate(main["id"])
            self.desktop.key("alt+F4")
        if not wait_until(lambda: self.process.poll() is not None):
            self.findings.fail(self.name, "does not end when its main window is closed by Alt+F4")

    def _application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app and app.name == self.name and app.get_process_id() == self.process.pid:
                return app
        return None

    def windows(self):
        """The program's showing windows on the accessibility bus."""
        return [w for w in children_of(self.app) if role_of(w) in WINDOW_ROLES and showing(w)]

    def window_titled(self, title):
        """The window of that title; its accessible name may differ from it in case only."""
        return next((w for w in self.windows() if w.name.lower() == title.lower()), None)

    def find(self, root, role, name=None):
        for node in self.walk(root):
            if role_of(node) == role and (name is None or node.name == name):
                return node
        return None

    def walk(self, root):
        stack = [root]
        while stack:
            node = stack.pop()
            yield node
            stack.extend(reversed(children_of(node)))

    # The checks of one window.

    def check_window(self, window, what, frame=None, after=None):
        """frame: the window manager's window of it; found by its title when not given. after:
        the step before, for the log. A control that lies outside the scroll area it is in is
        scrolled away and reached by scrolling: only its name and texts are checked, and the
        scroll area itself must be in sight; a push button must never be scrolled away."""
        where = f"{self.name} {what} \"{window.name}\""
        if after:
            print(f"{self.name}: looking at the {what} after {after}", flush=True)
        self._check_frame(frame or self.frame_titled(window.name), where)
        labels = set()
        nodes = []
        scroll_areas = []
        self._collect(window, nodes, scroll_areas, [])
        for node, _ in nodes:
            if role_of(node) == "label" and node.name:
                labels.add(plain(node.name))
        window_box = extents_of(window)
        for node, areas in nodes:
            role = role_of(node)
            label = f"{where}: {role} \"{node.name}\""
            for text in (node.name, node.description):
                if text and UNREADABLE.search(text):
                    self.findings.fail(label, f"its name or description holds an unreadable "
                                       f"character U+{ord(UNREADABLE.search(text).group()):04X}")
            if role == "label" and "::" in (node.name or ""):
                self.findings.fail(label, "a label's colon is doubled")
            scroll_area = is_scroll_area(node)
            if role not in CONTROL_ROLES and not scroll_area:
                continue
            box = extents_of(node)
            scrolled_away = bool(areas) and not inside(box, areas[-1], slack=1)
            if role == "push button" and scrolled_away:
                self.findings.fail(label, f"scrolled out of its scroll area {areas[-1]} at {box}")
            elif scrolled_away:
                pass
            elif role != "menu item" and not inside(box, self.screen, slack=1):
                self.findings.fail(label, f"off the {self.screen_text} at {box}")
            elif role not in ("menu item", "list") and not inside(box, window_box, slack=1):
                self.findings.fail(label, f"outside its window {window_box} at {box}")
            if scroll_area:
                continue
            if role in NAMED_ROLES and not (node.name or "").strip():
                self.findings.fail(f"{where}: {role} at {box}", "has no accessible name")
            value = text_of(node)
            if value and UNREADABLE.search(value):
                self.findings.fail(label, f"its text holds an unreadable character "
                                   f"U+{ord(UNREADABLE.search(value).group()):04X}")
            if role == "combo box":
                self._check_list(node, label, labels)

    def _collect(self, node, nodes, scroll_areas, areas):
        for child in children_of(node):
            if not showing(child):
                continue
            role = role_of(child)
            inner = areas
            if is_scroll_area(child):
                inner = areas + [extents_of(child)]
            nodes.append((child, inner))
            if role in WINDOW_ROLES or role in ("popup menu", "combo box"):
                continue  # windows and menus on their own; a list's parts speak through it
            self._collect(child, nodes, scroll_areas, inner)

    def _check_list(self, combo, label, labels):
        """A list is named by its label (the label whose buddy it is, where it has one) and its
        shown text is read as its value, apart from its name."""
        value = self._list_value(combo)
        if value is None:
            self.findings.fail(label, "its value cannot be read")
        name = combo.name or ""
        relations = [r.getRelationType() for r in combo.getRelationSet()]
        labelled = self.pyatspi.RELATION_LABELLED_BY in relations
        if value and plain(name) == plain(value) and plain(name) not in labels:
            self.findings.fail(label, f"a list named by its value \"{value}\", not by its label")
        elif name and labelled and plain(name) not in labels:
            self.findings.fail(label, "a list whose name is no label of its window")

    def _list_value(self, combo):
        """The list's shown text: its own text, else its entry's, else its selected item's;
        None when none of them can be read."""
        value = text_of(combo)
        if value is not None:
            return value
        for child in children_of(combo):
            if role_of(child) == "text":
                return text_of(child)
        for node in [combo] + [c for c in children_of(combo) if role_of(c) == "list"]:
            try:
                selection = node.querySelection()
                if selection.nSelectedChildren:
                    return selection.getSelectedChild(0).name
            except NotImplementedError:
                pass
        return None

    def frame_titled(self, title):
        windows = self.desktop.client_windows(self.process.pid)
        return next((w for w in windows if w["title"].lower() == title.lower()), None)

    def _check_frame(self, frame, where):
        if not frame:
            self.findings.fail(where, "not found among the window manager's windows")
            return
        if not frame["framed"]:
            self.findings.fail(where, "the window manager gives it no frame extents")
        if not inside(frame["frame"], (0, 0, self.desktop.width, self.desktop.height)):
            x, y, w, h = frame["frame"]
            self.findings.fail(where, f"with its frame {w}x{h} at {x},{y} it is not wholly on "
                               f"the {self.screen_text}")
