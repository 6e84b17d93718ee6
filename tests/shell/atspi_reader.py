#!/usr/bin/python3
"""Reads the real program as a screen reader does, over AT-SPI.

Run inside an X display and a private D-Bus session bus, for example:

    xvfb-run -a dbus-run-session -- /usr/bin/python3 atspi_reader.py build/mondo

The program is started with Qt's AT-SPI bridge switched on and driven by keyboard
alone (keys synthesised through AT-SPI); answers are written into the answer box
through its editable-text interface, as a screen reader's own typing would. Every step
waits a bounded time, and a watchdog ends everything after a fixed total, so that a
program that never answers fails the run instead of hanging it.

Checked: every object that can take the focus or be pressed has a name without "&";
the answer box of exercises 1, 2 and 3 carries the item on screen, read from the box
itself; a new item after an accepted answer raises an event a screen reader speaks
(the box's description changing while it has the focus, or the focus arriving on it
anew), once and after the rest of the step (no focus moving away and back, the caret
only to the end of the new text, nothing in the box after the notification); Start gives
the answer box the focus before any caret move of its own, and Start pressed from the
answer box announces the first item; the gaps of exercise 5 carry their sentences and the person list its name; a
wrong answer opens an alert whose text can be read; About is read with its focused
button, its picture is reached by Tab and pressed by Enter, and closing it leaves the
main menu with the keyboard; Help > Progress… opens the progress window over a record of
known answers, whose table of the first-try rate per run is read cell by cell; Tab goes
through every part of it and out again, both ways, opening it and changing its tab tells
the figures of the page, and opened from an exercise window it shows that exercise's tab.
"""

import os
import re
import signal
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TOTAL_SECONDS = 150  # the watchdog: the whole run, start-up included
STEP_SECONDS = 10  # the longest wait for any one thing

# Seconds between keys: none for the test; a listening screen reader needs time to speak.
PACE = float(os.environ.get("MONDO_ATSPI_PACE", "0"))

ALT_KEYCODE = 64  # Alt_L on the X server's default keymap
SHIFT_KEYCODE, TAB_KEYCODE = 50, 23  # Shift_L and Tab
TAB, RETURN, SPACE = 0xFF09, 0xFF0D, 0x20
F10, RIGHT, DOWN = 0xFFC7, 0xFF53, 0xFF54

WRONG = "wrong. Try again."  # both wordings of the warning
SOLUTION = "The correct solution is: "

failures = []
events = []
step = ["start-up"]
context = GLib.MainContext.default()


def fail(message):
    failures.append("%s: %s" % (step[0], message))
    print("FAIL  %s: %s" % (step[0], message), flush=True)


def check(condition, message):
    if not condition:
        fail(message)
    return condition


def pump(seconds=0.0):
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_for(condition, seconds=STEP_SECONDS):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.02)
        try:
            result = condition()
        except GLib.Error:
            result = None
        if result:
            return result
    return None


def on_event(event):
    events.append((event.type, event.source, event.detail1))
    opening.append((event.type, time.monotonic()))
    if event.type == "object:state-changed:showing" and event.detail1 == 1 and role(event.source) == "notification":
        notifications.append(name(event.source))
        heard.append(("notification", notifications[-1]))
    elif event.type == "object:state-changed:focused" and event.detail1 == 1:
        heard.append(("focus", name(event.source)))


notifications = []  # the name of every notification shown, in order
heard = []  # what a screen reader speaks, in order: each notification and each focus arrival, by name


opening = []  # every event's type and time, for the burst of an opening window


# ---------------------------------------------------------------------------------
# Reading the tree


def safe(call, default=None):
    try:
        return call()
    except GLib.Error:
        return default


def role(obj):
    return safe(obj.get_role_name, "")


def name(obj):
    return safe(obj.get_name, "") or ""


def description(obj):
    return safe(obj.get_description, "") or ""


def has_state(obj, state):
    states = safe(obj.get_state_set)
    return bool(states and states.contains(state))


def children(obj):
    count = safe(obj.get_child_count, 0) or 0
    for index in range(count):
        child = safe(lambda: obj.get_child_at_index(index))
        if child is not None:
            yield child


def walk(obj, depth=0):
    """Every showing object below obj (obj included)."""
    if depth > 40:
        return
    if depth > 1 and not has_state(obj, Atspi.StateType.SHOWING):
        return
    yield obj
    for child in children(obj):
        yield from walk(child, depth + 1)


def text_of(obj):
    text = safe(obj.get_text_iface)
    if text is None:
        return ""
    count = safe(text.get_character_count, 0) or 0
    return safe(lambda: text.get_text(0, count), "") or ""


def action_names(obj):
    action = safe(obj.get_action_iface)
    if action is None:
        return []
    count = safe(action.get_n_actions, 0) or 0
    return [safe(lambda: action.get_action_name(i), "") for i in range(count)]


def frames(app):
    return [w for w in children(app) if has_state(w, Atspi.StateType.SHOWING)]


def frame_named(app, ending):
    for window in frames(app):
        if name(window).endswith(ending):
            return window
    return None


def alert(app):
    for window in frames(app):
        if role(window) == "alert":
            return window
    return None


def focused(app):
    for window in frames(app):
        for obj in walk(window):
            if has_state(obj, Atspi.StateType.FOCUSED):
                return obj
    return None


def texts_in(window):
    """Everything a reader finds in a window: names, descriptions, texts."""
    found = []
    for obj in walk(window):
        found += [name(obj), description(obj), text_of(obj)]
    return [t for t in found if t]


def check_names(app, where):
    """Every object that can take the focus or be pressed has a name without "&"."""
    count = 0
    for window in frames(app):
        for obj in walk(window):
            focusable = has_state(obj, Atspi.StateType.FOCUSABLE)
            pressable = any(a.lower() in ("press", "click", "showmenu") for a in action_names(obj))
            if not (focusable or pressable):
                continue
            count += 1
            label = name(obj)
            parent = safe(obj.get_parent)
            check(label.strip(), "%s: a %s without a name (in the %s %r)"
                  % (where, role(obj), role(parent) if parent else "nothing", name(parent) if parent else ""))
            check("&" not in label, "%s: the %s named %r carries an access-key marker" % (where, role(obj), label))
    check(count > 0, "%s: nothing to name" % where)


