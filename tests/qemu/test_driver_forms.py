"""Forms that we did not write, on the screen: those of the stock firmware's network drivers."""

from tests.qemu.test_advanced_mode import FORM_AREA, click_tab, enter_setup


def click_row(machine, prompt):
    machine.click(machine.wait_for_text(prompt, within=FORM_AREA))
    machine.move((5, 760))


def enter_value(machine, prompt, text):
    click_row(machine, prompt)
    machine.type(text)
    machine.press("enter")


def open_ipv4_form(machine):
    enter_setup(machine)
    click_tab(machine, "Advanced")
    click_row(machine, "Driver Settings")
    click_row(machine, "IPv4 Network Configuration")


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
