"""The graphical setup's dialogs: passwords, the clock, and those that other drivers call."""

from tests.qemu.harness.setup_screen import acknowledge, enter_setup, park_pointer, wait_for_setup
from tests.qemu.harness.variables import BOARD_GUID

OPEN_DEMO_AT_POWER_ON = b"\2"
CLOCK = (130, 60)
DAY_FIELD = (497, 363)


def open_password_dialog(machine) -> None:
    machine.press("end", "up", "enter")
    machine.click("Administrator Password")
    park_pointer(machine)
    machine.wait_for_text("Create New Password")


def save_and_return_to_setup(machine, boot: int) -> None:
    machine.press("f10")
    machine.wait_for_text("Save configuration and reset?")
    machine.press("enter")
    machine.wait_for_boot(boot)
    machine.press("del")


def test_the_administrator_password_is_set_asked_for_and_cleared(machine):
    enter_setup(machine)
    open_password_dialog(machine)
    machine.type("secret\nsecret\n\n")
    save_and_return_to_setup(machine, 2)

    machine.wait_for_text("Enter Password")
    machine.type("secret\n")
    wait_for_setup(machine)
    open_password_dialog(machine)
    machine.type("wrong\n\n\n\n")
    machine.wait_for_text("Invalid Current Password. Retry?")
    machine.type("\nsecret\n\n\n\n")
    machine.wait_for_text("Clear Old Password. Continue?")
    machine.press("enter")
    save_and_return_to_setup(machine, 3)
    wait_for_setup(machine)


def test_the_clock_is_set_but_not_to_a_day_that_does_not_exist(machine):
    machine.qemu_arguments += ["-rtc", "base=2020-02-29T09:00:00"]
    enter_setup(machine)
    machine.click(CLOCK)
    machine.wait_for_text("System Date & Time setting")
    machine.type("\t\t2150\n")
    machine.wait_for_text("2097")
    machine.type("2021")
    machine.click("Save")
    machine.wait_for_text("ERROR")
    machine.press("enter")
    machine.click(DAY_FIELD)
    machine.type("27")
    machine.click("Save")
    machine.wait_for_text("02/27/2021")


def test_a_driver_sends_its_form_and_calls_each_dialog(machine):
    machine.set_variable("DialogDemo", OPEN_DEMO_AT_POWER_ON, BOARD_GUID)
    machine.set_timeout(0)
    machine.power_on()

    def run(action):
        machine.click(action)
        park_pointer(machine)

    run("Ask a Question")
    machine.wait_for_text("Is this box easy to read?")
    machine.press("right", "enter")
    acknowledge(machine, "The answer is 1.")

    run("Show Progress")
    acknowledge(machine, "Progress: 50%")
    machine.wait_until_gone("Working...")

    for keys, close in (("Ada", "enter"), ("m", "esc")):
        run("Ask for a Name")
        machine.wait_for_text("Edit Box")
        machine.type(keys)
        machine.press(close)
        acknowledge(machine, "The name is [Ada].")

    run("Offer a Menu")
    run("Water")
    acknowledge(machine, "Item 2 was chosen.")

    run("Send This Form")
    acknowledge(machine, "SendForm Unsupported")

    machine.press("esc")
    acknowledge(machine, "Quit without saving?")
    machine.wait_for_text("The demo disk has booted.")