# ---------------------------------------------------------------------------------
# The keyboard


def key(keysym):
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)
    pump(0.05 + PACE)


def alt(letter):
    """An access key as a keyboard sends it: Alt down, the letter, Alt up."""
    Atspi.generate_keyboard_event(ALT_KEYCODE, None, Atspi.KeySynthType.PRESS)
    pump(0.03)
    Atspi.generate_keyboard_event(ord(letter), None, Atspi.KeySynthType.SYM)
    pump(0.03)
    Atspi.generate_keyboard_event(ALT_KEYCODE, None, Atspi.KeySynthType.RELEASE)
    pump(0.1 + PACE)


def shift_tab():
    """Shift+Tab as a keyboard sends it: Shift down, Tab down and up, Shift up."""
    Atspi.generate_keyboard_event(SHIFT_KEYCODE, None, Atspi.KeySynthType.PRESS)
    pump(0.03)
    Atspi.generate_keyboard_event(TAB_KEYCODE, None, Atspi.KeySynthType.PRESSRELEASE)
    pump(0.03)
    Atspi.generate_keyboard_event(SHIFT_KEYCODE, None, Atspi.KeySynthType.RELEASE)
    pump(0.1 + PACE)


COUNT = re.compile(r" (\d+) of (\d+) done\.")


def write(obj, text):
    editable = safe(obj.get_editable_text_iface)
    if not check(editable is not None, "the %s %r cannot be written" % (role(obj), name(obj))):
        return
    safe(lambda: editable.set_text_contents(text))
    pump(0.1 + PACE)


# ---------------------------------------------------------------------------------
# Steps


def focused_box(app, box_name, seconds=STEP_SECONDS):
    return wait_for(lambda: (lambda f: f if f is not None and name(f) == box_name else None)(focused(app)), seconds)


def read_alert(app):
    """The alert on screen, its texts, and the alert closed with Enter."""
    box = wait_for(lambda: alert(app))
    if not check(box is not None, "no alert came"):
        return []
    found = texts_in(box)
    key(RETURN)
    check(wait_for(lambda: alert(app) is None), "the alert did not close")
    return found


def wrong_answer(app, box):
    # A capital and a full stop, so that exercise 2's clean-up rules have nothing to say.
    write(box, "Xyz.")
    key(RETURN)
    found = read_alert(app)
    check(any(WRONG in t for t in found), "the wrong-answer alert reads %r" % found)


def solution(app, keys):
    keys()
    found = read_alert(app)
    for t in found:
        if t.startswith(SOLUTION):
            return t[len(SOLUTION):]
    fail("the solution box reads %r" % found)
    return None


def spoken_after(app, box, answer):
    """Writes the right answer and confirms it; returns the event a reader speaks."""
    write(box, answer)
    del events[:]
    key(RETURN)

    # A notification shown is spoken whatever has the focus; a description changing on
    # the focused box is not (Orca 43 takes the event's object for the text to speak).
    # The next item can be the one just answered: an item answered wrong before it was
    # answered right stays among those still to do, and may be drawn again at once.
    def spoken():
        now = description(box)
        if not now or not has_state(box, Atspi.StateType.FOCUSED):
            return None
        for kind, source, detail in events:
            if kind == "object:state-changed:showing" and detail == 1 and role(source) == "notification":
                said = name(source)
                if now in said and answer in said:
                    return "notification %r" % said
        return None

    heard = wait_for(spoken)
    if heard:
        once_after_the_step(box, "the accepted answer %r" % answer)
    if heard:
        check(COUNT.search(heard), "the announcement %s does not say how far the run has got" % heard)
    check(heard, "no notification a screen reader speaks came after the accepted answer %r (the box reads %r, "
          "holds %r; the events since: %s)" % (answer, description(box), text_of(box), sorted(
              {"%s %s %r" % (kind, role(source), name(source)) for kind, source, detail in events})[:12]))
    check(alert(app) is None, "the accepted answer %r opened a box" % answer)
    return heard


def is_box(source):
    return role(source) == "text" and name(source) == "Answer"


def once_after_the_step(box, what):
    """The step, with the focus in the answer box, is heard once and after the rest: the
    focus stays put (a focus moving away and back reads the box a second time), the
    caret moves only to the end of the new text (a caret move elsewhere reads the line),
    and nothing changes in the box after the one notification."""
    end = len(text_of(box))
    focus = ["%s %r" % (role(source), name(source)) for kind, source, detail in events
             if kind == "object:state-changed:focused" and detail == 1]
    check(not focus, "%s moved the focus to %s" % (what, focus))
    carets = [detail for kind, source, detail in events if kind == "object:text-caret-moved" and is_box(source)]
    check(all(c == end for c in carets), "%s moved the caret of the answer box to %r, its text ends at %d"
          % (what, carets, end))
    shown = [i for i, (kind, source, detail) in enumerate(events)
             if kind == "object:state-changed:showing" and detail == 1 and role(source) == "notification"]
    check(len(shown) == 1, "%s gave %d notifications" % (what, len(shown)))
    later = [kind for kind, source, detail in events[shown[-1] + 1:] if is_box(source)] if shown else []
    check(not later, "%s changed the answer box after its notification: %r" % (what, later))


def announced(before, *parts, seconds=3):
    """The last notification since `before` that says every one of `parts`, or None."""
    said = wait_for(lambda: [n for n in notifications[before:] if all(p in n for p in parts)], seconds)
    return said[-1] if said else None


