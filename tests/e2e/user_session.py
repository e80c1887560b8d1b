#!/usr/bin/env python3
"""A user's sessions on a real X display, each on an X server of its own (Xvfb).

1. Fills rows on the three input pages with real key presses and mouse clicks (xdotool), runs
   the calculation from the page "Risultato", copies the report with Ctrl+A / Ctrl+C, reads
   the clipboard (xclip) and compares it with the report worked out by hand, then quits with
   Ctrl+Q and expects exit status 0.
2. Types at once, without a click: Ctrl+Shift+Tab to "Risultato", the taxpayer's name and
   Return run the calculation; then copies a selection through the menu "Composizone" reached
   with Alt and the arrow keys, and opens the print dialog, which Qt titles in Italian.
3. Edits fields with keys and the mouse: after Alt, a click into the next field and Shift+Tab
   back, the typing replaces the whole field; a point typed over the comma of a share is the
   comma again and the next digit follows it; a digit typed over a selection, undone and
   redone, is followed by the next one; a text pasted with the middle mouse button is cut
   to the name field's 30 characters, which Ctrl+Z takes back and Ctrl+Shift+Z or Ctrl+Y puts
   again.
4. Takes the X server away while the window shows: the program must end with status 0 or 1,
   not with a signal, and no sanitizer may report.

Usage: user_session.py <program> <expected report>
"""

import difflib
import os
import subprocess
import sys
import tempfile
import time

from x_server import XServer

# No single wait may take longer than this many seconds.
WAIT = 60

# Milliseconds between two key presses sent by xdotool.
KEY_DELAY = "25"

# The form's content area, below the menu bar.
CONTENT_HEIGHT = 618

# Where the controls this session touches stand: left, top, width, height in the window's
# content area, as the form lays them out.
CONTROLS = {
    # "Mezzi di trasporto"
    "TipoAM 0": (50, 117, 149, 20),
    "PotenzaAM 0": (236, 117, 155, 20),
    "OreVoloAM 0": (413, 115, 80, 22),
    "AeroclubAM 0": (539, 118, 24, 20),
    "TipoAV 0": (51, 441, 268, 20),
    "HPAV 0": (348, 441, 80, 22),
    "ImmatrAV 0": (467, 441, 80, 22),
    "PercAV 0": (564, 441, 80, 22),
    # "Residenze"
    "UbicRP 0": (32, 134, 184, 19),
    "MqRP 0": (236, 131, 53, 22),
    "MesiRP 0": (695, 131, 49, 22),
    "UbicRS 0": (32, 284, 184, 19),
    "MqRS 0": (236, 282, 53, 22),
    # "Altre spese"
    "ColfPT": (461, 125, 80, 22),
    "Premio": (398, 400, 80, 22),
    "IncrPatr": (398, 519, 80, 22),
    "UnSesto": (553, 543, 75, 20),
    # "Risultato"
    "Contrib": (128, 54, 306, 22),
    "AnnoImp": (577, 56, 80, 20),
    "PushButton1": (411, 88, 154, 20),
    "PushButton2": (128, 88, 130, 20),
    "EditField1": (28, 121, 735, 445),
}

# Check boxes and radio buttons react to a click on their mark, at their left end.
MARKED = {"AeroclubAM 0", "UnSesto"}


class SessionError(Exception):
    pass


def run(*command, timeout=WAIT):
    """Runs a command to its end and returns its output; a failure ends the session."""
    try:
        done = subprocess.run(command, capture_output=True, text=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        raise SessionError(f"{command[0]} took longer than {timeout} s: {' '.join(command)}")
    if done.returncode != 0:
        raise SessionError(f"{' '.join(command)} failed: {done.stderr.strip()}")
    return done.stdout


def start(program, log):
    """Starts the program on the X display, whatever platform plugin the caller's tests use."""
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
    return subprocess.Popen([program], env=environment, stdout=log, stderr=subprocess.STDOUT)


def stop(process, log):
    """Ends the program if it still runs and returns what it wrote."""
    if process.poll() is None:
        process.kill()
        process.wait()
    log.seek(0)
    return log.read()


def wait_for(check):
    """The first answer of check() that is not None, asked again until WAIT runs out; None if
    none came."""
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        answer = check()
        if answer is not None:
            return answer
        time.sleep(0.1)
    return None


def shown_window(process, title):
    """The id of a shown window of the program whose title matches, or None."""
    if process.poll() is not None:
        raise SessionError(f"the program ended with status {process.returncode}")
    found = subprocess.run(
        ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(process.pid), "--name",
         title],
        capture_output=True, text=True, timeout=WAIT,
    )
    ids = found.stdout.split() if found.returncode == 0 else []
    return ids[0] if ids else None


