"""What Last Modified lists after a save and its reset: the changes that the save made to the store,
after a review left with Esc and after a power cut in the middle of the save."""

from tests.qemu.harness.driver_forms import leave_review, open_review, save_and_reset
from tests.qemu.harness.setup_screen import (FORM_AREA, click_tab, enter_setup, open_last_modified,
                                             shows_wrapped)
from tests.qemu.harness.variables import LOAD_OPTION_ACTIVE
from tests.qemu.test_stock_form_values import CHANGE_LOG_GUID, change_log, open_choices

# The board's own switches list Disabled, then Enabled.
SWITCH_KEYS = {"Enabled": "down", "Disabled": "up"}
BOOST, POWER_SAVING = "Core Performance Boost", "Power Saving Mode"


def choose(machine, prompt, choice, key):
    """Opens the list of the prompt's choices and moves to the choice by a key: choices of the same
    text stand on other rows of the form too."""
    row = machine.wait_for_text(prompt, within=FORM_AREA)
    open_choices(machine, prompt)
    machine.press(key, "enter")
    machine.wait_for_text(choice, within=row.row())


def switch(machine, prompt, value):
    choose(machine, prompt, value, SWITCH_KEYS[value])


def test_a_switch_of_a_review_left_with_esc_and_set_back_is_not_logged(machine):
    enter_setup(machine)
    click_tab(machine, "Overclocking")
    switch(machine, BOOST, "Disabled")
    open_review(machine, [f"{BOOST} [Enabled]->[Disabled]"])
    leave_review(machine)

    switch(machine, BOOST, "Enabled")
    switch(machine, POWER_SAVING, "Enabled")
    saved = f"{POWER_SAVING} [Disabled]->[Enabled]"
    assert BOOST not in open_review(machine, [saved])
    save_and_reset(machine, reviewed=True)

    enter_setup(machine)
    page = open_last_modified(machine, saved)
    assert BOOST not in page
    assert BOOST not in change_log(machine)


BOOT_OPTION = "Boot Option #1"
MEMORY = "Memory Frequency"
DISABLED_LINE = f"{BOOT_OPTION} [Hard Disk DEMO (TAVO Demo Disk)]->[Disabled]"
MEMORY_LINE = f"{MEMORY} [Auto]->[DDR4-1866]"
RECORD = "BiosEventLogToConfirm"


def active(option: bytes) -> bool:
    return bool(int.from_bytes(option[:4], "little") & LOAD_OPTION_ACTIVE)


def test_a_disabled_boot_option_is_logged_after_a_power_cut_right_after_the_saves_writes(machine):
    enter_setup(machine)
    click_tab(machine, "Boot")
    choose(machine, BOOT_OPTION, "Disabled", "down")
    click_tab(machine, "Overclocking")
    choose(machine, MEMORY, "DDR4-1866", "down")
    open_review(machine, [MEMORY_LINE, DISABLED_LINE])
    # The cut comes once the save has written every variable, and before setup stores the log: the
    # option is off, and the record is the one that setup wrote before the save.
    ok = machine.wait_for_text("Ok", whole_words=True)
    with machine.power_cut_at("setup::StoreChangeLog"):
        machine.click(ok)
    assert not active(machine.variable("Boot0001"))
    assert machine.variable(RECORD, CHANGE_LOG_GUID) is not None
    assert not change_log(machine)

    # The next start reads that record back against the store. Disabling wrote the option's
    # attributes, and left BootOrder as it was.
    enter_setup(machine)
    page = open_last_modified(machine, MEMORY_LINE)
    assert shows_wrapped(page, DISABLED_LINE)
    machine.power_off()
    assert DISABLED_LINE in change_log(machine) and MEMORY_LINE in change_log(machine)
    assert not active(machine.variable("Boot0001"))
    assert machine.variable(RECORD, CHANGE_LOG_GUID) is None
