"""The dialogs that other drivers get on the text screen, and the password prompts of POST."""

import hashlib
import hmac

from tests.qemu.harness.variables import BOARD_GUID, WAIT_FOR_EVER
from tests.qemu.harness.setup_screen import wait_for_setup
from tools import build_settings
from tools.machine.board_variables import BOARD_GUID

DEMO_DISK_BOOTED = "The demo disk has booted."
POST_PROMPT = "Please press DEL or F2 to enter UEFI BIOS setting"
LOGO_MODE, LOGO = 80, 1  # A byte of ORVZELSetup, and one of its values.


def password_slot(password: str) -> bytes:
    """The stored form, worked out here without the driver's code."""
    key = build_settings.load()["password_key"].encode()
    buffer = password.upper().encode("utf-16-le").ljust(40, b"\0")
    return b"".join(hmac.digest(key, bytes([block]) + buffer, "sha256") for block in (1, 2))[:40]


def set_passwords(machine, user: str, administrator: str) -> None:
    machine.patch_variable("ORVZELSetup", dict(enumerate(password_slot(user) + password_slot(administrator))))
    machine.set_timeout(0)


def lock_drive(machine, port: int, password: str) -> None:
    digest = hashlib.sha256(password.encode().ljust(32, b"\0")).digest()
    machine.set_variable(f"DrivePasswords{port}", digest + bytes(32), BOARD_GUID, attributes=3)


def test_each_dialog_of_the_post_services(machine):
    machine.boot_program("post_dialogs")

    machine.wait_for_text("Rebuild it now?")
    machine.press("right", "enter")
    machine.wait_for_serial("message box: choice 1")

    machine.wait_for_text("F1: go on")
    machine.press("f2", "f1")
    machine.wait_for_serial("extended box: scan code 11")

    machine.wait_for_text("50%")
    machine.press("esc")

    machine.wait_for_text("Unlock array")
    machine.type("4a!2")
    machine.press("tab")
    machine.type("abc")
    machine.wait_for_text("***")
    machine.press("enter")
    machine.wait_for_serial("text box: EFI_SUCCESS, number 42")

    machine.wait_for_text("Charlie")
    assert "Bravo" not in machine.screen()
    machine.press("down", "f5", "esc")
    machine.wait_for_serial(r"(?s)hidden item ran.*menu: EFI_ABORTED, item 0")

    machine.wait_for_text("All arrays are ready.")


def test_boot_password_and_locked_drives(machine):
    set_passwords(machine, user="Open1", administrator="sesame")
    lock_drive(machine, 2, "DISK")
    lock_drive(machine, 3, "OTHER")
    machine.power_on()

    machine.wait_for_text("Enter Password")
    machine.type("wrong")
    machine.press("enter")
    machine.wait_for_text("Invalid Password")
    machine.press("enter")
    machine.type("open1")
    machine.wait_for_text("*****")
    machine.press("enter")

    machine.wait_for_text("P2:ST1000")
    machine.wait_for_text("Enter User password:")
    machine.type("disk")
    machine.press("enter")

    machine.wait_for_text("P3:")
    machine.press("esc")
    machine.wait_for_text("Invalid Password. HDD is Locked")
    machine.press("enter")
    machine.wait_for_text(DEMO_DISK_BOOTED)


def test_a_password_variable_one_byte_too_long_still_guards_setup_and_shows_the_logo(machine):
    machine.patch_variable("ORVZELSetup", {LOGO_MODE: LOGO})
    stored = machine.variable("ORVZELSetup")
    machine.set_variable("ORVZELSetup", bytes(40) + password_slot("sesame") + stored[80:] + b"\0")
    machine.set_timeout(WAIT_FOR_EVER)
    machine.power_on()

    screen = machine.wait_for_screen(lambda screen: POST_PROMPT in screen and screen, "the prompt")
    prompt = screen.find(POST_PROMPT)
    assert screen.image.crop((0, 0, screen.image.width, prompt.top - 4)).getbbox(), "no logo"
    machine.press("f2")
    machine.wait_for_text("Enter Password")
    machine.type("sesame")
    machine.press("enter")
    wait_for_setup(machine)
