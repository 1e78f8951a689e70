"""Screenshots and settings profiles on real FAT drives, read back by other programs."""

import io
import re
import subprocess

from PIL import Image, ImageChops

from tests.qemu.harness.setup_screen import acknowledge, click_tab, enter_setup, park_pointer

BELOW_THE_CLOCK = (0, 100, 800, 600)


def assert_sound(drive) -> None:
    subprocess.run(["/usr/sbin/fsck.fat", "-n", drive.path], check=True)


def test_a_screenshot_goes_to_the_chosen_stick_unless_that_is_full(machine):
    machine.hardware.usb_drives = ["usb.img", "small.img"]
    small = machine.hardware.usb_drive(1)
    small.create("SMALL", 2 * 2**20)
    machine.qemu_arguments += ["-rtc", "base=2019-03-05T14:25:00"]
    enter_setup(machine)
    park_pointer(machine)
    machine.press("f1")
    machine.wait_for_text("General Help")
    shown = machine.screen().image

    machine.press("f12")
    machine.wait_for_text("Please select the USB flash drive")
    machine.press("down")
    acknowledge(machine, "Please select the USB flash drive")
    acknowledge(machine, "USB flash drive is out of resources.")
    machine.press("f12")
    acknowledge(machine, "Please select the USB flash drive")
    acknowledge(machine, "Screen Capture Successfully")
    machine.wait_for_text("General Help")

    [name] = [name for name in machine.usb.files() if name.endswith(".BMP")]
    assert re.search(r"19030514\d{4}\.BMP$", name)
    data = machine.usb.read(name)
    assert len(data) == 3_145_782
    saved = Image.open(io.BytesIO(data)).convert("RGB")
    assert ImageChops.difference(saved, shown.convert("RGB")).crop(BELOW_THE_CLOCK).getbbox() is None
    assert small.files() == []
    assert_sound(machine.usb)
    assert_sound(small)


def test_a_profile_brings_a_setting_back_and_the_list_replaces_a_longer_file(machine):
    machine.usb.write("A_setting.txt", b"x" * 100_000)
    enter_setup(machine)

    def set_asset_tag(keys):
        click_tab(machine, "Main")
        machine.click("Asset Tag")
        machine.type(keys + "\n")

    def open_tuneset():
        click_tab(machine, "Tools")
        machine.click("Tuneset")
        park_pointer(machine)
        machine.wait_for_text("File Path")

    def leave_tuneset():
        machine.press("esc")
        acknowledge(machine, "Do you want to exit Tuneset?")

    set_asset_tag("Rack7")
    open_tuneset()
    for key in ("f2", "ctrl+f2"):
        machine.press(key)
        machine.type("A\n")
        acknowledge(machine, "BIOS settings saved successfully!")
    leave_tuneset()

    set_asset_tag("\b\b\b\b\bDesk9")
    machine.wait_for_text("Desk9")
    open_tuneset()
    machine.click("A.CMO")
    park_pointer(machine)
    acknowledge(machine, "Do you want to load the BIOS settings?")
    acknowledge(machine, "BIOS settings loaded successfully!")
    leave_tuneset()
    click_tab(machine, "Main")
    machine.wait_for_text("Rack7")

    data = machine.usb.read("A_setting.txt")
    assert data.startswith(b"\xff\xfe")
    time_line, *settings, end = data.decode("utf-16").split("\r\n")
    assert re.fullmatch(r"\[\d{4}/\d\d/\d\d \d\d:\d\d:\d\d\]", time_line)
    assert "Asset Tag [Rack7]" in settings
    assert all(re.fullmatch(r".+ \[.*\]", line) for line in settings) and end == ""
    assert_sound(machine.usb)
