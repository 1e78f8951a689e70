"""Stored variables that are damaged one at a time, as a power cut or a stray write leaves them."""

import struct

from tests.qemu.harness.setup_screen import click_tab, enter_setup
from tests.qemu.harness.variables import GLOBAL_GUID, WAIT_FOR_EVER, boot_order
from tools.machine import variable_store

OVERCLOCK_MODE, BASE_CLOCK, CORE_RATIO = 48, 49, 53  # Bytes of Setup.
TUNING_PROFILE, SETUP_SIZE = 447, 476


def test_a_short_setup_variable_is_completed_with_the_defaults(machine):
    machine.patch_variable("Setup", {})
    machine.set_variable("Setup", machine.variable("Setup")[:16])
    enter_setup(machine)
    click_tab(machine, "Overclocking")
    machine.wait_for_text("TAVO Optimal")
    assert "N/A" not in machine.screen()

    machine.press("enter", "down", "enter")  # Overclock Mode: Manual.
    machine.press("f10")
    machine.click(machine.wait_for_text("Ok", whole_words=True))
    machine.wait_for_boot(2)
    machine.power_off()
    stored = machine.variable("Setup")
    assert len(stored) == SETUP_SIZE
    assert stored[OVERCLOCK_MODE] == 1
    assert struct.unpack_from("<H", stored, BASE_CLOCK)[0] == 100
    assert stored[CORE_RATIO] == 36 and stored[TUNING_PROFILE] == 2


def _end_of_records(image: bytes) -> int:
    """Where the firmware writes next in a store that the tool has just written whole."""
    header = struct.Struct("<HBxI28sII16s")
    (volume_header,) = struct.unpack_from("<H", image, 48)
    offset = volume_header + 28
    while struct.unpack_from("<H", image, offset)[0] == 0x55AA:
        *_, name_size, data_size, _ = header.unpack_from(image, offset)
        offset += header.size + name_size + data_size
        offset += -offset % 4
    return offset


def test_the_tool_keeps_what_the_firmware_wrote_after_a_torn_header(machine):
    machine.set_timeout(3)
    path = machine.hardware.variable_store
    image = bytearray(path.read_bytes())
    torn_at = _end_of_records(image)
    image[torn_at:torn_at + 42] = struct.pack("<HBxI28sI", 0x55AA, 0xFF, 7, bytes(28), 20) + b"\2\0"
    path.write_bytes(image)

    # The firmware writes on after the torn header, BootOrder among what it writes.
    machine.power_on()
    machine.wait_for_text("The demo disk has booted.")
    machine.power_off()
    assert torn_at < bytes(path.read_bytes()).rfind("BootOrder".encode("utf-16-le"))
    order = boot_order(machine)
    assert order

    machine.set_timeout(WAIT_FOR_EVER)  # Rewrites the whole store.
    assert boot_order(machine) == order
    assert variable_store.read(path)["ConOut", GLOBAL_GUID]
