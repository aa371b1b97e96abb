#!/usr/bin/env python3
"""Drives the started program only through its accessibility interface.

The program runs as a user would start it, on a virtual X display, with its
settings in a fresh folder that lists three images and a two-page PDF.
Everything the test learns and does goes through AT-SPI, as a screen
reader's would: it reads the tree, presses the scan button, a copy button and
a row (which opens its details) by their accessible actions, reads the rows'
texts and kinds, and listens for the announcement. Only the
clipboard is read directly, to see that the copy really happened.

It brings its own X server (Xvfb), runtime folder and session bus
(dbus-run-session), so it neither needs nor disturbs a desktop, and several
runs at once keep apart: the accessibility bus puts its socket in the runtime
folder. The outer process owns all of that and ends whatever is left; the
inner one, on the new bus, does the driving. Exit code 77 (a skip for CTest)
only when AT-SPI itself cannot be started here; any other trouble is a
failure.

    atspi_test.py --program build/host/pelmaro --fixtures build/fixtures
"""

import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
# The Wi-Fi row as read out: the network's name, and dots for its password.
WIFI_ROW = "wifi.png, Wi-Fi, Home \u00b7 " + "\u2022" * 8
# Private marker: set for the inner process, to the outer one's work folder.
INNER = "PELMARO_ATSPI_TEST_WORKDIR"
# A guard for the whole run, far above what it needs, so that a hang ends
# with a message instead of at CTest's limit.
WATCHDOG_SECONDS = 240
# Guards for single waits. Starting takes longest under the sanitizers.
START_TIMEOUT = 90
STEP_TIMEOUT = 45


class Failure(Exception):
    pass


def skip(reason):
    print(f"SKIP: {reason}", flush=True)
    sys.exit(SKIP)


def log(text):
    print(text, flush=True)


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", required=True, help="the pelmaro executable")
    parser.add_argument("--fixtures", required=True, help="the folder of generated images")
    return parser.parse_args()


class Processes:
    """The processes the test starts, ended in reverse order however it ends."""

    def __init__(self):
        self.started = []

    def start(self, name, argv, **kwargs):
        process = subprocess.Popen(argv, **kwargs)
        self.started.append((name, process))
        return process

    def stop_all(self):
        for name, process in reversed(self.started):
            self._end(name, process)
        self.started.clear()

    @staticmethod
    def _end(name, process):
        if process.poll() is not None:
            return
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            log(f"{name} did not end on SIGTERM; killing it")
            process.kill()
            process.wait(timeout=10)


def start_xvfb(processes, workdir):
    """An X server on a free display, ready for clients."""
    xvfb = shutil.which("Xvfb")
    if xvfb is None:
        skip("Xvfb is not installed (Debian: xvfb)")
    read_end, write_end = os.pipe()
    with open(os.path.join(workdir, "xvfb.log"), "wb") as xvfb_log:
        # No reset when the last client leaves: the accessibility bus and the
        # program connect one after another, and a server in its reset
        # refuses them.
        processes.start("Xvfb", [xvfb, "-displayfd", str(write_end), "-screen", "0",
                                 "1280x1024x24", "-nolisten", "tcp", "-noreset"],
                        pass_fds=(write_end,), stdout=xvfb_log, stderr=subprocess.STDOUT)
    os.close(write_end)
    # Xvfb writes the number of the display it took once it accepts clients.
    with os.fdopen(read_end) as numbers:
        number = numbers.readline().strip()
    if not number:
        raise Failure("Xvfb did not start")
    return f":{number}"


def check_atspi_bus():
    """Starts the accessibility bus through the session bus, as desktops do."""
    try:
        from gi.repository import Gio, GLib
    except ImportError as error:
        skip(f"GObject introspection cannot be imported ({error}; Debian: python3-gi)")
    try:
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                              GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 20000, None)
    except GLib.Error as error:
        skip(f"the AT-SPI bus cannot be started here: {error.message}"
             " (Debian: at-spi2-core)")
    if not reply.unpack()[0]:
        skip("the AT-SPI bus gave no address (Debian: at-spi2-core)")


