"""The tuning and RAID wizards, from F11 to what is stored after their restarts."""

from tests.qemu.test_advanced_mode import enter_setup

SATA_MODE, TUNING_SCENARIO, TUNING_COOLER = 245, 450, 451
RAID_1_OF_THE_FIRST_TWO_PORTS = bytes([2, 0b11])

RAID_TAB = (405, 243)
NEXT = (705, 577)


def click(machine, *places):
    for place in places:
        machine.click(place)
        machine.move((5, 760))


def test_tuning_is_estimated_and_stored(machine):
    enter_setup(machine)
    machine.press("f11")
    machine.wait_for_text("Ratio: 36.25x")
    click(machine, NEXT, "Gaming/Media Editing", NEXT, "Water cooler", NEXT)
    machine.wait_for_text("16% up")
    click(machine, NEXT)
    machine.wait_for_text("Do you want to continue?")
    machine.press("enter", wait=False)
    machine.wait_for_boot(2)
    setup = machine.variable("Setup")
    assert (setup[TUNING_SCENARIO], setup[TUNING_COOLER]) == (2, 2)


def test_raid_is_enabled_and_a_mirror_is_made(machine):
    enter_setup(machine)
    machine.press("f11")
    click(machine, RAID_TAB, NEXT)
    machine.wait_for_text("Do you want enable RAID?")
    machine.press("enter", wait=False)

    machine.wait_for_text("PCIE mode")
    assert machine.variable("Setup")[SATA_MODE] == 1
    assert machine.variable("WizardRaidFlag") == b"\0"
    click(machine, "SATA mode", NEXT, NEXT, NEXT)
    click(machine, NEXT)
    for text in ("WARNING!", "WARINING!"):
        machine.wait_for_text(text)
        machine.wait_for_text("HD20A342")
        # Nothing is focused on a warning, so Enter alone answers nothing; Tab reaches "Yes".
        machine.press("enter")
        assert text in machine.screen()
        machine.press("tab", "enter")
    machine.wait_for_text("Congratulations!")
    machine.press("enter")
    machine.wait_for_text("system will be reset")
    machine.press("enter", wait=False)
    machine.wait_for_boot(3)
    assert machine.variable("RaidVolumes").startswith(RAID_1_OF_THE_FIRST_TWO_PORTS)
