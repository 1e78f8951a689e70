"""The variable store of vars.fd is read as the firmware reads it, and rewritten without loss."""

import struct
from uuid import UUID

import pytest

from tools.machine import variable_store
from tools.machine.variable_store import GLOBAL_GUID, PERSISTENT, Variable

VOLUME_HEADER_LENGTH = 0x48
STORE_HEADER_LENGTH = 28
STORE_SIZE = 0x800
HEADER = struct.Struct("<HBxI28sII16s")
ADDED, DELETED, HEADER_ONLY, UNWRITTEN = 0x3F, 0x3C, 0x7F, 0xFF
BOARD_GUID = UUID("6F1D3A52-8C47-4B0E-9A65-2D7E41C9B083")


def record(name: str, data: bytes, state: int = ADDED, guid: UUID = GLOBAL_GUID) -> bytes:
    encoded = (name + "\0").encode("utf-16-le")
    whole = HEADER.pack(0x55AA, state, PERSISTENT, bytes(28), len(encoded), len(data),
                        guid.bytes_le) + encoded + data
    return whole + b"\xff" * (-len(whole) % 4)


def torn_header(written: int) -> bytes:
    """The first bytes of a header for BootOrder, where the power went off."""
    return record("BootOrder", b"\x09\x00", UNWRITTEN)[:written].ljust(HEADER.size, b"\xff")


def store_image(records: bytes) -> bytes:
    volume = bytearray(b"\xff" * VOLUME_HEADER_LENGTH)
    struct.pack_into("<H", volume, 48, VOLUME_HEADER_LENGTH)
    store = bytes(16) + struct.pack("<I", STORE_SIZE) + bytes(8)
    return bytes(volume) + store + records.ljust(STORE_SIZE - STORE_HEADER_LENGTH, b"\xff")


LIVE_AFTER = {("BootOrder", GLOBAL_GUID): b"\x01\x00\x02\x00",
              ("Boot0001", GLOBAL_GUID): b"option",
              ("Timeout", BOARD_GUID): b"\x05\x00"}


def live_records() -> bytes:
    return b"".join(record(name, data, guid=guid) for (name, guid), data in LIVE_AFTER.items())


@pytest.mark.parametrize("damage", [
    torn_header(3),   # Only the start and the state's place.
    torn_header(38),  # The name's size half written.
    torn_header(42),  # The data's size half written behind a whole name size.
    torn_header(60),  # All but the state.
    record("BootOrder", b"\x09\x00", HEADER_ONLY)[:HEADER.size + 6].ljust(
        len(record("BootOrder", b"\x09\x00")), b"\xff"),  # Cut off within the name.
    record("BootOrder", b"\x09\x00", DELETED),
], ids=["start", "name size", "data size", "no state", "header only", "deleted"])
def test_live_variables_after_a_damaged_record_are_read_and_kept(tmp_path, damage):
    path = tmp_path / "vars.fd"
    path.write_bytes(store_image(record("Lang", b"eng") + damage + live_records()))

    variables = variable_store.read(path)
    assert {key: variable.data for key, variable in variables.items()} == {
        ("Lang", GLOBAL_GUID): b"eng", **LIVE_AFTER}

    variable_store.write(path, variables)
    assert variable_store.read(path) == variables


def test_a_record_that_would_run_past_the_store_ends_it(tmp_path):
    path = tmp_path / "vars.fd"
    oversized = bytearray(record("Big", b"x"))
    struct.pack_into("<I", oversized, 40, STORE_SIZE)
    path.write_bytes(store_image(record("Lang", b"eng") + oversized + live_records()))
    assert list(variable_store.read(path)) == [("Lang", GLOBAL_GUID)]


def test_what_is_written_is_read_back(tmp_path):
    path = tmp_path / "vars.fd"
    path.write_bytes(store_image(b""))
    variables = {("BootOrder", GLOBAL_GUID): Variable(b"\x01\x00"),
                 ("Setup", BOARD_GUID): Variable(bytes(range(7)), 3, bytes(range(28)))}
    variable_store.write(path, variables)
    assert variable_store.read(path) == variables
    with pytest.raises(ValueError):
        variable_store.write(path, {("Big", GLOBAL_GUID): Variable(bytes(STORE_SIZE))})
