"""The network client against the provider's web server."""

import statistics
import sys

from benchmarks.figure import Figure, fresh_machine, guest_measurements
from tools.provider.provider import Provider

# Nine rounds of two 16 MB fetches take a few minutes in the emulator, more on a busy host.
ROUNDS_SECONDS = 900


# A fetch that took this much longer than the fastest of its kind met a busy host.
DISTURBED = 1.5


def download_time() -> float:
    """The median ratio of the rounds in which neither fetch was slowed down by the host.

    Other guests on the host slow single fetches down by up to eight times, and a round's two
    fetches do not always meet the same load, so such rounds say nothing about the client.
    """
    with Provider({"large": bytes(16 << 20)}) as provider, fresh_machine() as machine:
        machine.hardware.network_cable = provider.cable
        machine.boot_program("download_time")
        ticks = guest_measurements(machine, ROUNDS_SECONDS)
    rounds = [(ticks[f"bare{r}"], ticks[f"client{r}"])
              for r in range(len([name for name in ticks if name.startswith("bare")]))]
    assert rounds and all(bare and client for bare, client in rounds), "the file has not arrived"
    fastest_bare = min(bare for bare, _ in rounds)
    fastest_client = min(client for _, client in rounds)
    ratios = [client / bare for bare, client in rounds
              if bare <= fastest_bare * DISTURBED and client <= fastest_client * DISTURBED]
    print("download-time rounds: " + " ".join(f"{client / bare:.3f}" for bare, client in rounds)
          + f"; undisturbed: {len(ratios)}", file=sys.stderr)
    # Should every round have been disturbed in one fetch or the other, the fastest of each remain.
    return statistics.median(ratios) if ratios else fastest_client / fastest_bare


FIGURES = [Figure("download-time", 1.25, "x bare TCP", download_time)]
