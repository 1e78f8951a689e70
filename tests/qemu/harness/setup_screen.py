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


NOT_KEPT = "Settings not kept"


def wait_for_setup(machine: Machine, notice: bool | None = False) -> bool:
    """Until setup shows its first page and takes keys. Wait for each entry into setup once. Tells
    whether setup told of settings not kept, as `enter_setup` does, and leaves that notice open."""
    machine.wait_for_next(SETUP_TAKES_KEYS, "setup to take keys")

    def first_page() -> str | None:
        screen = machine.screen()
        if NOT_KEPT in screen:
            return "told"
        return "page" if "System Language" in screen else None

    told = machine.wait_for(first_page, "setup's first page") == "told"
    assert notice is None or told == notice, f"setup told of a setting not kept: {told}"
    return told


def enter_setup(machine: Machine, notice: bool | None = False) -> bool:
    """Powers on into setup. Tells whether setup first told of settings of the last save that their
    drivers no longer hold, which must be as `notice` says unless that is None."""
    machine.set_timeout(WAIT_FOR_EVER)
    machine.power_on()
    machine.press("del")
    return wait_for_setup(machine, notice)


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