def heard_once_as_focus_arrives(app, box, answer, what, press):
    """The right answer confirmed by `press`, the focus coming back into the answer box
    (from the message boxes of the clean-up, or from Next pressed with Space): the box
    says the next item as the focus arrives, and one notification after that says the
    answer accepted and the count, not the item a second time."""
    del events[:]
    before = len(notifications)
    press()
    said = wait_for(lambda: [n for n in notifications[before:] if n.startswith("Accepted:")], 5)
    check(focused_box(app, "Answer") is not None, "%s: the focus did not come back into the answer box" % what)
    pump(0.5)
    item = description(box)
    arrivals = [i for i, (kind, source, detail) in enumerate(events)
                if kind == "object:state-changed:focused" and detail == 1 and is_box(source)]
    shown = [i for i, (kind, source, detail) in enumerate(events)
             if kind == "object:state-changed:showing" and detail == 1 and role(source) == "notification"]
    check(len(shown) == 1, "%s gave %d notifications: %r" % (what, len(shown), notifications[before:]))
    check(arrivals and shown and arrivals[-1] < shown[0],
          "%s: the notification came before the focus arrived in the box (%r, %r)" % (what, arrivals, shown))
    check(said and answer.rstrip(".") in said[-1] and COUNT.search(said[-1]), "%s announced %r" % (what, said))
    check(item and said and item not in said[-1], "%s: the item %r is heard twice, with the box and in %r"
          % (what, item, said))
    return said[-1] if said else None


def close_alerts(app, count):
    """`count` alerts in a row, each closed with Enter; their texts."""
    found = []
    for _ in range(count):
        box = wait_for(lambda: alert(app))
        if not check(box is not None, "no alert came"):
            return found
        texts = texts_in(box)
        found += texts
        key(RETURN)
        wait_for(lambda: alert(app) is None or texts_in(alert(app)) != texts, 3)
    check(wait_for(lambda: alert(app) is None), "the alerts did not close")
    return found


def tick_option(app, letter, entry):
    """An Options entry ticked and cleared with the keyboard, each heard."""
    for _ in range(2):
        before = len(notifications)
        alt("o")
        check(wait_for(lambda: any(role(o) in ("menu item", "check box") and name(o).startswith(entry)
                                   for w in frames(app) for o in walk(w)), 3), "Alt+O did not open Options")
        key(ord(letter))
        said = announced(before, entry + ": o")
        check(said, "ticking %r said %r" % (entry, notifications[before:]))
        if said:
            print("ok    %s heard: %r" % (entry, said), flush=True)


def checkable_entries(app):
    """The entries of the Options menu that are ticked or not are read as check boxes with
    their state; the others as menu items."""
    step[0] = "exercise 2, Options menu"
    key(F10)
    entries = wait_for(lambda: [o for w in frames(app) for o in walk(w)
                                if role(o) in ("menu item", "check box", "check menu item")
                                and name(o).startswith(("OnTop", "Explain mistakes", "Keep progress", "Show practice count",
                                                        "Forget progress"))], 3) or []
    read = {name(o).split(" \u2014 ")[0]: (role(o), has_state(o, Atspi.StateType.CHECKED)) for o in entries}
    key(0xFF1B)  # Escape closes the menu, and again leaves the menu bar
    pump(0.2)
    key(0xFF1B)
    pump(0.2)
    expected = {"OnTop": ("check box", True), "Explain mistakes": ("check box", False),
                "Keep progress": ("check box", True), "Show practice count": ("check box", False),
                "Forget progress…": ("menu item", False)}
    if check(read == expected, "the Options menu reads %r" % read):
        print("ok    the Options menu reads %r" % read, flush=True)


def focus_before_caret(what):
    """The answer box got the focus before any caret move of its own: a reader that sees
    the caret move in a box that is not yet the focus drops the focus that follows."""
    order = [kind for kind, source, detail in events if is_box(source) and (
        kind == "object:text-caret-moved" or (kind == "object:state-changed:focused" and detail == 1))]
    check(order and order[0] == "object:state-changed:focused",
          "%s: the answer box reported %r, a caret move before the focus" % (what, order))


def key_legend(app, window, where):
    """Char carries the key legend, and Alt+C, showing it, says it."""
    chars = [o for o in walk(window) if role(o) == "push button" and name(o) == "Char"]
    check(chars and "'" in description(chars[0]), "%s: the Char button reads %r" % (where, [description(c) for c in chars]))
    before = len(notifications)
    alt("c")
    said = wait_for(lambda: notifications[before:], 3)
    check(said and "'" in said[-1], "%s: Alt+C said %r" % (where, said))
    alt("c")


def start(app, what="Start"):
    already = focused_box(app, "Answer", 0.3)
    del events[:]
    alt("s")
    box = focused_box(app, "Answer")
    check(box is not None, "%s did not put the focus into the answer box" % what)
    if box is not None and already is None:
        pump(0.3)
        focus_before_caret(what)
    return box


def start_from_box(app, box, window):
    """Start pressed with the focus already in the answer box: the focus does not move,
    so the first item is announced, once, with its prompt."""
    check(focused_box(app, "Answer") is not None, "the focus is not in the answer box")
    del events[:]
    before = len(notifications)
    alt("s")
    said = wait_for(lambda: notifications[before:], 3)
    item = description(box)
    prompts = [name(o).strip() for o in walk(window) if role(o) == "label" and name(o).strip() == item]
    check(item and prompts, "Start from the answer box shows no prompt for the item %r" % item)
    check(said and item and item in said[-1], "Start from the answer box announced %r, the item is %r" % (said, item))
    once_after_the_step(box, "Start from the answer box")
    return said


