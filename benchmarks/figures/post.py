"""How long the driver keeps the machine from booting."""

import statistics

from benchmarks.figure import Figure, fresh_machine, guest_measurements, in_units

POWER_ONS = 5  # One start moves with the host's load; the median of several does not.


def post_cost() -> float:
    """From the driver's entry to the start of the boot option, on later power-ons."""
    costs = []
    with fresh_machine() as machine:
        machine.boot_program("arrival_time")
        guest_measurements(machine)
        for _ in range(POWER_ONS):
            machine.power_cycle()
            arrival = guest_measurements(machine)["arrival"]
            costs.append(in_units(arrival - dict(machine.guest.trace())["driver-entry"]))
    return statistics.median(costs)


FIGURES = [Figure("post-cost", 60, "B", post_cost)]