def main_window(process):
    """The id of the program's window, once it shows."""
    window = wait_for(lambda: shown_window(process, "^Tributino$"))
    if not window:
        raise SessionError("the main window did not show")
    return window


class Session:
    """The program's main window, driven through the X server."""

    def __init__(self, process):
        self.process = process
        self.window = main_window(process)
        # Where the last click left the pointer, in the window.
        self.pointer = None
        geometry = dict(
            line.split("=", 1)
            for line in run("xdotool", "getwindowgeometry", "--shell", self.window).split()
        )
        # Without a window manager the window has no frame: the menu bar takes the rest.
        self.content_top = int(geometry["HEIGHT"]) - CONTENT_HEIGHT
        if self.content_top < 0:
            raise SessionError(f"the window is {geometry['HEIGHT']} pixels high")

    def click(self, control, button=1):
        left, top, width, height = CONTROLS[control]
        x = left + 7 if control in MARKED else left + width // 2
        y = self.content_top + top + height // 2
        # --sync waits for the pointer to move, which it does not when it stands there already.
        sync = ["--sync"] if (x, y) != self.pointer else []
        run("xdotool", "mousemove", "--window", self.window, *sync, str(x), str(y),
            "click", str(button))
        self.pointer = (x, y)

    def find_window(self, title):
        """The id of the program's window whose title matches, once it shows; None if it
        does not."""
        return wait_for(lambda: shown_window(self.process, title))

    def window_goes(self, title):
        """Whether the program's window whose title matches goes, in time."""
        return wait_for(lambda: True if shown_window(self.process, title) is None else None)

    def keys(self, *keys):
        run("xdotool", "key", "--delay", KEY_DELAY, *keys)

    def type(self, text):
        run("xdotool", "type", "--delay", KEY_DELAY, text)

    def fill(self, control, text):
        self.click(control)
        self.type(text)

    def choose(self, control, *keys):
        """Opens a pop-up menu with a click, moves along its list and takes the row."""
        self.click(control)
        self.keys(*keys, "Return")

    def next_page(self):
        self.keys("ctrl+Tab")

    def clipboard(self, before=""):
        """The clipboard's text, once the program offers one other than `before`."""

        def offered():
            done = subprocess.run(
                ["xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"],
                capture_output=True, timeout=WAIT,
            )
            text = done.stdout.decode("utf-8") if done.returncode == 0 else ""
            return text if text and text != before else None

        text = wait_for(offered)
        if text is None:
            raise SessionError("nothing new came to the clipboard")
        return text

    def focused_text(self):
        """The whole text of the focused field, copied with Ctrl+A and Ctrl+C."""
        offer("clipboard", MARK)
        self.keys("ctrl+a", "ctrl+c")
        return self.clipboard(before=MARK)

    def quit(self):
        """Ctrl+Q; returns the exit status."""
        self.keys("ctrl+q")
        return self.end("after Ctrl+Q")

    def end(self, when):
        """Waits for the program to end; returns the exit status."""
        try:
            return self.process.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            raise SessionError(f"the program still runs {when}")


# What the clipboard holds before a copy, so that the copy shows even when it brings the same
# text as the one before.
MARK = "(nothing copied)"


def offer(selection, text):
    """Makes xclip offer the text as the X selection ("clipboard" or "primary") until a program
    takes the selection over."""
    # xclip stays in the background to serve the text: it must not hold this script's pipes.
    subprocess.run(["xclip", "-i", "-selection", selection], input=text.encode("utf-8"),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=WAIT, check=True)


