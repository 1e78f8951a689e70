"""Forms that we did not write, on the screen: those of the stock firmware's network drivers."""

from tests.qemu.harness.driver_forms import click_row, enter_value, open_driver_form
from tests.qemu.harness.setup_screen import FORM_AREA, park_pointer


def open_ipv4_form(machine):
    open_driver_form(machine, "IPv4 Network Configuration")


def test_a_static_address_reaches_its_driver(machine):
    machine.hardware.network_card = True
    open_ipv4_form(machine)
    click_row(machine, "Configured")
    machine.press("enter")
    enter_value(machine, "Local IP Address", "192.168.7.20")
    enter_value(machine, "Local NetMask", "255.255.255.0")
    enter_value(machine, "Local Gateway", "192.168.7.1")
    click_row(machine, "Save Changes and Exit")
    machine.wait_for_text("Save configuration and exit?")
    machine.press("enter")
    machine.wait_for_text("The demo disk has booted.")

    machine.power_off()
    open_ipv4_form(machine)
    machine.wait_for_text("192.168.7.20")


def test_send_form_shows_that_form_alone_and_returns(machine):
    machine.hardware.network_card = True
    machine.boot_program("send_form")
    click_row(machine, "Enter Configuration Menu")
    enter_value(machine, "VLAN ID", "5")
    click_row(machine, "Add VLAN")
    machine.wait_for_text("Priority:0")
    assert "Overclocking" not in machine.screen()

    machine.press("esc", "esc")
    machine.wait_for_text("Quit without saving?")
    machine.press("enter")
    assert machine.wait_for_serial(r"SendForm returned (\S+)\n")[1] == "EFI_SUCCESS"


def add_iscsi_attempt(machine, number):
    click_row(machine, "Add an Attempt")
    click_row(machine, "MAC 52:54:00:12:34:56")
    # The driver fills in the new attempt from the MAC's link: its greyed name and its defaults.
    machine.wait_for_text(f"Attempt {number}", within=FORM_AREA)
    machine.wait_for_text("1000", within=FORM_AREA)
    machine.move((400, 400))
    machine.wheel(30)
    click_row(machine, "Save Changes")
    machine.wait_for_text("MAC Selection")
    machine.press("esc")
    machine.wait_for_text("Add an Attempt")


def shown_order(screen) -> list[int]:
    entries = {number: screen.find(f"Attempt {number}", within=FORM_AREA) for number in (1, 2, 3)}
    return sorted(entries, key=lambda number: entries[number].top if entries[number] else 0)


def test_the_iscsi_attempts_take_the_order_set_by_key_and_by_mouse(machine):
    machine.hardware.network_card = True
    open_driver_form(machine, "iSCSI Configuration")
    enter_value(machine, "iSCSI Initiator Name", "iqn.2026-12.org.example:host1")
    for number in (1, 2, 3):
        add_iscsi_attempt(machine, number)
    assert machine.variable("AttemptOrder") == bytes([1, 2, 3])

    click_row(machine, "Change Attempt Order")
    first, third = (machine.wait_for_text(f"Attempt {n}", within=FORM_AREA) for n in (1, 3))
    machine.click(third)
    machine.press("+")  # Attempt 1, Attempt 3, Attempt 2
    machine.drag(third, first)  # The bottom entry, now Attempt 2, goes to the top.
    park_pointer(machine)
    machine.wait_for_screen(lambda screen: shown_order(screen) == [2, 1, 3], "the new order")
    # The driver takes the order from its page's data when its own button is pressed.
    click_row(machine, "Commit Changes and Exit")
    machine.wait_for_text("Add an Attempt")
    machine.press("f10")
    machine.wait_for_text("Save configuration and reset?")
    machine.press("enter")
    machine.wait_for_boot(2)
    machine.power_off()
    assert machine.variable("AttemptOrder") == bytes([2, 1, 3])
