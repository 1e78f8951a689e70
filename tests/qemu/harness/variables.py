"""The UEFI variables that many tests read or seed."""

import re
import struct
from uuid import UUID

from tools.machine import variable_store
from tools.machine.variable_store import GLOBAL_GUID

SETUP_GUID = UUID("EC87D643-EBA4-4BB5-A1E5-3F3E36B20DA9")
BOARD_GUID = UUID("6F1D3A52-8C47-4B0E-9A65-2D7E41C9B083")
TIMEOUT_GUID = SETUP_GUID  # The stock firmware rewrites the one under the global GUID.
WAIT_FOR_EVER = 0xFFFF

LOAD_OPTION_ACTIVE, LOAD_OPTION_HIDDEN = 1, 8
END_OF_PATH = b"\x7f\xff\x04\x00"
_MEDIA_NODE, _FILE_PATH = 4, 4


def ucs2(text: str) -> bytes:
    return (text + "\0").encode("utf-16-le")


def words(*numbers: int) -> bytes:
    """The content of BootOrder, BootNext and the like."""
    return struct.pack(f"<{len(numbers)}H", *numbers)


def file_node(path: str) -> bytes:
    name = ucs2("\\" + path.replace("/", "\\"))
    return struct.pack("<BBH", _MEDIA_NODE, _FILE_PATH, 4 + len(name)) + name


def load_option(description: str, nodes: bytes, attributes: int = LOAD_OPTION_ACTIVE) -> bytes:
    path = nodes + END_OF_PATH
    return struct.pack("<IH", attributes, len(path)) + ucs2(description) + path


def boot_order(machine) -> list[int]:
    data = machine.variable("BootOrder", GLOBAL_GUID) or b""
    return [number for (number,) in struct.iter_unpack("<H", data)]


def description_of(option: bytes) -> str:
    """The name of a boot option, after its attributes and the size of its path."""
    return option[6:].decode("utf-16-le", "replace").split("\0")[0]


def boot_descriptions(machine) -> list[str]:
    """The names of the stored boot options, in their order."""
    return [description_of(machine.variable(f"Boot{number:04X}")) for number in boot_order(machine)]


def boot_variables(machine) -> dict[str, bytes]:
    """Every stored Boot####, Key#### and BootOrder, by name."""
    return {name: variable.data
            for (name, guid), variable in variable_store.read(machine.hardware.variable_store).items()
            if guid == GLOBAL_GUID and re.fullmatch(r"(Boot|Key)[0-9A-F]{4}|BootOrder", name)}
