"""The virtual board as a test sees it: power, keyboard, pointer, screen, variables and disks."""

import contextlib
import fcntl
import math
import re
import tempfile
import time
from functools import cache, cached_property
from pathlib import Path
from typing import Callable, Iterator
from uuid import UUID

from PIL import Image

from tests.qemu.harness.debugger import StopAt
from tests.qemu.harness.guest import DEADLINE, Guest, T
from tests.qemu.harness.keys import key_stroke
from tests.qemu.harness.screen import Box, Screen
from tests.qemu.harness.typefaces import ConsoleTypeface, setup_typefaces
from tests.qemu.harness.variables import TIMEOUT_GUID, words
from tools.machine import variable_store
from tools.machine.disks import DEFAULT_LOADER, FatDisk
from tools.machine.hardware import Hardware
from tools.machine.variable_store import GLOBAL_GUID, PERSISTENT, Variable
from tools.paths import BUILD, FIRMWARE
from tools.volume import format as ffs

Point = tuple[int, int]
Place = Point | Box | str  # A text stands for where it is on the screen.

_TABLET_RANGE = 32768
_DEAD_ZONE = 6
_DRAG_STEPS = 4
# Input that nobody takes is no error in itself: the test fails on what it then does not see.
_SECONDS_TO_TAKE_INPUT = 30
_SECONDS_TO_HANDLE_INPUT = 2
_SECONDS_TO_SHOW = 3