def exercise1(app):
    step[0] = "exercise 1"
    alt("1")
    window = wait_for(lambda: frame_named(app, ": 1."))
    if not check(window is not None, "Alt+1 did not open exercise 1"):
        return
    box = start(app)
    if box is None:
        return
    check_names(app, "exercise 1")
    key_legend(app, window, "exercise 1")
    safe(lambda: box.get_component_iface().grab_focus())
    for round in range(2):
        item = description(box)
        labels = [name(o) for o in walk(window) if role(o) == "label"]
        check(item, "the answer box carries no item")
        check(any(item and l.strip() == item for l in labels), "the item %r is no prompt on screen %r" % (item, labels))
        if round == 0:
            wrong_answer(app, box)
            check(focused_box(app, "Answer") is not None, "the focus did not come back to the answer box")
        # Solution comes three steps after the answer box in the tab order (Next, Exit,
        # Solution); Enter presses it. (Alt+O, which the Options menu shares, alternates.)
        def press_solution():
            for _ in range(3):
                key(TAB)
            check(focused_box(app, "Solution") is not None, "Tab did not reach Solution")
            key(RETURN)

        answer = solution(app, press_solution)
        # Solution changes nothing else: the focus stays on its button.
        check(focused_box(app, "Solution", 3) is not None, "the focus left Solution after its box")
        safe(lambda: box.get_component_iface().grab_focus())
        check(focused_box(app, "Answer") is not None, "the answer box did not take the focus back")
        if answer is None:
            return
        heard = spoken_after(app, box, answer)
        if heard:
            print("ok    exercise 1: %r after %r: %s" % (item, answer, heard), flush=True)
    # Plus offers Start again on its button; back in the answer box by Tab, Alt+S starts
    # from there, as Restart does at the end of a run.
    before = len(notifications)
    alt("p")
    said = announced(before, "extended exercise, 78 items", "Start")
    check(said, "Plus said %r" % notifications[before:])
    if check(focused_box(app, "Start") is not None, "Plus did not leave the focus on Start"):
        key(TAB)
        said = start_from_box(app, box, window)
        if said:
            print("ok    exercise 1: Start from the answer box says %r" % said[-1], flush=True)


def exercise2or3(app, number):
    step[0] = "exercise %d" % number
    before = len(notifications)
    alt(str(number))

    # Exercises 2 and 3 share a window; its task line names the exercise.
    def opened():
        for window in frames(app):
            if name(window).endswith((": 2.", ": 3.")) and any(
                    role(o) == "label" and name(o).startswith("%d." % number) for o in walk(window)):
                return window
        return None

    window = wait_for(opened)
    if not check(window is not None, "Alt+%d did not open exercise %d" % (number, number)):
        return
    if number == 3:
        switched(app, window, before)
    box = start(app)
    if box is None:
        return
    check_names(app, "exercise %d" % number)
    if number == 2:
        tick_option(app, "e", "Explain mistakes")
        check(focused_box(app, "Answer") is not None, "the focus did not come back from the Options menu")
        checkable_entries(app)
        check(focused_box(app, "Answer") is not None, "the focus did not come back from the Options menu")
    # Exercise 2 confirms its answers with Enter, after the clean-up's boxes, and with Space
    # on Next.
    for round in range(3 if number == 2 else 2):
        item = description(box)
        check(item, "the answer box carries no item")
        shown = {name(o): o for o in walk(window)}
        if number == 2:
            question = [n for o, n in ((o, name(o)) for o in walk(window)) if role(o) == "label" and n.endswith("?")]
            persons = [n for n in shown if n.startswith("Answer to: ")]
            check(question and question[0] in item, "the item %r lacks the question %r" % (item, question))
            check(len(persons) == 1 and persons[0] in item, "the item %r lacks the person %r" % (item, persons))
        else:
            before = text_of(shown.get("Sentence before the gap")).strip() if "Sentence before the gap" in shown else ""
            after = text_of(shown.get("Sentence after the gap")).strip() if "Sentence after the gap" in shown else ""
            check(after and after in item, "the item %r lacks the end of the sentence %r" % (item, after))
            check(before in item, "the item %r lacks the beginning of the sentence %r" % (item, before))
        if round == 0 and number == 2:
            wrong_answer(app, box)
            check(focused_box(app, "Answer") is not None, "the focus did not come back to the answer box")
        # "So&lution" has Alt+L to itself: it is pressed at once, and the focus goes back.
        answer = solution(app, lambda: alt("l"))
        check(focused_box(app, "Answer") is not None, "the focus did not come back after Solution")
        if answer is None:
            return
        if round == 1 and number == 2:
            # Without its capital and full stop: two boxes, then the focus comes back.
            write(box, answer[0].lower() + answer[1:].rstrip("."))
            heard = heard_once_as_focus_arrives(app, box, answer, "the answer after the clean-up's boxes",
                                                lambda: (key(RETURN), close_alerts(app, 2)))
        elif round == 2:
            write(box, answer)
            key(TAB)
            check(focused_box(app, "Next") is not None, "Tab did not lead from the answer box to Next")
            heard = heard_once_as_focus_arrives(app, box, answer, "Next pressed with Space", lambda: key(SPACE))
        else:
            heard = spoken_after(app, box, answer)
        if heard:
            print("ok    exercise %d: %r after %r: %s" % (number, item, answer, heard), flush=True)
    if number == 2:
        tab_round(app, "exercise 2")
    if number == 3:
        # A run given up with Plus and started again: the first item heard as at the start.
        before = len(notifications)
        alt("p")
        said = announced(before, "extended exercise, 33 items")
        check(said, "Plus said %r" % notifications[before:])
        wait_for(lambda: not any(role(o) == "push button" and name(o) == "Plus" for o in walk(window)), 3)
        if start(app, "Start after Plus") is not None:
            print("ok    exercise 3: Start after Plus gives the focus before any caret move", flush=True)


def tab_round(app, where):
    """Tab once round the window: no empty box is a stop, and a key typed into the
    transcript changes nothing."""
    seen = []
    for _ in range(17):
        key(TAB)
        pump(0.1)
        now = wait_for(lambda: focused(app), 2)
        if now is None:
            continue
        seen.append((role(now), name(now), text_of(now)))
        if name(now) == "Transcript":
            before = text_of(now)
            check(before.strip(), "%s: the transcript is empty" % where)
            key(ord("x"))
            pump(0.2)
            check(text_of(now) == before, "%s: typing into the transcript changed it to %r" % (where, text_of(now)))
            check(not has_state(now, Atspi.StateType.EDITABLE), "%s: the transcript is editable" % where)
    empty = [n for r, n, t in seen if r == "text" and n != "Answer" and not t.strip()]
    check(not empty, "%s: Tab stops at the empty boxes %r" % (where, empty))
    check(any(n == "Transcript" for r, n, t in seen), "%s: Tab never reached the transcript: %r" % (where, seen))
    if not empty:
        print("ok    %s: Tab stops at %d controls, no empty box among them" % (where, len(seen)), flush=True)


