"""How long the driver keeps the machine from booting."""

from benchmarks.figure import Figure, fresh_machine, guest_measurements, in_units


def post_cost() -> float:
    """From the driver's entry to the start of the boot option, on a second power-on."""
    with fresh_machine() as machine:
        machine.boot_program("arrival_time")
        guest_measurements(machine)
        machine.power_cycle()
        arrival = guest_measurements(machine)["arrival"]
        return in_units(arrival - dict(machine.guest.trace())["driver-entry"])


FIGURES = [Figure("post-cost", 60, "B", post_cost)]
