"""The virtual board's hardware: what is fitted, the files that keep its state, and the QEMU
command line that follows from both.

To add a device, give Hardware a field for it and list a function for its arguments in _DEVICES.
"""

import shutil
from dataclasses import dataclass, field
from pathlib import Path

from tools.machine.disks import DEFAULT_LOADER, FatDisk
from tools.machine.flash_chip import create_flash_chip
from tools.paths import FIRMWARE, UPDATE_FILE

STOCK_FIRMWARE = Path("/usr/share/OVMF/OVMF_CODE_4M.fd")
EMPTY_VARIABLE_STORE = Path("/usr/share/OVMF/OVMF_VARS_4M.fd")
NVME_DRIVE_SIZE = 2 << 30  # A sparse file.


@dataclass
class Hardware:
    state: Path  # The folder with vars.fd and the disks.
    program: Path = FIRMWARE / "board.efi"  # What the stock firmware hands control to.
    volume: Path = FIRMWARE / "board.fv"
    screen: tuple[int, int] = (1024, 768)
    demo_disk: bool = True
    usb_drives: list[str] = field(default_factory=lambda: ["usb.img"])
    nvme_drive: bool = False
    network_card: bool = False
    # QEMU's model. The e1000's option ROM has no room for its settings; the rtl8139's holds them
    # until a reset.
    network_card_model: str = "e1000"
    network_cable: Path | None = None  # A socket with another guest at its end; brings a card.

    @property
    def variable_store(self) -> Path:
        return self.state / "vars.fd"

    @property
    def flash_chip(self) -> Path:
        return self.state / "flash.img"

    @property
    def nvme_image(self) -> Path:
        return self.state / "nvme.img"

    def usb_drive(self, number: int = 0) -> FatDisk:
        return FatDisk(self.state / self.usb_drives[number])

    def internal_disk(self) -> FatDisk:
        return FatDisk(self.state / "demo.img", partitioned=True)

    def create_missing_state(self) -> None:
        """Whatever the state folder holds already is used as it is."""
        self.state.mkdir(parents=True, exist_ok=True)
        if not self.variable_store.exists():
            shutil.copyfile(EMPTY_VARIABLE_STORE, self.variable_store)
        for number in range(len(self.usb_drives)):
            if not (drive := self.usb_drive(number)).path.exists():
                drive.create(f"USB{number + 1}")
                if number == 0:
                    drive.write(UPDATE_FILE.name, UPDATE_FILE.read_bytes())
        if not self.flash_chip.exists():
            create_flash_chip(self.flash_chip)
        if self.nvme_drive and not self.nvme_image.exists():
            with self.nvme_image.open("wb") as image:
                image.truncate(NVME_DRIVE_SIZE)
        if self.demo_disk and not (disk := self.internal_disk()).path.exists():
            loader = (FIRMWARE / "demo.efi").read_bytes()
            disk.create("DEMO")
            disk.write(DEFAULT_LOADER, loader)

    def qemu_command(self) -> list[str]:
        """Without the connections to the outside: display, serial port and monitor."""
        return ["qemu-system-x86_64", *(word for device in _DEVICES for word in device(self))]


def option_value(path: Path) -> str:
    """A path as it is written inside a comma-separated QEMU option."""
    return str(path).replace(",", ",,")


def _chipset(_hardware: Hardware) -> list[str]:
    # Emulated everywhere, so that the board behaves the same on every host.
    return ["-name", "TAVO virtual board", "-nodefaults", "-machine", "q35,vmport=off",
            "-accel", "tcg", "-m", "512"]


def _firmware(hardware: Hardware) -> list[str]:
    flash = "if=pflash,format=raw"
    return ["-drive", f"{flash},readonly=on,file={STOCK_FIRMWARE}",
            "-drive", f"{flash},file={option_value(hardware.variable_store)}",
            "-kernel", str(hardware.program),
            "-fw_cfg", f"name=opt/tavo/board.fv,file={option_value(hardware.volume)}"]


def _graphics_card(hardware: Hardware) -> list[str]:
    width, height = hardware.screen
    return ["-device", f"VGA,xres={width},yres={height},vgamem_mb=64"]


def _usb(hardware: Hardware) -> list[str]:
    words = ["-device", "qemu-xhci,id=usb,p2=8,p3=8", "-device", "usb-tablet"]
    for number in range(len(hardware.usb_drives)):
        image = option_value(hardware.usb_drive(number).path)
        words += ["-drive", f"if=none,id=stick{number},format=raw,file={image}",
                  "-device", f"usb-storage,id=usb-drive{number},drive=stick{number},removable=on"]
    return words


def _internal_disk(hardware: Hardware) -> list[str]:
    if not hardware.demo_disk:
        return []
    image = option_value(hardware.internal_disk().path)
    return ["-drive", f"if=none,id=demo,format=raw,file={image}",
            "-device", "ide-hd,drive=demo,bus=ide.0,model=TAVO Demo Disk"]


def _nvme_drive(hardware: Hardware) -> list[str]:
    if not hardware.nvme_drive:
        return []
    image = option_value(hardware.nvme_image)
    return ["-drive", f"if=none,id=ssd,format=raw,discard=unmap,file={image}",
            "-device", "nvme,drive=ssd,serial=TAVO0001,addr=0x1d,"
                       "logical_block_size=4096,physical_block_size=4096"]


def _network_card(hardware: Hardware) -> list[str]:
    if hardware.network_cable:
        lan = f"stream,id=lan,addr.type=unix,addr.path={option_value(hardware.network_cable)}"
    elif hardware.network_card:
        lan = "user,id=lan,restrict=on"
    else:
        return []
    return ["-netdev", lan, "-device", f"{hardware.network_card_model},netdev=lan"]


def _flash_chip(hardware: Hardware) -> list[str]:
    return ["-drive", f"if=none,id=flash,format=raw,file={option_value(hardware.flash_chip)}",
            "-device", "virtio-blk-pci,drive=flash,addr=0x1e"]


_DEVICES = [_flash_chip, _chipset, _firmware, _graphics_card, _usb, _internal_disk, _nvme_drive,
            _network_card]