def pictures(window):
    """Every picture of the window, shown or hidden: its name and whether it is showing."""
    found = []

    def visit(obj, depth):
        if depth > 40:
            return
        if role(obj) == "image":
            found.append((name(obj), has_state(obj, Atspi.StateType.SHOWING)))
        for child in children(obj):
            visit(child, depth + 1)
    visit(window, 0)
    return found


def switched(app, window, before):
    """Exercise 3 chosen in the window of exercise 2: the switch is heard, with what stays
    on screen from before, the pictures that are showing and none that is hidden."""
    said = announced(before, "Exercise 3. Put in the missing word or suffix.")
    if not check(said, "the switch to exercise 3 said %r" % notifications[before:]):
        return
    check("the window title of exercise 2" in said, "the switch does not say the title stays: %r" % said)
    found = pictures(window)
    showing = sorted(n for n, on in found if on)
    hidden = [n for n, on in found if not on]
    check(len(found) == 8 and showing, "the pictures read %r" % found)
    named = sorted(n for n in showing if "the picture " + n in said)
    check(named == showing, "the switch names the pictures %r; showing are %r" % (named, showing))
    check(not [n for n in hidden if "the picture " + n + "," in said or "the picture " + n + "." in said],
          "the switch names a hidden picture: %r" % said)
    print("ok    exercise 2 to 3 in place: %r" % said, flush=True)


def exercise5(app):
    step[0] = "exercise 5"
    del opening[:]
    alt("5")
    window = wait_for(lambda: frame_named(app, ": 5."))
    if not check(window is not None, "Alt+5 did not open exercise 5"):
        return
    gap0 = focused_box(app, "Gap 1 of 24: nem, after 'ma'")
    check(gap0 is not None, "the window did not open with the focus in gap 0, named with its place")
    # The window comes in one burst: its controls are built, named and filled before it
    # is activated, and after the activation only the focus arrives.
    # Events come in over the bus behind the tree that the reads above see; on a busy
    # machine well behind it.
    # Now and then (on a busy machine) the activation is not reported over the bus at all;
    # the focus arriving in the window then marks the same moment.
    wait_for(lambda: any(kind == "window:activate" for kind, t in opening), 3)
    pump(1.0)
    activated = [t for kind, t in opening if kind == "window:activate"] or [
        t for kind, t in opening if kind == "object:state-changed:focused"]
    late = [kind for kind, t in opening if activated and t > activated[-1] and kind not in (
        "object:state-changed:focused", "object:state-changed:active", "focus:", "object:text-caret-moved")]
    check(activated, "neither an activation nor a focus was reported for the window")
    check(not late, "after the window's activation came %r" % late)
    print("ok    exercise 5 opened with %d events, %d of them after its activation"
          % (len(opening), len([1 for kind, t in opening if activated and t > activated[-1]])), flush=True)
    combos = [o for o in walk(window) if role(o) == "combo box"]
    check(len(combos) == 1 and name(combos[0]) == "Person", "the person list reads %r" % [name(c) for c in combos])
    fields = [name(o) for c in combos for o in children(c) if role(o) == "text"]
    check(fields == ["Person"], "the field of the person list reads %r" % fields)
    gaps = {}
    for obj in walk(window):
        if name(obj).startswith("Gap "):
            gaps[name(obj)] = description(obj)
    check(len(gaps) == 24, "%d gaps found" % len(gaps))
    for gap_name, sentence in gaps.items():
        check(" of 24" in gap_name, "the gap name %r lacks its place" % gap_name)
        check(sentence.endswith("."), "the gap %r carries no sentence (%r)" % (gap_name, sentence))
    check(gaps.get("Gap 4 of 24: a gyomor, after 'és'") == "Fáj a fej és a gyomor.",
          "gap 4 reads %r" % [(n, s) for n, s in gaps.items() if n.startswith("Gap 4 ")])
    # Each fixed piece of the text is read once: named by its place, its text as its text.
    pieces = [(name(o), text_of(o).strip()) for o in walk(window) if role(o) == "text" and not name(o).startswith("Gap ")
              and name(o) != "Person"]
    check(len(pieces) == 19 and all(re.fullmatch(r"Piece \d+ of 19", n) and t for n, t in pieces),
          "the pieces read %r" % pieces)
    check_names(app, "exercise 5")
    before = len(notifications)
    alt("s")
    said = announced(before, "Started for Mari: 24 gaps to fill.", "Gap 1 of 24: nem, after 'ma'")
    check(said, "Start from gap 0 said %r" % notifications[before:])
    gap0 = focused_box(app, "Gap 1 of 24: nem, after 'ma'")
    if not check(gap0 is not None, "Start did not put the focus into gap 0"):
        return
    key(RETURN)  # its base word is wrong for Mari
    found = read_alert(app)
    check(any(WRONG in t for t in found), "the wrong-answer alert reads %r" % found)
    gap0 = focused_box(app, "Gap 1 of 24: nem, after 'ma'")
    if not check(gap0 is not None, "the focus did not come back to gap 0"):
        return
    # Mari's answer: the gap is accepted and the focus, spoken with the next gap's name
    # and sentence, goes on to gap 1.
    write(gap0, "nincs")
    del events[:]
    key(RETURN)
    # Gap 1 is named by what is on screen before it: gap 0's answer, not its base word.
    gap1 = focused_box(app, "Gap 2 of 24: jó, after 'nincs'")
    check(gap1 is not None and description(gap1) == "Mari ma nincs jó.",
          "the accepted gap did not lead on to gap 1, named by what is on screen (the focus is on %r, %r)"
          % (name(focused(app)) if focused(app) else None, description(focused(app)) if focused(app) else None))
    check(any(kind == "object:state-changed:focused" and detail == 1 and name(source).startswith("Gap 2 ")
              for kind, source, detail in events), "no focus event came for gap 1")
    check(alert(app) is None, "the accepted gap opened a box")
    said = wait_for(lambda: [n for n in notifications if n.startswith("Accepted: nincs.")], 3)
    check(said and COUNT.search(said[-1]) and " 1 of 24 done." in said[-1],
          "the accepted gap was announced as %r" % said)
    print("ok    exercise 5: %d gaps with sentences; the alert reads %r" % (len(gaps), found), flush=True)

    # Back out of gap 1, never typed in, with Shift+Tab (separate key events), and forth
    # again with Tab: nothing is compared, no box comes, the gap lets the focus go.
    if gap1 is None:
        return
    shift_tab()
    left = wait_for(lambda: (lambda f: f if f is not None and not name(f).startswith("Gap 2 ") else None)(
        focused(app)), 3)
    check(left is not None, "Shift+Tab did not leave gap 1")
    check(alert(app) is None, "Shift+Tab out of an untouched gap opened a box")
    key(TAB)
    pump(0.5)
    back = wait_for(lambda: alert(app) is None and focused_box(app, "Gap 2 of 24: jó, after 'nincs'", 1))
    check(back, "Tab back into the untouched gap gave a box or no gap (the focus is on %r, a box: %r)" % (
              name(focused(app)) if focused(app) else None, texts_in(alert(app)) if alert(app) else None))
    if alert(app):
        key(RETURN)
    if left is not None and back:
        print("ok    exercise 5: Shift+Tab out of an untouched gap and back compares nothing", flush=True)
    if back:
        complete_text(app, window)


