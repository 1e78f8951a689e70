"""Other drivers' forms where those drivers draw, and text with dashes that reaches them."""

from uuid import UUID

from PIL import Image, ImageChops, ImageDraw

from tests.qemu.harness.screen import Box
from tests.qemu.harness.driver_forms import (click_row, commit_and_reset, enter_value,
                                             open_driver_form, self_signed_certificate)
from tests.qemu.harness.setup_screen import FORM_AREA, TAB_ROW, click_tab, park_pointer
from tests.qemu.harness.steps import shoot
from tests.qemu.harness.variables import boot_variables
from tests.qemu.test_stock_form_values import is_highlighted

# Where the driver's popup was drawn, away from the focused row.
POPUP_AREA = Box(0, 300, 837, 420)
# What changes by itself: the clock and the hardware monitor's readings.
READOUTS = [Box(0, 0, 190, 80), Box(845, 111, 1024, 700)]
INITIATOR_NAME = "iqn.2026-12.org.example:host1"


def settled(machine, path):
    shoot(machine, path)
    return Image.open(path).convert("RGB")


def same_area(first, second, box):
    area = (box.left, box.top, box.right, box.bottom)
    return first.crop(area).tobytes() == second.crop(area).tobytes()


def without_readouts(picture):
    picture = picture.copy()
    for box in READOUTS:
        ImageDraw.Draw(picture).rectangle((box.left, box.top, box.right, box.bottom), fill=0)
    return picture


def assert_as_repainted(machine, path):
    """The screen is what setup draws afresh once its mode is changed and changed back."""
    park_pointer(machine)
    returned = settled(machine, path / "returned.png")
    machine.press("f7")
    machine.press("f7")
    repainted = settled(machine, path / "repainted.png")
    difference = ImageChops.difference(without_readouts(returned), without_readouts(repainted))
    assert difference.getbbox() is None  # Else where they differ.


def test_the_whole_screen_comes_back_after_the_file_explorer_and_the_shell(machine, tmp_path):
    open_driver_form(machine, "RAM Disk Configuration")
    click_row(machine, "Create from file")
    machine.wait_for_text("Esc=Exit")
    machine.press("esc")
    machine.wait_until_gone("Esc=Exit")
    (tmp_path / "explorer").mkdir()
    assert_as_repainted(machine, tmp_path / "explorer")

    click_tab(machine, "Tools")
    machine.click(machine.wait_for_text("Launch Built-in Shell", within=FORM_AREA))
    machine.wait_for_serial("Press any key to return")
    machine.press("enter")
    park_pointer(machine)  # It would hide the text looked for.
    machine.wait_for_text("Launch Built-in Shell", within=FORM_AREA)
    (tmp_path / "shell").mkdir()
    assert_as_repainted(machine, tmp_path / "shell")


def test_a_save_that_the_network_cards_rom_refuses_is_told_on_a_whole_screen(machine, tmp_path):
    machine.hardware.network_card = True
    machine.hardware.network_card_model = "rtl8139"
    open_driver_form(machine, "(52:54:00:12:34:56)")
    click_row(machine, "MTU")
    machine.type("1400")
    machine.press("enter", "f10")
    machine.wait_for_text("Save configuration and reset?")
    machine.press("enter")
    machine.wait_for_text("Not all settings could be saved (EFI_PROTOCOL_ERROR).")
    machine.press("enter")
    machine.wait_until_gone("Not all settings")
    assert_as_repainted(machine, tmp_path)


def test_a_drivers_popup_goes_and_a_name_with_dashes_reaches_the_driver(machine, tmp_path):
    machine.hardware.network_card = True
    open_driver_form(machine, "iSCSI Configuration")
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

    enter_value(machine, "iSCSI Initiator Name", INITIATOR_NAME)
    # The driver keeps the name at once, and needs no save of ours.
    click_row(machine, "Add an Attempt")
    machine.wait_for_text("MAC Selection")
    machine.power_cycle()
    assert machine.variable("I_NAME") == INITIATOR_NAME.encode() + b"\0"


