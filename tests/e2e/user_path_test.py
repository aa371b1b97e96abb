#!/usr/bin/env python3
"""Goes the way a user goes, through the started program's real window.

The program runs on a virtual X display (Xvfb) under a window manager
(openbox), with its settings, home and runtime folders in a fresh temporary
folder. Everything is done with real key presses and clicks (xdotool), and
the files are picked and saved through the real file dialogs: Qt's own
widget dialogs, as there is no desktop portal on such a display.

What the program shows is read back from what it leaves behind: the files it
saves, the list it keeps in settings.json, and the pasted image it keeps.

    PELMARO_BIN=build/host/pelmaro python3 tests/e2e/user_path_test.py

Skips only when Xvfb, openbox or xdotool is missing; any other trouble is a
failure, with a screenshot and the program's output printed.
"""

import csv
import json
import os
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
# The notification server runs under Debian's own interpreter, where
# python3-gi is.
SYSTEM_PYTHON = "/usr/bin/python3"
REPO = os.path.dirname(os.path.dirname(HERE))

# Generous guards for single waits: the program may run under the sanitizers
# or on a busy machine. None of them is an expectation on speed.
START_TIMEOUT = 90
STEP_TIMEOUT = 45
# A guard for the whole run, below CTest's limit, so that a hang ends with a
# screenshot and a message rather than with CTest killing the script.
WATCHDOG_SECONDS = 420

# Where the "Clear list" button sits in the window: the fifth of the icon
# buttons at the top right of the left panel, which keeps its width whatever
# the window's size. Relative to the window's own top left corner.
CLEAR_BUTTON_IN_WINDOW = (348, 88)
# The header's menu button: the last of the header's icons, at a fixed
# distance from the window's right edge.
OVERFLOW_BUTTON_FROM_RIGHT = 29
OVERFLOW_BUTTON_Y = 28
# "Copy all", the first of the two icons at the right of the results' title.
COPY_ALL_BUTTON_FROM_RIGHT = 69
COPY_ALL_BUTTON_Y = 82
# The entries of that menu, which opens below the button, its right edge at
# the window's: where to click one, and the rows of the first ("Also read
# other barcodes") and the second ("Settings…").
MENU_ENTRY_FROM_RIGHT = 150
OTHER_FORMATS_ITEM_Y = 80
SETTINGS_ITEM_Y = 128

# The three images the user adds, and what each holds. One text has a comma,
# quotes and letters outside ASCII, so that the CSV's quoting and encoding
# are tried, not only plain words.
CODES = {
    "alpha.png": ("https://example.com/alpha?x=1", "url"),
    "bravo code.png": ('Grüße, "Bravo" – zwei', "text"),
    "charlie.png": ("charlie three", "text"),
}
PASTED_TEXT = "pasted delta 42"


def program_path():
    given = os.environ.get("PELMARO_BIN")
    return os.path.abspath(given) if given else os.path.join(REPO, "build", "host", "pelmaro")


