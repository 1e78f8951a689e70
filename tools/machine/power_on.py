"""Powers the virtual board on."""

import argparse
import contextlib
import os
import socket
import subprocess
import sys
import textwrap
import threading
import time
from pathlib import Path

from tools.machine.board_variables import BOOT_MODES, request_boot_mode
from tools.machine.child_process import die_with_parent
from tools.machine.hardware import Hardware, option_value
from tools.paths import BUILD
from tools.provider import provider, site

LOOPBACK = "127.0.0.1"
FIRST_VNC_PORT = 5900
VNC_DISPLAYS = 100
GDB_PORT = 1234
# Holding the key is a common habit, and the stock firmware beneath the board does not cope with it.
KEY_HINT = ("At the logo, tap Delete (or F2) about twice a second for setup, or F8 for the boot menu. "
            "Do not hold the key: the screen then stays black for as long as keys keep coming, and "
            "held past about 40 s the board boots the disk and reads no key again until it is "
            "switched off.")
HINT_WIDTH = 100


def screen_size(text: str) -> tuple[int, int]:
    width, height = text.split("x")
    return int(width), int(height)


def parse_options(arguments: list[str]) -> argparse.Namespace:
    parser = argparse.ArgumentParser(prog="./run", description=f"{__doc__} {KEY_HINT}",
                                     epilog="Arguments after -- go to QEMU.")
    parser.add_argument("--state", type=Path, default=BUILD / "state", metavar="DIR",
                        help="keeps vars.fd, usb.img and the other disks (default: build/state)")
    parser.add_argument("--headless", action="store_true", help="no window and no VNC")
    parser.add_argument("--qmp", type=Path, metavar="SOCKET", help="listen for QMP commands")
    parser.add_argument("--screen", type=screen_size, default=Hardware.screen, metavar="WxH",
                        help="the monitor's native size (default: 1024x768)")
    parser.add_argument("--no-network", action="store_true", help="leave the network card out")
    parser.add_argument("--boot-mode", choices=BOOT_MODES,
                        help="start once in the flash tool; flash-update writes UPDATE.CAP unasked")
    parser.add_argument("--update-server", action="store_true",
                        help="connect the network card to a second guest with DHCP, PPPoE, DNS and "
                             "an update server, for trying the update over the internet")
    parser.add_argument("--gdb", action="store_true",
                        help="let python3 -m tools.machine.debug attach")
    split = arguments.index("--") if "--" in arguments else len(arguments)
    options = parser.parse_args(arguments[:split])
    options.qemu_arguments = arguments[split + 1:]
    return options


def free_vnc_port() -> int:
    for port in range(FIRST_VNC_PORT, FIRST_VNC_PORT + VNC_DISPLAYS):
        with socket.socket() as probe:
            if probe.connect_ex((LOOPBACK, port)) != 0:
                return port
    sys.exit("No VNC port is free; try --headless.")


def display_arguments(options: argparse.Namespace) -> list[str]:
    if options.headless:
        return ["-display", "none"]
    if os.environ.get("DISPLAY") or os.environ.get("WAYLAND_DISPLAY"):
        return ["-display", "gtk"]
    port = free_vnc_port()
    print(f"There is no display here. Connect a VNC viewer to {LOOPBACK}:{port}, for example with\n"
          f"  vncviewer {LOOPBACK}::{port}\nCtrl+C switches the board off.", flush=True)
    return ["-display", f"vnc={LOOPBACK}:{port - FIRST_VNC_PORT}"]


def connection_arguments(options: argparse.Namespace) -> list[str]:
    words = display_arguments(options)
    if "-serial" not in options.qemu_arguments:
        words += ["-serial", f"file:{options.state / 'serial.log'}"]
    if options.qmp:
        words += ["-qmp", f"unix:{option_value(options.qmp)},server=on,wait=off"]
    if options.gdb:
        words += ["-gdb", f"tcp:{LOOPBACK}:{GDB_PORT}"]
    return words


def qemu_command(hardware: Hardware, options: argparse.Namespace) -> list[str]:
    return [*hardware.qemu_command(), *connection_arguments(options), *options.qemu_arguments]


# What the stock firmware prints when Secure Boot refuses the unsigned board.
REFUSED_BOARD = "Access Denied"


def watch_for_lock_out(serial_log: Path, state: Path, qemu: subprocess.Popen) -> None:
    """Says how to get back in when the stock firmware no longer starts the board."""
    while qemu.poll() is None:
        with contextlib.suppress(OSError):
            if REFUSED_BOARD in serial_log.read_text(errors="replace"):
                print(f"The stock firmware refused the board: Secure Boot is on, since a platform key "
                      f"was enrolled in setup. Switch the board off and delete "
                      f"{state / 'vars.fd'}; the next ./run makes a fresh one.",
                      file=sys.stderr, flush=True)
                return
        time.sleep(1)


def run_qemu(command: list[str], options: argparse.Namespace) -> int:
    serial_log = options.state / "serial.log"
    with contextlib.suppress(OSError):
        serial_log.write_bytes(b"")  # An old run's refusal is no news.
    print(textwrap.fill(KEY_HINT, HINT_WIDTH), flush=True)
    qemu = subprocess.Popen(command, preexec_fn=die_with_parent)
    if "-serial" not in options.qemu_arguments:
        threading.Thread(target=watch_for_lock_out, args=(serial_log, options.state, qemu),
                         daemon=True).start()
    with contextlib.suppress(KeyboardInterrupt):
        return qemu.wait()
    qemu.terminate()
    return qemu.wait()


def run_with_update_server(hardware: Hardware, options: argparse.Namespace) -> int:
    print("Starting the update server...", flush=True)
    peer = provider.Provider(site.newer_firmware_site())
    with peer, contextlib.suppress(KeyboardInterrupt):
        print("In setup, open Lumo Flash on the Tools tab and choose via Internet. Then:\n"
              "  DHCP      needs nothing more\n"
              f"  PPPoE     account {provider.ACCOUNT}, password {provider.PASSWORD}\n"
              f"  Fixed IP  {provider.FREE_ADDRESS}, mask {provider.SUBNET_MASK}, "
              f"gateway {provider.GATEWAY}, DNS server {provider.RESOLVER}", flush=True)
        hardware.network_cable = peer.cable
        return run_qemu(qemu_command(hardware, options), options)
    return 0


def main() -> None:
    options = parse_options(sys.argv[1:])
    hardware = Hardware(options.state, screen=options.screen, nvme_drive=True,
                        usb_drives=["usb.img", "usb2.img"], network_card=not options.no_network)
    try:
        hardware.create_missing_state()
        if options.boot_mode:
            request_boot_mode(hardware.variable_store, options.boot_mode)
    except OSError as error:
        sys.exit(f"Cannot prepare {options.state}: {error}")
    if options.update_server:
        sys.exit(run_with_update_server(hardware, options))
    sys.exit(run_qemu(qemu_command(hardware, options), options))


if __name__ == "__main__":
    main()
