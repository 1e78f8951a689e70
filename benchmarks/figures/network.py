"""The network client against the provider's web server."""

from benchmarks.figure import Figure, fresh_machine, guest_measurements
from tools.provider.provider import Provider


def download_time() -> float:
    with Provider({"large": bytes(16 << 20)}) as provider, fresh_machine() as machine:
        machine.hardware.network_cable = provider.cable
        machine.boot_program("download_time")
        ticks = guest_measurements(machine)
    assert ticks["client"] and ticks["bare"], "the file has not arrived"
    return ticks["client"] / ticks["bare"]


FIGURES = [Figure("download-time", 1.25, "x bare TCP", download_time)]
