"""A screen reader's kind of client on the accessibility bus.

It listens to the events a screen reader listens to and, for each, reads the event's source as
one does: its name, role, states, description, parent and children. Through the bus alone it
types a bad number into the program's first edit box, presses "Imposta", waits for the error
box, moves the caret in the box's message as a screen reader reading it does, presses its OK
button and waits for the box to be gone from the program's windows; so for several boxes in a
row, as each box is let go of only when the next has closed.

    screen_reader_client.py LOG COMMAND...
Starts the program with COMMAND, its messages going to LOG, once it listens: a program learns
who listens as it starts, and one that starts first may miss a listener still registering and
tell it nothing. Prints, for each box, how many events it heard and how many lines the program
logged in Qt's accessibility categories while the box opened and while it closed; exits 1 when
it logged any, when it told of nothing while a box opened or closed, when moving the caret
selected text or left the caret elsewhere, when the program ended by itself, or when a step does
not come about within its bounds.
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib

EVENTS = [
    "window:",
    "focus:",
    "object:state-changed",
    "object:children-changed",
    "object:property-change",
    "object:text-changed",
    "object:text-caret-moved",
    "object:text-selection-changed",
]
# Bounds, not pauses: each wait ends as soon as what it waits for has come about.
STEP_SECONDS = 20
# The first box is let go of as the second closes, the second as the third does.
BOXES = 3

log = sys.argv[1]
command = sys.argv[2:]
name = os.path.basename(command[-1])
events = []


def read(accessible):
    """What a screen reader asks of an object it is told about; errors are the program's."""
    if accessible is None:
        return
    for ask in (
        lambda: accessible.get_name(),
        lambda: accessible.get_role(),
        lambda: accessible.get_state_set(),
        lambda: accessible.get_description(),
        lambda: accessible.get_parent(),
    ):
        try:
            ask()
        except GLib.Error:
            pass
    try:
        for i in range(accessible.get_child_count()):
            child = accessible.get_child_at_index(i)
            if child is not None:
                child.get_name()
                child.get_role()
    except GLib.Error:
        pass


def heard(event):
    events.append(event.type)
    read(event.source)
    try:
        read(event.source.get_parent())
    except GLib.Error:
        pass


listener = Atspi.EventListener.new(heard)
for kind in EVENTS:
    listener.register(kind)
# The registry has the listener once it has answered a question asked after it.
Atspi.get_desktop(0).get_child_count()
with open(log, "w", encoding="utf-8") as messages:
    program = subprocess.Popen(command, stderr=messages)


def until(what, condition):
    """Runs the client's loop until condition() holds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + STEP_SECONDS
    while time.monotonic() < deadline:
        found = condition()
        # What came while it was asked is read before anything else is done.
        while context.pending():
            context.iteration(False)
        if found:
            return found
        # Waits for the next message, or a short while, whichever comes first.
        GLib.timeout_add(20, lambda: False)
        context.iteration(True)
    program.kill()
    sys.exit(f"screen reader: {what} within {STEP_SECONDS} s: no")


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        candidate = desktop.get_child_at_index(i)
        if candidate is not None and candidate.get_name() == name:
            return candidate
    return None


def windows(app):
    found = []
    for i in range(app.get_child_count()):
        child = app.get_child_at_index(i)
        if child is not None:
            found.append(child)
    return found


def first(root, role, name=None):
    """The first object under root of a role (and name), depth first."""
    if root.get_role() == role and (name is None or root.get_name() == name):
        return root
    for i in range(root.get_child_count()):
        child = root.get_child_at_index(i)
        if child is not None:
            found = first(child, role, name)
            if found is not None:
                return found
    return None


def press(button):
    """Its first action, which for a button is its press."""
    Atspi.Action.do_action(button, 0)


def tracing(line):
    """Qt's debug line for a screen reader's first call, which says nothing has gone wrong."""
    return "AtSpiAdaptor::applicationInterface" in line


def logged():
    """Lines of Qt's accessibility log the program has written so far."""
    with open(log, encoding="utf-8", errors="replace") as lines:
        return sum(1 for line in lines if line.startswith("qt.accessibility") and not tracing(line))


def caret_moves_alone(label):
    """Whether the caret, moved in the text, reads back where it was put with nothing selected."""
    length = Atspi.Text.get_character_count(label)
    # Two places, so that a move that selects from the last one shows as well.
    for offset in (length // 2, 1):
        Atspi.Text.set_caret_offset(label, offset)
        caret = Atspi.Text.get_caret_offset(label)
        selections = Atspi.Text.get_n_selections(label)
        selected = Atspi.Text.get_selection(label, 0)
        if caret != offset or selections or selected.start_offset != selected.end_offset:
            print(f"screen reader: the caret moved to {offset} of {length} reads {caret}, with"
                  f" {selections} selections, the first {selected.start_offset} to"
                  f" {selected.end_offset}", flush=True)
            return False
    return True


app = until(f"{name} on the bus", lambda: (a := application()) and a.get_child_count() > 0 and a)
# Every answer fresh from the program, as a screen reader that has been told things changed.
app.set_cache_mask(Atspi.Cache.NONE)
window = windows(app)[0]
edit = until("an edit box", lambda: first(window, Atspi.Role.TEXT))
button = until('the button "Imposta"', lambda: first(window, Atspi.Role.PUSH_BUTTON, "Imposta"))

# The window the user works in, as the box opens over it.
until("the window active", lambda: window.get_state_set().contains(Atspi.StateType.ACTIVE))
Atspi.EditableText.set_text_contents(edit, "abc")
until("the text typed", lambda: Atspi.Text.get_text(edit, 0, -1) == "abc")
failed = False
for number in range(1, BOXES + 1):
    before = logged()
    heard_before = len(events)
    press(button)
    # Listed among the program's windows, the box has been shown, and what it told of as it was
    # made and shown has come by the time the program answers the look for its OK button.
    # Whether the window manager gives it the focus is its own affair: pressed through the bus,
    # not the keyboard, the box may open without it.
    box = until(f"error box {number}", lambda: len(windows(app)) > 1 and windows(app)[-1])
    ok = until("its OK button", lambda: first(box, Atspi.Role.PUSH_BUTTON))
    opening = logged() - before
    heard_opening = len(events) - heard_before
    # The message, named by its text as the box is described by it.
    message = box.get_description()
    label = until("its message", lambda: first(box, Atspi.Role.LABEL, message))
    if not caret_moves_alone(label):
        failed = True
    reading = logged() - before - opening
    press(ok)
    # Each look is a question the program answers in turn: once it says the box is gone, every
    # event it sent on closing the box has come, and is read before until() returns.
    until(f"box {number} gone", lambda: len(windows(app)) == 1)
    closing = logged() - before - opening - reading
    heard_closing = len(events) - heard_before - heard_opening
    print(f"screen reader: box {number}'s opening: {heard_opening} events, {opening} lines"
          f" logged; its caret: {reading} lines logged; its closing: {heard_closing} events,"
          f" {closing} lines logged", flush=True)
    if opening or reading or closing:
        failed = True
    # Told nothing, the client asked nothing, and the program's silence would prove nothing.
    if not heard_opening or not heard_closing:
        print(f"screen reader: told of nothing while box {number} opened or closed", flush=True)
        failed = True
if program.poll() is not None:
    print("screen reader: the program ended by itself", flush=True)
    failed = True
program.terminate()
program.wait()
sys.exit(1 if failed else 0)