def wait_for(what, probe, timeout=STEP_TIMEOUT, interval=0.1):
    """Polls until probe() gives something true, and returns it."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            result = probe()
            if result:
                return result
        except (OSError, ValueError, subprocess.SubprocessError) as error:
            # A file half written, a window just gone: look again.
            last_error = error
        if time.monotonic() >= deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise AssertionError(f"gave up waiting for {what} after {timeout} s{detail}")
        time.sleep(interval)


class Watchdog(Exception):
    pass


class Desktop:
    """A virtual display with a window manager, the started program on it,
    and the user's keyboard and mouse."""

    def __init__(self, work, screen="1280x800", program_env=None):
        self.work = work
        self.screen = screen
        self.extra_program_env = program_env or {}
        self.processes = []
        self.display = None
        self.program = None
        self.program_log_path = None

    # --- The display, the window manager and the program ---

    def start(self):
        self.home = self.folder("home")
        runtime = self.folder("runtime")
        os.chmod(runtime, 0o700)
        self.data_dir = self.folder("data")
        self.display = self._start_xvfb()
        self.env = dict(os.environ, DISPLAY=self.display, HOME=self.home,
                        XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                        XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
                        XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                        XDG_RUNTIME_DIR=runtime)
        # A bus of the test's own with a notification server on it and
        # nothing else: a desktop's portal or platform theme would put
        # another file dialog in place of Qt's own, which is the one driven
        # here; and the file dialog's remembered folders must come from this
        # run only.
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._start_bus()
        for name in ("WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                     "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "AT_SPI_BUS_ADDRESS",
                     "XDG_SESSION_TYPE"):
            self.env.pop(name, None)

        self.start_process("openbox", ["openbox"])

        def window_manager_ready():
            # openbox announces its desktops on the root window once it runs.
            result = self.x("xdotool", "get_num_desktops", check=False)
            return result.returncode == 0 and result.stdout.strip() not in ("", "0")
        wait_for("openbox to manage the display", window_manager_ready, START_TIMEOUT)

        binary = program_path()
        # The binary may be being relinked right now; it comes back.
        wait_for(f"the program at {binary}", lambda: os.access(binary, os.X_OK),
                 START_TIMEOUT, 0.5)
        program_env = dict(self.env, AMBREL_DATA_DIR=self.data_dir, AMBREL_LOCALE="en",
                           QT_QPA_PLATFORM="xcb", **self.extra_program_env)
        self.program_env = program_env
        self.program_log_path = os.path.join(self.work, "program.log")
        self.start_program()

    def start_program(self):
        binary = program_path()
        self.program = self.start_process("pelmaro", [binary], env=self.program_env,
                                          log_path=self.program_log_path)

        def main_window():
            if self.program.poll() is not None:
                raise AssertionError(
                    f"the program ended at start with code {self.program.returncode}")
            found = self.x("xdotool", "search", "--onlyvisible", "--name", "^Pelmaro$",
                           check=False).stdout.split()
            return int(found[0]) if len(found) == 1 else None
        self.window = wait_for("the main window", main_window, START_TIMEOUT, 0.2)

    def geometry(self):
        """The window's own area on the screen: x, y, width, height."""
        info = self.x("xwininfo", "-id", str(self.window)).stdout
        field = {line.split(":")[0].strip(): line.split(":")[1].strip()
                 for line in info.splitlines() if ":" in line}
        return (int(field["Absolute upper-left X"]), int(field["Absolute upper-left Y"]),
                int(field["Width"]), int(field["Height"]))

    def _start_bus(self):
        """A private D-Bus that starts no services, and the test's notification
        server on it; the notifications it is asked to show go to
        self.notifications_log."""
        config = os.path.join(self.work, "bus.conf")
        with open(config, "w", encoding="utf-8") as f:
            f.write('<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration '
                    '1.0//EN" "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">\n'
                    f'<busconfig><type>session</type><listen>unix:tmpdir={self.work}</listen>'
                    '<policy context="default"><allow send_destination="*"/>'
                    '<allow receive_sender="*"/><allow own="*"/></policy></busconfig>\n')
        daemon = subprocess.Popen(["dbus-daemon", f"--config-file={config}", "--nofork",
                                   "--print-address"], stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL, text=True)
        self.processes.append(("dbus-daemon", daemon))
        address = daemon.stdout.readline().strip()
        if not address:
            raise AssertionError("dbus-daemon gave no address")
        self.notifications_log = os.path.join(self.work, "notifications.jsonl")
        server = subprocess.Popen([SYSTEM_PYTHON, os.path.join(HERE, "fake_notifications.py"),
                                   address, self.notifications_log], stdout=subprocess.PIPE,
                                  text=True)
        self.processes.append(("notification server", server))
        if server.stdout.readline().strip() != "ready":
            raise AssertionError("the test's notification server did not start")
        return address

    def notifications(self):
        if not os.path.exists(self.notifications_log):
            return []
        with open(self.notifications_log, encoding="utf-8") as f:
            return [json.loads(line) for line in f if line.strip()]

    def folder(self, *parts):
        path = os.path.join(self.work, *parts)
        os.makedirs(path, exist_ok=True)
        return path

    def _start_xvfb(self):
        """An X server on a display of its own, from :90 up, ready for clients."""
        with open(os.path.join(self.work, "xvfb.log"), "wb") as xvfb_log:
            for number in range(90, 190):
                if (os.path.exists(f"/tmp/.X{number}-lock")
                        or os.path.exists(f"/tmp/.X11-unix/X{number}")):
                    continue
                read_end, write_end = os.pipe()
                # No reset when the last client leaves, so that xdotool's
                # short visits never find a server in its reset.
                process = subprocess.Popen(
                    ["Xvfb", f":{number}", "-displayfd", str(write_end), "-screen", "0",
                     f"{self.screen}x24", "-nolisten", "tcp", "-noreset"],
                    pass_fds=(write_end,), stdout=xvfb_log, stderr=subprocess.STDOUT)
                os.close(write_end)
                # Xvfb writes the display's number once it accepts clients, or
                # closes the pipe when it ends: another server took the number.
                with os.fdopen(read_end) as ready:
                    line = ready.readline().strip()
                if line:
                    self.processes.append(("Xvfb", process))
                    return f":{line}"
                process.wait()
        raise AssertionError("no free X display between :90 and :189")

    def start_process(self, name, argv, env=None, log_path=None):
        log_path = log_path or os.path.join(self.work, f"{name}.log")
        with open(log_path, "ab") as out:
            process = subprocess.Popen(argv, env=env or self.env, stdout=out,
                                       stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        self.processes.append((name, process))
        return process

    def stop_all(self):
        for name, process in reversed(self.processes):
            if process.poll() is not None:
                continue
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                print(f"{name} did not end on SIGTERM; killing it", flush=True)
                process.kill()
                process.wait(timeout=10)
            if process.stdout:
                process.stdout.close()
        self.processes.clear()

    def report_failure(self):
        if self.display and shutil.which("import"):
            shot = os.path.join(self.work, f"failure-{time.strftime('%H%M%S')}.png")
            try:
                taken = subprocess.run(["import", "-window", "root", shot], env=self.env,
                                       capture_output=True, timeout=30)
                if taken.returncode == 0:
                    print(f"screenshot of the failure: {shot}", flush=True)
            except subprocess.TimeoutExpired:
                print("no screenshot: import hung", flush=True)
        if self.program_log_path and os.path.exists(self.program_log_path):
            with open(self.program_log_path, encoding="utf-8", errors="replace") as text:
                output = text.read() or "(nothing)\n"
            print("--- the program's output ---\n" + output + "--- end ---", flush=True)
        if self.program is not None and self.program.poll() is not None:
            print(f"the program had ended with code {self.program.returncode}", flush=True)

    # --- Input, and which window has the focus ---

    def x(self, *argv, check=True, timeout=STEP_TIMEOUT):
        result = subprocess.run(argv, env=self.env, capture_output=True, text=True,
                                timeout=timeout)
        if check and result.returncode != 0:
            raise AssertionError(f"{' '.join(argv)} failed: {result.stderr.strip()}")
        return result

    def key(self, *keys):
        self.x("xdotool", "key", "--delay", "80", *keys)

    def type(self, text):
        self.x("xdotool", "type", "--delay", "25", text)

    def click_in_window(self, x, y):
        self.x("xdotool", "mousemove", "--window", str(self.window), str(x), str(y), "click", "1")

    def active_window(self):
        result = self.x("xdotool", "getactivewindow", check=False)
        words = result.stdout.split()
        return int(words[0]) if result.returncode == 0 and words else None

    def window_name(self, window):
        return self.x("xdotool", "getwindowname", str(window), check=False).stdout.strip()

    def focus_main_window(self):
        if self.program.poll() is not None:
            raise AssertionError(f"the program has ended with code {self.program.returncode}")
        self.x("xdotool", "windowactivate", "--sync", str(self.window), check=False)
        wait_for("the main window to have the focus", lambda: self.active_window() == self.window)

    def open_dialog(self, *keys, until=STEP_TIMEOUT):
        """Presses keys in the main window until a dialog takes the focus.

        The save command is only offered while no decoding runs, so pressing
        it again until its dialog opens is how the test waits for a decoding
        to end, without guessing how long that takes."""
        deadline = time.monotonic() + until
        self.focus_main_window()
        while True:
            active = self.active_window()
            if active not in (None, self.window):
                return active  # a dialog that opened late, after a press
            if active is None:
                self.focus_main_window()
            self.key(*keys)
            try:
                return wait_for(f"a dialog after {'+'.join(keys)}", self._dialog_window, 5)
            except AssertionError:
                if time.monotonic() >= deadline:
                    raise AssertionError(
                        f"no dialog opened on {'+'.join(keys)} within {until} s") from None

    def _dialog_window(self):
        window = self.active_window()
        return window if window not in (None, self.window) else None

    def wait_dialog_closed(self, what):
        # The dialog gives the focus back to the main window; an error
        # message or a question instead would keep it away.
        try:
            wait_for(f"the {what} dialog to close", lambda: self.active_window() == self.window)
        except AssertionError:
            other = self.active_window()
            name = self.window_name(other) if other else "none"
            raise AssertionError(
                f"the {what} dialog did not close; the focused window is {name!r}") from None

    # --- What the program keeps ---

    def listed_files(self):
        path = os.path.join(self.data_dir, "pelmaro", "settings.json")
        with open(path, encoding="utf-8") as f:
            settings = json.load(f)
        return json.loads(settings.get("qrs.files", "[]"))

    def width(self):
        return int(self.x("xdotool", "getwindowgeometry", "--shell", str(self.window))
                   .stdout.split("WIDTH=")[1].split()[0])

    def clipboard(self):
        return self.x("xclip", "-o", "-selection", "clipboard", check=False).stdout

    def clear_clipboard(self):
        subprocess.run(["xclip", "-selection", "clipboard"], input="", text=True, env=self.env,
                       check=True)

    def choose_in_menu(self, entry_y, what, done, then=()):
        """Clicks the header's menu button, then its entry at `entry_y` in the
        window, then presses each group of keys in `then`, until done() holds.
        The menu takes a moment to open, so it is opened again (after Escape
        closes whatever opened) when nothing came of a try."""
        self.focus_main_window()
        width = self.width()
        for attempt in range(5):
            self.click_in_window(width - OVERFLOW_BUTTON_FROM_RIGHT, OVERFLOW_BUTTON_Y)
            time.sleep(1)
            self.click_in_window(width - MENU_ENTRY_FROM_RIGHT, entry_y)
            for keys in then:
                time.sleep(1)
                self.key(*keys)
            try:
                wait_for(what, done, 5)
                return
            except AssertionError:
                if attempt == 4:
                    raise
                # A dialog the entry opened, then the menu.
                self.key(*(["Escape"] * (2 if then else 1)))

    def setting(self, key):
        path = os.path.join(self.data_dir, "pelmaro", "settings.json")
        with open(path, encoding="utf-8") as f:
            return json.load(f).get(key)

    def wait_listed(self, what, expected):
        listed = None

        def matches():
            nonlocal listed
            listed = self.listed_files()
            return listed == expected
        try:
            wait_for(what, matches)
        except AssertionError as error:
            raise AssertionError(
                f"{error}; settings.json lists {listed}, expected {expected}") from None

    def save(self, typed, json_type):
        """Saves the results through the save dialog, with what is typed
        into its name field."""
        dialog = self.open_dialog("ctrl+s")
        name = self.window_name(dialog)
        if name != "Save As":
            raise AssertionError(f"Ctrl+S focused {name!r}, not the save dialog")
        if json_type:
            self.choose_json_type()
        # The suggested name is selected, so typing replaces it.
        self.type(typed)
        self.key("Return")
        self.wait_dialog_closed("save")

    def save_json_in(self, folder):
        """Saves the results as JSON named "results": the type picked in the
        dialog, then the folder typed and gone to, then the name."""
        dialog = self.open_dialog("ctrl+s")
        name = self.window_name(dialog)
        if name != "Save As":
            raise AssertionError(f"Ctrl+S focused {name!r}, not the save dialog")
        self.choose_json_type()
        self.type(folder)
        self.key("Return")
        # Going there leaves the folder's path in the name field of a save
        # dialog, so the name replaces it.
        self.key("ctrl+a")
        self.type("results")
        self.key("Return")
        self.wait_dialog_closed("save")

    def choose_json_type(self):
        # Qt's dialog gives the "Files of type" label no mnemonic (Alt+T
        # types a "t" into the name), so the type box is reached with Tab.
        # With the name field empty the Save button is disabled and left out
        # of the tab chain: one Tab is the type box, one Shift+Tab the name.
        self.key("ctrl+a", "BackSpace", "Tab", "Down", "shift+Tab")


class UserPathTest(unittest.TestCase):
    """One started program that the test methods drive one after another;
    each step builds on the one before."""

    @classmethod
    def setUpClass(cls):
        missing = [tool for tool in ("Xvfb", "openbox", "xdotool") if shutil.which(tool) is None]
        if missing:
            raise unittest.SkipTest(f"{', '.join(missing)} not installed "
                                    "(scripts/install-deps.sh --with-tools installs them)")
        for tool in ("qrencode", "xclip", "zint", "dbus-daemon", "display"):
            if shutil.which(tool) is None:
                raise AssertionError(f"{tool} is not installed "
                                     "(scripts/install-deps.sh --with-tools installs it)")

        def on_watchdog(signum, frame):
            raise Watchdog(f"the test ran longer than {WATCHDOG_SECONDS} s")
        signal.signal(signal.SIGALRM, on_watchdog)
        signal.alarm(WATCHDOG_SECONDS)

        cls.started_at = time.monotonic()
        cls.failed = False
        cls.desktop = Desktop(tempfile.mkdtemp(prefix="pelmaro-e2e-"))
        try:
            cls.desktop.start()
        except BaseException:
            cls.failed = True
            cls.desktop.report_failure()
            cls._finish()
            raise

    @classmethod
    def tearDownClass(cls):
        cls._finish()

    @classmethod
    def _finish(cls):
        signal.alarm(0)
        cls.desktop.stop_all()
        if cls.failed:
            print(f"kept the test's files in {cls.desktop.work}", flush=True)
        else:
            shutil.rmtree(cls.desktop.work, ignore_errors=True)
            print(f"user path passed in {time.monotonic() - cls.started_at:.1f} s", flush=True)

    def setUp(self):
        # After a failure the later steps would only fail again for the same
        # reason, and hide the first one.
        if type(self).failed:
            self.skipTest("an earlier step failed")

    def _guard(self, step):
        try:
            step(self.desktop)
        except BaseException:
            type(self).failed = True
            self.desktop.report_failure()
            raise

    # --- The user's way ---

    def test_1_add_decode_and_save(self):
        self._guard(self._add_decode_and_save)

    def _add_decode_and_save(self, d):
        images = d.folder("images")
        for name, (text, _) in CODES.items():
            subprocess.run(["qrencode", "-o", os.path.join(images, name), text], check=True)
        type(self).image_paths = [os.path.join(images, name) for name in CODES]

        # Add all three at once: go to their folder, then name them together.
        dialog = d.open_dialog("ctrl+o")
        self.assertEqual(d.window_name(dialog), "Open",
                         "Ctrl+O focused another window than the file dialog")
        d.type(images)
        d.key("Return")
        d.type(" ".join(f'"{name}"' for name in CODES))
        d.key("Return")
        d.wait_dialog_closed("open")
        d.wait_listed("the three images in the list", self.image_paths)

        d.focus_main_window()
        d.key("ctrl+Return")

        # A bare name gets the chosen type's extension, and the file goes to
        # the folder the typed path names, whatever folder the dialog shows.
        csv_folder = d.folder("saved", "csv")
        d.save(os.path.join(csv_folder, "results"), json_type=False)
        rows = self.wait_saved(os.path.join(csv_folder, "results.csv"), read_csv)
        self.assertEqual(sorted(os.listdir(csv_folder)), ["results.csv"])
        self.assertEqual(rows[0], ["path", "code", "kind", "text", "error", "page", "format"])
        expected = [[path, "1", kind, text, "", "", "qr"]
                    for path, (text, kind) in zip(self.image_paths, CODES.values())]
        self.assertCountEqual(rows[1:], expected)

        # The JSON type, picked in the dialog, and the name typed after going
        # to the folder, as someone who browses there first.
        json_folder = d.folder("saved", "json")
        d.save_json_in(json_folder)
        entries = self.wait_saved(os.path.join(json_folder, "results.json"), read_json)
        self.assertEqual(sorted(os.listdir(json_folder)), ["results.json"])
        self.assert_entries(entries, self.expected_entries())

        # A name typed with .json, the type left on CSV: the typed extension
        # is the type, as in every desktop program.
        typed_folder = d.folder("saved", "typed")
        d.save(os.path.join(typed_folder, "typed.json"), json_type=False)
        entries = self.wait_saved(os.path.join(typed_folder, "typed.json"), read_json)
        self.assertEqual(sorted(os.listdir(typed_folder)), ["typed.json"])
        self.assert_entries(entries, self.expected_entries())

        # "Copy all": a line per code, with the file's name, kind and text.
        d.clear_clipboard()
        d.focus_main_window()
        d.click_in_window(d.width() - COPY_ALL_BUTTON_FROM_RIGHT, COPY_ALL_BUTTON_Y)
        lines = "".join(f"{name}\t{kind}\t{text}\n" for name, (text, kind) in CODES.items())
        wait_for("every code's line on the clipboard", lambda: d.clipboard() == lines)

    def test_2_clear_undo_and_paste(self):
        self._guard(self._clear_undo_and_paste)

    def _clear_undo_and_paste(self, d):
        # Clear with the mouse, as most people would, then take it back.
        d.focus_main_window()
        d.click_in_window(*CLEAR_BUTTON_IN_WINDOW)
        d.wait_listed("the list to be empty after Clear list", [])
        d.focus_main_window()
        d.key("ctrl+z")
        d.wait_listed("the three images back, in their order, after Ctrl+Z", self.image_paths)

        # An image copied elsewhere is pasted straight into the list.
        source = os.path.join(d.work, "to-paste.png")
        subprocess.run(["qrencode", "-o", source, PASTED_TEXT], check=True)
        # In the foreground, so that the test owns and ends it; it serves the
        # clipboard for as long as it runs.
        d.start_process("xclip", ["xclip", "-quiet", "-selection", "clipboard",
                                  "-t", "image/png", "-i", source])
        wait_for("the image on the clipboard", lambda: "image/png" in d.x(
            "xclip", "-selection", "clipboard", "-t", "TARGETS", "-o", check=False).stdout)
        d.focus_main_window()
        d.key("ctrl+v")

        def pasted_listed():
            listed = d.listed_files()
            if len(listed) == 4 and listed[:3] == self.image_paths and os.path.isfile(listed[3]):
                return listed[3]
            return None
        pasted = wait_for("the pasted image in the list and on disk", pasted_listed)
        self.assertEqual(os.path.dirname(pasted), os.path.join(d.data_dir, "pelmaro", "pasted"))
        with open(pasted, "rb") as f:
            self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n", "the pasted copy is no PNG")

        # No decoding asked for: the pasted image is read as it comes, and the
        # results from before the Clear came back with the Undo.
        folder = d.folder("saved", "after-paste")
        d.save(os.path.join(folder, "with-pasted"), json_type=True)
        entries = self.wait_saved(os.path.join(folder, "with-pasted.json"), read_json)
        self.assertEqual(sorted(os.listdir(folder)), ["with-pasted.json"])
        self.assert_entries(entries, self.expected_entries() + [(pasted, PASTED_TEXT, "text")])
        self.assertIsNone(d.program.poll(), "the program ended during the test")

    def test_3_a_sheet_of_codes_and_a_file_too_long_to_read(self):
        self._guard(self._sheet_and_too_long)

    def _sheet_and_too_long(self, d):
        # A printed page of 24 labels, each code 6 pixels a module, in a
        # regular grid; and a small PNG tiled with hundreds of finder
        # patterns, which no reader call is given.
        work = d.folder("more")
        sheet = os.path.join(work, "labels sheet.png")
        texts = [f"https://example.com/label/{n}" for n in range(24)]
        tiles = []
        for n, text in enumerate(texts):
            tile = os.path.join(work, f"label-{n:02}.png")
            subprocess.run(["qrencode", "-s", "6", "-m", "4", "-o", tile, text], check=True)
            tiles.append(tile)
        subprocess.run(["montage", *tiles, "-tile", "6x4", "-geometry", "+60+60",
                        "-background", "white", sheet], check=True)
        finders = os.path.join(work, "finders.png")
        subprocess.run(["convert", "-size", "16x16", "xc:white", "-fill", "black",
                        "-draw", "rectangle 0,0 13,13", "-fill", "white",
                        "-draw", "rectangle 2,2 11,11", "-fill", "black",
                        "-draw", "rectangle 4,4 9,9", "-write", "mpr:finder", "+delete",
                        "-size", "500x500", "tile:mpr:finder", finders], check=True)

        entries = self.add_decode_and_save_json(d, work, ["labels sheet.png", "finders.png"],
                                                "sheet")
        by_path = {entry.get("path"): entry for entry in entries}
        read = [code.get("text") for code in by_path[sheet].get("codes", [])]
        self.assertEqual(read, texts, "the sheet's codes, in reading order")
        self.assertEqual(by_path[sheet].get("text"), texts[0])
        self.assertEqual(by_path[finders].get("error"), "toolong")
        self.assertIsNone(d.program.poll(), "the program ended during the test")

    def test_4_other_barcodes_from_the_menu(self):
        self._guard(self._other_barcodes)

    def _other_barcodes(self, d):
        # One code of every format on a sheet, and a medicine pack's GS1
        # Data Matrix, made by the fixtures' own script (zint).
        work = d.folder("barcodes")
        subprocess.run(["bash", os.path.join(REPO, "tests", "fixtures", "make_barcode_fixtures.sh"),
                        work], check=True, capture_output=True)
        self.assertIsNone(d.program.poll(), "the program ended before the test")

        def option():
            path = os.path.join(d.data_dir, "pelmaro", "settings.json")
            with open(path, encoding="utf-8") as f:
                return json.load(f).get("qrs.otherFormats")

        # The header's menu and its first entry, clicked.
        d.choose_in_menu(OTHER_FORMATS_ITEM_Y, "the option to be stored",
                         lambda: option() == "true")

        entries = self.add_decode_and_save_json(
            d, work, ["barcode-sheet.png", "gs1-datamatrix.png"], "barcodes")
        by_name = {os.path.basename(entry.get("path")): entry for entry in entries}
        formats = sorted(code.get("format") for code in by_name["barcode-sheet.png"]["codes"])
        self.assertEqual(formats, sorted([
            "qr", "microqr", "datamatrix", "aztec", "pdf417", "ean13", "ean8", "upca", "upce",
            "code128", "code39", "code93", "codabar", "itf", "databar"]))
        pack = by_name["gs1-datamatrix.png"]
        self.assertEqual(pack.get("format"), "datamatrix")
        details = pack["codes"][0]["details"]
        self.assertEqual(details.get("type"), "gs1")
        self.assertEqual(details["fields"].get("expiry"), "2026-12-31")
        self.assertEqual(details["fields"].get("batch"), "ABC123")
        self.assertIsNone(d.program.poll(), "the program ended during the test")

    def test_5_capture_from_anywhere_and_a_second_start(self):
        self._guard(self._capture_from_anywhere)

    def _capture_from_anywhere(self, d):
        work = d.folder("anywhere")
        # "Open with": a second start hands its file to the running program
        # and ends.
        opened = os.path.join(work, "opened.png")
        subprocess.run(["qrencode", "-o", opened, "opened with pelmaro"], check=True)
        before = d.listed_files()
        second = subprocess.run([program_path(), opened], env=d.program_env, cwd=work,
                                capture_output=True, text=True, timeout=STEP_TIMEOUT)
        self.assertEqual(second.returncode, 0, second.stderr)
        d.wait_listed("the file of the second start in the running program's list",
                      before + [opened])

        # A code shown by another program; the main window minimised.
        shown = os.path.join(work, "on screen.png")
        text = "snipped from anywhere"
        subprocess.run(["qrencode", "-s", "8", "-o", shown, text], check=True)
        d.start_process("display", ["display", "-geometry", "+760+300", shown])
        wait_for("the image viewer's window", lambda: d.x(
            "xdotool", "search", "--onlyvisible", "--name", "on screen", check=False).stdout)
        d.x("xdotool", "windowminimize", "--sync", str(d.window))

        def capture_and_drag(start):
            start()
            # The region picker is the program's only window on screen.
            wait_for("the region picker", lambda: d.x(
                "xdotool", "search", "--onlyvisible", "--pid", str(d.program.pid),
                check=False).stdout.strip(), interval=0.2)
            time.sleep(0.5)
            d.x("xdotool", "mousemove", "740", "260", "mousedown", "1", "mousemove", "900", "450",
                "mousemove", "1100", "660", "mouseup", "1")

        # The shortcut, pressed while another program has the focus.
        capture_and_drag(lambda: d.key("ctrl+alt+q"))
        wait_for("the code's text on the clipboard", lambda: d.clipboard() == text)
        told = wait_for("a notification", d.notifications)
        self.assertEqual(told[-1]["summary"], "Copied")
        self.assertEqual(told[-1]["body"], text)
        self.assertEqual(told[-1]["actions"], ["show", "Show"])

        # `pelmaro --capture` reaches the running program the same way.
        d.clear_clipboard()
        capture_and_drag(lambda: subprocess.run(
            [program_path(), "--capture"], env=d.program_env, check=True, timeout=STEP_TIMEOUT))
        wait_for("the code's text on the clipboard again", lambda: d.clipboard() == text)
        wait_for("a second notification", lambda: len(d.notifications()) == 2)
        listed = d.listed_files()
        self.assertEqual(len(listed), len(before) + 3, "both captures join the list")

        # Another shortcut, recorded in the settings from the header's menu:
        # Change, then the new keys.
        d.choose_in_menu(SETTINGS_ITEM_Y, "the new shortcut to be stored",
                         lambda: d.setting("capture.shortcut") == "Ctrl+Alt+W",
                         then=[("Tab", "space"), ("ctrl+alt+w",)])
        d.key("Escape")
        d.clear_clipboard()
        d.x("xdotool", "windowminimize", "--sync", str(d.window))
        capture_and_drag(lambda: d.key("ctrl+alt+w"))
        wait_for("the code's text on the clipboard from the new keys", lambda: d.clipboard() == text)
        self.assertIsNone(d.program.poll(), "the program ended during the test")

    def test_6_closing_the_window_ends_the_program(self):
        self._guard(self._close)

    def _close(self, d):
        # A batch of a few minutes' reading: two hundred names of one large
        # image of noise, handed over by a second start, which reads them.
        work = d.folder("long batch")
        noise = os.path.join(work, "noise.png")
        subprocess.run(["convert", "-size", "2000x2000", "xc:gray", "+noise", "Random",
                        "-colorspace", "gray", noise], check=True)
        batch = d.folder("long batch", "names")
        for n in range(200):
            os.symlink(noise, os.path.join(batch, f"{n:03}.png"))
        before = d.listed_files()
        subprocess.run([program_path(), batch], env=d.program_env, check=True,
                       timeout=STEP_TIMEOUT)
        wait_for("the batch in the list", lambda: len(d.listed_files()) == len(before) + 200)
        time.sleep(2)
        self.assertIsNone(d.program.poll())

        # With "keep in the notification area" off, as it is unless turned on,
        # closing the window ends the program without waiting for the batch.
        d.focus_main_window()
        d.key("alt+F4")
        wait_for("the program to end soon after its window was closed, the batch unfinished",
                 lambda: d.program.poll() is not None, timeout=5)
        self.assertEqual(d.program.returncode, 0)

    # --- Steps several tests take ---

    def add_decode_and_save_json(self, d, folder, names, saved_as):
        """Adds files of one folder through the open dialog (the folder typed,
        then the names quoted together), decodes the list and saves it as
        JSON in a new folder; returns what was saved."""
        dialog = d.open_dialog("ctrl+o")
        self.assertEqual(d.window_name(dialog), "Open")
        d.type(folder)
        d.key("Return")
        d.type(" ".join(f'"{name}"' for name in names))
        d.key("Return")
        d.wait_dialog_closed("open")
        d.focus_main_window()
        d.key("ctrl+Return")
        json_folder = d.folder("saved", saved_as)
        d.save_json_in(json_folder)
        return self.wait_saved(os.path.join(json_folder, "results.json"), read_json)

    # --- Reading what was saved ---

    def expected_entries(self):
        return [(path, text, kind) for path, (text, kind) in zip(self.image_paths, CODES.values())]

    def wait_saved(self, path, read):
        def saved():
            return read(path) if os.path.exists(path) else None
        try:
            return wait_for(f"{path} to be saved", saved)
        except AssertionError:
            folder = os.path.dirname(path)
            raise AssertionError(f"{path} was not saved; its folder holds "
                                 f"{sorted(os.listdir(folder))}") from None

    def assert_entries(self, entries, expected):
        self.assertIsInstance(entries, list)
        got = [(entry.get("path"), entry.get("text"), entry.get("kind")) for entry in entries]
        self.assertCountEqual(got, expected)
        for entry in entries:
            codes = entry.get("codes") or [{}]
            self.assertEqual(codes[0].get("text"), entry["text"],
                             f"{entry['path']}: its first code does not hold its text")


class SmallScreenTest(unittest.TestCase):
    """A first start with text at 150 % on a 1366 x 768 screen, where the
    window's first size does not fit: all of it is on the screen, and it
    opens again where it was closed."""

    def test_the_window_fits_and_comes_back_where_it_was(self):
        if any(shutil.which(tool) is None for tool in ("Xvfb", "openbox", "xdotool", "xwininfo")):
            self.skipTest("Xvfb, openbox, xdotool or xwininfo not installed")
        d = Desktop(tempfile.mkdtemp(prefix="pelmaro-e2e-small-"), screen="1366x768",
                    program_env={"QT_FONT_DPI": "144"})
        try:
            d.start()
            x, y, width, height = wait_for("the window laid out", d.geometry)
            # The title bar sits above the window's own area, so that area
            # starts below the top; and nothing is cut at the other edges.
            self.assertGreaterEqual(y, 16, "no room above the window for its title bar")
            self.assertGreaterEqual(x, 0)
            self.assertLessEqual(x + width, 1366)
            self.assertLessEqual(y + height, 768)
            first = (x, y, width, height)
            d.focus_main_window()
            d.key("alt+F4")
            wait_for("the program to end", lambda: d.program.poll() is not None)
            self.assertEqual(d.program.returncode, 0)
            with open(os.path.join(d.data_dir, "pelmaro", "settings.json"), encoding="utf-8") as f:
                stored = json.load(f)
            self.assertIn("window.geometry", stored)
            d.start_program()
            self.assertEqual(wait_for("the window laid out again", d.geometry), first)
            d.focus_main_window()
            d.key("alt+F4")
            wait_for("the program to end", lambda: d.program.poll() is not None)
        except BaseException:
            d.report_failure()
            raise
        finally:
            d.stop_all()
        shutil.rmtree(d.work, ignore_errors=True)


def read_csv(path):
    # The program starts the file with a byte order mark, so that spreadsheet
    # programs take it for UTF-8.
    with open(path, encoding="utf-8-sig", newline="") as f:
        rows = list(csv.reader(f))
    return rows or None


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


if __name__ == "__main__":
    unittest.main(verbosity=2)
