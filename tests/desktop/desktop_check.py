#!/usr/bin/python3
"""The real program on a desktop, checked from outside.

Starts a virtual display of its own (Xvfb on a free display number) with the openbox window
manager, a D-Bus session of its own with the accessibility bus, the virtual controller on a
pseudo-terminal and the program, with its settings in a scratch folder. The program is connected
and its pages read, then every menu is opened by its mnemonic and every item triggered by its
mnemonic; every window that opens is looked at through the window system and the accessibility
bus, then closed as a user would. What is checked, in every window:

  on screen   the window with its frame (_NET_FRAME_EXTENTS) lies wholly on the screen, and so does
              every control it shows; a push button is not scrolled out of its scroll area
  named       every control has an accessible name; a list (combo box) is named by its label, not
              by the value it shows
  readable    every shown text and value can be read: nothing in them that a screen reader cannot
              speak (non-characters, line or paragraph separators, control characters), no label
              text with its colon doubled
  mnemonics   every menu item has a mnemonic or a shortcut, no two items of a menu share a mnemonic,
              and each item is reached by pressing its letter in the opened menu

Every failed check is printed with the window and the control; the exit status is 1 when any
failed, 2 when the desktop could not be set up, 77 (skipped) when there is no Xvfb to run it on.

  desktop_check.py --program BUILD/builds/Ambrel --sim BUILD/sim/ambrel-sim [--font-dpi 144]
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

from desktop_session import SCREEN_HEIGHT, SCREEN_WIDTH, Desktop, SetUpFailed, wait_until


def start_controller(desktop, program):
    """The virtual controller on a pseudo-terminal, announced in the serial-port map folder so
    that the port field offers it first."""
    speed = "1200" if program.endswith("-legacy") else "9600"
    folder = os.path.join(desktop.env["XDG_RUNTIME_DIR"], "ambrel-serialcomm")
    os.makedirs(folder, mode=0o700, exist_ok=True)
    output = open(os.path.join(desktop.work, "sim.out"), "wb")
    # Its standard input stays open: the controller stops when it ends.
    sim = desktop.start([desktop.sim, "--baud", speed, "--link",
                         os.path.join(folder, "virtual-controller")],
                        stdin=subprocess.PIPE, stdout=output)
    path = wait_until(lambda: open(os.path.join(desktop.work, "sim.out")).readline().strip())
    if not path:
        raise SetUpFailed("the virtual controller printed no device path")
    return sim


def connect(desktop, check, main):
    """Connect, then Read Flash, as the buttons are pressed. Read Flash ends with a box of its
    own, which is looked at and closed."""
    pyatspi = check.pyatspi

    def enabled(name):
        button = check.find(main, "push button", name)
        return button if button and button.getState().contains(pyatspi.STATE_ENABLED) else None

    connect_button = wait_until(lambda: check.find(main, "push button", "Connect"))
    if not connect_button:
        raise SetUpFailed("no \"Connect\" button")
    connect_button.queryAction().doAction(0)
    if not wait_until(lambda: enabled("Read Flash"), timeout=20):
        raise SetUpFailed("the program did not connect to the virtual controller")
    before = {w["id"] for w in desktop.client_windows(check.process.pid)}
    enabled("Read Flash").queryAction().doAction(0)
    boxes = wait_until(lambda: [w for w in desktop.client_windows(check.process.pid)
                                if w["id"] not in before], timeout=20)
    if not boxes:
        raise SetUpFailed("Read Flash ended without its box")
    for box in boxes:
        accessible = wait_until(lambda: check.window_titled(box["title"]))
        if accessible:
            check.check_window(accessible, "box after Read Flash", frame=box)
        desktop.activate(box["id"])
        desktop.key("Return")
        if not wait_until(lambda: all(w["id"] != box["id"]
                                      for w in desktop.client_windows(check.process.pid))):
            raise SetUpFailed(f"the box \"{box['title']}\" did not close by Return")


def mnemonic_of(item):
    """The letter of an item's mnemonic and its key binding ("Alt+F"; a shortcut hides it)."""
    try:
        action = item.queryAction()
        binding = action.getKeyBinding(0) if action.nActions else ""
    except NotImplementedError:
        binding = ""
    found = re.fullmatch(r"Alt\+(.)", binding)
    return (found.group(1).lower() if found else None), binding


