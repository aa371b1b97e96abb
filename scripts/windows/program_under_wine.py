#!/usr/bin/env python3
"""The installed Windows program, started under wine the way a user starts it.

A virtual X display (Xvfb) with a window manager (openbox), the program from
its installed folder with nothing of the build on WINEPATH, Qt Quick's
software backend (wine cannot compile Qt's Direct3D shaders), and real key
presses and clicks (xdotool). What it shows is read back from what it leaves:
settings.json in %APPDATA%, the clipboard, its exit code, and screenshots.

    program_under_wine.py SHOTS_DIR APP_DIR     (WINEPREFIX: an installed prefix)

Checks, in order:
  - a first start draws its window (not blank, the light theme's colours),
    writes %APPDATA%\\Ambrel\\pelmaro\\settings.json, and exits 0 when its
    window is closed;
  - a start with a stored list shows it, decodes it on Ctrl+Enter, copies
    every code with the "Copy all" button, a PDF names its own failure
    (wine has no Windows.Data.Pdf), and a second start hands its file to the
    running program and ends;
  - the same in dark and in Japanese, for the screenshots.
"""

import glob
import importlib.util
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
STEP_TIMEOUT = 60
START_TIMEOUT = 120
# "Copy all", the first of the two icons at the right of the results' title,
# from the window's right edge and top (the same in every language).
COPY_ALL_FROM_RIGHT = 69
COPY_ALL_Y = 82

CODES = {
    "alpha.png": ("https://example.com/alpha?x=1", "url"),
    "bravo.png": ("Grüße aus Wine", "text"),
}


def wait_for(what, probe, timeout=STEP_TIMEOUT, interval=0.25):
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() >= deadline:
            raise AssertionError(f"gave up waiting for {what} after {timeout} s")
        time.sleep(interval)


