"""Finds the way from addresses in the guest to our sources.

  python3 -m tools.machine.debug where [ADDRESS]   the source line of an address, or of the crash
  python3 -m tools.machine.debug gdb               attaches gdb to a board started by ./run --gdb

Both learn from the serial log where the board has seen each image being loaded.
"""

import argparse
import os
import re
import struct
import subprocess
import sys
from dataclasses import dataclass
from pathlib import Path

from tools.machine.power_on import GDB_PORT, LOOPBACK
from tools.paths import BUILD, FIRMWARE

_IMAGE_LINE = re.compile(r"image at ([0-9a-f]+) size ([0-9a-f]+) checksum ([0-9a-f]+)\r?\n")
_CRASH_LINE = re.compile(r"RIP +- ([0-9A-F]{16})")
_PE_HEADER_POINTER = 0x3C
_PE_CHECKSUM = 0x58


@dataclass(frozen=True)
class LoadedImage:
    symbols: Path
    base: int
    size: int


def _checksum(image: Path) -> int:
    data = image.read_bytes()
    (header,) = struct.unpack_from("<I", data, _PE_HEADER_POINTER)
    return struct.unpack_from("<I", data, header + _PE_CHECKSUM)[0]


def loaded_images(log: str) -> list[LoadedImage]:
    """The latest place of each image of this build that the log mentions."""
    ours = {_checksum(image): image.with_suffix(".elf") for image in FIRMWARE.glob("*.efi")}
    latest = {}
    for fields in _IMAGE_LINE.findall(log):
        base, size, checksum = (int(field, 16) for field in fields)
        if checksum in ours:
            latest.pop(checksum, None)
            latest[checksum] = LoadedImage(ours[checksum], base, size)
    return list(reversed(latest.values()))


def crash_address(log: str) -> int | None:
    crashes = _CRASH_LINE.findall(log)
    return int(crashes[-1], 16) if crashes else None


def source_line(log: str, address: int) -> str:
    for image in loaded_images(log):
        if image.base <= address < image.base + image.size:
            command = ["addr2line", "-Cfpi", "-e", image.symbols, hex(address - image.base)]
            lines = subprocess.run(command, capture_output=True, text=True, check=True).stdout
            return f"{image.symbols.stem}.efi: {lines.strip()}"
    return f"{address:#x} lies in no image of this build"


def gdb_commands(log: str, target: str) -> list[str]:
    """They load the symbols of each image where the log places it, then attach to the target."""
    commands = ["set confirm off", "set architecture i386:x86-64"]
    commands += [f"add-symbol-file {image.symbols} -o {image.base:#x}"
                 for image in loaded_images(log)]
    commands.append(f"target remote {target}")
    return commands


def attach_gdb(log: str) -> None:
    commands = gdb_commands(log, f"{LOOPBACK}:{GDB_PORT}")
    os.execvp("gdb", ["gdb", "-q", *(word for command in commands for word in ("-ex", command))])


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("command", choices=["where", "gdb"])
    parser.add_argument("address", nargs="?", type=lambda text: int(text, 16))
    parser.add_argument("--log", type=Path, default=BUILD / "state" / "serial.log")
    options = parser.parse_args()
    if not options.log.exists():
        sys.exit(f"There is no {options.log}; name the serial log with --log.")
    log = options.log.read_text(errors="replace")
    if options.command == "gdb":
        attach_gdb(log)
    address = crash_address(log) if options.address is None else options.address
    if address is None:
        sys.exit(f"{options.log} holds no crash.")
    print(source_line(log, address))


if __name__ == "__main__":
    main()
