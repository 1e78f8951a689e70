"""The first steps of every test of the graphical setup."""

from tests.qemu.harness.machine import Machine
from tests.qemu.harness.screen import Box, Screen
from tests.qemu.harness.variables import WAIT_FOR_EVER

TAB_ROW = Box(0, 81, 837, 110)
FORM_AREA = Box(0, 111, 837, 577)
_CORNER = (1020, 764)


# Setup drops the keys that come in until its keyboard has been quiet for a moment after its first
# picture, as they were typed before it could be seen. Then it reports this progress code (software,
# a boot-services driver, waiting for input), which the board traces.
SETUP_TAKES_KEYS = "progress-03050006"


NOT_KEPT = "Settings not kept"
# Of the notice that names settings that their drivers took but do not show back, so that setup
# cannot tell whether they were kept.
NOT_READ_BACK = "Settings not read back"
NOTICES = (NOT_KEPT, NOT_READ_BACK)


def shown_notice(screen: Screen) -> str | None:
    """The title of the notice of a save that is on the screen."""
    return next((title for title in NOTICES if title in screen), None)


def wait_for_setup(machine: Machine, notice: bool | None = False) -> bool:
    """Until setup shows its first page and takes keys. Wait for each entry into setup once. Tells
    whether setup told of settings not kept or not read back, as `enter_setup` does, and leaves
    that notice open."""
    machine.wait_for_next(SETUP_TAKES_KEYS, "setup to take keys")

    def first_page() -> str | None:
        screen = machine.screen()
        return shown_notice(screen) or ("page" if "System Language" in screen else None)

    shown = machine.wait_for(first_page, "setup's first page")
    told = shown != "page"
    assert notice is None or told == notice, f"setup's first screen: {shown}"
    return told


def enter_setup(machine: Machine, notice: bool | None = False) -> bool:
    """Powers on into setup. Tells whether setup first told of settings of the last save that their
    drivers no longer hold or do not show back, which must be as `notice` says unless that is
    None."""
    machine.set_timeout(WAIT_FOR_EVER)
    machine.power_on()
    machine.press("del")
    return wait_for_setup(machine, notice)


def shows_wrapped(screen: Screen, text: str) -> bool:
    """Whether the text stands on one line, or broken at a space onto the next line, as a dialog
    wraps it."""
    if text in screen:
        return True
    words = text.split(" ")
    for cut in range(1, len(words)):
        head, tail = " ".join(words[:cut]), " ".join(words[cut:])
        for line in screen.find_all(head):
            below = Box(0, line.bottom, line.right, line.bottom + 2 * (line.bottom - line.top))
            if screen.find(tail, within=below):
                return True
    return False


def click_tab(machine: Machine, title: str) -> None:
    machine.click(machine.wait_for_text(title, within=TAB_ROW))
    machine.settled_screen()  # A click on a page that is still sliding in may miss its row.


def park_pointer(machine: Machine) -> None:
    """The cursor hides the text below it from wait_for_text."""
    machine.move(_CORNER)


def open_last_modified(machine: Machine, line: str) -> Screen:
    """The bottom bar's list of the changes that the last save made, once it shows the line."""
    machine.click("Last Modified")
    machine.wait_for_text("Show the items that you last modified and saved.")
    park_pointer(machine)
    machine.wait_for_text(line)
    return machine.settled_screen()


def acknowledge(machine: Machine, text: str) -> None:
    """Waits for a dialog and presses its first button."""
    machine.wait_for_text(text)
    machine.press("enter")
    machine.wait_until_gone(text)
