"""A small language for walking through screens.

Steps:
  KEY               a key, such as f2, enter, a or ctrl+f1
  type:TEXT         characters
  wait:TEXT         until the text is on the screen
  serial:PATTERN    until the serial log matches
  setup:            until setup shows its first page and takes keys
  move:PLACE, click:PLACE, right:PLACE, double:PLACE    a place is X,Y or a text on the screen
  drag:PLACE:PLACE
  wheel:NOTCHES     positive is down
  sleep:SECONDS
  shot:FILE         a screenshot, once the screen has come to rest
  cycle:            off and on again
"""

import re
import time
from typing import Iterable

from tests.qemu.harness.machine import Machine, Place
from tests.qemu.harness.setup_screen import wait_for_setup

_PATIENCE = 60
_LOOKS_FOR_REST = 10


def place(machine: Machine, text: str) -> Place:
    if match := re.fullmatch(r"(\d+),(\d+)", text):
        return int(match[1]), int(match[2])
    return machine.wait_for_text(text, _PATIENCE)


def shoot(machine: Machine, file: str) -> None:
    machine.settled_screen(_LOOKS_FOR_REST).save(file)


STEPS = {
    "type": Machine.type,
    "wait": lambda machine, text: print(text, machine.wait_for_text(text, _PATIENCE)),
    "serial": lambda machine, pattern: print(machine.wait_for_serial(pattern, _PATIENCE)[0]),
    "setup": lambda machine, _nothing: wait_for_setup(machine),
    "move": lambda machine, text: machine.move(place(machine, text)),
    "click": lambda machine, text: machine.click(place(machine, text)),
    "right": lambda machine, text: machine.click(place(machine, text), "right"),
    "double": lambda machine, text: machine.double_click(place(machine, text)),
    "drag": lambda machine, text: machine.drag(*(place(machine, end) for end in text.split(":"))),
    "wheel": lambda machine, notches: machine.wheel(int(notches)),
    "sleep": lambda _machine, seconds: time.sleep(float(seconds)),
    "shot": shoot,
    "cycle": lambda machine, _nothing: machine.power_cycle(),
}


def run_steps(machine: Machine, steps: Iterable[str]) -> None:
    for step in steps:
        name, colon, argument = step.partition(":")
        if colon and name in STEPS:
            STEPS[name](machine, argument)
        else:
            machine.press(step)