def fill_transport(session):
    # An aeroplane: the type brings its power classes and enables the flying-club box.
    session.choose("TipoAM 0", "Down")
    session.choose("PotenzaAM 0", "Down")
    session.fill("OreVoloAM 0", "20")
    session.click("AeroclubAM 0")
    # A diesel car held half: the share is cleared and typed again.
    session.choose("TipoAV 0", "Down", "Down")
    session.fill("HPAV 0", "18")
    session.fill("ImmatrAV 0", "2002")
    session.click("PercAV 0")
    session.keys("ctrl+a", "Delete")
    session.type("50")


def fill_residences(session):
    # A main residence used for ten months: the months are erased and typed again.
    session.choose("UbicRP 0", "Down", "Down")
    session.fill("MqRP 0", "100")
    session.click("MesiRP 0")
    session.keys("End", "BackSpace", "BackSpace")
    session.type("10")
    # A secondary residence abroad, the last location of the list.
    session.choose("UbicRS 0", "End")
    session.fill("MqRS 0", "80")


def fill_other_expenses(session):
    session.fill("ColfPT", "500")
    session.fill("Premio", "1500")
    session.fill("IncrPatr", "60000")
    session.click("UnSesto")


def run_calculation(session):
    session.fill("Contrib", "Rossi Maria")
    session.choose("AnnoImp", "Home", "Down", "Down", "Down", "Down")
    session.click("PushButton1")


def expected_report(path):
    """The lines between "--- report" and "--- end", each ended by a line feed."""
    with open(path, encoding="utf-8") as file:
        lines = file.read().split("\n")
    try:
        body = lines[lines.index("--- report") + 1 : lines.index("--- end")]
    except ValueError:
        sys.exit(f"{path}: the report goes between '--- report' and '--- end'")
    return "".join(line + "\n" for line in body)


def copied_report(session):
    session.click("EditField1")
    session.keys("ctrl+a", "ctrl+c")
    return session.clipboard()


def full_session(session, expected, failures):
    fill_transport(session)
    session.next_page()
    fill_residences(session)
    session.next_page()
    fill_other_expenses(session)
    session.next_page()
    run_calculation(session)
    report = copied_report(session)
    status = session.quit()

    if report != expected:
        difference = difflib.unified_diff(
            expected.splitlines(keepends=True), report.splitlines(keepends=True),
            "expected report", "copied report",
        )
        failures.append("the copied report differs:\n" + "".join(difference))
    if status != 0:
        failures.append(f"exit status {status}")


def keyboard_session(session, failures):
    # The keyboard starts in the form: the page and the name need no click.
    session.keys("ctrl+shift+Tab")
    session.type("Anna Bianchi")
    session.keys("Return")
    report = copied_report(session)
    first_line = report.split("\n")[0]
    if first_line != "Contribuente = Anna Bianchi":
        failures.append(f"the report begins {first_line!r} after typing at once")

    # "Composizone" from the keyboard acts on the field that had the focus.
    session.click("Contrib")
    session.keys("ctrl+a")
    session.type("4321")
    session.keys("ctrl+a", "alt", "Right", "Down", "Down", "Return")
    copied = session.clipboard(before=report)
    if copied != "4321":
        failures.append(f"Alt, Right, Down, Down, Return copied {copied!r}")

    # Qt's own dialogs speak Italian too: the print dialog, closed with Esc.
    session.click("PushButton2")
    dialog = session.find_window("^Stampa$")
    if not dialog:
        raise SessionError("no print dialog titled \"Stampa\" came up")
    run("xdotool", "windowfocus", "--sync", dialog)
    session.keys("Escape")
    if not session.window_goes("^Stampa$"):
        failures.append("Esc did not close the print dialog")
    # Without a window manager nothing gives the main window the keyboard back: a click does.
    session.click("Contrib")

    status = session.quit()
    if status != 0:
        failures.append(f"exit status {status}")