def complete_text(app, window):
    """Gap 1 skipped, the gaps after it answered from their solutions, round to gap 1 and the end."""
    step[0] = "exercise 5, to the end"
    buttons = [o for o in walk(window) if role(o) == "push button" and name(o) == "Solution"]
    if not check(len(buttons) == 1, "no Solution button"):
        return
    key(TAB)  # out of gap 1, untouched: no comparison
    check(wait_for(lambda: name(focused(app) or window).startswith("Gap 3 ")), "Tab did not lead on to gap 2")
    for _ in range(30):
        gap = wait_for(lambda: (lambda f: f if f is not None and name(f).startswith("Gap ") else None)(focused(app)), 3)
        if gap is None:
            break
        gap_name = name(gap)
        safe(lambda: buttons[0].get_action_iface().do_action(0))
        texts = read_alert(app)
        answer = next((t[len(SOLUTION):] for t in texts if t.startswith(SOLUTION)), None)
        if not check(answer is not None and focused_box(app, gap_name), "no solution for %r: %r" % (gap_name, texts)):
            return
        before = len(notifications)
        write(gap, answer)
        heard_before = len(heard)
        key(RETURN)
        if gap_name.startswith("Gap 24 "):
            said = wait_for(lambda: [n for n in notifications[before:] if n.endswith(" Back to the first open gap.")], 3)
            check(said and COUNT.search(said[0]), "no wrap-around from the last gap was announced: %r" % notifications[before:])
            # Heard in order: the answer with the count and the wrap, then the gap the focus
            # lands in, named once, by the focus.
            wait_for(lambda: any(kind == "focus" and n.startswith("Gap 2 ") for kind, n in heard[heard_before:]), 3)
            pump(0.5)
            wrap = heard[heard_before:]
            naming = [i for i, (kind, n) in enumerate(wrap) if "Gap 2 of 24" in n]
            note = [i for i, (kind, n) in enumerate(wrap) if kind == "notification" and "Back to the first open gap" in n]
            if check(len(naming) == 1 and wrap[naming[0]][0] == "focus" and len(note) == 1 and note[0] < naming[0],
                     "the wrap-around was heard as %r" % wrap):
                print("ok    exercise 5: the wrap-around from the last gap is heard as %r" % wrap, flush=True)
        wait_for(lambda: alert(app) or (focused(app) is not None and name(focused(app)) != gap_name))
        if alert(app):
            break
    texts = read_alert(app)
    check(any("completed the exercise" in t for t in texts), "the end box reads %r" % texts)
    rest = wait_for(lambda: focused(app), 3)
    check(rest is not None and name(rest).strip(), "after the end the focus is on an unnamed %s" % (role(rest) if rest else None))
    before = len(notifications)
    key(RETURN)
    said = wait_for(lambda: notifications[before:], 3)
    check(said and "complete" in said[-1], "Enter after the end says %r" % said)
    check(alert(app) is None, "Enter after the end opened a box")
    print("ok    exercise 5 to its end: the focus rests on %r; Enter says %r" % (name(rest) if rest else None, said), flush=True)
    practice_start(app, window)


def practice_start(app, window):
    """Mistakes > Practise mistakes after the end of a run: the announcement names the
    practice, its count in the right number and the first open gap, which has the focus."""
    step[0] = "exercise 5, practice"
    before = len(notifications)
    alt("m")
    wait_for(lambda: any(role(o) == "menu item" and name(o) == "Practise mistakes" for w in frames(app) for o in walk(w)), 3)
    key(ord("p"))
    said = wait_for(lambda: [n for n in notifications[before:] if n.startswith("Practice of ")], 5)
    gap = wait_for(lambda: (lambda f: f if f is not None and name(f).startswith("Gap ") else None)(focused(app)), 3)
    if not check(said and gap is not None, "the practice start said %r, the focus is on %r"
                 % (notifications[before:], name(focused(app)) if focused(app) else None)):
        return
    open_gaps = [o for o in walk(window) if name(o).startswith("Gap ") and has_state(o, Atspi.StateType.ENABLED)]
    match = re.match(r"Practice of (\d+) missed (gaps?) for (\w+)\. (Gap \d+ of 24.*)\.$", said[-1])
    check(match and int(match.group(1)) == len(open_gaps) and (match.group(2) == "gap") == (len(open_gaps) == 1)
          and match.group(4) == name(gap),
          "the practice start said %r; %d gaps are open, the focus is in %r" % (said[-1], len(open_gaps), name(gap)))
    print("ok    exercise 5: the practice start says %r" % said[-1], flush=True)


