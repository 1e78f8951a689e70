"""The disk that stands for the board's flash chip; board/flash/flash_chip.h reads and writes it."""

import struct
from pathlib import Path

from tools import build_settings

_SIZE = 32 << 20
_HEADER = struct.Struct("<16s24sQ")


def create_flash_chip(path: Path, model: str | None = None) -> None:
    """An empty chip, with which the board starts its built-in firmware."""
    model = model or build_settings.load()["model_name"]
    with path.open("wb") as chip:
        chip.write(_HEADER.pack(b"TAVO FLASH CHIP", model.encode(), 0))
        chip.truncate(_SIZE)
