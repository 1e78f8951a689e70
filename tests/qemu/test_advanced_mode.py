"""The product's main job: into setup, through its forms, and out again with the changes saved."""

from dataclasses import astuple

from tests.qemu.harness.screen import Box
from tests.qemu.harness.setup_screen import FORM_AREA, click_tab, enter_setup, wait_for_setup
from tests.qemu.harness.variables import WAIT_FOR_EVER

TOP_BAR = Box(0, 0, 1024, 80)


def brightness_of(screen, text) -> int:
    box = screen.find(text, within=FORM_AREA)
    return box and screen.image.crop(astuple(box)).convert("L").getextrema()[1]


def retype(machine, length, text):
    machine.press(*["backspace"] * length)
    machine.type(text)
    machine.press("enter")


def test_the_forms_are_walked_by_key_and_by_mouse(machine):
    enter_setup(machine)
    machine.wait_for_text("Selects the language of setup.")

    machine.press("right")
    machine.wait_for_screen(lambda screen: 0 < (brightness_of(screen, "CPU Core Ratio") or 0) < 150,
                            "a greyed row")
    machine.press("enter", "down", "enter")  # Overclock Mode: Manual.
    machine.wait_for_screen(lambda screen: (brightness_of(screen, "CPU Core Ratio") or 0) > 200,
                            "the row to lose its grey")

    click_tab(machine, "Boot")
    machine.wait_for_text("Boots the first disk without a wait.")
    machine.press("down", "down", "enter")
    machine.wait_for_text("Launch CSM")
    assert "Storage Devices" not in machine.screen()
    machine.press("down", "enter", "down", "enter")  # Enabled.
    machine.wait_for_text("Storage Devices")
    machine.click("Boot\\Compatibility")
    machine.wait_for_text("Boot Option Priorities")

    machine.press("f1")
    machine.wait_for_text("General Help")
    machine.press("esc")
    machine.click(machine.wait_for_text("English", within=TOP_BAR))
    machine.click("Deutsch")
    machine.wait_for_text("Deutsch", within=TOP_BAR)
    machine.wait_until_gone("Boot Option Priorities")


def test_reviewed_changes_outlast_a_power_cycle(machine):
    enter_setup(machine)
    machine.click("Asset Tag")
    retype(machine, 0, "Lab 7")
    click_tab(machine, "Advanced")
    machine.wait_for_text("Sets up the processor's cores")
    machine.press("down", "down", "enter")
    machine.click("Serial Port Address")
    retype(machine, 3, "2f8")
    click_tab(machine, "Overclocking")
    machine.press("enter", "down", "enter")

    changes = ["Asset Tag []->[Lab 7]", "Overclock Mode [Auto]->[Manual]",
               "Serial Port Address [3f8]->[2f8]"]
    machine.press("f10")
    machine.wait_for_text("Save & reset")
    for change in changes:
        machine.wait_for_text(change)
    machine.click(machine.wait_for_text("Ok", whole_words=True))
    machine.wait_for_boot(2)

    machine.power_off()
    enter_setup(machine)
    machine.wait_for_text("Lab 7")
    machine.click("Last Modified")
    for line in ["[20", *changes]:
        machine.wait_for_text(line)


def test_the_boot_device_list_boots_the_choice_or_opens_setup(machine):
    machine.set_timeout(WAIT_FOR_EVER)
    machine.power_on()
    machine.press("f8")
    machine.wait_for_text("Please select boot device:")
    machine.click("Enter Setup")
    wait_for_setup(machine)

    machine.power_cycle()
    machine.press("f8")
    machine.wait_for_text("Hard Disk DEMO")
    machine.press("enter")
    machine.wait_for_text("The demo disk has booted.")


def test_the_screen_comes_back_whole_after_the_built_in_shell(machine):
    enter_setup(machine)
    click_tab(machine, "Tools")
    machine.click(machine.wait_for_text("Launch Built-in Shell", within=FORM_AREA))
    machine.wait_for_serial("Press any key to return")
    machine.press("enter")
    # Parts of the screen that nothing repaints by itself.
    machine.wait_for_text("Hot Keys", within=TOP_BAR)
    machine.wait_for_text("Hardware Monitor")
    click_tab(machine, "Main")
    machine.wait_for_text("System Date")
