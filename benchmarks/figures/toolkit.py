"""What a frame of the graphical toolkit costs."""

from benchmarks.figure import Figure, in_units, run_in_guest


def animation_frame() -> float:
    """The slowest frame of a full page sliding in."""
    return in_units(run_in_guest("toolkit_frames")["slide-frame"])


def idle_blits() -> float:
    """In 100 turns of the loop in which nothing changes."""
    return run_in_guest("toolkit_frames")["idle-blits"]


def long_list() -> float:
    """Building and first painting a list of 500 rows, against one of 50."""
    times = run_in_guest("long_list")
    return times["500-rows"] / times["50-rows"]


FIGURES = [
    Figure("long-list", 15, "times", long_list),
    Figure("animation-frame", 6, "B", animation_frame),
    Figure("idle-blits", 0, "Blt calls", idle_blits),
]
