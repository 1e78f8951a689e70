"""Reads and writes the non-volatile UEFI variables in a machine's vars.fd.

Run as a command, it lists them: python3 -m tools.machine.variable_store build/state/vars.fd
"""

import struct
import sys
from dataclasses import dataclass
from pathlib import Path
from uuid import UUID

GLOBAL_GUID = UUID("8BE4DF61-93CA-11D2-AA0D-00E098032B8C")
NON_VOLATILE, BOOT_SERVICE_ACCESS, RUNTIME_ACCESS = 1, 2, 4
PERSISTENT = NON_VOLATILE | BOOT_SERVICE_ACCESS | RUNTIME_ACCESS

_VOLUME_HEADER_LENGTH = struct.Struct("<48xH")
_STORE_HEADER = struct.Struct("<16xI8x")
_RECORD_HEADER = struct.Struct("<HBxI28sII16s")
_RECORD_START = 0x55AA
_RECORD_ALIGNMENT = 4
_STATE_ADDED = 0x3F
_STATE_BEING_REPLACED = 0x3E
_UNWRITTEN_STATE = 0xFF
_UNWRITTEN_SIZE = 0xFFFFFFFF


@dataclass(frozen=True)
class Variable:
    data: bytes
    attributes: int = PERSISTENT
    authentication: bytes = bytes(28)  # Counter, time stamp and key index, carried along.


Variables = dict[tuple[str, UUID], Variable]


def _record_area(image: bytes) -> tuple[int, int]:
    (store,) = _VOLUME_HEADER_LENGTH.unpack_from(image)
    (size,) = _STORE_HEADER.unpack_from(image, store)
    return store + _STORE_HEADER.size, store + size


def read(path: Path) -> Variables:
    image = path.read_bytes()
    offset, end = _record_area(image)
    variables = {}
    while offset + _RECORD_HEADER.size <= end:
        start, state, attributes, authentication, name_size, data_size, guid = (
            _RECORD_HEADER.unpack_from(image, offset))
        if start != _RECORD_START:
            break
        # The power went off while this header was being written, so its sizes may be half
        # written too. The firmware then counts the header alone, and writes on after it.
        if state == _UNWRITTEN_STATE or _UNWRITTEN_SIZE in (attributes, name_size, data_size):
            name_size = data_size = 0
        name_at = offset + _RECORD_HEADER.size
        data_at = name_at + name_size
        if data_at + data_size > end:
            break
        offset = data_at + data_size
        # A record that is being replaced holds until its successor, further on, is complete.
        if state in (_STATE_ADDED, _STATE_BEING_REPLACED):
            name = image[name_at:data_at].decode("utf-16-le", "replace").rstrip("\0")
            variables[name, UUID(bytes_le=guid)] = Variable(image[data_at:offset], attributes,
                                                            authentication)
        offset += -offset % _RECORD_ALIGNMENT
    return variables


def write(path: Path, variables: Variables) -> None:
    """Replaces the whole store. The machine must be off."""
    records = b""
    for (name, guid), variable in variables.items():
        encoded = (name + "\0").encode("utf-16-le")
        records += _RECORD_HEADER.pack(_RECORD_START, _STATE_ADDED, variable.attributes,
                                       variable.authentication, len(encoded), len(variable.data),
                                       guid.bytes_le) + encoded + variable.data
        records += b"\xff" * (-len(records) % _RECORD_ALIGNMENT)
    image = bytearray(path.read_bytes())
    start, end = _record_area(image)
    if len(records) > end - start:
        raise ValueError("the variables do not fit the store")
    image[start:end] = records.ljust(end - start, b"\xff")
    path.write_bytes(image)


if __name__ == "__main__":
    for (name, guid), variable in sorted(read(Path(sys.argv[1])).items()):
        print(f"{name} {guid} attributes={variable.attributes:#x} {variable.data.hex()}")
