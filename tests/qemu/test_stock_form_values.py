"""The values of the stock drivers' forms reach their drivers, as those drivers hold them afterwards."""

import struct
from uuid import UUID

from tests.qemu.harness.driver_forms import (click_row, enter_value, go_to_driver_form,
                                             open_driver_form, open_review, save_and_reset,
                                             self_signed_certificate)
from tests.qemu.harness.setup_screen import FORM_AREA, NOT_KEPT, enter_setup, park_pointer

VALUE_COLUMN = 660
PLATFORM_GUID = UUID("7235C51C-0C80-4CAB-87AC-3B084A6304B1")


def open_choices(machine, prompt):
    """Clicks the value box on the row of the prompt."""
    row = machine.wait_for_text(prompt, within=FORM_AREA)
    machine.click((VALUE_COLUMN, row.center[1]))
    park_pointer(machine)


def resolution(machine):
    data = machine.variable("PlatformConfig", PLATFORM_GUID)
    return data and struct.unpack_from("<II", data)


def test_the_platform_form_keeps_its_resolution_and_discards_by_its_own_action(machine):
    open_driver_form(machine, "OVMF Platform Configuration")
    machine.wait_for_text("Unset", within=FORM_AREA)
    open_choices(machine, "Change Preferred Resolution")
    click_row(machine, "800x600")
    save_and_reset(machine)
    assert resolution(machine) == (800, 600)

    open_driver_form(machine, "OVMF Platform Configuration")
    machine.wait_for_text("800x600", within=FORM_AREA)
    open_choices(machine, "Change Preferred Resolution")
    click_row(machine, "640x480")
    machine.wait_for_text("640x480", within=FORM_AREA)
    click_row(machine, "Discard Changes and Exit")
    click_row(machine, "OVMF Platform Configuration")
    machine.wait_for_text("800x600", within=FORM_AREA)
    save_and_reset(machine)
    assert resolution(machine) == (800, 600)



def test_the_review_lists_the_platform_forms_resolution_that_its_ok_stores(machine):
    open_driver_form(machine, "OVMF Platform Configuration")
    open_choices(machine, "Change Preferred Resolution")
    click_row(machine, "640x480")
    machine.wait_for_text("640x480", within=FORM_AREA)
    machine.press("f10")
    machine.wait_for_text("Save & reset")
    machine.wait_for_text("Change Preferred Resolution for Next Boot [1024x768]->[640x480]")
    assert "You have not made any changes" not in machine.screen()
    machine.click(machine.wait_for_text("Ok", whole_words=True))
    machine.wait_for_boot(2)
    machine.power_off()
    assert resolution(machine) == (640, 480)

ISCSI_GUID = UUID("59324945-EC44-4C0D-B1CD-9DB139DF070C")
TARGET_NAME = "iqn.2026-12.org.example:disk1"
TARGET_ADDRESS = bytes((192, 168, 7, 5))


def open_new_attempt(machine):
    click_row(machine, "Add an Attempt")
    click_row(machine, "MAC 52:54:00:12:34:56")
    machine.wait_for_text("iSCSI Mode", within=FORM_AREA)


def back_to_attempts(machine, leave_attempt=True):
    """An attempt's form leads back through the choice of card."""
    if leave_attempt:
        machine.press("esc")
    machine.wait_for_text("MAC 52:54:00:12:34:56", within=FORM_AREA)
    machine.press("esc")
    machine.wait_for_text("Add an Attempt", within=FORM_AREA)


def scroll_down(machine, rows):
    machine.press(*["down"] * rows)


