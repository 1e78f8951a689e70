"""Typing with the pointer, on the board's on-screen keyboard."""

from tests.qemu.harness.variables import WAIT_FOR_EVER

KEY_WIDTH, KEY_HEIGHT = 40, 36


def test_keys_of_the_panel_type_into_a_field_and_a_dash_into_text(machine):
    machine.set_timeout(WAIT_FOR_EVER)
    machine.power_on()
    machine.press("del")
    machine.click("Boot")
    machine.click("Boot Configuration")
    row = machine.wait_for_text("POST Delay (seconds)").row()
    machine.click(machine.wait_for_text("65535", within=row))

    back = machine.wait_for_text("Back", whole_words=True)
    x, y = back.center
    seven = (x - 7 * KEY_WIDTH // 2, y)
    four = (seven[0], y + KEY_HEIGHT)
    for key in (four, seven, four):
        machine.click(key)
    machine.wait_for_text("474", within=row)

    machine.press("enter")
    machine.wait_until_gone("Back", whole_words=True)
    machine.wait_for_text("474", within=row)

    # In text, '-' is a character like any other.
    machine.click("Main")
    row = machine.wait_for_text("Asset Tag").row()
    machine.click((658, row.center[1]))
    x, y = machine.wait_for_text("Back", whole_words=True).center
    for key in (x - 260, x - 100, x - 380):  # 7, -, 4
        machine.click((key, y))
    machine.click(machine.wait_for_text("Enter", whole_words=True))
    machine.wait_for_text("7-4", within=row)
