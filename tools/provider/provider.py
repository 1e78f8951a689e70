"""An internet provider with an update server, in a second QEMU guest: dnsmasq for DHCP and DNS,
pppd behind pppoe-server, and nginx. Its only connection is a socket file to the board's network
card, so it needs no privileges and no packet can leave this machine.
"""

import re
import shlex
import socket
import subprocess
import tempfile
from pathlib import Path

from tools import build_settings
from tools.machine.child_process import die_with_parent
from tools.machine.hardware import option_value
from tools.provider import system

ACCOUNT = "tavo"
PASSWORD = "tavo"
GATEWAY = "198.51.100.1"
FREE_ADDRESS = "198.51.100.7"  # For a client with a fixed address.
SUBNET_MASK = "255.255.255.0"

_SETTINGS = build_settings.load()
RESOLVER = _SETTINGS["public_dns_resolver"]
HOSTS = [_SETTINGS["update_server_host"], _SETTINGS["download_server_host"]]

_ROOT_FILES = Path(__file__).parent / "root"
_SECONDS_TO_ANSWER = 180


def _ram_disk(site: dict[str, bytes], password: str) -> bytes:
    settings = dict(ACCOUNT=ACCOUNT, PASSWORD=password, HOSTS=" ".join(HOSTS), GATEWAY=GATEWAY,
                    RESOLVER=RESOLVER, FIRST_LEASE="198.51.100.100", LAST_LEASE="198.51.100.199",
                    WEB_SERVER="203.0.113.80", PPP_SERVER="203.0.113.1",
                    FIRST_PPP_CLIENT="203.0.113.100")
    files = {str(path.relative_to(_ROOT_FILES)): path.read_bytes()
             for path in _ROOT_FILES.rglob("*") if path.is_file()}
    assignments = [f"{name}={shlex.quote(text)}\n" for name, text in settings.items()]
    files["etc/settings"] = "".join(assignments).encode()
    files |= {f"srv/{path}": data for path, data in site.items()}
    return system.programs_archive() + system.cpio_archive(files)


class Provider:
    """Starts at once, and never outlives this process. `site` is the web server's files."""

    def __init__(self, site: dict[str, bytes], password: str = PASSWORD):
        self._scratch = tempfile.TemporaryDirectory(prefix="provider-")
        folder = Path(self._scratch.name)
        self.cable = folder / "cable"  # For Hardware.network_cable.
        (folder / "ram_disk").write_bytes(_ram_disk(site, password))

        self._console, far_end = socket.socketpair()
        self._console.settimeout(_SECONDS_TO_ANSWER)
        with far_end:
            self._process = subprocess.Popen(
                ["qemu-system-x86_64", "-nodefaults", "-accel", "tcg", "-m", "256", "-no-reboot",
                 "-display", "none", "-kernel", system.KERNEL, "-initrd", folder / "ram_disk",
                 "-append", "console=ttyS0 quiet panic=-1 ipv6.disable=1 cryptomgr.notests",
                 "-chardev", f"socket,id=console,fd={far_end.fileno()}",
                 "-serial", "chardev:console", "-device", "e1000,netdev=lan,romfile=",
                 "-netdev", "stream,id=lan,server=on,addr.type=unix,"
                            f"addr.path={option_value(self.cable)}"],
                stdin=subprocess.DEVNULL, pass_fds=[far_end.fileno()], preexec_fn=die_with_parent)
        self._read_until("provider ready")

    def __enter__(self) -> "Provider":
        return self

    def __exit__(self, *_exception) -> None:
        self._process.kill()
        self._process.wait()
        self._console.close()
        self._scratch.cleanup()

    def run(self, command: str) -> str:
        """One line for the provider's shell (see root/init); returns its output."""
        self._console.sendall(command.encode() + b"\n")
        output, status = self._read_until(r"(?s)(.*)command ended with (\d+)\r").groups()
        if status != "0":
            raise OSError(f"{command!r} has failed: {output}")
        return output.replace("\r", "").strip()

    def _read_until(self, pattern: str) -> re.Match:
        text = ""
        while not (match := re.search(pattern, text)):
            if not (more := self._console.recv(4096)):
                raise OSError(f"the provider has stopped: {text}")
            text += more.decode(errors="replace")
        return match