def write_settings(data_dir, fixtures):
    folder = os.path.join(data_dir, "pelmaro")
    os.makedirs(folder)
    files = [os.path.join(fixtures, name)
             for name in ("hello.png", "blank.png", "wifi.png", "invoice.pdf")]
    for path in files:
        if not os.path.isfile(path):
            raise Failure(f"fixture missing: {path} (the build makes them)")
    settings = {"qrs.files": json.dumps(files), "themeMode": "light"}
    with open(os.path.join(folder, "settings.json"), "w", encoding="utf-8") as out:
        json.dump(settings, out, indent=2)
    return files


class Ui:
    """The program as AT-SPI shows it."""

    def __init__(self, pyatspi, app):
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.app = app
        self.context = GLib.MainContext.default()
        self.announcements = []
        pyatspi.Registry.registerEventListener(self._on_showing, "object:state-changed:showing")

    def _on_showing(self, event):
        try:
            if event.detail1 == 1 and event.source.getRoleName() == "alert":
                self.announcements.append(event.source.name)
        except Exception:  # the source may be gone again already
            pass

    def pump(self):
        while self.context.pending():
            self.context.iteration(False)

    def nodes(self):
        """Every accessible under the application, read afresh."""
        self.pump()
        self.app.clear_cache()
        found = []

        def walk(node, depth):
            found.append(node)
            for i in range(node.childCount):
                child = node.getChildAtIndex(i)
                if child is not None:
                    walk(child, depth + 1)
        walk(self.app, 0)
        return found

    def has_state(self, node, state):
        return node.getState().contains(state)

    def describe(self, node):
        return f"{node.getRoleName()} {node.name!r} ({node.description!r})"

    def find(self, role, name, nodes=None):
        matches = [n for n in (nodes or self.nodes()) if n.getRoleName() == role and n.name == name]
        return matches

    def press(self, node):
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if "Press" not in names:
            raise Failure(f"{self.describe(node)} offers no Press action, only {names}")
        if not action.doAction(names.index("Press")):
            raise Failure(f"{self.describe(node)} refused the Press action")

    def wait_for(self, what, probe, timeout=STEP_TIMEOUT):
        deadline = time.monotonic() + timeout
        last_error = None
        while time.monotonic() < deadline:
            self.pump()
            try:
                result = probe()
                if result:
                    return result
            except Exception as error:  # a node went away while being read
                last_error = error
            time.sleep(0.1)
        detail = f"; last error: {last_error}" if last_error else ""
        raise Failure(f"gave up waiting for {what} after {timeout} s{detail}")


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def clipboard(display):
    xclip = shutil.which("xclip")
    if xclip is None:
        raise Failure("xclip is not installed (Debian: xclip)")
    result = subprocess.run([xclip, "-selection", "clipboard", "-o"], env=dict(os.environ,
                            DISPLAY=display), capture_output=True, timeout=STEP_TIMEOUT)
    return result.stdout.decode("utf-8")


def expect(condition, message, problems):
    if not condition:
        problems.append(message)


def check_visible_only(ui, nodes, stage, problems):
    # Assistive technology must not be offered what the screen does not show.
    for node in nodes[1:]:  # the application object has no on-screen state
        if not ui.has_state(node, ui.pyatspi.STATE_VISIBLE):
            problems.append(f"{stage}: hidden but exposed: {ui.describe(node)}")


