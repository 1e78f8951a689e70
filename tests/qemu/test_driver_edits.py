"""Editing in a stock driver's form: Enter opens an edit and Esc cancels it, as the driver holds it."""

from uuid import UUID

import numpy as np

from tests.qemu.harness.driver_forms import (click_row, commit_and_reset, enter_value,
                                             open_driver_form, save_and_reset,
                                             self_signed_certificate)
from tests.qemu.harness.setup_screen import FORM_AREA, TAB_ROW
from tests.qemu.harness.steps import shoot
from tests.qemu.test_driver_forms import open_ipv4_form
from tests.qemu.test_foreign_screens import INITIATOR_NAME
from tests.qemu.test_stock_form_values import (ISCSI_GUID, back_to_attempts, open_new_attempt,
                                               pick_in_file_explorer, scroll_down)

INITIATOR_ADDRESS = bytes((192, 168, 7, 21))
# Where the TLS driver keeps the server CAs it enrolled: one signature list.
TLS_CA_CERTIFICATES = ("TlsCaCertificate", UUID("FD2340D0-3DAB-4349-A6C7-3B4F12B48EAE"))


def open_iscsi_form(machine):
    machine.hardware.network_card = True
    open_driver_form(machine, "iSCSI Configuration")
    enter_value(machine, "iSCSI Initiator Name", INITIATOR_NAME)


def open_initiator_address(machine):
    """Opens an edit in a new attempt's Initiator IP Address, with a mask set first, so that the
    driver refuses the 0.0.0.0 that the field holds, in a popup of its own."""
    open_iscsi_form(machine)
    open_new_attempt(machine)
    scroll_down(machine, 8)
    machine.settled_screen()  # The form has scrolled.
    enter_value(machine, "Initiator Subnet Mask", "255.255.255.0")
    click_row(machine, "Initiator IP Address")
    machine.press("enter")


def test_enter_on_an_initiator_address_opens_an_edit_that_reaches_the_driver(machine, tmp_path):
    open_initiator_address(machine)
    shoot(machine, tmp_path / "open.png")
    # With a mask, the driver refuses the 0.0.0.0 that the field holds, in a popup of its own.
    assert "Invalid IP address" not in machine.serial()
    machine.type("192.168.7.21")
    machine.press("enter")
    machine.wait_for_text("192.168.7.21", within=FORM_AREA)
    assert "Invalid IP address" not in machine.serial()
    scroll_down(machine, 30)
    click_row(machine, "Save Changes")
    back_to_attempts(machine, leave_attempt=False)
    save_and_reset(machine)
    assert INITIATOR_ADDRESS in machine.variable("Attempt 1", ISCSI_GUID)


def test_esc_in_the_middle_of_an_initiator_name_keeps_the_drivers_name_and_the_form(machine):
    open_iscsi_form(machine)
    click_row(machine, "iSCSI Initiator Name")
    machine.type("iqn.2026-12.org.oth")
    machine.press("esc")
    screen = machine.settled_screen()
    assert screen.find("Add an Attempt", within=FORM_AREA) is not None
    assert screen.find("org.oth", within=FORM_AREA) is None
    # Leaving the field hands nothing on either.
    machine.press("down")
    save_and_reset(machine)
    assert machine.variable("I_NAME") == INITIATOR_NAME.encode() + b"\0"


def test_left_in_an_open_initiator_name_moves_the_caret_and_esc_still_cancels(machine, tmp_path):
    open_iscsi_form(machine)
    click_row(machine, "iSCSI Initiator Name")
    machine.press("enter")
    machine.type("iqn.2026-12.org.oth")
    machine.press("left", "left", "left", "left")
    machine.type("X")
    shoot(machine, tmp_path / "caret.png")
    # The caret goes to the end, where it cannot be read as part of the text.
    machine.press("end")
    machine.wait_for_text("orgX.oth", within=FORM_AREA)
    machine.press("esc")
    screen = machine.settled_screen()
    assert screen.find("Add an Attempt", within=FORM_AREA) is not None
    assert screen.find("orgX", within=FORM_AREA) is None
    save_and_reset(machine)
    assert machine.variable("I_NAME") == INITIATOR_NAME.encode() + b"\0"


