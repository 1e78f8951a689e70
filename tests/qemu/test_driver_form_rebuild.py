"""A driver that rebuilds its form: the stock RAM disk driver lists its disks by row, and a disk
that moves up a row takes the question id of the one that went."""

from tests.qemu.harness.driver_forms import click_row
from tests.qemu.harness.machine import guest_typefaces
from tests.qemu.harness.screen import Screen
from tests.qemu.harness.setup_screen import FORM_AREA, click_tab, enter_setup, park_pointer
from tests.qemu.harness.steps import shoot

HEX_DIGITS = "0123456789ABCDEF"
REMOVE = "Remove selected RAM disk(s)."


def open_ram_disks(machine):
    click_tab(machine, "Advanced")
    click_row(machine, "Driver Settings")
    click_row(machine, "RAM Disk Configuration")
    machine.wait_for_text("Created RAM disk list:", within=FORM_AREA)


def create_raw_disk(machine, row):
    click_row(machine, "Create raw")
    click_row(machine, "Create & Exit")
    machine.wait_for_text(f"RAM Disk {row}: [0x", within=FORM_AREA)


def listed_range(screen, row) -> str:
    """The addresses that the driver lists for a disk, read one character at a time."""
    text = f"RAM Disk {row}: [0x"
    label = screen.find(text, within=FORM_AREA)
    assert label, f"no {text!r}"
    picture = screen.image.crop((label.left - 2, label.top - 3, FORM_AREA.right, label.bottom + 3))
    typeface = next(face for face in guest_typefaces()
                    if Screen(picture, lambda face=face: [face]).find(text))
    line = Screen(picture, lambda: [typeface])
    while not text.endswith("]"):
        piece = next((piece for piece in [*HEX_DIGITS, ", 0x", "]"] if line.find(text + piece)),
                     None)
        assert piece, f"nothing readable after {text!r}"
        text += piece
    return text.partition(": ")[2]


def is_ticked(screen, row) -> bool:
    """The chosen half of a switch is filled, the other dark."""
    switch = screen.find(f"RAM Disk {row}: [0x", within=FORM_AREA).row()
    on, off = (screen.find(word, within=switch, whole_words=True) for word in ("On", "Off"))
    assert on and off, f"no switch for disk {row}"
    on_fill, off_fill = (screen.pixel(box.left - 4, box.center[1])[1] for box in (on, off))
    assert abs(on_fill - off_fill) > 30, "neither half of the switch is filled"
    return on_fill > off_fill


def tick(machine, row):
    switch = machine.wait_for_text(f"RAM Disk {row}: [0x", within=FORM_AREA).row()
    machine.click(machine.wait_for_text("On", within=switch, whole_words=True))
    park_pointer(machine)
    machine.wait_for_screen(lambda screen: is_ticked(screen, row), f"disk {row} ticked")


def remove_ticked(machine):
    machine.move((400, 400))
    machine.wheel(5)
    click_row(machine, REMOVE)
    park_pointer(machine)


def test_a_removed_disks_tick_goes_with_it(machine, tmp_path):
    enter_setup(machine)
    open_ram_disks(machine)
    create_raw_disk(machine, 0)
    create_raw_disk(machine, 1)
    park_pointer(machine)
    screen = machine.settled_screen()
    first, second = listed_range(screen, 0), listed_range(screen, 1)
    assert first != second
    assert not is_ticked(screen, 0) and not is_ticked(screen, 1)

    tick(machine, 0)
    remove_ticked(machine)
    machine.wait_until_gone("RAM Disk 1: [0x", within=FORM_AREA)
    shoot(machine, tmp_path / "removed.png")
    screen = machine.settled_screen()
    # The driver lists the disk that was not ticked, now on the first row, and nothing ticks it.
    assert listed_range(screen, 0) == second
    assert not is_ticked(screen, 0)

    machine.press("esc")
    machine.wait_for_text("RAM Disk Configuration", within=FORM_AREA)
    click_row(machine, "RAM Disk Configuration")
    machine.wait_for_text("RAM Disk 0: [0x", within=FORM_AREA)
    park_pointer(machine)
    screen = machine.settled_screen()
    shoot(machine, tmp_path / "entered-again.png")
    assert listed_range(screen, 0) == second
    assert not is_ticked(screen, 0)
    assert not screen.find("RAM Disk 1: [0x", within=FORM_AREA)

    # What the screen shows is what the driver holds: a tick now removes that disk.
    tick(machine, 0)
    remove_ticked(machine)
    machine.wait_until_gone("RAM Disk 0: [0x", within=FORM_AREA)
    machine.wait_for_text("Created RAM disk list:", within=FORM_AREA)
