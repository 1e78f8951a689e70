"""Makes the pictures of docs/screenshots/ anew, from the firmware as it is built.

  /usr/bin/python3 -m tests.qemu.screenshots [NAME...]
"""

import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from PIL import Image

from tests.qemu.harness.machine import Machine
from tests.qemu.harness.steps import run_steps, shoot
from tests.qemu.harness.variables import WAIT_FOR_EVER
from tools.paths import ROOT

FOLDER = ROOT / "docs" / "screenshots"
MACHINES_AT_ONCE = 2

SETUP = ["del", "setup:"]
PARK_POINTER = "move:1000,20"

# Each picture's way from power-on; see harness/steps.py.
SCREENS = {
    "advanced-mode": [*SETUP, "right", "wait:DRAM Timing Control", PARK_POINTER],
    "easy-mode": [*SETUP, "f7", "wait:DRAM Status", "click:TAVO Optimal", "enter", PARK_POINTER],
    "favorites": [*SETUP, "f3", "wait:Setup Tree Map", "click:Advanced", "right", PARK_POINTER],
    "fan-control": [*SETUP, "f6", "wait:Optimize All", "right", "right", "right", "right", "enter", PARK_POINTER],
    "main": [*SETUP, PARK_POINTER],
    "boot-device-list": ["f8", "wait:Enter Setup", PARK_POINTER],
    "save-review": [*SETUP, "down", "type:Lab 7", "enter", "f10", "wait:Save & reset", PARK_POINTER],
}


def take(name: str) -> None:
    path = FOLDER / f"{name}.png"
    with tempfile.TemporaryDirectory() as state, Machine(Path(state)) as machine:
        machine.set_timeout(WAIT_FOR_EVER)
        machine.power_on()
        run_steps(machine, SCREENS[name])
        shoot(machine, path)
    Image.open(path).save(path, optimize=True)


def main(names: list[str]) -> None:
    if unknown := set(names) - set(SCREENS):
        sys.exit(f"No such screen: {', '.join(unknown)}. There are: {', '.join(SCREENS)}")
    FOLDER.mkdir(exist_ok=True)
    # Not threads: the font faces that find texts on the screen cannot be shared.
    with ProcessPoolExecutor(MACHINES_AT_ONCE) as pool:
        list(pool.map(take, names or SCREENS))


if __name__ == "__main__":
    main(sys.argv[1:])
