"""From power-on to the boot option: the logo, the text screen, the POST keys and the boot flows."""

import io
import struct
from uuid import UUID

import pytest
from PIL import Image, ImageChops

from tests.qemu.harness.variables import BOARD_GUID, GLOBAL_GUID, WAIT_FOR_EVER
from tests.qemu.harness.setup_screen import wait_for_setup
from tools.machine.disks import DEFAULT_LOADER
from tools.paths import FIRMWARE
from tools.volume import format as ffs

PROMPT = "Please press DEL or F2 to enter UEFI BIOS setting"
KEY_HINT = "F8: boot menu"
LOGO_FILE = UUID("7BB28B99-61BB-11D5-9A5D-0090273FC14D")

LOGO_MODE, TEXT_SCREEN, SCALED_LOGO = 80, 0, 2  # A byte of ORVZELSetup, and two of its values.
BOOT_MENU_DISABLED = 462  # A byte of Setup.


def lit_area(screen, above: int) -> tuple[int, int, int, int] | None:
    """The box around everything that is not black, above a row."""
    return screen.image.crop((0, 0, screen.image.width, above)).getbbox()


@pytest.mark.parametrize("image_format", ["BMP", "JPEG"])
def test_the_scaled_logo_is_drawn_at_the_monitors_resolution_and_handed_over(machine, image_format):
    color = (32, 128, 192)
    logo = io.BytesIO()
    Image.new("RGB", (800, 600), color).save(logo, image_format)
    machine.hardware.screen = (1920, 1080)
    machine.put_in_volume(ffs.raw_file(LOGO_FILE, "logo", logo.getvalue()))
    machine.patch_variable("ORVZELSetup", {LOGO_MODE: SCALED_LOGO})
    machine.set_timeout(5)
    machine.power_on()

    screen = machine.wait_for_screen(lambda screen: PROMPT in screen and screen, "the prompt")
    assert screen.image.size == (1920, 1080)
    assert lit_area(screen, above=900) == (672, 196, 672 + 576, 196 + 432)
    assert screen.pixel(960, 400) == pytest.approx(color, abs=3)
    machine.wait_for_serial(r"BGRT: logo at \(672, 196\), 576 x 432, status 0, bytes sum to 0")


def test_tab_replaces_the_logo_by_the_banner_and_the_messages_so_far(machine):
    machine.set_timeout(WAIT_FOR_EVER)
    machine.power_on()
    machine.wait_for_text(PROMPT)

    machine.press("tab")
    message = machine.wait_for_text("Found Hard Disk DEMO")
    hint = machine.wait_for_text(KEY_HINT)
    screen = machine.screen()
    assert lit_area(screen, above=message.top - 4), "the banner is missing"
    assert lit_area(screen, above=screen.image.height)[3] <= hint.bottom + 4


def test_messages_wrap_and_scroll_below_the_banner(machine):
    machine.patch_variable("ORVZELSetup", {LOGO_MODE: TEXT_SCREEN})
    machine.usb.write(DEFAULT_LOADER, (FIRMWARE / "post_messages.efi").read_bytes())
    machine.set_timeout(3)
    machine.power_on()
    before = machine.wait_for_screen(lambda screen: KEY_HINT in screen and screen, "the key hint")
    banner = lit_area(before, above=before.find("Found").top - 4)

    wrapped = machine.wait_for_text("wrapped")
    after = machine.screen()
    last = after.find("Message 40")
    assert wrapped.left == pytest.approx(last.left, abs=2)
    assert wrapped.top - last.top == pytest.approx(2 * 19, abs=4)
    assert "Message 01" not in after and KEY_HINT not in after
    assert not ImageChops.difference(before.image.crop(banner), after.image.crop(banner)).getbbox()


def test_f8_is_announced_and_boots_on_when_the_menu_is_withheld(machine):
    machine.patch_variable("ORVZELSetup", {LOGO_MODE: TEXT_SCREEN})
    machine.patch_variable("Setup", {BOOT_MENU_DISABLED: 1})
    machine.set_timeout(WAIT_FOR_EVER)
    machine.power_on()
    machine.wait_for_text(KEY_HINT)

    machine.press("f8")
    machine.wait_for_text("The demo disk has booted.")
    assert machine.serial().count("Entering Boot Menu...") == 1


def test_f2_pressed_on_while_setup_loads_opens_no_dialog(machine):
    machine.set_timeout(WAIT_FOR_EVER)
    machine.power_on()
    machine.wait_for_text(PROMPT)
    machine.press("f2")
    # Sent at once, so that they come while setup loads however slowly this side runs: waiting for
    # the prompt to go first could send them after setup's first frame.
    machine.press("f2", "f2", "f2", wait=False)
    machine.wait_until_gone(PROMPT)

    wait_for_setup(machine)
    machine.press("f1")
    machine.wait_for_text("General Help")
    assert "Load Previous Values?" not in machine.screen()


def test_the_operating_systems_request_for_setup_is_consumed(machine):
    machine.set_variable("OsIndications", struct.pack("<Q", 1), GLOBAL_GUID)
    machine.power_on()
    machine.wait_for(lambda: machine.variable("OsIndications") == bytes(8), "OsIndications to clear")


def test_a_fast_boot_does_not_wait(machine):
    machine.set_timeout(WAIT_FOR_EVER)
    machine.set_variable("FastBoot", b"\1", BOARD_GUID)
    machine.power_on()
    machine.wait_for_text("The demo disk has booted.")
