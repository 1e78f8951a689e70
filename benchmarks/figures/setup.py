"""How quick and how large the graphical setup is, on the board's real forms at 1024 x 768."""

import lzma
import statistics
import time
from functools import cache
from uuid import UUID

from benchmarks.figure import Figure, fresh_machine, guest_measurements, in_units
from tests.qemu.harness.machine import Machine
from tests.qemu.harness.setup_screen import click_tab, enter_setup, park_pointer, wait_for_setup
from tests.qemu.harness.variables import BOARD_GUID, SETUP_GUID, WAIT_FOR_EVER
from tools.paths import FIRMWARE
from tools.volume import format as ffs

MEGABYTE = 1024 * 1024
SETUP_FILE = UUID("5D2C8E71-3B94-4A6F-8E05-C7A1F4D96B32")
SETUP_DATA_SECTION = UUID("FE612B72-203C-47B1-8560-A66D946EB371")
TABS = 8
SCREEN_PIXELS = 1024 * 768
SECONDS_IDLE = 10  # Several rounds of the Monitor tab's readings.


def press_delete(machine: Machine) -> None:
    machine.set_timeout(WAIT_FOR_EVER)
    machine.power_on()
    machine.press("del", wait=False)


def key_events(machine: Machine) -> list[tuple[str, int]]:
    return [(event, ticks) for event, ticks in machine.guest.trace() if event.startswith("key")]


def key_to_frame(machine: Machine, key: str) -> float:
    machine.settled_screen()  # A key is timed on a page at rest, with no animation running.
    machine.press(key)
    machine.wait_for(lambda: key_events(machine)[-1][0] == "key-handled", "the frame")
    latest = dict(key_events(machine))
    return in_units(latest["key-handled"] - latest["key"])


@cache
def key_times() -> dict[str, float]:
    """Medians. Every tab is timed on its first opening, when its page has to be built."""
    with fresh_machine() as machine:
        press_delete(machine)
        wait_for_setup(machine)
        focus = [key_to_frame(machine, key) for key in ["down"] * 3 + ["up"] * 3]
        tabs = [key_to_frame(machine, "right") for _ in range(TABS - 1)]
        return {"focus": statistics.median(focus), "tab": statistics.median(tabs)}


def run_measured_setup(meter_pool: bool) -> dict[str, float]:
    data = (FIRMWARE / "generated" / "board" / "setup_data.bin").read_bytes()
    with fresh_machine() as machine:
        machine.put_in_volume(ffs.driver_file(SETUP_FILE, "setup",
                                              (FIRMWARE / "measured_setup.efi").read_bytes(),
                                              [ffs.freeform_section(SETUP_DATA_SECTION, data)]))
        machine.set_variable("MeterPool", bytes([meter_pool]), SETUP_GUID)
        press_delete(machine)
        return guest_measurements(machine)


ENTRIES = 3  # One entry moves with the host's load; the median of several does not.


def setup_entry() -> float:
    """From the engine's call of the graphical setup to its first frame, each entry in the B of its
    own guest, measured right after it."""
    entries = []
    for _ in range(ENTRIES):
        measured = run_measured_setup(False)
        entries.append(measured["entry"] / measured["blend"])
    return statistics.median(entries)


def blitted_pixels(machine: Machine, since: int) -> int:
    """What the board has traced of the copies to the screen, from the trace line `since` on."""
    return sum(int(event.removeprefix("blit-")) for event, _ in machine.guest.trace()[since:]
               if event.startswith("blit-"))


def refresh_blits() -> float:
    """Whole screens copied per second while setup idles on a page whose readings refresh."""
    with fresh_machine() as machine:
        machine.set_variable("TraceBlits", b"\x01", BOARD_GUID)
        enter_setup(machine)
        click_tab(machine, "Monitor")
        park_pointer(machine)
        machine.settled_screen()  # The page's slide is no idle.
        since, start = len(machine.guest.trace()), time.monotonic()
        time.sleep(SECONDS_IDLE)
        pixels = blitted_pixels(machine, since)
        return pixels / (time.monotonic() - start) / SCREEN_PIXELS


def compressed_size() -> float:
    """The whole volume: the driver with its fonts and pictures, and the board's small flasher."""
    return len(lzma.compress((FIRMWARE / "board.fv").read_bytes(), preset=9)) / MEGABYTE


FIGURES = [
    Figure("focus-move", 2, "B", lambda: key_times()["focus"]),
    Figure("tab-switch", 20, "B", lambda: key_times()["tab"]),
    Figure("refresh-blits", 0.05, "screens/s", refresh_blits),
    Figure("setup-entry", 200, "B", setup_entry),
    Figure("peak-pool-mb", 64, "MB", lambda: run_measured_setup(True)["peak-pool"] / MEGABYTE),
    Figure("firmware-xz-mb", 3, "MB", compressed_size),
]
