"""One QEMU process: its power, its logs, and waiting for it."""

import re
import subprocess
import tempfile
import time
from pathlib import Path
from typing import Callable, TypeVar

from PIL import Image

from tools.machine import debug
from tools.machine.child_process import die_with_parent
from tools.machine.hardware import option_value
from tools.machine.qmp import Qmp

T = TypeVar("T")

# Only a failing test ever waits this long, so it is sized for a badly overloaded host.
DEADLINE = 180

_TRACE_PORT = 0xE9  # As in board/qemu/trace.cpp.
_TERMINAL_CONTROLS = re.compile(r"\x1b\[[0-9;=?]*[A-Za-z]|\r")


class Guest:
    def __init__(self, command: list[str], serial_log: Path):
        # Socket paths are short, and a test's own folder may not be.
        self._scratch = tempfile.TemporaryDirectory(prefix="guest-")
        folder = Path(self._scratch.name)
        self._serial_log, self._trace, self._picture = serial_log, folder / "trace", folder / "ppm"
        # Each guest's own socket, so that tests in parallel need no free port for gdb.
        self.debug_socket = folder / "gdb"
        serial_log.write_bytes(b"")
        self._trace.touch()
        self._process = subprocess.Popen(
            [*command, "-display", "none", "-serial", f"file:{serial_log}",
             "-chardev", f"file,id=trace,path={option_value(self._trace)}",
             "-device", f"isa-debugcon,chardev=trace,iobase={_TRACE_PORT}",
             "-qmp", f"unix:{folder / 'qmp'},server=on,wait=off",
             "-gdb", f"unix:{option_value(self.debug_socket)},server=on,wait=off"],
            stdin=subprocess.DEVNULL, preexec_fn=die_with_parent)
        self.qmp: Qmp = self.wait_for(lambda: self._connect(folder / "qmp"), "QEMU to start")

    @staticmethod
    def _connect(path: Path) -> Qmp | None:
        try:
            return Qmp(path)
        except (FileNotFoundError, ConnectionRefusedError):
            return None

    def stop(self) -> None:
        self._process.kill()
        self._process.wait()
        self.qmp.close()
        self._scratch.cleanup()

    def serial(self) -> str:
        return _TERMINAL_CONTROLS.sub("", self._serial_log.read_text(errors="replace"))

    def trace(self) -> list[tuple[str, int]]:
        """The board's events so far, each with the guest's time stamp counter."""
        *complete_lines, _ = self._trace.read_text().split("\n")
        return [(event, int(ticks)) for event, ticks in map(str.split, complete_lines)]

    def picture(self) -> Image.Image:
        self.qmp.command("screendump", filename=str(self._picture))
        with Image.open(self._picture) as picture:
            return picture.copy()

    def poll(self, condition: Callable[[], T], seconds: float) -> T:
        """The condition's first true value, or its last value when the time is over."""
        start = time.monotonic()
        while not (result := condition()) and (waited := time.monotonic() - start) < seconds:
            self._check_alive()
            time.sleep(min(0.003 + waited / 10, 0.25))
        return result

    def wait_for(self, condition: Callable[[], T], what: str, seconds: float = DEADLINE) -> T:
        if result := self.poll(condition, seconds):
            return result
        raise AssertionError(f"waited {seconds} s for {what}")

    def _check_alive(self) -> None:
        if self._process.poll() is not None:
            raise AssertionError(f"QEMU has ended with status {self._process.returncode}")
        log = self.serial()
        if (address := debug.crash_address(log)) is not None:
            raise AssertionError(f"the guest has crashed in {debug.source_line(log, address)}")
