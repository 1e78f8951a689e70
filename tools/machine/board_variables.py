"""The variables that the virtual board keeps for itself; see board/variables.h."""

import struct
from pathlib import Path
from uuid import UUID

from tools.machine import variable_store

BOARD_GUID = UUID("6F1D3A52-8C47-4B0E-9A65-2D7E41C9B083")
BOOT_MODES = {"flash-update": 0x12, "recovery": 0x20}


def request_boot_mode(store: Path, mode: str) -> None:
    """For the next start only."""
    variables = variable_store.read(store)
    variables["NextBootMode", BOARD_GUID] = variable_store.Variable(struct.pack("<I", BOOT_MODES[mode]))
    variable_store.write(store, variables)
