"""Other drivers' forms where those drivers draw, and text with dashes that reaches them."""

from PIL import Image

from tests.qemu.harness.screen import Box
from tests.qemu.harness.setup_screen import TAB_ROW, click_tab, enter_setup
from tests.qemu.harness.steps import shoot
from tests.qemu.test_driver_forms import click_row

# Where the driver's popup was drawn, away from the focused row.
POPUP_AREA = Box(0, 300, 837, 420)
INITIATOR_NAME = "iqn.2026-12.org.example:host1"


def settled(machine, path):
    shoot(machine, path)
    return Image.open(path).convert("RGB")


def same_area(first, second, box):
    area = (box.left, box.top, box.right, box.bottom)
    return first.crop(area).tobytes() == second.crop(area).tobytes()


def test_a_drivers_popup_goes_and_a_name_with_dashes_reaches_the_driver(machine, tmp_path):
    machine.hardware.network_card = True
    enter_setup(machine)
    click_tab(machine, "Advanced")
    click_row(machine, "Driver Settings")
    click_row(machine, "iSCSI Configuration")
    click_row(machine, "Add an Attempt")
    machine.wait_for_serial("configure iSCSI initiator name first")
    machine.press("enter")
    answered = settled(machine, tmp_path / "answered.png")
    machine.press("f7")
    machine.press("f7")
    machine.wait_for_text("iSCSI Initiator Name")
    repainted = settled(machine, tmp_path / "repainted.png")
    assert same_area(answered, repainted, POPUP_AREA)
    assert same_area(answered, repainted, TAB_ROW)

    click_row(machine, "iSCSI Initiator Name")
    machine.type(INITIATOR_NAME)
    machine.press("enter")
    # The driver keeps the name at once, and needs no save of ours.
    click_row(machine, "Add an Attempt")
    machine.wait_for_text("MAC Selection")
    machine.power_cycle()
    assert machine.variable("I_NAME") == INITIATOR_NAME.encode() + b"\0"
