"""How the time to bind forms grows with their size."""

from benchmarks.figure import Figure, fresh_machine, guest_measurements


def bind_scaling() -> float:
    """The time for 5,000 questions over the time for 500."""
    with fresh_machine() as machine:
        machine.run_alone("bind_scaling")
        times = guest_measurements(machine)
        return times["bind-5000"] / times["bind-500"]


FIGURES = [Figure("bind-scaling", 15, "x", bind_scaling)]