class Session:
    def __init__(self, app_dir, shots, work):
        self.app_dir = app_dir
        self.shots = shots
        self.work = work
        self.processes = []
        prefix = os.environ["WINEPREFIX"]
        self.wine = shutil.which("wine64") or "/usr/lib/wine/wine64"
        self.wineserver = (shutil.which("wineserver64") or shutil.which("wineserver")
                           or "/usr/lib/wine/wineserver64")
        users = [u for u in glob.glob(os.path.join(prefix, "drive_c", "users", "*"))
                 if os.path.basename(u) != "Public"]
        if len(users) != 1:
            raise AssertionError(f"expected one user folder in the prefix, found {users}")
        self.settings_dir = os.path.join(users[0], "AppData", "Roaming", "Ambrel", "pelmaro")
        self.inputs = os.path.join(prefix, "drive_c", "pelmaro-inputs")

    # --- display, window manager, program ---

    def start_display(self):
        for number in range(150, 250):
            if os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(f"/tmp/.X11-unix/X{number}"):
                continue
            read_end, write_end = os.pipe()
            xvfb = subprocess.Popen(
                ["Xvfb", f":{number}", "-displayfd", str(write_end), "-screen", "0", "1600x1000x24",
                 "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.close(write_end)
            with os.fdopen(read_end) as ready:
                line = ready.readline().strip()
            if line:
                self.processes.append(xvfb)
                self.display = f":{line}"
                break
            xvfb.wait()
        else:
            raise AssertionError("no free X display")
        self.env = dict(os.environ, DISPLAY=self.display, WINEDEBUG="-all",
                        WINEQT_QUICK_BACKEND="software", WINEQT_FORCE_STDERR_LOGGING="1")
        # Wine's desktop belongs to its server: one that began without a
        # display (the installer's, headless) would give the program no
        # windows. A new server starts with this display.
        self.end_wine()
        # The installed folder has to stand on its own.
        self.env.pop("WINEPATH", None)
        self.processes.append(subprocess.Popen(["openbox"], env=self.env,
                                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for("openbox", lambda: self.x("xdotool", "get_num_desktops").stdout.strip() not in ("", "0"))

    def x(self, *argv):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=STEP_TIMEOUT)

    def start_program(self, *arguments):
        log = open(os.path.join(self.work, "program.log"), "ab")
        program = subprocess.Popen([self.wine, os.path.join(self.app_dir, "pelmaro.exe"), *arguments],
                                   env=self.env, stdout=log, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL)
        log.close()
        return program

    def main_window(self, program):
        def found():
            if program.poll() is not None:
                raise AssertionError(f"the program ended at start with code {program.returncode}")
            ids = self.x("xdotool", "search", "--onlyvisible", "--name", "^Pelmaro$").stdout.split()
            return int(ids[0]) if len(ids) == 1 else None
        window = wait_for("the main window", found, START_TIMEOUT)
        self.x("xdotool", "windowactivate", "--sync", str(window))
        return window

    def geometry(self, window):
        fields = dict(line.split("=", 1) for line in
                      self.x("xdotool", "getwindowgeometry", "--shell", str(window)).stdout.split())
        return int(fields["X"]), int(fields["Y"]), int(fields["WIDTH"]), int(fields["HEIGHT"])

    def close(self, program, window):
        self.x("xdotool", "windowactivate", "--sync", str(window))
        self.x("xdotool", "key", "--delay", "100", "alt+F4")
        ended_with_zero(program, "after its window was closed")

    def end_wine(self):
        subprocess.run([self.wineserver, "-k"], env=self.env, stderr=subprocess.DEVNULL)
        subprocess.run([self.wineserver, "-w"], env=self.env, stderr=subprocess.DEVNULL)

    def stop(self):
        if hasattr(self, "env"):
            self.end_wine()
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()

    # --- what the program leaves ---

    def settings(self):
        path = os.path.join(self.settings_dir, "settings.json")
        try:
            with open(path, encoding="utf-8") as f:
                return json.load(f)
        except (OSError, ValueError):
            return None

    def listed(self):
        return json.loads((self.settings() or {}).get("qrs.files", "[]"))

    def store_settings(self, values):
        os.makedirs(self.settings_dir, exist_ok=True)
        with open(os.path.join(self.settings_dir, "settings.json"), "w", encoding="utf-8") as f:
            json.dump(values, f, ensure_ascii=False, indent=2)

    def clipboard(self):
        return self.x("xclip", "-o", "-selection", "clipboard").stdout

    def screenshot(self, name, window):
        path = os.path.join(self.shots, name)
        subprocess.run(["import", "-window", str(window), path], env=self.env, check=True,
                       timeout=STEP_TIMEOUT)
        # Mean brightness and spread of the window: a blank frame has no
        # spread; the light theme is bright, the dark one dark.
        measured = subprocess.run(
            ["convert", path, "-colorspace", "Gray", "-format", "%[fx:mean] %[fx:standard_deviation]",
             "info:"], capture_output=True, text=True, check=True).stdout.split()
        mean, spread = float(measured[0]), float(measured[1])
        print(f"ok    screenshot {path}: mean {mean:.2f}, spread {spread:.3f}", flush=True)
        if spread < 0.02:
            raise AssertionError(f"{name} is blank")
        return mean

    # --- inputs ---

    def make_inputs(self):
        os.makedirs(self.inputs, exist_ok=True)
        for name, (text, _) in CODES.items():
            subprocess.run(["qrencode", "-m", "4", "-s", "6", "-o", os.path.join(self.inputs, name), text],
                           check=True)
        subprocess.run(["qrencode", "-m", "4", "-s", "6", "-o", os.path.join(self.inputs, "charlie.png"),
                        "charlie"], check=True)
        # Wine has no renderer for it: its row says so.
        write_blank_pdf(os.path.join(self.inputs, "invoice.pdf"))

    def windows_path(self, name):
        return "C:\\pelmaro-inputs\\" + name


def ended_with_zero(program, when):
    try:
        code = program.wait(timeout=STEP_TIMEOUT)
    except subprocess.TimeoutExpired:
        program.kill()
        raise AssertionError(f"the program did not end {when}")
    if code != 0:
        raise AssertionError(f"the program ended with code {code} {when}")


def write_blank_pdf(path):
    """A one-page PDF, by the fixtures' own writer."""
    spec = importlib.util.spec_from_file_location(
        "make_qr_pdf", os.path.join(REPO, "tests", "fixtures", "make_qr_pdf.py"))
    writer = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(writer)
    writer.write_pdf(path, [(b"", None)])


def ok(what):
    print(f"ok    {what}", flush=True)


def first_start(s):
    shutil.rmtree(s.settings_dir, ignore_errors=True)
    program = s.start_program()
    window = s.main_window(program)
    wait_for("settings.json in %APPDATA%\\Ambrel\\pelmaro", lambda: s.settings() is not None)
    ok("a first start writes %APPDATA%\\Ambrel\\pelmaro\\settings.json")
    mean = wait_for("the first frame", lambda: s.screenshot("wine-first-start.png", window))
    if mean < 0.6:
        raise AssertionError(f"the first frame is not the light theme (mean {mean:.2f})")
    ok("the first frame is drawn in the light theme")
    s.close(program, window)
    ok("closing the window ends the program with code 0")


def stored_list(s, locale, theme, full):
    files = [s.windows_path(name) for name in (*CODES, "invoice.pdf")]
    # Every value in settings.json is a string; the list is one in JSON.
    s.store_settings({"locale": locale, "themeMode": theme, "qrs.files": json.dumps(files)})
    program = s.start_program()
    window = s.main_window(program)
    time.sleep(2)  # the list's first layout
    # The scan button's shortcut, as a real key press.
    s.x("xdotool", "windowactivate", "--sync", str(window))
    s.x("xdotool", "key", "--delay", "100", "ctrl+Return")
    expected = "".join(f"{name}\t{kind}\t{text}\n" for name, (text, kind) in CODES.items())
    width = s.geometry(window)[2]

    def copied():
        subprocess.run(["xclip", "-selection", "clipboard"], input="", text=True, env=s.env, check=True)
        s.x("xdotool", "mousemove", "--window", str(window), str(width - COPY_ALL_FROM_RIGHT),
            str(COPY_ALL_Y), "click", "1")
        time.sleep(0.5)
        return s.clipboard() == expected
    wait_for("every code's line on the clipboard after Ctrl+Enter and Copy all", copied)
    ok(f"{locale}/{theme}: the stored list is decoded on Ctrl+Enter and Copy all copies every code")
    # Without the tooltip and the "Copied" message over the rows.
    s.x("xdotool", "mousemove", "--window", str(window), "10", "10")
    time.sleep(5)
    mean = s.screenshot(f"wine-{locale}-{theme}.png", window)
    if (theme == "dark") != (mean < 0.4):
        raise AssertionError(f"the {theme} theme has a mean brightness of {mean:.2f}")
    ok(f"{locale}/{theme}: drawn in the {theme} theme")
    if full:
        capture_with_the_hot_key(s, window)
        ended_with_zero(s.start_program(s.windows_path("charlie.png")), "as a second start")
        # A later start names its files as Qt does, with slashes.
        handed = s.windows_path("charlie.png").replace("\\", "/")
        wait_for("the handed-over file in the running program's list",
                 lambda: handed in s.listed())
        ok("a second start hands its file to the running program and ends with code 0")
    s.close(program, window)
    ok(f"{locale}/{theme}: closing the window ends the program with code 0")


def capture_with_the_hot_key(s, window):
    """The system-wide shortcut (Ctrl+Alt+Q unless changed): the window steps
    aside, a dimmed overlay covers the screen, a dragged region is read and
    its code copied. Wine sees only the keys that reach its own windows, so
    the key is pressed with the program's window focused; the code is shown
    beside it by another program."""
    text = "captured under wine"
    shown = os.path.join(s.work, "on screen.png")
    subprocess.run(["qrencode", "-s", "6", "-o", shown, text], check=True)
    viewer = subprocess.Popen(["display", "-geometry", "+1390+300", shown], env=s.env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    s.processes.append(viewer)
    wait_for("the image viewer", lambda: s.x("xdotool", "search", "--onlyvisible", "--name",
                                             "on screen").stdout.strip())
    subprocess.run(["xclip", "-selection", "clipboard"], input="", text=True, env=s.env, check=True)

    def overlay():
        # The overlay is the program's window that covers the whole screen.
        for found in s.x("xdotool", "search", "--onlyvisible", "--name", "^pelmaro$").stdout.split():
            if s.geometry(int(found))[2:] == (1600, 1000):
                return int(found)
        return None
    s.x("xdotool", "windowactivate", "--sync", str(window))
    s.x("xdotool", "key", "--delay", "100", "ctrl+alt+q")
    wait_for("the capture overlay after Ctrl+Alt+Q", overlay)
    time.sleep(1)
    s.x("xdotool", "mousemove", "1375", "285", "mousedown", "1", "mousemove", "1450", "380",
        "mousemove", "1590", "500", "mouseup", "1")
    wait_for("the captured code on the clipboard", lambda: s.clipboard() == text)
    ok("the hot key Ctrl+Alt+Q starts a capture; the dragged region's code is copied")
    viewer.terminate()
    s.x("xdotool", "windowactivate", "--sync", str(window))


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    shots, app_dir = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    os.makedirs(shots, exist_ok=True)
    work = tempfile.mkdtemp(prefix="pelmaro-wine-")
    s = Session(app_dir, shots, work)
    try:
        s.start_display()
        s.make_inputs()
        first_start(s)
        stored_list(s, "en", "light", full=True)
        stored_list(s, "ja", "dark", full=False)
    except (AssertionError, subprocess.SubprocessError) as error:
        print(f"FAIL  {error}", file=sys.stderr)
        try:
            subprocess.run(["import", "-window", "root", os.path.join(shots, "wine-failure.png")],
                           env=s.env, timeout=30)
        except (OSError, subprocess.SubprocessError, AttributeError):
            pass
        with open(os.path.join(work, "program.log"), errors="replace") as log:
            print("--- the program's output ---\n" + log.read() + "--- end ---", file=sys.stderr)
        return 1
    finally:
        s.stop()
    shutil.rmtree(work, ignore_errors=True)
    print("the installed program passed under wine")
    return 0


if __name__ == "__main__":
    sys.exit(main())