def test_a_mask_that_the_ipv4_driver_refuses_once_changed_is_not_kept(machine):
    machine.hardware.network_card = True
    open_ipv4_form(machine)
    click_row(machine, "Configured")
    machine.press("enter")
    click_row(machine, "Local NetMask")
    machine.type("255.0.255.0")
    machine.press("enter", wait=False)  # The driver's popup reads the keys itself.
    machine.wait_for_serial("Invalid Subnet Mask!")
    machine.press("enter")
    assert machine.settled_screen().find("255.0.255.0", within=FORM_AREA) is None


def test_keys_typed_right_after_a_drivers_popup_are_all_handled(machine, tmp_path):
    open_initiator_address(machine)
    machine.type("192.168.7.255")  # The broadcast address of the mask.
    machine.press("enter", wait=False)  # The driver's popup reads the keys itself.
    machine.wait_for_serial("Invalid IP address")
    # The popup takes the first key; the others wait while setup paints its screen again.
    machine.press("enter", "down", "enter", wait=False)
    machine.wait_until_gone("Invalid IP address")
    shoot(machine, tmp_path / "after.png")
    # Esc ends the edit that the last Enter opened on the mask, and so stays in the form.
    machine.press("esc")
    assert machine.settled_screen().find("Initiator Subnet Mask", within=FORM_AREA) is not None


def test_a_server_ca_shows_the_guid_typed_for_it_and_is_enrolled_under_it(machine, tmp_path):
    owner = UUID("6b3d1e0a-5c47-4f2e-9a81-2d7c0e4b9f13")
    machine.usb.write("ca.cer", self_signed_certificate("Test CA"))
    open_driver_form(machine, "Tls Auth Configuration")
    click_row(machine, "Server CA Configuration")
    click_row(machine, "Enroll Cert")
    click_row(machine, "Enroll Cert Using File")
    pick_in_file_explorer(machine, "USB1", "ca.cer")
    machine.wait_for_text("ca.cer", within=FORM_AREA)
    # The driver takes the GUID as the form is saved, and its store then answers an empty one.
    enter_value(machine, "Cert GUID", str(owner))
    machine.wait_for_text(str(owner)[:23], within=FORM_AREA)  # The box ends the rest in dots.
    shoot(machine, tmp_path / "guid.png")
    commit_and_reset(machine, "Server CA Configuration")
    # A signature list of X.509 certificates whose one signature is owned by the typed GUID.
    certificates = machine.variable(*TLS_CA_CERTIFICATES)
    assert certificates[:16] == UUID("A5C059A1-94E4-4AA7-87B5-AB155C2BF072").bytes_le
    assert certificates[28:44] == owner.bytes_le


def is_lit(screen, tab) -> bool:
    """The chosen tab is written in the warm colour of headings, the others in white."""
    box = screen.find(tab, within=TAB_ROW, whole_words=True)
    assert box, f"no tab {tab}"
    pixels = np.asarray(screen.image.crop((box.left, box.top, box.right, box.bottom))
                        .convert("RGB"), np.int16)
    return (pixels[..., 0] - pixels[..., 2] > 80).mean() > 0.05


def test_f3_from_an_open_initiator_name_hands_it_on_and_esc_comes_back_to_its_row(machine,
                                                                                    tmp_path):
    open_iscsi_form(machine)
    click_row(machine, "iSCSI Initiator Name")
    machine.press("enter", "backspace")
    machine.type("9")
    # The driver takes the name at once, and may rebuild its form behind the favourites page.
    machine.press("f3")
    machine.wait_for_text("Setup Tree Map")
    machine.press("esc")
    machine.wait_until_gone("Setup Tree Map")
    screen = machine.settled_screen()
    screen.save(tmp_path / "back.png")
    assert is_lit(screen, "Advanced") and not is_lit(screen, "Quorlet")
    # The next keys go to the name's row: Enter opens its edit again, and the digit typed at its
    # end reaches the driver.
    machine.press("enter", "end")
    machine.type("7")
    machine.press("enter")
    machine.wait_for_text(INITIATOR_NAME[:-1] + "97", within=FORM_AREA)
    save_and_reset(machine)
    assert machine.variable("I_NAME") == (INITIATOR_NAME[:-1] + "97").encode() + b"\0"
