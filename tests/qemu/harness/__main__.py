"""Starts the board, carries out some steps and saves screenshots, for a look at a screen.

  /usr/bin/python3 -m tests.qemu.harness del wait:Advanced f7 click:Boot shot:boot.png

Steps:
  KEY               a key, such as f2, enter, a or ctrl+f1
  type:TEXT         characters
  wait:TEXT         until the text is on the screen
  serial:PATTERN    until the serial log matches
  move:PLACE, click:PLACE, right:PLACE, double:PLACE    a place is X,Y or a text on the screen
  drag:PLACE:PLACE
  wheel:NOTCHES     positive is down
  sleep:SECONDS
  shot:FILE         a screenshot, once the screen has come to rest
  cycle:            off and on again
"""

import argparse
import re
import sys
import tempfile
import time
from pathlib import Path

from tests.qemu.harness.machine import Machine, Place
from tests.qemu.harness.variables import WAIT_FOR_EVER
from tools.machine.power_on import screen_size

_PATIENCE = 60
_LOOKS_FOR_REST = 10


def place(machine: Machine, text: str) -> Place:
    if match := re.fullmatch(r"(\d+),(\d+)", text):
        return int(match[1]), int(match[2])
    return machine.wait_for_text(text, _PATIENCE)


def shoot(machine: Machine, file: str) -> None:
    screen = machine.screen()
    for _ in range(_LOOKS_FOR_REST):
        time.sleep(0.3)
        previous, screen = screen, machine.screen()
        if previous.image == screen.image:
            break
    screen.save(file)


STEPS = {
    "type": Machine.type,
    "wait": lambda machine, text: print(text, machine.wait_for_text(text, _PATIENCE)),
    "serial": lambda machine, pattern: print(machine.wait_for_serial(pattern, _PATIENCE)[0]),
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


def start(machine: Machine, options: argparse.Namespace) -> None:
    machine.hardware.screen = options.screen
    machine.hardware.network_card = options.network
    if options.alone:
        machine.run_alone(options.alone)
    elif options.program:
        machine.boot_program(options.program)
    else:
        machine.set_timeout(options.timeout)
        machine.power_on()


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("steps", nargs="+")
    parser.add_argument("--state", type=Path, help="keep the state and the serial log here")
    parser.add_argument("--screen", type=screen_size, default="1024x768", metavar="WxH")
    parser.add_argument("--network", action="store_true", help="fit the network card")
    parser.add_argument("--timeout", type=int, default=WAIT_FOR_EVER, help="the boot timeout")
    parser.add_argument("--program", help="let the driver boot this guest program")
    parser.add_argument("--alone", metavar="PROGRAM", help="start it without board and driver")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as temp, Machine(options.state or Path(temp)) as machine:
        try:
            start(machine, options)
            for step in options.steps:
                name, colon, argument = step.partition(":")
                if colon and name in STEPS:
                    STEPS[name](machine, argument)
                else:
                    machine.press(step)
        except AssertionError as failure:
            sys.exit(f"{failure}; see {machine.keep_evidence('last-look')}")


main()