def about(app):
    step[0] = "About"
    alt("e")
    menu = wait_for(lambda: frame_named(app, "10. lecke"))
    check(menu is not None and focused_box(app, "1") is not None, "Exit did not lead to the main menu")
    alt("h")
    wait_for(lambda: any(role(o) == "menu item" and name(o) == "About..." for w in frames(app) for o in walk(w)), 3)
    key(ord("a"))
    ok = focused_box(app, "OK")
    if not check(ok is not None, "About did not open with the focus on OK"):
        return
    read = description(ok)
    check("Exercises for lesson 10" in read and "For more information" in read, "About reads %r" % read)
    check_names(app, "About")
    key(TAB)
    picture = focused_box(app, "More information")
    if check(picture is not None, "Tab did not reach More information"):
        key(RETURN)
        found = read_alert(app)
        check(any("Mondó is the first trial version" in t for t in found), "the information box reads %r" % found)
        check(focused_box(app, "More information") is not None, "the focus did not come back to the picture")
        key(TAB)
    check(focused_box(app, "OK") is not None, "Tab did not go back to OK")
    key(SPACE)
    check(wait_for(lambda: frame_named(app, "About Mondó!") is None), "OK did not close About")
    back = wait_for(lambda: (lambda f: f if f is not None and role(f) == "push button" else None)(focused(app)))
    check(back is not None, "no control of the main menu has the focus after About")
    before = name(back) if back else None
    key(TAB)
    check(wait_for(lambda: focused(app) is not None and name(focused(app)) != before),
          "the keyboard does not reach the main menu after About")
    print("ok    About: read %r; main menu has the keyboard" % read, flush=True)


def reopening(app):
    """Windows opened again say nothing of their earlier openings."""
    step[0] = "reopening"
    earlier = set(notifications)
    check(earlier, "no notification came before the windows were opened again")
    for letter, ending in (("3", ": 3."), ("1", ": 1.")):
        before = len(notifications)
        alt(letter)
        window = wait_for(lambda: frame_named(app, ending))
        if not check(window is not None, "Alt+%s did not open the window again" % letter):
            return
        check(focused_box(app, "Start") is not None, "the window opened again without the focus on Start")
        pump(1.0)
        repeated = [n for n in notifications[before:] if n in earlier]
        if not check(not repeated, "opening the window %r again repeated %r" % (ending, repeated)):
            return
        # The first item comes with the focus, and no caret move of the box before it.
        start(app, "Start in the window opened again (%s)" % ending)
        alt("e")
        wait_for(lambda: frame_named(app, "10. lecke"))
    print("ok    reopening: no earlier notification repeated", flush=True)


def table_cells(table):
    """The headers and the cells of a table, as a reader gets them from its table interface."""
    iface = safe(table.get_table_iface)
    if iface is None:
        return None, None
    rows = safe(iface.get_n_rows, 0) or 0
    columns = safe(iface.get_n_columns, 0) or 0
    headers = [safe(lambda: iface.get_column_description(c), "") for c in range(columns)]
    cells = [[name(safe(lambda: iface.get_accessible_at(r, c))) for c in range(columns)] for r in range(rows)]
    return headers, cells


def progress(app):
    """Help > Progress…: the window of the record the run started with (two runs of exercise
    5 by record_appender, 4 of 6 right at the first try in each) and of the answers this run
    gave, read as a reader does."""
    step[0] = "progress"
    alt("h")
    wait_for(lambda: any(role(o) == "menu item" and name(o) == "Progress…" for w in frames(app) for o in walk(w)), 3)
    key(ord("r"))
    window = wait_for(lambda: frame_named(app, "Progress"))
    if not check(window is not None, "Help > Progress… opened no window named Progress"):
        return
    check_names(app, "progress window")
    # Opening reads the figures of the page, after the window and the focus.
    check(wait_for(lambda: any(n.startswith("Exercise 1: ") for n in notifications), 5),
          "opening the progress window told %r" % notifications[-3:])
    tab_through_progress(app, window)
    found = texts_in(window)
    # Exercise 1 holds what this run answered in it.
    check(any(t.startswith("Exercise 1: ") and " right at the first try" in t for t in found),
          "the tab of exercise 1, which this run answered in, reads %r" % found[:12])
    alt("5")
    table = wait_for(lambda: next((o for o in walk(window) if role(o) == "table"
                                   and name(o) == "First-try rate per run"), None))
    if not check(table is not None, "Alt+5 showed no table named 'First-try rate per run'"):
        return
    headers, cells = table_cells(table)
    check(headers == ["Run started", "First tries", "Right", "Rate"], "the table's headers read %r" % headers)
    # The two runs of the record it started with, oldest first, then this run's own.
    check(cells is not None and len(cells) > 2 and all(row[1:] == ["6", "4", "67 %"] for row in cells[:2]),
          "the table's cells read %r" % cells)
    summary = [t for t in texts_in(window) if t.startswith("Exercise 5: %d runs, " % len(cells or []))]
    check(summary, "the summary of exercise 5 is not read")
    missed = next((o for o in walk(window) if role(o) == "table"
                   and name(o) == "Items missed most often at the first try"), None)
    check(missed is not None and table_cells(missed)[1], "the items missed most are not read")
    check(wait_for(lambda: any(n.startswith("Exercise 5: ") for n in notifications), 3),
          "changing the tab told %r" % notifications[-3:])
    # Each column's header is an object of its own, which a reader speaks with the cell.
    named = [name(safe(lambda: table.get_table_iface().get_column_header(c))) for c in range(4)]
    check(named == ["Run started", "First tries", "Right", "Rate"], "the column headers read %r" % named)
    alt("c")
    check(wait_for(lambda: frame_named(app, "Progress") is None), "Close did not close the progress window")
    print("ok    progress: the table reads %r under %r" % (cells, headers), flush=True)
    # Opened from an exercise window, it opens on that exercise's tab. (No window manager
    # gives the main menu the keyboard back: the reader gives it the focus.)
    menu = frame_named(app, "10. lecke")
    one = next((o for o in walk(menu) if role(o) == "push button" and name(o) == "1"), None) if menu else None
    if one is not None:
        safe(lambda: one.get_component_iface().grab_focus())
        check(focused_box(app, "1", 3), "the main menu did not take the focus back: %r" % (
            (role(focused(app)), name(focused(app))) if focused(app) else None,))
    alt("5")
    exercise = wait_for(lambda: frame_named(app, ": 5."))
    if not check(exercise is not None, "Alt+5 did not open exercise 5"):
        return
    before = len(notifications)
    key(F10)  # the Options menu (Alt+O is Solution's too in exercise 5)
    wait_for(lambda: any(role(o) == "menu item" and name(o) == "Progress…" for w in frames(app) for o in walk(w)), 3)
    key(ord("r"))
    window = wait_for(lambda: frame_named(app, "Progress"))
    if not check(window is not None, "F10, Options > Progress… opened no window"):
        return
    told = announced(before, "Exercise 5: ")
    # The tab bar is named by its tab on show.
    tabs = [o for o in walk(window) if role(o) == "page tab list"]
    check(told and len(notifications) == before + 1 and [name(t) for t in tabs] == ["Exercise 5"],
          "opened from exercise 5, it shows the tab %r and told %r" % ([name(t) for t in tabs], notifications[before:]))
    alt("c")
    check(wait_for(lambda: frame_named(app, "Progress") is None), "Close did not close the progress window")
    print("ok    progress from exercise 5: on its tab, told %r" % told, flush=True)


