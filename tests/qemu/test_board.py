"""The virtual board's own devices and boot options, and ./run."""

import re
import subprocess

from tests.qemu.harness.variables import WAIT_FOR_EVER, boot_descriptions
from tools.machine import variable_store
from tools.machine.disks import DEFAULT_LOADER, FatDisk
from tools.paths import FIRMWARE, ROOT


def test_a_slow_reader_loses_no_key_click_or_notch(machine):
    machine.boot_program("board_probe")
    machine.wait_for_serial("probe ready")
    assert "image 2561: EFI_SUCCESS PNG" in machine.serial()
    assert "image 65000: EFI_NOT_FOUND" in machine.serial()

    machine.type("Quick: brown+fox_42.")
    machine.press("ctrl+f2")
    machine.wait_for_serial("scan code c shift 80000008")
    assert "".join(re.findall(r"character (.)", machine.serial())) == "Quick: brown+fox_42."

    machine.double_click((1023, 767))
    machine.click((0, 0), "right")
    machine.wheel(2)
    machine.wheel(-1)
    machine.move((100, 200))
    machine.button(True)
    machine.move((102, 198), wait=False)  # A trembling hand; not reported.
    machine.move((140, 200))
    machine.move((141, 200))
    machine.button(False)
    machine.wait_for_serial("pointer 141,200 code 0")
    assert re.findall(r"pointer (\S+) code (\d+)", machine.serial()) == [
        (place, code) for place, codes in [("1023,767", "0 6 0 6 0"),
                                           ("0,0", "0 1 0 10 0 10 0 7 0"),
                                           ("100,200", "0 6"), ("140,200", "6"), ("141,200", "6 0")]
        for code in codes.split()]


def test_a_language_that_the_stock_firmware_lacks_survives_a_restart(machine):
    machine.boot_program("board_probe")
    machine.wait_for_serial(
        "(?s)language en-US of en-US;fr-FR;de-DE;es-ES;ru-RU;zh-Hans;zh-Hant;ja-JP;ko-KR.*ready")
    machine.press("f1")
    machine.wait_for_serial("scan code b")

    machine.power_cycle()
    assert machine.wait_for_serial(r"language (\S+) of")[1] == "ja-JP"


def test_boot_options_follow_the_disks(machine):
    machine.set_timeout(0)
    machine.power_on()
    machine.wait_for_text("Started from Boot0001: Hard Disk DEMO")
    machine.press("enter")
    machine.wait_for_boot(2)
    assert boot_descriptions(machine) == ["Hard Disk DEMO"]
    names = [name for name, _ in variable_store.read(machine.hardware.variable_store)]
    assert [name for name in names if re.fullmatch("(Boot|Key)0[0-9A-F]{3}", name)] == ["Boot0001"]

    machine.power_off()
    machine.usb.write(DEFAULT_LOADER, (FIRMWARE / "demo.efi").read_bytes())
    machine.power_on()
    machine.wait_for_text("Started from Boot0002: USB Drive USB1")

    machine.power_off()
    machine.usb.delete(DEFAULT_LOADER)
    machine.set_timeout(WAIT_FOR_EVER)
    machine.power_on()
    assert boot_descriptions(machine) == ["Hard Disk DEMO"]
    assert machine.variable("Boot0002") is None


def test_run_boots_a_usb_image_that_it_finds_in_the_state_folder(tmp_path):
    usb = FatDisk(tmp_path / "usb.img")
    usb.create("MINE", 4 << 20)
    usb.write(DEFAULT_LOADER, (FIRMWARE / "demo.efi").read_bytes())

    command = [ROOT / "run", "--state", tmp_path, "--headless", "--qmp", tmp_path / "qmp",
               "--", "-serial", "stdio"]
    with subprocess.Popen(["timeout", "600", *command], stdin=subprocess.DEVNULL,
                          stdout=subprocess.PIPE) as run:
        try:
            assert any(b"USB Drive MINE" in line for line in run.stdout)
            assert (tmp_path / "qmp").is_socket()
        finally:
            run.terminate()
