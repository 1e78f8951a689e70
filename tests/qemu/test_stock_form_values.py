"""The values of the stock drivers' forms reach their drivers, as those drivers hold them afterwards."""

import struct
from uuid import UUID

from tests.qemu.harness.setup_screen import click_tab, enter_setup, park_pointer
from tests.qemu.test_advanced_mode import FORM_AREA

VALUE_COLUMN = 660
PLATFORM_GUID = UUID("7235C51C-0C80-4CAB-87AC-3B084A6304B1")


def click_row(machine, prompt):
    machine.click(machine.wait_for_text(prompt, within=FORM_AREA))
    park_pointer(machine)


def open_choices(machine, prompt):
    """Clicks the value box on the row of the prompt."""
    row = machine.wait_for_text(prompt, within=FORM_AREA)
    machine.click((VALUE_COLUMN, row.center[1]))
    park_pointer(machine)


def open_driver_form(machine, title):
    enter_setup(machine)
    click_tab(machine, "Advanced")
    click_row(machine, "Driver Settings")
    click_row(machine, title)


def save_and_reset(machine):
    machine.press("f10")
    machine.wait_for_text("Save & reset")
    machine.click(machine.wait_for_text("Ok", whole_words=True))
    machine.wait_for_boot(2)
    machine.power_off()


def resolution(machine):
    data = machine.variable("PlatformConfig", PLATFORM_GUID)
    return data and struct.unpack_from("<II", data)


def test_the_platform_form_keeps_its_resolution_and_discards_by_its_own_action(machine):
    open_driver_form(machine, "OVMF Platform Configuration")
    machine.wait_for_text("Unset", within=FORM_AREA)
    open_choices(machine, "Change Preferred Resolution")
    click_row(machine, "800x600")
    save_and_reset(machine)
    assert resolution(machine) == (800, 600)

    open_driver_form(machine, "OVMF Platform Configuration")
    machine.wait_for_text("800x600", within=FORM_AREA)
    open_choices(machine, "Change Preferred Resolution")
    click_row(machine, "640x480")
    machine.wait_for_text("640x480", within=FORM_AREA)
    click_row(machine, "Discard Changes and Exit")
    click_row(machine, "OVMF Platform Configuration")
    machine.wait_for_text("800x600", within=FORM_AREA)
    save_and_reset(machine)
    assert resolution(machine) == (800, 600)