def tab_through_progress(app, window):
    """Tab goes from the tabs through every part of the page and out again, and Shift+Tab
    back: the summary, each table by its name, Export…, Close, and no other stop."""
    def innermost():
        """The focused object deepest in the window (a tab widget has the focus its tab bar has)."""
        found = [o for o in walk(window) if has_state(o, Atspi.StateType.FOCUSED)]
        return found[-1] if found else None

    tabs = wait_for(lambda: (lambda f: f if f is not None and role(f) in ("page tab", "page tab list") else None)(
        innermost()), 3)
    if not check(tabs is not None, "the progress window opened without the focus on its tabs (%r)"
                 % (((role(innermost()), name(innermost())) if innermost() else None),)):
        return
    expected = [("label", "Exercise 1: "), ("table", "First-try rate per run"),
                ("table", "Items missed most often at the first try"), ("table", "Kinds of miss that come back most"),
                ("push button", "Export…"), ("push button", "Close"), ("page tab list", "Exercise 1")]

    def walk_keys(press, count):
        seen = []
        for _ in range(count):
            # What a reader hears: the object each focus event names.
            del events[:]
            press()

            def arrived():
                got = [src for kind, src, detail in events if kind == "object:state-changed:focused" and detail == 1]
                return got[-1] if got else None

            now = wait_for(arrived, 2)
            pump(0.05)
            now = arrived()
            seen.append((role(now), name(now)) if now is not None else (None, None))
        return seen

    def matches(seen, want):
        return len(seen) == len(want) and all(r == wr and (n or "").startswith(wn) for (r, n), (wr, wn) in zip(seen, want))

    seen = walk_keys(lambda: key(TAB), len(expected))
    check(matches(seen, expected), "Tab went through %r" % seen)
    back = list(reversed(expected[:-1])) + [expected[-1]]
    seen_back = walk_keys(shift_tab, len(back))
    check(matches(seen_back, back), "Shift+Tab went through %r" % seen_back)
    if matches(seen, expected) and matches(seen_back, back):
        print("ok    progress: Tab goes through %r and out" % [n for r, n in seen], flush=True)


def main():
    program = sys.argv[1]
    appender = sys.argv[2]
    settings = tempfile.mkdtemp(prefix="mondo-atspi-")
    data = tempfile.mkdtemp(prefix="mondo-atspi-data-")
    # The record the progress window reads: two runs of twelve answers in exercise 5.
    for _ in range(2):
        subprocess.run([appender, os.path.join(data, "Mondó"), "12", "burst"], check=True)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_CONFIG_HOME=settings,
               XDG_DATA_HOME=data, QT_ACCESSIBILITY="1")
    process = subprocess.Popen([program], env=env, start_new_session=True)

    def stop():
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGTERM)
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)

    def watchdog(signum, frame):
        print("FAIL  %s: no end after %d seconds" % (step[0], TOTAL_SECONDS), flush=True)
        stop()
        os._exit(1)

    signal.signal(signal.SIGALRM, watchdog)
    signal.alarm(TOTAL_SECONDS)
    listener = Atspi.EventListener.new(on_event)
    for kind in ("object:", "window:", "focus:"):
        listener.register(kind)
    try:
        def application():
            desktop = Atspi.get_desktop(0)
            for app in children(desktop):
                if safe(app.get_process_id) == process.pid:
                    return app
            return None

        app = wait_for(application, 30)
        if not check(app is not None, "the program never appeared on the accessibility bus"):
            return 1
        if not check(focused_box(app, "1", 20) is not None, "the main menu never took the focus"):
            return 1
        step[0] = "main menu"
        check_names(app, "main menu")
        exercise1(app)
        exercise2or3(app, 2)
        exercise2or3(app, 3)
        exercise5(app)
        about(app)
        reopening(app)
        progress(app)
        check(process.poll() is None, "the program ended on its own")
    finally:
        signal.alarm(0)
        stop()
    if failures:
        print("%d failure(s)" % len(failures))
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
