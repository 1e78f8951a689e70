"""The toolkit's runtime under the real keyboard and tablet; see tests/guest/toolkit_demo."""

import re
import time

import pytest

ON_A, ON_B, ON_C = (300, 125), (300, 185), (300, 245)
ON_WIDGET = (650, 130)
NOWHERE = (800, 600)
ORDINARY_CURSOR = (0xF4, 0xF8, 0xFB)
ACTIVE_CURSOR = (0x1C, 0xEC, 0xFE)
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


def wait_for_cursor(machine, point, color):
    machine.move(point)
    inside = point[0] + 5, point[1] + 11
    machine.wait_for_screen(lambda screen: screen.pixel(*inside) == color, f"the cursor at {point}")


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

    wait_for_cursor(demo, ON_A, ACTIVE_CURSOR)
    wait_for_cursor(demo, (500, 400), ORDINARY_CURSOR)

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


@pytest.mark.parametrize("size", [(800, 600), (1024, 600), (1920, 1080)])
def test_the_pointer_lands_where_the_cursor_is_drawn_on_other_screens(machine, size):
    machine.hardware.screen = size
    machine.boot_program("toolkit_demo")
    machine.wait_for_text("Control C")

    # Control A's left edge is at x 100: one pixel short of it the cursor stays ordinary.
    wait_for_cursor(machine, (99, 125), ORDINARY_CURSOR)
    wait_for_cursor(machine, (100, 125), ACTIVE_CURSOR)
    assert machine.screen().image.size == size
    machine.click((300, 149))
    wait_for_events(machine, "click", "A")
