"""Starts the board, carries out some steps and saves screenshots, for a look at a screen.

  /usr/bin/python3 -m tests.qemu.harness del wait:Advanced f7 click:Boot shot:boot.png
"""

import argparse
import sys
import tempfile
from pathlib import Path

from tests.qemu.harness import steps
from tests.qemu.harness.machine import Machine
from tests.qemu.harness.variables import WAIT_FOR_EVER
from tools.machine.power_on import screen_size


def start(machine: Machine, options: argparse.Namespace) -> None:
    machine.hardware.screen = options.screen
    machine.hardware.network_card = options.network is not None
    if options.network:
        machine.hardware.network_card_model = options.network
    if options.alone:
        machine.run_alone(options.alone)
    elif options.program:
        machine.boot_program(options.program)
    else:
        machine.set_timeout(options.timeout)
        machine.power_on()


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__, epilog=steps.__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("steps", nargs="+")
    parser.add_argument("--state", type=Path, help="keep the state and the serial log here")
    parser.add_argument("--screen", type=screen_size, default="1024x768", metavar="WxH")
    parser.add_argument("--network", nargs="?", const="", metavar="MODEL",
                        help="fit the network card, of QEMU's model e1000 unless another is named")
    parser.add_argument("--timeout", type=int, default=WAIT_FOR_EVER, help="the boot timeout")
    parser.add_argument("--program", help="let the driver boot this guest program")
    parser.add_argument("--alone", metavar="PROGRAM", help="start it without board and driver")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as temp, Machine(options.state or Path(temp)) as machine:
        try:
            start(machine, options)
            steps.run_steps(machine, options.steps)
        except AssertionError as failure:
            sys.exit(f"{failure}; see {machine.keep_evidence('last-look')}")


main()
