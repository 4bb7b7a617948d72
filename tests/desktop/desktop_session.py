"""The desktop a check runs on: a virtual display of its own with a window manager, a D-Bus
session with the accessibility bus, and the processes started on it."""

import os
import re
import signal
import subprocess
import time

SCREEN_WIDTH, SCREEN_HEIGHT = 1366, 768
STEP_TIMEOUT = 10.0  # seconds for anything the desktop should bring about


class SetUpFailed(Exception):
    pass


def wait_until(condition, timeout=STEP_TIMEOUT, interval=0.05):
    """The condition's first true value within the time, else None."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = condition()
        except Exception:  # the accessibility tree changes under us while a window opens
            value = None
        if value:
            return value
        if time.monotonic() >= deadline:
            return None
        time.sleep(interval)


class Desktop:
    """Xvfb, openbox, a D-Bus session with the accessibility bus, and what runs on them."""

    def __init__(self, work, width, height, font_dpi=0):
        """font_dpi: the programs' QT_FONT_DPI; the toolkit then scales everything by it over
        96, as at that setting of a desktop's font resolution."""
        self.work = work
        self.width, self.height = width, height
        self.scale = font_dpi / 96 if font_dpi else 1.0
        self.processes = []
        self.env = dict(os.environ)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "QT_QPA_PLATFORM",
                     "AT_SPI_BUS_ADDRESS", "SESSION_MANAGER", "XAUTHORITY"):
            self.env.pop(name, None)
        for name in ("config", "data", "cache", "runtime"):
            os.makedirs(os.path.join(work, name), mode=0o700, exist_ok=True)
        self.env.update(HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"),
                        XDG_DATA_HOME=os.path.join(work, "data"),
                        XDG_CACHE_HOME=os.path.join(work, "cache"),
                        XDG_RUNTIME_DIR=os.path.join(work, "runtime"),
                        QT_QPA_PLATFORM="xcb", NO_AT_BRIDGE="0",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        if font_dpi:
            self.env["QT_FONT_DPI"] = str(font_dpi)
        self._start_display(width, height)
        self._start_session_bus()
        self._start_window_manager()

    def start(self, argv, **kwargs):
        log = open(os.path.join(self.work, os.path.basename(argv[0]) + ".log"), "ab")
        process = subprocess.Popen(argv, env=self.env, cwd=self.work, stdout=kwargs.pop("stdout", log),
                                   stderr=log, stdin=kwargs.pop("stdin", subprocess.DEVNULL),
                                   start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def _start_display(self, width, height):
        read_end, write_end = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
                    "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + STEP_TIMEOUT
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        if not number.strip():
            raise SetUpFailed("Xvfb did not start (see Xvfb.log)")
        self.env["DISPLAY"] = ":" + number.decode().strip()

    def _start_session_bus(self):
        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                         stdout=subprocess.PIPE)
        address = bus.stdout.readline().decode().strip()
        if not address:
            raise SetUpFailed("the D-Bus session did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        launcher = "/usr/libexec/at-spi-bus-launcher"
        if not os.path.exists(launcher):
            raise SetUpFailed(f"{launcher} is missing (Debian package at-spi2-core)")
        self.start([launcher, "--launch-immediately"])
        # The toolkit finds the accessibility bus through the session bus.
        os.environ["DISPLAY"] = self.env["DISPLAY"]
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address

    def _start_window_manager(self):
        self.start(["openbox", "--sm-disable"])
        if not wait_until(lambda: "window id" in self.x(["xprop", "-root",
                                                          "_NET_SUPPORTING_WM_CHECK"])):
            raise SetUpFailed("openbox did not start (see openbox.log)")

    def x(self, argv):
        """An X client's output, on this display."""
        return subprocess.run(argv, env=self.env, capture_output=True, text=True,
                              timeout=STEP_TIMEOUT).stdout

    def activate(self, window):
        """Makes the window the active one, as a click on it would, and waits until it is."""
        self.x(["xdotool", "windowactivate", window])
        wait_until(lambda: int(self.x(["xdotool", "getactivewindow"]).strip() or 0) ==
                   int(window, 16), timeout=3.0)

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "60", *keys],
                       env=self.env, check=True, timeout=STEP_TIMEOUT)

    def type_text(self, text):
        subprocess.run(["xdotool", "type", "--delay", "20", text], env=self.env, check=True,
                       timeout=STEP_TIMEOUT)

    def client_windows(self, pid):
        """The viewable top-level windows of the process: id, title, frame rectangle."""
        listing = self.x(["xprop", "-root", "_NET_CLIENT_LIST"])
        windows = []
        for window in re.findall(r"0x[0-9a-f]+", listing):
            properties = self.x(["xprop", "-id", window, "_NET_WM_PID", "_NET_FRAME_EXTENTS",
                                 "_NET_WM_NAME"])
            found = re.search(r"_NET_WM_PID\(CARDINAL\) = (\d+)", properties)
            if not found or int(found.group(1)) != pid:
                continue
            info = self.x(["xwininfo", "-id", window])
            if "IsViewable" not in info:
                continue

            def number(label):
                return int(re.search(label + r":\s+(-?\d+)", info).group(1))

            x, y = number("Absolute upper-left X"), number("Absolute upper-left Y")
            width, height = number("Width"), number("Height")
            extents = re.search(r"_NET_FRAME_EXTENTS\(CARDINAL\) = (\d+), (\d+), (\d+), (\d+)",
                                properties)
            left, right, top, bottom = map(int, extents.groups()) if extents else (0, 0, 0, 0)
            title = re.search(r'_NET_WM_NAME\(UTF8_STRING\) = "(.*)"', properties)
            windows.append({
                "id": window,
                "title": title.group(1) if title else "",
                "frame": (x - left, y - top, width + left + right, height + top + bottom),
                "framed": extents is not None,
            })
        return windows

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
