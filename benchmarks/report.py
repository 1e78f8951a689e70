"""What ./bench does once everything is built: measures the figures one after the other."""

import importlib
import sys
from pathlib import Path

from benchmarks.figure import Figure


def all_figures() -> list[Figure]:
    modules = sorted(path.stem for path in (Path(__file__).parent / "figures").glob("*.py"))
    return [figure for module in modules
            for figure in importlib.import_module(f"benchmarks.figures.{module}").FIGURES]


def report(figure: Figure) -> bool:
    """Returns whether the figure could be measured. A missed target is only marked."""
    try:
        value = figure.measure()
    except AssertionError as failure:
        print(f"{figure.name:24} not measured: {failure}", flush=True)
        return False
    target = f"target at most {figure.at_most:g} {figure.unit}".rstrip()
    verdict = "" if value <= figure.at_most else "  MISSED"
    # A small figure keeps its first digits, which two decimals would round away.
    decimals = 4 if 0 < abs(value) < 0.1 else 2
    print(f"{figure.name:24} {value:9.{decimals}f} {figure.unit:3} {target}{verdict}", flush=True)
    return True


def main(words: list[str]) -> None:
    figures = [figure for figure in all_figures()
               if not words or any(word in figure.name for word in words)]
    if not figures:
        sys.exit(f"No figure's name contains {' or '.join(words)}")
    sys.exit(not all([report(figure) for figure in figures]))


if __name__ == "__main__":
    main(sys.argv[1:])
