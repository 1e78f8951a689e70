"""The two tools of the top bar whose edits wait for a save: the favourites and the fan curves."""

from tests.qemu.harness.screen import Box
from tests.qemu.test_advanced_mode import FORM_AREA, click_tab, enter_setup

FAVORITES_LIST = Box(624, 108, 1006, 465)
FAVORITE_SIZE = 6

# Of the processor fan's record in "Vanta".
MIDDLE_TEMPERATURE = 11
MIDDLE_DUTY = 13


def on_plot(degrees, percent):
    return 388 + round(4.95 * degrees), 474 - round(2.46 * percent)


def save_and_reset(machine):
    machine.press("f10")
    machine.wait_for_text("Save & reset")
    machine.press("enter")
    machine.wait_for_boot(2)
    machine.power_off()


def test_a_favorite_is_added_opened_and_kept(machine):
    enter_setup(machine)
    machine.press("f3")
    machine.wait_for_text("Memory Frequency", within=FAVORITES_LIST)
    machine.click("Delete All")
    machine.click("Asset Tag")
    machine.press("enter", "enter")
    machine.click(machine.wait_for_text("Asset Tag", within=FAVORITES_LIST))
    machine.press("f4")
    machine.wait_for_text("System Language")
    machine.type("Lab 7")
    machine.press("enter")
    save_and_reset(machine)
    assert len(machine.variable("Quorlet")) == FAVORITE_SIZE

    enter_setup(machine)
    click_tab(machine, "Quorlet")
    machine.wait_until_gone("System Language")
    machine.wait_for_text("Lab 7", within=FORM_AREA)


def test_a_dragged_fan_curve_is_saved(machine):
    enter_setup(machine)
    machine.press("f6")
    machine.wait_for_text("Optimize All")
    machine.click(machine.wait_for_text("Manual", within=Box(0, 540, 1024, 580)))
    machine.drag(on_plot(50, 50), on_plot(40, 70))
    machine.click("Apply")
    machine.press("esc")
    save_and_reset(machine)
    settings = machine.variable("Vanta")
    assert (settings[MIDDLE_TEMPERATURE], settings[MIDDLE_DUTY]) == (40, 70)