def test_a_short_description_is_refused_and_a_uri_with_dashes_reaches_http_boot(machine):
    machine.hardware.network_card = True
    open_driver_form(machine, "HTTP Boot Configuration")
    # The driver takes a description of six characters or more.
    click_row(machine, "Input the description")
    machine.type("abcde")
    for way_out in ("enter", "f10"):
        machine.press(way_out)
        machine.wait_for_text("The text is too short. The minimum length is 6.")
        machine.press("enter")
        machine.wait_until_gone("The text is too short.")
    machine.wait_for_text("abcde", within=FORM_AREA)
    machine.type("f")
    machine.press("enter")
    click_row(machine, "Boot URI")
    machine.type("http://boot-srv/a.efi")
    machine.press("enter")
    machine.press("f10")
    machine.wait_for_text("Save configuration and reset?")
    machine.press("enter")
    machine.wait_for_boot(2)
    machine.power_off()
    # The driver makes a boot option of them, whose device path ends in the URI.
    uri = b"http://boot-srv/a.efi\0\x7f\xff\x04\x00"
    description = "abcdef".encode("utf-16-le") + b"\0\0"
    assert any(uri in option and description in option
               for option in boot_variables(machine).values())


def test_a_uri_that_http_boot_refuses_on_a_page_key_stays_open_as_typed(machine):
    machine.hardware.network_card = True
    open_driver_form(machine, "HTTP Boot Configuration")
    click_row(machine, "Boot URI")
    machine.type("/x")
    machine.press("f3")
    machine.wait_for_text("ERROR: Unsupported URI!")
    machine.press("enter")
    machine.wait_until_gone("Unsupported URI")
    # Still open as typed, with the caret at its end.
    machine.type("yz")
    machine.wait_for_text("/xyz", within=FORM_AREA)
    machine.press("esc")
    machine.wait_until_gone("/xyz", within=FORM_AREA)

    click_row(machine, "Boot URI")
    machine.type("http://boot-srv/a.efi")
    machine.press("f3")
    machine.wait_for_text("Setup Tree Map")
    machine.press("esc")
    machine.wait_for_text("http://boot-srv/a.efi", within=FORM_AREA)


def test_a_click_made_while_a_drivers_popup_is_up_does_not_reach_setup_after_it(machine):
    open_driver_form(machine, "Secure Boot Configuration")
    machine.click(machine.wait_for_text("Reset Secure Boot Keys", within=FORM_AREA))
    question = machine.wait_for_text("Are you sure?")
    # The popup reads only keys, so nothing takes the click while it is up.
    machine.move(question.center, wait=False)
    machine.button(True, wait=False)
    machine.button(False, wait=False)
    machine.press("right", wait=False)
    machine.wait_for_screen(lambda screen: is_highlighted(screen, "[ No ]"), "[ No ] chosen")
    machine.press("enter", wait=False)
    machine.wait_until_gone("Are you sure?")
    machine.press("esc")
    machine.wait_for_text("RAM Disk Configuration", within=FORM_AREA)
    assert "Are you sure?" not in machine.screen()


def test_a_key_is_enrolled_with_the_owner_guid_that_was_typed(machine):
    owner = UUID("11111111-2222-3333-4444-1234567890ab")
    machine.usb.write("kek-test.cer", self_signed_certificate("Test KEK"))
    open_driver_form(machine, "Secure Boot Configuration")
    machine.click(machine.wait_for_text("Standard Mode", within=FORM_AREA))
    machine.click(machine.wait_for_text("Custom Mode", within=Box(535, 350, 785, 400)))
    click_row(machine, "Custom Secure Boot Options")
    click_row(machine, "KEK Options")
    click_row(machine, "Enroll KEK")
    click_row(machine, "Enroll KEK using File")
    machine.wait_for_text("Esc=Exit")
    machine.press("enter")  # The USB drive,
    machine.wait_for_text("kek-test.cer")
    machine.press("down", "down", "down", "down", "enter")  # and the file after the folder's own.
    machine.wait_for_text("kek-test.cer", within=FORM_AREA)
    click_row(machine, "Signature GUID")
    machine.type(str(owner))
    machine.press("enter")
    commit_and_reset(machine, "KEK Options")
    # One signature list whose one signature is owned by the typed GUID.
    assert machine.variable("KEK")[28:44] == owner.bytes_le
