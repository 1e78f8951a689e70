"""Another vendor's driver, loaded from the board's volume, keeps what setup hands it: read back
from that driver's own variable after the reset. See tests/guest/peer_driver for its behaviours.
"""

import struct
from uuid import UUID

import pytest

from tests.qemu.harness.driver_forms import enter_value, open_driver_form, save_and_reset
from tests.qemu.harness.setup_screen import FORM_AREA
from tools.machine.variable_store import BOOT_SERVICE_ACCESS, NON_VOLATILE
from tools.paths import FIRMWARE
from tools.volume import format as ffs

PEER_GUID = UUID("6C0B4E27-9A31-4F58-B2D6-81E5A3C07F94")  # As in tests/formsets/peer.py.
PEER_FILE = UUID("BBF710D8-80CC-4340-A503-FF07DB471417")
LATE, NORMALISING, READ_BACK = 1, 2, 3
NAME_CHARACTERS = 8


def settings(name: str, number: int) -> bytes:
    """The driver's own variable: the name in UCS-2, then a two-byte number."""
    return name.ljust(NAME_CHARACTERS, "\0").encode("utf-16-le") + struct.pack("<H", number)


def stored_settings(machine) -> tuple[str, int]:
    data = machine.variable("PeerSettings", PEER_GUID)
    name, number = data[:2 * NAME_CHARACTERS], struct.unpack_from("<H", data, 2 * NAME_CHARACTERS)[0]
    return name.decode("utf-16-le").split("\0")[0], number


def open_peer_form(machine, behaviour: int, stored: bytes) -> None:
    image = (FIRMWARE / "peer_driver.efi").read_bytes()
    machine.put_in_volume(ffs.driver_file(PEER_FILE, "peer", image))
    machine.set_variable("PeerBehaviour", bytes([behaviour]), PEER_GUID)
    # With the attributes that the driver writes, or its writes would be refused.
    machine.set_variable("PeerSettings", stored, PEER_GUID, NON_VOLATILE | BOOT_SERVICE_ACCESS)
    open_driver_form(machine, "Peer Driver")
    machine.wait_for_text("Peer Number", within=FORM_AREA)


@pytest.mark.parametrize("number", [None, 43], ids=["unedited", "edited"])
def test_a_store_that_answers_only_once_its_form_is_open_is_shown_and_kept(machine, number):
    stored = settings("drv", 42)
    open_peer_form(machine, LATE, stored)
    machine.wait_for_text("42", within=FORM_AREA, whole_words=True)
    machine.wait_for_text("drv", within=FORM_AREA, whole_words=True)
    assert "peer driver cannot answer yet" in machine.serial()
    if number is not None:
        enter_value(machine, "Peer Number", str(number))
        machine.wait_for_text(str(number), within=FORM_AREA, whole_words=True)
    save_and_reset(machine)
    # Without an edit the driver's settings stay byte for byte; with one, only the number changes.
    assert machine.variable("PeerSettings", PEER_GUID) == settings("drv", number or 42)


def test_a_name_that_the_driver_keeps_in_capitals_stays_whole(machine):
    open_peer_form(machine, NORMALISING, settings("ab", 7))
    enter_value(machine, "Peer Name", "ac")
    machine.wait_for_serial("peer driver stores name=AC")
    machine.wait_for_text("ac", within=FORM_AREA, whole_words=True)
    save_and_reset(machine)
    # The driver put its capitals only in its own variable. The field that the user edited since
    # the store was last read stays whole from the edit, and F10 hands it over.
    assert stored_settings(machine) == ("ac", 7)


def test_an_edit_reaches_a_driver_that_answers_from_the_browsers_copy(machine):
    open_peer_form(machine, READ_BACK, settings("ab", 7))
    # The driver's own name, not the form's default: the browser had no copy to give it at first.
    machine.wait_for_text("ab", within=FORM_AREA, whole_words=True)
    enter_value(machine, "Peer Number", "1234")
    machine.wait_for_text("1234", within=FORM_AREA, whole_words=True)
    save_and_reset(machine)
    assert stored_settings(machine) == ("ab", 1234)