def drive(args, processes, workdir):
    display = os.environ["DISPLAY"]
    check_atspi_bus()
    try:
        import pyatspi
    except ImportError as error:
        skip(f"pyatspi cannot be imported ({error}; Debian: python3-pyatspi)")

    data_dir = os.path.join(workdir, "data")
    files = write_settings(data_dir, args.fixtures)
    env = dict(os.environ, AMBREL_DATA_DIR=data_dir, AMBREL_LOCALE="en",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    env.pop(INNER)
    program_log = open(os.path.join(workdir, "program.log"), "wb")
    program = processes.start("pelmaro", [args.program], env=env, stdout=program_log,
                              stderr=subprocess.STDOUT)

    def find_app():
        if program.poll() is not None:
            raise Failure(f"the program ended at start with code {program.returncode}")
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "pelmaro":
                return app
        return None

    deadline = time.monotonic() + START_TIMEOUT
    app = None
    while app is None and time.monotonic() < deadline:
        app = find_app()
        if app is None:
            time.sleep(0.2)
    if app is None:
        raise Failure(f"the program did not appear on the AT-SPI bus within {START_TIMEOUT} s")
    ui = Ui(pyatspi, app)
    problems = []

    # The screen as it starts: four listed files, nothing scanned yet.
    names = [os.path.basename(path) for path in files]

    def ready():
        return ui.find("push button", "Decode 4 files")
    ui.wait_for("the scan button", ready, START_TIMEOUT)
    nodes = ui.nodes()
    expected_at_start = [
        # role, name, description (None: not checked)
        ("push button", "Switch to dark", ""),
        ("push button", "Interface language", ""),
        ("push button", "Show menu", ""),
        ("heading", "Images", None),
        ("push button", "Add images…", "Ctrl+O"),
        ("push button", "Capture a screen region…", "Ctrl+Shift+C"),
        ("push button", "Clear list", ""),
        ("list", "Images", None),
        ("label", "Reads QR codes and other barcodes from images (PNG, JPEG, WebP, TIFF, BMP, "
                  "GIF and more) and PDF documents, all on this computer: no camera, no network, "
                  "nothing sent anywhere.", None),
        ("push button", "Decode 4 files", "Ctrl+Enter"),
        ("heading", "4 files", None),
        ("list", "4 files", None),
        ("link", "Ambrel — utilities for your PC · Feedback on ambrel.app",
         "https://ambrel.app/feedback/?utm_source=pelmaro&utm_medium=footer"
         "&utm_campaign=v0.1.0"),
    ] + [("list item", name, path) for name, path in zip(names, files)] + [
        ("list item", name, "") for name in names]
    for role, name, description in expected_at_start:
        matches = [n for n in nodes if n.getRoleName() == role and n.name == name
                   and (description is None or n.description == description)]
        expect(matches, f"at start: no {role} {name!r} with description {description!r}",
               problems)
    expect(not ui.find("push button", "Copy decoded text", nodes),
           "at start: a copy button is offered although nothing was read", problems)
    expect(not ui.find("heading", "Read QR codes from image files", nodes),
           "at start: the hidden empty state is exposed", problems)
    check_visible_only(ui, nodes, "at start", problems)

    # Scan through the button's accessible action; the rows then say what
    # was read, each as one item.
    ui.press(ready()[0])
    read_name = "hello.png, URL, https://example.com/hello"
    rows = {
        # name: (description, offers a copy button)
        read_name: ("URL", True),
        "blank.png, No QR code found": ("No QR code found", False),
        WIFI_ROW: ("Wi-Fi", True),
        # A document says how many codes it holds and the page of its text.
        "invoice.pdf, URL, 2 codes, Page 1, https://example.com/invoice/1": ("URL", True),
    }
    # Each row fills in when its file is read; the scan has ended once all have.
    for name in rows:
        ui.wait_for(f"the row {name!r}", lambda name=name: ui.find("list item", name))
    nodes = ui.nodes()
    for name, (description, copyable) in rows.items():
        found = ui.find("list item", name, nodes)
        if len(found) != 1:
            problems.append(f"after the scan: {len(found)} rows named {name!r}")
            continue
        row = found[0]
        expect(row.description == description,
               f"row {name!r}: description {row.description!r}, expected {description!r}",
               problems)
        copy_buttons = [c for c in children(row) if c.getRoleName() == "push button"
                        and c.name == "Copy decoded text"]
        expect(len(copy_buttons) == (1 if copyable else 0),
               f"row {name!r}: {len(copy_buttons)} copy buttons", problems)
    check_visible_only(ui, nodes, "after the scan", problems)

    # Copy through the copy button's action: the text is on the clipboard
    # and the alert is announced.
    row = ui.find("list item", read_name)[0]
    copy = [c for c in children(row) if c.name == "Copy decoded text"][0]
    ui.press(copy)
    ui.wait_for("the announcement", lambda: "Copied" in ui.announcements)
    ui.wait_for("the decoded text on the clipboard",
                lambda: clipboard(display) == "https://example.com/hello")
    alerts = ui.find("alert", "Copied")
    expect(len(alerts) == 1 and ui.has_state(alerts[0], pyatspi.STATE_SHOWING),
           "the announcement is not in the tree while it shows", problems)

    # The row's own action opens its details: the fields are read out, the
    # password only by its label until it is shown.
    ui.press(ui.find("list item", WIFI_ROW)[0])
    ui.wait_for("the details", lambda: ui.find("heading", "wifi.png"))
    nodes = ui.nodes()
    expect([n for n in nodes if n.name == "Network name: Home"],
           "details: the network name is not read out", problems)
    expect(not [n for n in nodes if "secret" in (n.name or "")],
           "details: the hidden password is read out, by the pane or the row", problems)
    check_visible_only(ui, nodes, "with the details open", problems)

    # A field's copy button copies the value as read, and the same message is
    # announced again, not swallowed because it is still showing.
    ui.announcements.clear()
    ui.press(ui.find("push button", "Copy: Password")[0])
    ui.wait_for("the second announcement", lambda: "Copied" in ui.announcements)
    ui.wait_for("the password on the clipboard", lambda: clipboard(display) == "secret")
    ui.press(ui.find("push button", "Close details")[0])
    ui.wait_for("the details to close", lambda: not ui.find("heading", "wifi.png"))

    # Clearing the list leaves the empty states, and nothing of the rows.
    ui.press(ui.find("push button", "Clear list")[0])
    ui.wait_for("the empty state", lambda: ui.find("heading", "Read QR codes from image files"))
    nodes = ui.nodes()
    expect(ui.find("label", "Add images or PDF documents to decode", nodes),
           "after clearing: the hint of the empty list is not exposed", problems)
    expect(ui.find("label", "Screenshots, photos, downloaded images — decoding runs entirely "
                            "offline on this PC.", nodes),
           "after clearing: the empty state's subtitle is not exposed", problems)
    expect(not [n for n in nodes if n.getRoleName() == "list item"],
           "after clearing: rows are still exposed", problems)
    expect(not ui.find("heading", "4 files", nodes),
           "after clearing: the hidden heading is still exposed", problems)
    check_visible_only(ui, nodes, "after clearing", problems)

    # A long batch handed over by a second start: its rows fill in while it
    # still runs, Stop ends it, and what it did not reach says so.
    noise = os.path.join(workdir, "noise.png")
    subprocess.run(["convert", "-size", "1600x1600", "xc:gray", "+noise", "Random",
                    "-colorspace", "gray", noise], check=True)
    batch = os.path.join(workdir, "batch")
    os.makedirs(batch)
    for n in range(300):
        os.symlink(noise, os.path.join(batch, f"{n:03}.png"))
    subprocess.run([args.program, batch], env=env, check=True, timeout=STEP_TIMEOUT,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def rows_saying(text, nodes=None):
        return [n for n in (nodes or ui.nodes()) if n.getRoleName() == "list item"
                and n.name.endswith(text)]
    stop = ui.wait_for("the Stop button of the running batch",
                       lambda: ui.find("push button", "Stop"))
    ui.wait_for("a row read while the batch runs", lambda: rows_saying("No QR code found"))
    expect(ui.find("push button", "Stop"),
           "rows were filled only once the batch had ended", problems)
    ui.press(stop[0])
    ui.wait_for("the batch to stop", lambda: not ui.find("push button", "Stop"))
    # The scan button counts what is left to read: not nothing, not all.
    nodes = ui.nodes()
    left = [int(n.name.split()[1]) for n in nodes if n.getRoleName() == "push button"
            and n.name.startswith("Decode ") and n.name.endswith(" files")]
    expect(left and 0 < left[0] < 300, f"after Stop: the scan button offers {left}", problems)
    log(f"the batch stopped with {left} of 300 files left to read")
    expect(rows_saying("No QR code found", nodes), "after Stop: no row kept its outcome", problems)

    if program.poll() is not None:
        problems.append(f"the program ended during the test with code {program.returncode}")
    return problems


def inner(args, workdir):
    """On the private bus: drives the program and reports."""
    def on_watchdog(signum, frame):
        raise Failure(f"the whole test took longer than {WATCHDOG_SECONDS} s")
    signal.signal(signal.SIGALRM, on_watchdog)
    signal.alarm(WATCHDOG_SECONDS)

    processes = Processes()
    started = time.monotonic()
    problems = None
    try:
        problems = drive(args, processes, workdir)
    except Failure as failure:
        problems = [str(failure)]
    finally:
        signal.alarm(0)
        processes.stop_all()
        program_log = os.path.join(workdir, "program.log")
        if problems and os.path.exists(program_log):
            with open(program_log, encoding="utf-8", errors="replace") as text:
                log("--- the program's output ---\n" + text.read() + "--- end ---")
    for problem in problems:
        log(f"FAIL: {problem}")
    if not problems:
        log(f"PASS: driven through AT-SPI in {time.monotonic() - started:.1f} s")
    return 1 if problems else 0


def outer(args):
    """Sets up the display, the runtime folder and the bus, and ends them."""
    if not os.access(args.program, os.X_OK):
        log(f"FAIL: no program at {args.program}")
        return 1
    runner = shutil.which("dbus-run-session")
    if runner is None:
        skip("dbus-run-session is not installed (Debian: dbus-daemon)")
    workdir = tempfile.mkdtemp(prefix="pelmaro-atspi-")
    processes = Processes()
    session = None
    try:
        runtime_dir = os.path.join(workdir, "runtime")
        os.mkdir(runtime_dir, mode=0o700)
        display = start_xvfb(processes, workdir)
        env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime_dir)
        env[INNER] = workdir
        # Never reach the buses of a desktop the test might be started from.
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY"):
            env.pop(name, None)
        # Its own process group: everything the bus starts can be ended with it.
        session = subprocess.Popen([runner, "--", sys.executable, os.path.abspath(__file__),
                                    *sys.argv[1:]], env=env, start_new_session=True)
        try:
            code = session.wait(timeout=WATCHDOG_SECONDS + 30)
        except subprocess.TimeoutExpired:
            log(f"FAIL: the test did not end within {WATCHDOG_SECONDS + 30} s")
            code = 1
        if code not in (0, SKIP):
            with open(os.path.join(workdir, "xvfb.log"), encoding="utf-8", errors="replace") as text:
                log(f"--- the X server's output ({display}) ---\n" + text.read() + "--- end ---")
        return code
    finally:
        if session is not None:
            for sig in (signal.SIGTERM, signal.SIGKILL):
                try:
                    os.killpg(session.pid, sig)
                except ProcessLookupError:
                    break
                time.sleep(0.5)
            session.wait()
        processes.stop_all()
        shutil.rmtree(workdir, ignore_errors=True)


def main():
    args = parse_args()
    workdir = os.environ.get(INNER)
    return inner(args, workdir) if workdir else outer(args)


if __name__ == "__main__":
    sys.exit(main())
