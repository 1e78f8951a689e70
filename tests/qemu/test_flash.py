"""Updating the virtual board's firmware from a USB drive."""

from tests.qemu.harness.variables import WAIT_FOR_EVER
from tests.qemu.harness.setup_screen import wait_for_setup
from tools.machine.board_variables import request_boot_mode
from tools.machine.flash_chip import create_flash_chip
from tools.paths import UPDATE_FILE

OUT_OF_THE_WAY = (900, 180)  # Where the pointer covers no text.


def open_flash_tool(machine):
    machine.press("delete")
    machine.click("Tools")
    machine.click("Lumo Flash 3")
    machine.click("via Storage")
    machine.click("Next")
    machine.move(OUT_OF_THE_WAY)
    machine.wait_for_text("Lumo Flash 3 Utility")


def read_file(machine, name):
    machine.click(name)
    machine.wait_for_text("Do you want to read this file?")
    machine.click("Yes")


def test_update_replaces_the_running_firmware(machine):
    machine.hardware.demo_disk = False
    machine.usb.write("FIRMWARE/NEWER.CAP", UPDATE_FILE.read_bytes())
    machine.set_timeout(WAIT_FOR_EVER)
    machine.power_on()
    open_flash_tool(machine)
    machine.wait_for_text("Version: 1101")
    machine.click("FIRMWARE")
    read_file(machine, "NEWER.CAP")
    machine.wait_for_text("Ver. 1401")

    # A screenshot over the question leaves it unanswered.
    machine.press("f12")
    machine.wait_for_text("Please select the USB flash drive")
    machine.press("enter")
    machine.wait_for_text("Screen Capture Successfully")
    machine.press("enter")
    machine.wait_for_text("Do you really want to update BIOS?")
    machine.click("Yes")

    machine.wait_for_boot(2)
    open_flash_tool(machine)
    machine.wait_for_text("Version: 1401")


def test_altered_and_foreign_images_are_refused(machine):
    altered = bytearray(UPDATE_FILE.read_bytes())
    altered[len(altered) // 2] ^= 1
    machine.hardware.demo_disk = False
    machine.usb.write("ALTERED.CAP", altered)
    create_flash_chip(machine.hardware.flash_chip, model="ANOTHER-BOARD")
    request_boot_mode(machine.hardware.variable_store, "recovery")
    machine.power_on()

    machine.wait_for_text("ALTERED.CAP")
    images_loaded = machine.serial().count("image at")
    read_file(machine, "ALTERED.CAP")
    machine.wait_for_text("Selected file is not a UEFI BIOS!")
    assert machine.serial().count("image at") == images_loaded
    machine.press("enter")

    read_file(machine, "UPDATE.CAP")
    machine.wait_for_text("Selected file is not a proper BIOS!")


def test_leaving_the_tool_after_a_failed_capsule_resets(machine):
    machine.hardware.create_missing_state()
    create_flash_chip(machine.hardware.flash_chip, model="ANOTHER-BOARD")
    request_boot_mode(machine.hardware.variable_store, "flash-update")
    machine.power_on()

    machine.wait_for_text("Update failed!")
    machine.press("enter")
    machine.wait_for_text("Lumo Flash 3 Utility")
    machine.press("esc")
    machine.wait_for_text("Do you want to leave Lumo Flash 3?")
    machine.click("Yes")
    # With no setup behind the tool, the board starts afresh, and normally this time.
    machine.wait_for_boot(2)
    machine.press("delete")
    wait_for_setup(machine)
