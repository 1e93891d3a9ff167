"""Reads a running program through the accessibility bus, as a screen reader does.

Run under tests/support/with-a11y-bus.sh, which provides the buses and the display. Every wait
here is for a state or an event, bounded by a deadline; nothing sleeps a fixed time in a loop
without one.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import pyatspi  # noqa: E402

# pyatspi calls libatspi's older names; the warnings would bury a test's own output.
warnings.filterwarnings("ignore", category=DeprecationWarning)

# A bound, not a pause: waits end as soon as the state is there. A loaded machine drawing the 3D
# view in software can take many seconds for its first frames.
DEFAULT_TIMEOUT = 60.0


class A11yError(AssertionError):
    pass


def _pump(seconds):
    """Runs the GLib loop (where the bus's events arrive) for at most this long."""
    ctx = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not ctx.iteration(False):
            time.sleep(0.005)


def wait_for(predicate, timeout=DEFAULT_TIMEOUT, what="a condition"):
    """Polls predicate (pumping events in between) until it is truthy; returns its value."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = predicate()
            if value:
                return value
        except Exception as e:  # an object may vanish or not answer yet while the program moves
            last_error = e
        if time.monotonic() >= deadline:
            extra = f" (last error: {last_error})" if last_error else ""
            raise A11yError(f"timed out after {timeout:.0f} s waiting for {what}{extra}")
        _pump(0.02)


def fresh(acc):
    """The object with its cached name, states and children dropped, so reads go to the program."""
    try:
        acc.clear_cache()
    except Exception:
        pass
    return acc


def name(acc):
    return fresh(acc).name


def role_name(acc):
    return acc.getRoleName()


def states(acc):
    return fresh(acc).getState()


def has_state(acc, state):
    return states(acc).contains(state)


def children(acc):
    fresh(acc)
    return [acc.getChildAtIndex(i) for i in range(acc.childCount)]


def walk(acc, depth=0, max_depth=40):
    """The object and everything below it, depth first, in the order a reader walks it."""
    yield acc, depth
    if depth >= max_depth:
        return
    for child in children(acc):
        if child is not None:
            yield from walk(child, depth + 1, max_depth)


def find_all(root, role=None, name=None, predicate=None):
    found = []
    for acc, _ in walk(root):
        if role is not None and acc.getRole() != role:
            continue
        if name is not None and acc.name != name:
            continue
        if predicate is not None and not predicate(acc):
            continue
        found.append(acc)
    return found


def find(root, role=None, name=None, predicate=None, timeout=DEFAULT_TIMEOUT):
    """The first object below root that fits, waiting for it to appear."""

    def look():
        hits = find_all(root, role, name, predicate)
        return hits[0] if hits else None

    return wait_for(look, timeout, f"an object role={role} name={name!r}")


def dump(root, out=sys.stdout):
    for acc, depth in walk(root):
        st = [pyatspi.stateToString(s) for s in acc.getState().getStates()]
        out.write(f"{'  ' * depth}[{acc.getRoleName()}] {acc.name!r} {' '.join(st)}\n")


def find_app(app_name, timeout=DEFAULT_TIMEOUT):
    """The application object the program registered on the accessibility bus."""

    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        fresh(desktop)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == app_name:
                return app
        return None

    return wait_for(look, timeout, f"the application {app_name!r} on the bus")


def actions(acc):
    iface = acc.queryAction()
    return [iface.getName(i) for i in range(iface.nActions)]


def do_action(acc, action_name=None):
    """Does the named action (or the first, the default one); True when the program took it."""
    iface = acc.queryAction()
    if iface.nActions == 0:
        raise A11yError(f"{acc.name!r} has no action")
    index = 0
    if action_name is not None:
        names = [iface.getName(i) for i in range(iface.nActions)]
        if action_name not in names:
            raise A11yError(f"{acc.name!r} has no action {action_name!r}, only {names}")
        index = names.index(action_name)
    return iface.doAction(index)


class EventRecorder:
    """Records the bus's events of the given kinds ("object:children-changed", ...)."""

    def __init__(self, *kinds):
        self.kinds = kinds
        self.events = []
        self._listener = Atspi.EventListener.new(self._on_event)
        for kind in kinds:
            self._listener.register(kind)

    def _on_event(self, event):
        try:
            source_name = event.source.get_name() if event.source else None
            source_role = event.source.get_role_name() if event.source else None
        except Exception:
            source_name = source_role = None
        any_data = event.any_data
        if isinstance(any_data, Atspi.Accessible):
            try:
                any_data = ("accessible", any_data.get_role_name(), any_data.get_name())
            except Exception:
                any_data = ("accessible", None, None)
        self.events.append(
            {
                "type": event.type,
                "source": event.source,
                "name": source_name,
                "role": source_role,
                "detail1": event.detail1,
                "detail2": event.detail2,
                "data": any_data,
            }
        )

    def clear(self):
        self.events.clear()

    def wait(self, predicate, timeout=DEFAULT_TIMEOUT, what="an event"):
        """The first recorded event for which predicate holds, waiting for it to arrive."""

        def look():
            for e in self.events:
                if predicate(e):
                    return e
            return None

        try:
            return wait_for(look, timeout, what)
        except A11yError as e:
            seen = "\n".join(f"  {ev['type']} {ev['role']} {ev['name']!r} {ev['data']!r}" for ev in self.events[-30:])
            raise A11yError(f"{e}; seen:\n{seen}") from None

    def close(self):
        for kind in self.kinds:
            try:
                self._listener.deregister(kind)
            except Exception:
                pass


class Program:
    """A program started for the test, with settings and data in a folder of its own."""

    def __init__(self, argv, env=None, settings=None):
        self.home = tempfile.mkdtemp(prefix="tessaro-a11y-")
        self.env = dict(os.environ)
        self.env["XDG_CONFIG_HOME"] = os.path.join(self.home, "config")
        self.env["XDG_DATA_HOME"] = os.path.join(self.home, "data")
        self.env["HOME"] = self.home
        if env:
            self.env.update(env)
        if settings:
            self.write_settings(settings)
        self.proc = subprocess.Popen(argv, env=self.env, stdin=subprocess.DEVNULL)

    def write_settings(self, sections):
        """Writes the profile file before the start: {section: {key: value}}."""
        folder = os.path.join(self.env["XDG_CONFIG_HOME"], "Kestrin Software")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "Tessaro.conf"), "w", encoding="utf-8") as f:
            for section, values in sections.items():
                f.write(f"[{section}]\n")
                for key, value in values.items():
                    f.write(f"{key}={value}\n")
                f.write("\n")

    def check_running(self):
        code = self.proc.poll()
        if code is not None:
            raise A11yError(f"the program ended early with {code}")

    def stop(self, timeout=10.0):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(timeout)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait(timeout)
        shutil.rmtree(self.home, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
        return False
