"""Saves over the stock network drivers' forms, as those drivers hold them after the reset: their
own variables and the boot options that they make."""

import ipaddress
import re
from uuid import UUID

from tests.qemu.harness.driver_forms import (click_row, enter_value, leave_review,
                                             open_driver_form, open_review, save_and_reset)
from tests.qemu.harness.setup_screen import (FORM_AREA, NOT_READ_BACK, acknowledge, click_tab,
                                             enter_setup, open_last_modified, shows_wrapped)
from tests.qemu.harness.variables import boot_variables, description_of
from tests.qemu.test_driver_forms import open_ipv4_form
from tests.qemu.test_stock_form_values import (TAKEN, change_log, ipv6_settings,
                                               open_ipv6_settings, review_and_save)

INITIATOR_NAME = "iSCSI Initiator Name"
FIRST_NAME, SECOND_NAME = "iqn.2026-12.org.example:aa", "iqn.2026-12.org.example:bb"


def open_iscsi_form(machine):
    machine.hardware.network_card = True
    open_driver_form(machine, "iSCSI Configuration")


def stored_name(machine):
    return machine.variable("I_NAME")


def test_the_name_entered_after_a_review_left_with_esc_is_the_one_kept_and_logged(machine):
    open_iscsi_form(machine)
    # The driver stores the name as it is entered, before any save.
    enter_value(machine, INITIATOR_NAME, FIRST_NAME)
    open_review(machine, [f"->[{FIRST_NAME}]", TAKEN])
    leave_review(machine)

    enter_value(machine, INITIATOR_NAME, SECOND_NAME)
    machine.wait_for_text(SECOND_NAME, within=FORM_AREA)
    review_and_save(machine, [f"->[{SECOND_NAME}]", TAKEN])
    assert stored_name(machine) == SECOND_NAME.encode() + b"\0"
    enter_setup(machine)
    assert f"->[{SECOND_NAME}]" in change_log(machine)


IP4_CONFIG_GUID = UUID("5B446ED1-E30B-4FAA-871A-3654ECA36080")
LOCAL_ADDRESS = "Local IP Address"
START, LEFT, SAVED = "10.0.2.61", "10.0.2.62", "10.0.2.63"


def ipv4_settings(machine):
    """The driver's variable for the network card, named by its MAC address."""
    return machine.variable("525400123456", IP4_CONFIG_GUID)


def packed(address):
    return ipaddress.IPv4Address(address).packed


def set_static_address(machine, address):
    click_row(machine, "Configured")
    machine.press("enter")
    enter_value(machine, LOCAL_ADDRESS, address)
    enter_value(machine, "Local NetMask", "255.255.255.0")
    # The driver refuses a static address without a gateway.
    enter_value(machine, "Local Gateway", "10.0.2.2")
    machine.wait_for_text("10.0.2.2", within=FORM_AREA, whole_words=True)


def test_an_address_of_a_review_left_with_esc_is_not_logged_once_another_is_saved(machine):
    machine.hardware.network_card = True
    open_ipv4_form(machine)
    set_static_address(machine, START)
    save_and_reset(machine)

    # The driver takes an address only when a save hands it over, so the one of the review that was
    # left never reaches it.
    open_ipv4_form(machine)
    machine.wait_for_text(START, within=FORM_AREA)
    enter_value(machine, LOCAL_ADDRESS, LEFT)
    machine.wait_for_text(LEFT, within=FORM_AREA)
    review = open_review(machine, [f"{LOCAL_ADDRESS} [{START}]->[{LEFT}]"])
    assert not shows_wrapped(review, TAKEN)
    leave_review(machine)
    enter_value(machine, LOCAL_ADDRESS, SAVED)
    machine.wait_for_text(SAVED, within=FORM_AREA)
    review_and_save(machine, [f"{LOCAL_ADDRESS} [{START}]->[{SAVED}]"])
    stored = ipv4_settings(machine)
    assert packed(SAVED) in stored and packed(LEFT) not in stored

    enter_setup(machine)
    page = open_last_modified(machine, f"->[{SAVED}]")
    assert f"{LEFT}]" not in page
    assert f"{LEFT}]" not in change_log(machine)


def discard_changes(machine):
    """The Exit tab's "Discard Changes" stays in setup; it comes after the two that leave it."""
    click_tab(machine, "Exit")
    rows = machine.wait_for_screen(
        lambda screen: screen.find_all("Discard Changes", within=FORM_AREA)[2:],
        "the Exit tab's three rows that discard")
    machine.click(rows[-1])
    acknowledge(machine, "Load Previous Values?")


def test_a_name_that_its_driver_took_stays_in_the_review_after_discard(machine):
    open_iscsi_form(machine)
    enter_value(machine, INITIATOR_NAME, FIRST_NAME)
    machine.wait_for_text(FIRST_NAME, within=FORM_AREA)
    # Discard does not take the name back from the driver, which has stored it already.
    discard_changes(machine)
    review_and_save(machine, [f"->[{FIRST_NAME}]", TAKEN])
    assert stored_name(machine) == FIRST_NAME.encode() + b"\0"


NEW_ADDRESS = "New IPv6 address"


def test_an_ipv6_address_that_its_driver_does_not_show_back_is_named_and_not_logged(machine):
    machine.hardware.network_card = True
    open_ipv6_settings(machine)
    stored = ipv6_settings(machine)
    click_row(machine, "Advanced Configuration")
    # The driver keeps a new address only through the page's own "Commit Changes and Exit".
    enter_value(machine, NEW_ADDRESS, "2001:db8::10/64")
    save_and_reset(machine, notice=True, title=NOT_READ_BACK,
                   saying=f"took {NEW_ADDRESS} and does not show it back")
    assert NEW_ADDRESS not in change_log(machine)
    assert ipv6_settings(machine) == stored


DESCRIPTION, URI = "Net Install", "http://10.0.2.2/boot.efi"


def test_http_boot_makes_a_boot_option_of_the_saved_description_and_uri(machine):
    machine.hardware.network_card = True
    open_driver_form(machine, "HTTP Boot Configuration")
    enter_value(machine, "Input the description", DESCRIPTION)
    enter_value(machine, "Boot URI", URI)
    machine.wait_for_text(URI, within=FORM_AREA)
    # The driver answers its defaults once it has made the option, which counts as kept.
    save_and_reset(machine)
    options = [option for name, option in boot_variables(machine).items()
               if re.fullmatch(r"Boot[0-9A-F]{4}", name)]
    assert any(description_of(option) == DESCRIPTION and URI.encode() in option
               for option in options)
    enter_setup(machine)
    log = change_log(machine)
    assert f"->[{DESCRIPTION}]" in log and f"->[{URI}]" in log