def popup_of(item):
    return next((c for c in children_of(item) if role_of(c) == "popup menu"), None)


def menu_items(popup):
    return [c for c in children_of(popup)
            if role_of(c) in ("menu item", "check menu item", "radio menu item")]


class MenuWalk:
    def __init__(self, desktop, check, main, findings):
        self.desktop = desktop
        self.check = check
        self.main = main
        self.findings = findings
        self.where = check.name

    def run(self):
        bar = wait_until(lambda: self.check.find(self.main, "menu bar"))
        if not bar:
            self.findings.fail(self.where, "the main window has no menu bar")
            return
        tops = menu_items(bar)
        self.check_mnemonics("the menu bar", tops)
        for top in tops:
            letter, _ = mnemonic_of(top)
            if not letter:
                continue
            popup = popup_of(top)
            if popup is None:
                self.trigger(top.name, ["alt+" + letter], top.name)
                continue
            self.walk_menu(top.name, ["alt+" + letter], popup)

    def check_mnemonics(self, menu, items):
        taken = {}
        for item in items:
            letter, binding = mnemonic_of(item)
            if not binding:
                self.findings.fail(f"{self.where} {menu}", f"\"{item.name}\" has neither a "
                                   "mnemonic nor a shortcut")
            if letter:
                if letter in taken:
                    self.findings.fail(f"{self.where} {menu}", f"\"{item.name}\" and "
                                       f"\"{taken[letter]}\" share the mnemonic {letter.upper()}")
                taken[letter] = item.name

    def open_menu(self, keys, popup):
        self.activate_main()
        self.desktop.key(*keys)
        if not wait_until(lambda: showing(popup)):
            self.findings.fail(self.where, f"{'+'.join(keys)} did not open its menu")
            self.desktop.key("Escape", "Escape")
            return False
        return True

    def walk_menu(self, title, keys, popup):
        if not self.open_menu(keys, popup):
            return
        items = [i for i in menu_items(popup) if i.name]
        self.check_mnemonics(f"menu \"{title}\"", items)
        box = extents_of(popup)
        if not inside(box, self.check.screen, slack=1):
            self.findings.fail(f"{self.where} menu \"{title}\"", f"not wholly on screen at {box}")
        self.desktop.key("Escape")
        wait_until(lambda: not showing(popup))
        self.desktop.key("Escape")
        known = {mnemonic_of(i)[0] for i in items if mnemonic_of(i)[0]}
        for item in items:
            letter, binding = mnemonic_of(item)
            if not item.getState().contains(self.check.pyatspi.STATE_ENABLED):
                continue
            sub = popup_of(item)
            if letter:
                if sub is not None:
                    self.walk_menu(f"{title} > {item.name}", keys + [letter], sub)
                    self.desktop.key("Escape", "Escape")
                else:
                    self.trigger(f"{title} > {item.name}", keys + [letter], item.name,
                                 popup=popup)
                continue
            # A shortcut hides the mnemonic from the accessibility bus: the item must still be
            # reached by one of its letters that no other item of the menu takes.
            reached = False
            for candidate in dict.fromkeys(c for c in item.name.lower() if c.isalnum()):
                if candidate in known:
                    continue
                if not self.open_menu(keys, popup):
                    break
                before = self.check.windows()
                self.desktop.key(candidate)
                if wait_until(lambda: not showing(popup), timeout=1.0):
                    known.add(candidate)
                    reached = True
                    self.after_trigger(f"{title} > {item.name}", before)
                    break
                self.desktop.key("Escape", "Escape")
                wait_until(lambda: not showing(popup))
            if not reached:
                self.findings.fail(f"{self.where} menu \"{title}\"", f"\"{item.name}\" ({binding}) "
                                   "is not reached by any of its letters")

    def activate_main(self):
        window = self.main_window_id()
        if window:
            self.desktop.activate(window)

    def trigger(self, what, keys, name, popup=None):
        """Presses the keys of an item: in its opened menu (popup), or on the menu bar."""
        before = self.check.windows()
        if popup is None:
            self.activate_main()
        self.desktop.key(*keys)
        if popup is None:
            # An item of the menu bar itself opens a window of its own.
            if not wait_until(lambda: [w for w in self.check.windows() if w not in before]):
                self.findings.fail(self.where, f"{what}: its mnemonic opened nothing")
                return
        elif not wait_until(lambda: not showing(popup), timeout=3.0):
            self.findings.fail(self.where, f"{what}: its mnemonic did not trigger it")
            self.desktop.key("Escape", "Escape")
            return
        self.after_trigger(what, before)

    def after_trigger(self, what, before):
        """Looks at each window the item opened, then closes it as a user would. The menu has
        closed: the item has run, and a window it opens is shown by then."""
        new = [w for w in self.check.windows() if w not in before]
        if not new:
            print(f"{self.where}: {what} opened no window", flush=True)
            # It changed the main window (a dock, a bar) or nothing that shows.
            self.check.check_window(self.main, "main window", after=what)
            self.desktop.key("Escape")
            return
        for accessible in new:
            print(f"{self.where}: {what} opened \"{accessible.name}\"", flush=True)
            frame = wait_until(lambda: self.check.frame_titled(accessible.name))
            self.check.check_window(accessible, f"window from {what}", frame=frame)
            if frame:
                self.close(frame, what)

    def main_window_id(self):
        windows = self.desktop.client_windows(self.check.process.pid)
        return next((w["id"] for w in windows if w["title"] == self.main.name), None)

    def close(self, window, what):
        pid = self.check.process.pid

        def gone():
            return all(w["id"] != window["id"] for w in self.desktop.client_windows(pid))

        for keys in (["Escape"], ["alt+F4"]):
            self.desktop.activate(window["id"])
            self.desktop.key(*keys)
            if wait_until(gone, timeout=3.0):
                return
        self.findings.fail(self.where, f"{what}: \"{window['title']}\" does not close by Escape "
                           "or Alt+F4")


