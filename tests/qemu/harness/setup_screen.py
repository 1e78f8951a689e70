"""The first steps of every test of the graphical setup."""

from tests.qemu.harness.machine import Machine
from tests.qemu.harness.screen import Box
from tests.qemu.harness.variables import WAIT_FOR_EVER

TAB_ROW = Box(0, 81, 837, 110)
FORM_AREA = Box(0, 111, 837, 577)
_CORNER = (1020, 764)


# Setup drops the keys that come in until its keyboard has been quiet for a moment after its first
# picture, as they were typed before it could be seen. Then it reports this progress code (software,
# a boot-services driver, waiting for input), which the board traces.
SETUP_TAKES_KEYS = "progress-03050006"


def wait_for_setup(machine: Machine) -> None:
    """Until setup shows its first page and takes keys. Wait for each entry into setup once."""
    machine.wait_for_next(SETUP_TAKES_KEYS, "setup to take keys")
    machine.wait_for_text("System Language")


def enter_setup(machine: Machine) -> None:
    machine.set_timeout(WAIT_FOR_EVER)
    machine.power_on()
    machine.press("del")
    wait_for_setup(machine)


def click_tab(machine: Machine, title: str) -> None:
    machine.click(machine.wait_for_text(title, within=TAB_ROW))
    machine.settled_screen()  # A click on a page that is still sliding in may miss its row.


def park_pointer(machine: Machine) -> None:
    """The cursor hides the text below it from wait_for_text."""
    machine.move(_CORNER)


def acknowledge(machine: Machine, text: str) -> None:
    """Waits for a dialog and presses its first button."""
    machine.wait_for_text(text)
    machine.press("enter")
    machine.wait_until_gone(text)
