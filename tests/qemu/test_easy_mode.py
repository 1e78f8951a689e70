"""The easy mode and the start page on the virtual board."""

from pathlib import Path

from tests.qemu.harness.variables import WAIT_FOR_EVER
from tests.qemu.harness.setup_screen import wait_for_setup
from tools.machine.disks import DEFAULT_LOADER

START_IN_EASY_MODE, PERFORMANCE_MODE = 446, 447
RIGHT_ARROW = (949, 272)
FIRST_BOOT_ROW, SECOND_BOOT_ROW = (900, 390), (900, 445)
# A USB drive with a loader comes first in a new board's order: this one boots unless the drag took.
MEMTEST = Path("/boot/memtest86+x64.efi")


def test_a_profile_and_a_dragged_order_are_saved_and_booted(machine):
    machine.usb.write(DEFAULT_LOADER, MEMTEST.read_bytes())
    machine.patch_variable("Setup", {START_IN_EASY_MODE: 1})
    machine.set_timeout(WAIT_FOR_EVER)
    machine.power_on()
    machine.press("del")
    machine.wait_for_text("DRAM Status")
    before = machine.variable("BootOrder")

    machine.click(RIGHT_ARROW)
    machine.wait_for_text("Power Saving")
    machine.drag(SECOND_BOOT_ROW, FIRST_BOOT_ROW)
    machine.press("f10")
    machine.click("Ok")
    machine.wait_for_boot(2)
    assert machine.variable("Setup")[PERFORMANCE_MODE] == 0
    assert machine.variable("BootOrder") == before[2:4] + before[:2] + before[4:]

    machine.power_off()
    machine.set_timeout(0)
    machine.power_on()
    machine.wait_for_text("The demo disk has booted.")


def test_the_shell_tile_launches_and_returns(machine):
    machine.set_timeout(WAIT_FOR_EVER)
    machine.power_on()
    machine.press("del")
    wait_for_setup(machine)
    machine.click("Exit")
    machine.click("Start Page")
    machine.click("Ok")
    machine.click("EFI Shell")
    machine.wait_for_serial("Press any key to return")
    machine.press("enter")
    machine.click("BBS Menu")
    machine.click("Hard Disk DEMO")
    machine.wait_for_serial("The demo disk has booted")
