"""How long the driver keeps the machine from booting."""

import statistics

from benchmarks.figure import Figure, fresh_machine, guest_measurements

POWER_ONS = 5  # One start moves with the host's load; the median of several does not.


def post_cost() -> float:
    """From the driver's entry to the start of the boot option, on later power-ons. Each start
    is measured in the B of its own guest, taken right after it: the host's load moves both alike.
    """
    costs = []
    with fresh_machine() as machine:
        machine.boot_program("arrival_time")
        guest_measurements(machine)
        for _ in range(POWER_ONS):
            machine.power_cycle()
            measured = guest_measurements(machine)
            ticks = measured["arrival"] - dict(machine.guest.trace())["driver-entry"]
            costs.append(ticks / measured["blend"])
    return statistics.median(costs)


FIGURES = [Figure("post-cost", 60, "B", post_cost)]