class Machine:
    """Starts switched off. Change `hardware` first, then seed the state, then power_on()."""

    def __init__(self, state: Path):
        self.hardware = Hardware(state)
        self.qemu_arguments: list[str] = []
        self.guest: Guest | None = None
        self._pointer: tuple[int, Point] | None = None  # In which boot it was put where.
        self._waited_for: dict[str, tuple[int, int]] = {}  # By event: its start and its count.

    def __enter__(self) -> "Machine":
        return self

    def __exit__(self, *_exception) -> None:
        self.power_off()

    # Power

    def power_on(self) -> None:
        """Returns when the board is about to start the driver; keys are kept from then on."""
        self._start()
        self.wait_for_boot(1)

    def run_alone(self, program: str) -> None:
        """Starts a program of tests/guest/ on the stock firmware, without board and driver."""
        self.hardware.program = FIRMWARE / f"{program}.efi"
        self._start()

    def boot_program(self, program: str) -> None:
        """Powers on and lets the driver boot a program of tests/guest/ from the USB drive."""
        self.usb.write(DEFAULT_LOADER, (FIRMWARE / f"{program}.efi").read_bytes())
        self.set_timeout(0)
        self.power_on()

    def power_off(self) -> None:
        if self.guest:
            self.guest.stop()
        self.guest = self._pointer = None
        self._waited_for = {}

    @contextlib.contextmanager
    def power_cut_at(self, function: str) -> Iterator[None]:
        """Cuts the power as the driver enters the function, as a power failure would at that point
        of its work: the body does what leads there, and the machine is off afterwards. The guest
        stands still at the function's first instruction until QEMU is killed, so the store holds
        all that the driver wrote before and nothing of the function itself.
        """
        with StopAt(self.guest, function, self.serial()) as stop:
            yield
            stop.wait()
            self.power_off()

    def power_cycle(self) -> None:
        self.power_off()
        self.power_on()

    @property
    def boots(self) -> int:
        """How often the board has started since power_on(); a reset adds one."""
        return sum(event == "board-ready" for event, _ in self.guest.trace())

    def wait_for_boot(self, number: int) -> None:
        self.wait_for(lambda: self.boots >= number, f"start number {number} of the board")

    def wait_for_next(self, event: str, what: str) -> None:
        """Until the board has traced the event in this start more often than when it was last waited
        for. So an event answers one wait only: wait for each of them once.
        """
        def news() -> tuple[int, int] | None:
            events = [traced for traced, _ in self.guest.trace()]
            starts = [at for at, traced in enumerate(events) if traced == "board-ready"]
            seen = len(starts), events[starts[-1] if starts else 0:].count(event)
            return seen if seen[1] and seen > self._waited_for.get(event, (0, 0)) else None

        self._waited_for[event] = self.wait_for(news, what)

    def _start(self) -> None:
        assert self.guest is None, "the machine is on already"
        self.hardware.create_missing_state()
        self.guest = Guest([*self.hardware.qemu_command(), *self.qemu_arguments],
                           self.hardware.state / "serial.log")

    # Waiting and looking

    def wait_for(self, condition: Callable[[], T], what: str = "a condition",
                 seconds: float = DEADLINE) -> T:
        return self.guest.wait_for(condition, what, seconds)

    def screen(self) -> Screen:
        return Screen(self.guest.picture(), guest_typefaces)

    def settled_screen(self, looks: int = 10) -> Screen:
        """The screen once two looks 0.3 s apart find it the same, or after `looks` looks."""
        screen = self.screen()
        for _ in range(looks):
            time.sleep(0.3)
            previous, screen = screen, self.screen()
            if previous.image == screen.image:
                break
        return screen

    def wait_for_screen(self, condition: Callable[[Screen], T], what: str = "a screen",
                        seconds: float = DEADLINE) -> T:
        judged = None

        def judge_if_changed():
            nonlocal judged
            screen = self.screen()
            previous, judged = judged, screen.image.tobytes()
            return judged != previous and condition(screen)

        return self.wait_for(judge_if_changed, what, seconds)

    def wait_for_text(self, text: str, seconds: float = DEADLINE, **options) -> Box:
        """Works on the text console and in the graphical setup; see Screen.find_all."""
        return self.wait_for_screen(lambda screen: screen.find(text, **options),
                                    f"{text!r} on the screen", seconds)

    def wait_until_gone(self, text: str, **options) -> None:
        self.wait_for_screen(lambda screen: not screen.find(text, **options),
                             f"{text!r} to leave the screen")

    def serial(self) -> str:
        """The serial log since power_on(), which includes all that the text console has shown."""
        return self.guest.serial()

    def wait_for_serial(self, pattern: str, seconds: float = DEADLINE) -> re.Match:
        return self.wait_for(lambda: re.search(pattern, self.serial()),
                             f"{pattern!r} in the serial log", seconds)

    def keep_evidence(self, name: str) -> Path:
        """Saves the serial log and the screen after a failure; returns their folder."""
        folder = BUILD / "failures" / name
        folder.mkdir(parents=True, exist_ok=True)
        if self.guest:
            (folder / "serial.log").write_text(self.serial())
            with contextlib.suppress(OSError):  # QEMU may be what has failed.
                self.screen().save(folder / "screen.png")
        return folder

    # Keyboard and pointer

    def press(self, *keys: str, wait: bool = True) -> None:
        """Each key is sent when the guest has taken the one before; see keys.key_codes.

        wait=False is for a guest that does not read its keys through the firmware.
        """
        for key in keys:
            self._send(key_stroke(key), "key" if wait else None)

    def type(self, text: str) -> None:
        self.press(*text)

    def move(self, place: Place, wait: bool = True) -> None:
        point = self._point(place)
        moves = self._pointer != (self.boots, point)
        self._pointer = (self.boots, point)
        axes = zip("xy", point, self.guest.picture().size)
        self._send([{"type": "abs",
                     "data": {"axis": axis, "value": int((at + 0.5) * _TABLET_RANGE / size)}}
                    for axis, at, size in axes], "pointer" if wait and moves else None)

    def button(self, down: bool, button: str = "left", wait: bool = True) -> None:
        self._send([{"type": "btn", "data": {"button": button, "down": down}}],
                   "pointer" if wait else None)

    def click(self, place: Place, button: str = "left") -> None:
        self.move(place)
        self.button(True, button)
        self.button(False, button)

    def double_click(self, place: Place) -> None:
        self.move(place)
        for down in (True, False, True):
            self.button(down, wait=False)
        self.button(False)

    def drag(self, start: Place, end: Place) -> None:
        start, end = self._point(start), self._point(end)
        self.move(start)
        self.button(True)
        for step in range(1, _DRAG_STEPS + 1):
            point = tuple(a + (b - a) * step // _DRAG_STEPS for a, b in zip(start, end))
            self.move(point, wait=math.dist(start, point) > _DEAD_ZONE)
        self.button(False)

    def wheel(self, notches: int) -> None:
        """Positive notches scroll down."""
        wheel = "wheel-down" if notches > 0 else "wheel-up"
        for _ in range(abs(notches)):
            self._send([{"type": "btn", "data": {"button": wheel, "down": down}}
                        for down in (True, False)], "pointer")

    def _point(self, place: Place) -> Point:
        if isinstance(place, str):
            if self._pointer and not self.guest.poll(lambda: place in self.screen(), _SECONDS_TO_SHOW):
                self.move((0, 0))  # The cursor may be what hides it.
            place = self.wait_for_text(place)
        return place.center if isinstance(place, Box) else place

    def _send(self, events: list[dict], device: str | None) -> None:
        """Waits until the guest has taken the device's input and has come back for more."""
        known = len(self.guest.trace())
        self.guest.qmp.command("input-send-event", events=events)
        if device is None:
            return

        def news() -> list[str]:
            return [event for event, _ in self.guest.trace()[known:] if event.startswith(device)]

        if self.guest.poll(lambda: device in news(), _SECONDS_TO_TAKE_INPUT):
            self.guest.poll(lambda: news()[-1] == f"{device}-handled", _SECONDS_TO_HANDLE_INPUT)

    # Stored state. It can be read at any time, but changed only while the machine is off.

    def variable(self, name: str, guid: UUID | None = None) -> bytes | None:
        """A non-volatile variable. The GUID may be left out where the name alone is unique."""
        found = self._find_variable(name, guid)
        return found and found[1].data

    def set_variable(self, name: str, data: bytes | None, guid: UUID | None = None,
                     attributes: int | None = None) -> None:
        """None deletes. What is left out is that of the stored variable, or the usual."""
        assert self.guest is None, "the machine must be off"
        stored_guid, stored = self._find_variable(name, guid) or (GLOBAL_GUID, Variable(b""))
        variables = variable_store.read(self.hardware.variable_store)
        key = name, guid or stored_guid
        variables.pop(key, None)
        if data is not None:
            variables[key] = Variable(data, attributes or stored.attributes)
        variable_store.write(self.hardware.variable_store, variables)

    def patch_variable(self, name: str, bytes_by_offset: dict[int, int]) -> None:
        """Changes bytes of one of the board's variables, such as "Setup"."""
        if self.variable(name) is None:
            self.power_on()  # The board makes its variables at its first start.
            self.power_off()
        data = bytearray(self.variable(name))
        for offset, value in bytes_by_offset.items():
            data[offset] = value
        self.set_variable(name, bytes(data))

    def set_timeout(self, seconds: int) -> None:
        self.set_variable("Timeout", words(seconds), TIMEOUT_GUID, PERSISTENT)

    def _find_variable(self, name: str, guid: UUID | None) -> tuple[UUID, Variable] | None:
        self.hardware.create_missing_state()
        found = [(key[1], variable)
                 for key, variable in variable_store.read(self.hardware.variable_store).items()
                 if key[0] == name and guid in (None, key[1])]
        assert len(found) <= 1, f"several variables are named {name}; give the GUID"
        return found[0] if found else None

    @cached_property
    def usb(self) -> FatDisk:
        self.hardware.create_missing_state()
        return self.hardware.usb_drive()

    def put_in_volume(self, *files: bytes) -> None:
        """Adds files made by tools.volume.format, in place of those with the same GUIDs."""
        present = ffs.files_of(self.hardware.volume.read_bytes())
        by_guid = {ffs.guid_of(file): file for file in [*present, *files]}
        self.hardware.state.mkdir(parents=True, exist_ok=True)
        self.hardware.volume = self.hardware.state / "board.fv"
        self.hardware.volume.write_bytes(ffs.volume(by_guid.values()))


def _console_font_picture() -> Image.Image:
    """The font belongs to the stock firmware, so it is photographed once for each build folder."""
    path = FIRMWARE / "console_font.png"
    with path.with_suffix(".lock").open("w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not path.exists():
            with tempfile.TemporaryDirectory() as state, Machine(Path(state)) as machine:
                machine.run_alone("console_font")
                machine.wait_for_serial("console font shown")
                machine.screen().save(path)
    return Image.open(path)


@cache
def guest_typefaces() -> list:
    return [ConsoleTypeface(Screen(_console_font_picture(), list).brightness), *setup_typefaces()]