# Keys and clicks on the fields, what they must leave in the field that has the focus at the
# end, and what they are in a failure's words.
FIELD_EDITS = [
    # "12" selected in "HP / cc", Alt, a click into the next field, Shift+Tab back: the field
    # is selected whole again, so "99" replaces it.
    ([("click", "HPAV 0"), ("keys", "ctrl+a"), ("type", "1234"),
      ("keys", "Home", "shift+Right", "shift+Right", "alt"), ("click", "ImmatrAV 0"),
      ("keys", "shift+Tab"), ("type", "99")],
     "99", "after Alt, a click and Shift+Tab, typing 99"),
    # A point typed over the selected comma is the comma again; "4" goes in after it.
    ([("click", "PercAV 0"), ("keys", "ctrl+a"), ("type", "3,3"),
      ("keys", "Home", "Right", "shift+Right"), ("type", ".4")],
     "3,43", "a point typed over the comma of 3,3, then 4,"),
    # "5" typed over the "2" of "12" selected leftwards, undone and redone: "7" follows it.
    ([("click", "HPAV 0"), ("keys", "ctrl+a"), ("type", "12"), ("keys", "shift+Left"),
      ("type", "5"), ("keys", "ctrl+z", "ctrl+y"), ("type", "7")],
     "157", "5 typed over the 2 of 12, Ctrl+Z, Ctrl+Y, then 7,"),
]


def fields_session(session, failures):
    for steps, expected, what in FIELD_EDITS:
        for act, *arguments in steps:
            getattr(session, act)(*arguments)
        text = session.focused_text()
        if text != expected:
            failures.append(f"{what} left {text!r}")

    # The X selection pasted with the middle mouse button after "Rossi": cut to 30 characters,
    # taken back whole by Ctrl+Z and put again by Ctrl+Shift+Z or Ctrl+Y.
    session.keys("ctrl+shift+Tab")
    session.click("Contrib")
    session.type("Rossi")
    offer("primary", " Mario Giuseppe Antonio Francesco")
    session.click("Contrib", button=2)
    cut = "Rossi Mario Giuseppe Antonio F"
    presses = ((None, cut), ("ctrl+z", "Rossi"), ("ctrl+shift+z", cut), ("ctrl+z", "Rossi"),
               ("ctrl+y", cut))
    for keys, expected in presses:
        if keys:
            session.keys(keys)
        name = session.focused_text()
        if name != expected:
            failures.append(f"{keys or 'the middle button'} left {name!r}, not {expected!r}")

    status = session.quit()
    if status != 0:
        failures.append(f"exit status {status}")


def display_lost(session, server, failures):
    server.kill()
    status = session.end("after its X server went away")
    # A negative status is the signal that ended the process.
    if status not in (0, 1):
        failures.append(f"the program ended with status {status} when its display went away")


def run_case(name, program, case):
    """Runs one session, case(session, server, failures), on an X server of its own; gives
    its failures, each with what the program wrote."""
    failures = []
    with XServer() as server, tempfile.TemporaryFile(mode="w+") as log:
        process = start(program, log)
        try:
            case(Session(process), server, failures)
        except SessionError as error:
            failures.append(str(error))
        finally:
            output = stop(process, log)
    # The sanitizer build reports what it finds on standard error.
    if "Sanitizer" in output or "runtime error:" in output:
        failures.append("a sanitizer reported")
    return [f"{name}: {failure}\nThe program wrote:\n{output}" for failure in failures]


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    program, expected_path = sys.argv[1:]
    expected = expected_report(expected_path)

    cases = [
        ("session", lambda session, server, failures: full_session(session, expected, failures)),
        ("keyboard", lambda session, server, failures: keyboard_session(session, failures)),
        ("fields", lambda session, server, failures: fields_session(session, failures)),
        ("display lost", display_lost),
    ]
    failures = []
    for name, case in cases:
        failures += run_case(name, program, case)
    if failures:
        sys.exit("FAIL: " + "\n".join(failures))
    print("the copied report matches, the keyboard works from the start, the fields edit as "
          "plain Qt fields, the loss of the display is no crash")


if __name__ == "__main__":
    main()
