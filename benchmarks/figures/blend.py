"""How our blending compares with a tuned library's."""

from benchmarks.figure import Figure, run_on_host


def blend_vs_pixman() -> float:
    seconds = run_on_host("blend")
    return seconds["ours"] / seconds["pixman"]


FIGURES = [Figure("blend-vs-pixman", 1.1, "", blend_vs_pixman)]
