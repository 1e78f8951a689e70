"""The toolkit's runtime under the real keyboard and tablet; see tests/guest/toolkit_demo."""

import re
import time

import numpy as np
import pytest

ON_A, ON_B, ON_C = (300, 125), (300, 185), (300, 245)
ON_WIDGET = (650, 130)
NOWHERE = (800, 600)
CURSOR_SIDE = 32
WHITE = (255, 255, 255)


@pytest.fixture
def demo(machine):
    machine.boot_program("toolkit_demo")
    machine.wait_for_text("Control C")
    return machine


def wait_for_events(machine, kind, expected):
    def events():
        return "".join(re.findall(rf"{kind} ([ABC])\r?\n", machine.serial()))

    machine.wait_for(lambda: len(events()) >= len(expected), f"{kind} {expected}")
    assert events() == expected


def cursor_shape(machine, point):
    """Which pixels at the pointer's place change when it goes there."""
    def patch(screen):
        x, y = point
        return np.asarray(screen.image.crop((x, y, x + CURSOR_SIDE, y + CURSOR_SIDE)), int)

    machine.move(NOWHERE)
    without = patch(machine.screen())
    machine.move(point)

    def changed(screen):
        return np.abs(patch(screen) - without).max(axis=2) > 100

    machine.wait_for_screen(lambda screen: changed(screen).any(), "the cursor")
    return changed(machine.screen())


def test_keys_and_wheel_move_the_focus_and_typing_loses_nothing(demo):
    demo.press("down", "up")
    demo.move(NOWHERE)
    demo.wheel(1)
    wait_for_events(demo, "focus", "ACAC")

    text = "the quick brown fox jumps over lazy dogs"
    for character in text:
        demo.press(character, wait=False)
        time.sleep(0.1)  # The typist's pace, not a wait for the guest.
    demo.wait_for_text(text)

    demo.press("esc")
    demo.wait_for_serial("main loop ended")


def test_pointer_hovers_clicks_and_drags(demo):
    tooltip_row = [demo.screen().pixel(x, 501) for x in (99, 100, 405, 406)]
    assert [pixel == WHITE for pixel in tooltip_row] == [False, True, True, False]

    ordinary = cursor_shape(demo, (500, 400))
    active = cursor_shape(demo, (300, 108))
    assert (ordinary != active).sum() > 30

    demo.click(ON_C)
    demo.drag(ON_A, (380, 130))
    wait_for_events(demo, "focus", "AC")
    demo.click(ON_C, "right")
    demo.move(ON_B)
    wait_for_events(demo, "hover", "ACACB")
    wait_for_events(demo, "click", "C")
    assert "drag A" in demo.serial()

    screen = demo.screen()
    grey, page = screen.pixel(*ON_WIDGET), screen.pixel(*NOWHERE)
    demo.drag(ON_WIDGET, (850, 330))
    demo.wait_for_screen(lambda s: s.pixel(830, 320) == grey and s.pixel(*ON_WIDGET) == page,
                         "the widget in its new place")