def test_an_iscsi_attempt_opens_with_the_drivers_defaults_and_is_kept_as_saved(machine):
    machine.hardware.network_card = True
    open_driver_form(machine, "iSCSI Configuration")
    enter_value(machine, "iSCSI Initiator Name", "iqn.2026-12.org.example:host1")
    open_new_attempt(machine)
    machine.wait_for_text("1000", within=FORM_AREA)
    open_choices(machine, "iSCSI Mode")
    click_row(machine, "Enabled")
    scroll_down(machine, 12)
    machine.wait_for_text("3260", within=FORM_AREA)
    enter_value(machine, "Target Name", TARGET_NAME)
    enter_value(machine, "Target Address", "192.168.7.5")
    scroll_down(machine, 30)
    open_choices(machine, "Authentication Type")
    click_row(machine, "None")
    click_row(machine, "Save Changes")
    back_to_attempts(machine, leave_attempt=False)
    click_row(machine, "Attempt 1")
    machine.wait_for_text("Enabled", within=FORM_AREA)
    back_to_attempts(machine)

    # A second attempt starts from the driver's defaults, not from the first one.
    open_new_attempt(machine)
    machine.wait_for_text("Attempt 2", within=FORM_AREA)
    scroll_down(machine, 12)
    machine.wait_for_text("3260", within=FORM_AREA)
    assert machine.screen().find("example:disk1", within=FORM_AREA) is None
    back_to_attempts(machine)
    save_and_reset(machine)

    attempt = machine.variable("Attempt 1", ISCSI_GUID)
    assert attempt is not None
    assert TARGET_NAME.encode() + b"\0" in attempt
    assert TARGET_ADDRESS in attempt
    assert struct.pack("<H", 3260) in attempt and struct.pack("<H", 1000) in attempt
    assert machine.variable("AttemptOrder")[:1] == b"\x01"
    open_driver_form(machine, "iSCSI Configuration")
    click_row(machine, "Attempt 1")
    machine.wait_for_text("Enabled", within=FORM_AREA)


CHANGE_LOG_GUID = UUID("4034591C-48EA-4CDC-864F-E7CB61CFD0F2")


def change_log(machine):
    return (machine.variable("BiosEventLog", CHANGE_LOG_GUID) or b"").decode("utf-16-le")


def review_and_save(machine, rows, notice=False):
    """F10: the review shows these texts, each of which may be wrapped; its Ok saves and resets."""
    open_review(machine, rows)
    return save_and_reset(machine, notice=notice, reviewed=True)


def told_after_restart(machine, prompts):
    """Setup, entered again, names the settings of the last save that their driver did not keep."""
    enter_setup(machine, notice=True)
    machine.wait_for_text("The last save was read back after the restart.")
    assert machine.screen().find(f"did not keep {prompts}.") is not None, prompts
    machine.press("enter")
    machine.wait_until_gone(NOT_KEPT)
    go_to_driver_form(machine, "iSCSI Configuration")


INITIATOR_IP = "Initiator IP Address"
TAKEN = "(taken by its driver already)"