def run(desktop, args, findings):
    desktop.sim = args.sim
    start_controller(desktop, args.program)
    check = ProgramCheck(desktop, args.program, findings)
    main = check.windows()[0]
    connect(desktop, check, main)
    check.check_window(main, "main window")
    MenuWalk(desktop, check, main, findings).run()
    check.quit()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--sim", required=True)
    parser.add_argument("--font-dpi", type=int, default=0, help="QT_FONT_DPI (96 is 1 times)")
    parser.add_argument("--keep", action="store_true", help="keep the scratch folder")
    args = parser.parse_args()
    args.program, args.sim = os.path.abspath(args.program), os.path.abspath(args.sim)
    # Without a display server there is no desktop to check; everything else it needs is part of
    # the set-up, and its absence is a fault.
    if not shutil.which("Xvfb"):
        print("desktop check skipped: Xvfb is missing (Debian package xvfb; make deps installs "
              "it)", flush=True)
        return 77
    for tool, package in (("openbox", "openbox"), ("xdotool", "xdotool"), ("xprop", "x11-utils"),
                          ("xwininfo", "x11-utils"), ("dbus-daemon", "dbus")):
        if not shutil.which(tool):
            print(f"desktop check: {tool} is missing (Debian package {package}; make deps "
                  "installs it)", file=sys.stderr)
            return 2
    try:
        global Findings, ProgramCheck, children_of, extents_of, inside, role_of, showing
        from window_checks import (Findings, ProgramCheck, children_of, extents_of, inside,
                                   role_of, showing)
    except ImportError as error:
        print(f"desktop check: {error} (Debian package python3-pyatspi; make deps installs it)",
              file=sys.stderr)
        return 2
    work = tempfile.mkdtemp(prefix="ambrel-desktop-")
    findings = Findings()
    desktop = None
    try:
        desktop = Desktop(work, SCREEN_WIDTH, SCREEN_HEIGHT, args.font_dpi)
        run(desktop, args, findings)
    except SetUpFailed as error:
        print(f"desktop check: {error}", file=sys.stderr)
        return 2
    finally:
        if desktop:
            desktop.stop()
        if args.keep:
            print(f"desktop check: logs in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)
    if findings.failures:
        print("\n" + findings.summary(), flush=True)
        return 1
    print("every check held")
    return 0


if __name__ == "__main__":
    sys.exit(main())

