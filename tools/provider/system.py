"""The provider's operating system: Debian's kernel and a RAM disk with the servers.

The packages are unpacked below build/, never installed, so none of their services starts here.
"""

import fcntl
import os
import re
import shutil
import stat
import subprocess
import tempfile
from pathlib import Path, PurePosixPath

from tools.paths import BUILD

_FOLDER = BUILD / "provider"
KERNEL = _FOLDER / "kernel"
_RAM_DISK = _FOLDER / "programs.cpio"

_KERNEL_PACKAGE = "linux-image-amd64"
_PACKAGES = ["busybox-static", "nginx", "ppp", "pppoe"]
_PROGRAMS = ["bin/busybox", "usr/sbin/nginx", "usr/sbin/pppd", "usr/sbin/pppoe",
             "usr/sbin/pppoe-server"]
_INSTALLED_PROGRAMS = ["/usr/sbin/dnsmasq"]
_MODULES = ["e1000", "slhc", "ppp_generic", "crc-ccitt", "ppp_async"]  # In the order of loading.


def cpio_archive(files: dict[str, bytes]) -> bytes:
    """In the format that the kernel unpacks. Archives can be joined end to end."""
    folders = {str(folder) for name in files for folder in PurePosixPath(name).parents} - {"."}
    entries = [(name, stat.S_IFDIR, b"") for name in sorted(folders)]
    entries += [(name, stat.S_IFREG, data) for name, data in files.items()]
    archive = bytearray()
    for number, (name, kind, data) in enumerate([*entries, ("TRAILER!!!", 0, b"")]):
        fields = [number, kind | 0o755, 0, 0, 1, 0, len(data), 0, 0, 0, 0, len(name) + 1, 0]
        header = "070701" + "".join(f"{field:08x}" for field in fields) + name + "\0"
        for piece in (header.encode(), data):
            archive += piece + bytes(-len(piece) % 4)
    return bytes(archive)


def _unpack_packages(folder: Path) -> None:
    relations = subprocess.check_output(["apt-cache", "depends", _KERNEL_PACKAGE], text=True)
    kernel = re.search(r"linux-image-\d\S+", relations)[0]
    subprocess.run(["apt-get", "-qq", "download", kernel, *_PACKAGES], cwd=folder, check=True)
    for package in folder.glob("*.deb"):
        subprocess.run(["dpkg", "-x", package, folder], check=True)


def _libraries_of(program: Path) -> list[str]:
    listing = subprocess.run(["ldd", program], capture_output=True, text=True).stdout
    if "not found" in listing:
        raise OSError(f"{program.name} lacks libraries:\n{listing}")
    return re.findall(r"(/\S+) \(0x", listing)


def _collect_files(root: Path) -> dict[str, bytes]:
    sources = {name: root / name for name in _PROGRAMS}
    sources |= {name.lstrip("/"): Path(name) for name in _INSTALLED_PROGRAMS}
    sources |= {library.lstrip("/"): Path(library)
                for program in sources.values() for library in _libraries_of(program)}
    sources |= {f"modules/{number}-{name}.ko": module  # A kernel may have one built in.
                for number, name in enumerate(_MODULES) for module in root.rglob(f"{name}.ko")}
    return {name: source.read_bytes() for name, source in sources.items()}


def programs_archive() -> bytes:
    """Fetches the packages the first time, which also provides KERNEL."""
    _FOLDER.mkdir(parents=True, exist_ok=True)
    with (_FOLDER / "lock").open("w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not _RAM_DISK.exists():
            with tempfile.TemporaryDirectory(dir=_FOLDER) as scratch:
                root = Path(scratch)
                _unpack_packages(root)
                shutil.copyfile(next(root.glob("boot/vmlinuz-*")), KERNEL)
                (root / "archive").write_bytes(cpio_archive(_collect_files(root)))
                os.replace(root / "archive", _RAM_DISK)
    return _RAM_DISK.read_bytes()