def test_the_review_of_an_iscsi_attempt_lists_the_users_change_and_tells_that_its_driver_did_not_keep_it(
        machine):
    machine.hardware.network_card = True
    open_driver_form(machine, "iSCSI Configuration")
    enter_value(machine, "iSCSI Initiator Name", "iqn.2026-12.org.example:host1")
    open_new_attempt(machine)
    enter_value(machine, "Connection Establishing Timeout", "4000")
    scroll_down(machine, 40)
    click_row(machine, "Save Changes")
    back_to_attempts(machine, leave_attempt=False)
    save_and_reset(machine)
    assert struct.pack("<H", 4000) in machine.variable("Attempt 1", ISCSI_GUID)

    # The driver stores the initiator's name at once, and keeps it: listed alone, and logged.
    open_driver_form(machine, "iSCSI Configuration")
    assert "Connection Establishing Timeout [1000]->[4000]" in change_log(machine)
    enter_value(machine, "iSCSI Initiator Name", "iqn.2026-12.org.example:host2")
    names = "[iqn.2026-12.org.example:host1]->[iqn.2026-12.org.example:host2]"
    review_and_save(machine, ["iSCSI Initiator Name", names, TAKEN])
    assert machine.variable("I_NAME") == b"iqn.2026-12.org.example:host2\0"

    # It takes an attempt's address at once too, but only into memory until the restart.
    open_driver_form(machine, "iSCSI Configuration")
    assert f"iSCSI Initiator Name {names}" in change_log(machine)
    click_row(machine, "Attempt 1")
    machine.wait_for_text("4000", within=FORM_AREA)
    scroll_down(machine, 8)
    machine.settled_screen()  # The rows slide as the form scrolls.
    enter_value(machine, INITIATOR_IP, "10.0.2.20")
    machine.wait_for_text("10.0.2.20", within=FORM_AREA)
    review_and_save(machine, [f"{INITIATOR_IP} [0.0.0.0]->[10.0.2.20]", TAKEN])
    assert bytes((10, 0, 2, 20)) not in machine.variable("Attempt 1", ISCSI_GUID)
    assert INITIATOR_IP not in change_log(machine)
    told_after_restart(machine, INITIATOR_IP)

    # With a change that the save hands over: the driver's answer tells of that one at once.
    click_row(machine, "Attempt 1")
    machine.wait_for_text("4000", within=FORM_AREA)
    enter_value(machine, "Connection Establishing Timeout", "5000")
    machine.wait_for_text("5000", within=FORM_AREA)
    scroll_down(machine, 8)
    machine.settled_screen()
    enter_value(machine, INITIATOR_IP, "10.0.2.33")
    machine.press("f10")
    machine.wait_for_text("Connection Establishing Timeout [4000]->[5000]")
    review = machine.screen()
    for untouched in ("Retry Count", "ISID", "Authentication Type", "Target Port"):
        assert review.find(untouched) is None, untouched
    assert review.find(f"{INITIATOR_IP} [0.0.0.0]->[10.0.2.33]") is not None
    machine.click(machine.wait_for_text("Ok", whole_words=True))
    machine.wait_for_text(NOT_KEPT)
    assert machine.screen().find("did not keep Connection Establishing Timeout") is not None
    machine.press("enter")
    machine.wait_for_boot(2)
    machine.power_off()
    attempt = machine.variable("Attempt 1", ISCSI_GUID)
    assert struct.pack("<H", 4000) in attempt and struct.pack("<H", 5000) not in attempt
    assert bytes((10, 0, 2, 33)) not in attempt
    assert "Connection Establishing Timeout [4000]" not in change_log(machine)
    assert INITIATOR_IP not in change_log(machine)
    told_after_restart(machine, INITIATOR_IP)


IP6_CONFIG_GUID = UUID("937FE521-95AE-4D1A-8929-48BCD90AD31A")
# The driver's variable: a header and item table, then the transmit count and the policy.
DAD_OFFSET, POLICY_OFFSET, MANUAL = 0x2C, 0x30, 0


def ipv6_settings(machine):
    """The driver's variable for the network card, named by its MAC address."""
    return machine.variable("525400123456", IP6_CONFIG_GUID)


def dad_and_policy(machine):
    data = ipv6_settings(machine)
    return struct.unpack_from("<II", data, DAD_OFFSET) if data else None


def open_ipv6_settings(machine):
    open_driver_form(machine, "IPv6 Network Configuration")
    click_row(machine, "Enter Configuration Menu")
    scroll_down(machine, 12)
    machine.wait_for_text("DAD Transmit Count", within=FORM_AREA)


