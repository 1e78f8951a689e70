"""FAT disk images, made and read without mounting them."""

import os
import struct
import subprocess
from pathlib import Path, PurePosixPath

SECTOR_SIZE = 512
DEFAULT_SIZE = 64 << 20
DEFAULT_LOADER = "EFI/BOOT/BOOTX64.EFI"

_PARTITION_START = 2048
_EFI_SYSTEM_PARTITION = 0xEF
_MASTER_BOOT_RECORD = struct.Struct("<440x4s2x4xB3xII48x2s")


class FatDisk:
    """One FAT file system: the whole image, or its only partition. Paths use forward slashes."""

    def __init__(self, path: Path, partitioned: bool = False):
        self.path = path
        self._first_sector = _PARTITION_START if partitioned else 0

    def create(self, label: str, size: int = DEFAULT_SIZE) -> None:
        sectors = size // SECTOR_SIZE - self._first_sector
        with self.path.open("wb") as image:
            if self._first_sector:
                image.write(_MASTER_BOOT_RECORD.pack(os.urandom(4), _EFI_SYSTEM_PARTITION,
                                                     self._first_sector, sectors, b"\x55\xaa"))
            image.truncate(size)
        self._run("mformat", "-T", str(sectors), "-h", "64", "-s", "32",
                  "-H", str(self._first_sector), "-v", label, "::")

    def write(self, name: str, content: bytes) -> None:
        for folder in reversed(PurePosixPath(name).parents[:-1]):
            self._run("mmd", "-D", "s", f"::{folder}", check=False)  # It may exist already.
        self._run("mcopy", "-D", "o", "-", f"::{name}", content=content)

    def read(self, name: str) -> bytes:
        return self._run("mtype", f"::{name}")

    def delete(self, name: str) -> None:
        self._run("mdel", f"::{name}")

    def files(self) -> list[str]:
        """The path of every file, in all folders."""
        lines = self._run("mdir", "-/", "-b", "::", check=False).decode().splitlines()
        return sorted(line.removeprefix("::/") for line in lines if not line.endswith("/"))

    def _run(self, tool: str, *arguments: str, content: bytes = b"", check: bool = True) -> bytes:
        image = f"{self.path}@@{self._first_sector * SECTOR_SIZE}"
        result = subprocess.run([tool, "-i", image, *arguments], input=content, capture_output=True,
                                env={**os.environ, "MTOOLS_SKIP_CHECK": "1", "LC_ALL": "C.UTF-8"})
        if check and result.returncode != 0:
            raise OSError(f"{self.path}: {result.stderr.decode().strip()}")
        return result.stdout
