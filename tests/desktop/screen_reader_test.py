"""What a screen reader hears of the statistics window, read through AT-SPI with
pyatspi, the client library the Orca screen reader is built on: the viewer opens a
logger file, Ctrl+I opens the statistics, and every value must be heard with the
quantity and series it belongs to, as must the scope line and the notice of a
command that could not act.

    screen_reader_test.py DTSVIEWER FILE    (under under_x_server.sh)
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time


def skip(reason):
    print(f"SKIP   : {reason}")
    sys.exit(0)


try:
    import pyatspi
except ImportError:
    skip("python3-pyatspi is not installed")
if subprocess.run(["sh", "-c", "command -v xdotool"], capture_output=True).returncode != 0:
    skip("xdotool is not installed")

program, logger_file = sys.argv[1], sys.argv[2]
failures = []


def check(condition, what):
    print(("PASS   : " if condition else "FAIL!  : ") + what)
    if not condition:
        failures.append(what)


def wait_for(find, what, seconds=60, seen=lambda: ""):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    print(f"FAIL!  : {what} did not appear within {seconds} s {seen()}")
    sys.exit(1)


def viewer_application():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "dtsviewer":
            return application
    return None


def frame_named(application, start):
    for i in range(application.childCount):
        if application[i] is not None and (application[i].name or "").startswith(start):
            return application[i]
    return None


def label_names(node):
    names = []
    for i in range(node.childCount):
        child = node[i]
        if child.getRole() == pyatspi.ROLE_LABEL:
            names.append(child.name or "")
        names.extend(label_names(child))
    return names


def press(keys):
    subprocess.run(["xdotool", "search", "--name", "^Prikaz grafika", "windowfocus", "--sync"],
                   check=False, capture_output=True)
    subprocess.run(["xdotool", "key", keys], check=True)


# Settings of the test's own: no limits kept by whoever runs it.
settings = tempfile.mkdtemp(prefix="dtsviewer-settings-")
environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   XDG_CONFIG_HOME=settings)
viewer = subprocess.Popen([program, logger_file], env=environment)
try:
    application = wait_for(viewer_application, "the viewer on the accessibility bus")
    wait_for(lambda: frame_named(application, "Prikaz grafika"), "the main window")
    time.sleep(0.5)  # the file opens once the window is up
    press("ctrl+i")
    statistics = wait_for(lambda: frame_named(application, "Statistics"), "the statistics window")
    names = wait_for(lambda: [n for n in label_names(statistics) if n.startswith("Shown: ")]
                     and label_names(statistics), "the statistics' values")

    values = [n for n in names if re.match(r"^(Temperature \(°C\)|Humidity \(%RH\)), .+: ", n)]
    check(len(values) >= 40, f"{len(values)} values heard with their quantity and series")
    check(any(re.fullmatch(r"Temperature \(°C\), Mean: \d+(\.\d+)?", n) for n in values),
          "the mean temperature is heard as a number")
    check(any(re.fullmatch(r"Humidity \(%RH\), Minimum first at: \d\d\.\d\d\.\d{4} "
                           r"\[\d\d:\d\d:\d\d\]", n) for n in values),
          "the first minimum of humidity is heard as a date and time")
    check(all(not n.endswith(": ") for n in values), "no value is heard empty")
    check(any(re.fullmatch(r"Shown: [\d,]+ readings shown, .+ to .+, .+", n) for n in names),
          "the scope is heard whole")

    press("ctrl+Right")  # no limits are set: the notice says so
    notice = "Notice: No limits are set: \u201cLimits\u2026\u201d sets them."
    wait_for(lambda: notice in label_names(statistics), "the notice",
             seen=lambda: "(heard: " + " | ".join(n for n in label_names(statistics)
                                                    if n.startswith("Notice")) + ")")
    check(True, "the notice is heard: " + notice)
finally:
    viewer.terminate()
    viewer.wait(timeout=30)
    shutil.rmtree(settings, ignore_errors=True)
sys.exit(1 if failures else 0)
