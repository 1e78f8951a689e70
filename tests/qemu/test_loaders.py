"""The boot timeout, and loaders that we did not write."""

from pathlib import Path

from tests.qemu.harness.variables import WAIT_FOR_EVER, ucs2, words
from tools.machine.disks import DEFAULT_LOADER

SYSTEMD_BOOT = Path("/usr/lib/systemd/boot/efi/systemd-bootx64.efi")
MEMTEST = Path("/boot/memtest86+x64.efi")
PROMPT = "Please press DEL or F2 to enter UEFI BIOS setting"


def test_a_new_board_shows_the_prompt_and_boots_the_demo_disk_after_the_timeout(machine):
    machine.power_on()
    machine.wait_for_text(PROMPT)
    machine.wait_for_text("The demo disk has booted.")


def test_systemd_boot_reaches_its_menu_and_starts_memtest(machine):
    machine.usb.write(DEFAULT_LOADER, SYSTEMD_BOOT.read_bytes())
    machine.usb.write("memtest.efi", MEMTEST.read_bytes())
    machine.usb.write("loader/loader.conf", b"timeout menu-force\n")
    machine.usb.write("loader/entries/memtest.conf",
                      b"title Test the memory\nefi /memtest.efi\noptions console=ttyS0\n")
    machine.set_timeout(0)
    machine.power_on()

    machine.wait_for_text("Test the memory")
    machine.press("enter")
    machine.wait_for_serial(r"Memtest86\+")


def test_boot_next_starts_memtest_with_its_options_and_only_once(machine):
    machine.usb.write(DEFAULT_LOADER, MEMTEST.read_bytes())
    machine.set_timeout(WAIT_FOR_EVER)
    machine.power_on()
    machine.power_off()
    machine.set_variable("Boot0030", machine.variable("Boot0001") + ucs2("console=ttyS0"))
    machine.set_variable("BootOrder", words(2, 1))
    machine.set_variable("BootNext", words(0x30))
    machine.set_timeout(0)

    machine.power_on()
    machine.wait_for_serial(r"Memtest86\+")
    machine.power_cycle()
    machine.wait_for_text("The demo disk has booted.")
