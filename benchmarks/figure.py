"""What a module of benchmarks/figures/ is made of: it lists its Figure objects in FIGURES.

Programs, in the guest or on the host, print their measurements as lines "measured NAME NUMBER".
Times in the guest are ticks of its time stamp counter, which in_units() turns into B.
"""

import re
import subprocess
import sys
import tempfile
from contextlib import contextmanager
from dataclasses import dataclass
from functools import cache
from pathlib import Path
from typing import Callable, Iterator

from tests.qemu.harness.machine import Machine
from tools.paths import FIRMWARE


@dataclass(frozen=True)
class Figure:
    name: str
    at_most: float
    unit: str
    measure: Callable[[], float]


@contextmanager
def fresh_machine() -> Iterator[Machine]:
    with tempfile.TemporaryDirectory() as state, Machine(Path(state)) as machine:
        yield machine


def _measurements(output: str) -> dict[str, float]:
    return {name: float(number) for name, number in re.findall(r"measured (\S+) (\S+)\n", output)}


def guest_measurements(machine: Machine, seconds: float | None = None) -> dict[str, float]:
    """Waits for the running guest program to finish, and returns what it has measured."""
    if seconds is None:
        machine.wait_for_serial("measurements done")
    else:
        machine.wait_for_serial("measurements done", seconds)
    return _measurements(machine.serial())


@cache
def run_in_guest(program: str) -> dict[str, float]:
    """Boots a guest program on the board, once however many figures ask for it."""
    with fresh_machine() as machine:
        machine.boot_program(program)
        return guest_measurements(machine)


@cache
def run_on_host(program: str) -> dict[str, float]:
    """Builds and runs benchmarks/host/<program>.cpp."""
    target = f"benchmarks/{program}"
    subprocess.run(["ninja", "--quiet", "-C", FIRMWARE, target], stdout=sys.stderr, check=True)
    return _measurements(subprocess.check_output([FIRMWARE / target], text=True))


@cache
def unit_ticks() -> float:
    """B: one plain scalar source-over blend of a whole 1024 x 768 screen, in the guest."""
    with fresh_machine() as machine:
        machine.run_alone("blend_unit")
        return guest_measurements(machine)["blend"]


def in_units(ticks: float) -> float:
    return ticks / unit_ticks()
