"""The first steps of every test of the graphical setup."""

from tests.qemu.harness.machine import Machine
from tests.qemu.harness.screen import Box
from tests.qemu.harness.variables import WAIT_FOR_EVER

TAB_ROW = Box(0, 81, 837, 110)
_CORNER = (1020, 764)


def enter_setup(machine: Machine) -> None:
    machine.set_timeout(WAIT_FOR_EVER)
    machine.power_on()
    machine.press("del")
    machine.wait_for_text("System Language")


def click_tab(machine: Machine, title: str) -> None:
    machine.click(machine.wait_for_text(title, within=TAB_ROW))


def park_pointer(machine: Machine) -> None:
    """The cursor hides the text below it from wait_for_text."""
    machine.move(_CORNER)


def acknowledge(machine: Machine, text: str) -> None:
    """Waits for a dialog and presses its first button."""
    machine.wait_for_text(text)
    machine.press("enter")
    machine.wait_until_gone(text)