def test_the_ipv6_transmit_count_reaches_its_driver_and_a_save_keeps_the_policy(machine):
    machine.hardware.network_card = True
    open_ipv6_settings(machine)
    machine.wait_for_text("manual", within=FORM_AREA)
    enter_value(machine, "DAD Transmit Count", "3")
    click_row(machine, "Save Changes and Exit")
    machine.wait_for_text("Save configuration and exit?")
    machine.press("enter")
    machine.wait_for_text("The demo disk has booted.")
    machine.power_off()
    assert dad_and_policy(machine) == (3, MANUAL)

    # Whether or not the driver keeps what F10 hands it, it loses nothing, and a value that it does
    # not keep is named before the reset.
    open_ipv6_settings(machine)
    machine.wait_for_text("3", within=FORM_AREA, whole_words=True)
    enter_value(machine, "DAD Transmit Count", "2")
    told = save_and_reset(machine, notice=None)
    assert dad_and_policy(machine) == (3 if told else 2, MANUAL)


GLOBAL_GUID = UUID("8BE4DF61-93CA-11D2-AA0D-00E098032B8C")
# The stock explorer's text is light on grey, and light on black where it is highlighted.
HIGHLIGHT_BRIGHTNESS = 100
# A greyed prompt is drawn dim; one that can be changed, in white.
BRIGHT_INK = 200


def is_highlighted(screen, name):
    box = screen.find(name)
    return box is not None and screen.brightness[box.top:box.bottom,
                                                 box.left:box.right].mean() < HIGHLIGHT_BRIGHTNESS


def pick_in_file_explorer(machine, volume, name):
    """The stock explorer reads its keys itself, so they are sent without waiting for our driver."""
    machine.wait_for_text("File Explorer")
    machine.wait_for_text(volume)
    machine.press("enter", wait=False)
    machine.wait_for_text(name)
    for _ in range(6):
        if is_highlighted(machine.screen(), name):
            break
        machine.press("down", wait=False)
        machine.guest.poll(lambda: is_highlighted(machine.screen(), name), 2)
    assert is_highlighted(machine.screen(), name)
    machine.press("enter", wait=False)
    machine.wait_until_gone("File Explorer")


def prompt_ink(machine, prompt):
    """The brightest pixel of a prompt's text: dim while it is greyed."""
    box = machine.wait_for_text(prompt, within=FORM_AREA)
    screen = machine.screen()
    return int(screen.brightness[box.top:box.bottom, box.left:box.right].max())


def test_the_secure_boot_form_follows_its_driver_once_a_platform_key_is_enrolled(machine):
    machine.usb.write("PK.cer", self_signed_certificate("Test Platform Key"))
    open_driver_form(machine, "Secure Boot Configuration")
    assert prompt_ink(machine, "Attempt Secure Boot") < BRIGHT_INK
    open_choices(machine, "Secure Boot Mode")
    click_row(machine, "Custom Mode")
    click_row(machine, "Custom Secure Boot Options")
    click_row(machine, "PK Options")
    assert prompt_ink(machine, "Delete Pk") < BRIGHT_INK
    click_row(machine, "Enroll PK")
    click_row(machine, "Enroll PK Using File")
    pick_in_file_explorer(machine, "USB1", "PK.cer")
    machine.wait_for_text("PK.cer", within=FORM_AREA)
    click_row(machine, "Commit Changes and Exit")
    assert machine.variable("PK", GLOBAL_GUID)

    # No reset: the stock firmware turns away the unsigned board once a key is enrolled.
    click_row(machine, "PK Options")
    assert prompt_ink(machine, "Delete Pk") >= BRIGHT_INK
    assert prompt_ink(machine, "Enroll PK") < BRIGHT_INK
    machine.press("esc")
    machine.wait_for_text("KEK Options", within=FORM_AREA)
    machine.press("esc")
    assert prompt_ink(machine, "Attempt Secure Boot") >= BRIGHT_INK

    machine.press("esc")
    machine.wait_for_text("RAM Disk Configuration", within=FORM_AREA)
    click_row(machine, "Secure Boot Configuration")
    assert prompt_ink(machine, "Attempt Secure Boot") >= BRIGHT_INK
    click_row(machine, "Custom Secure Boot Options")
    click_row(machine, "PK Options")
    assert prompt_ink(machine, "Delete Pk") >= BRIGHT_INK
