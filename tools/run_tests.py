"""What ./test does once everything is built: runs the chosen stages and sums them up."""

import os
import re
import subprocess
import sys
import time

from tools import lint
from tools.paths import HOST, ROOT

JOBS = str(len(os.sched_getaffinity(0)))
PYTEST_FOUND_NOTHING = 5


def run_lint(_words: list[str]) -> bool:
    return lint.check_all()


def _ctest(words: list[str]) -> list[str]:
    # CTest's patterns know no flag for ignoring case, which pytest's selection does.
    patterns = ["".join(f"[{c.lower()}{c.upper()}]" if c.isalpha() else re.escape(c) for c in word)
                for word in words]
    return ["ctest", "--test-dir", str(HOST), *(["-R", "|".join(patterns)] if words else [])]


def _pytest(words: list[str]) -> list[str]:
    return [sys.executable, "-m", "pytest", *(["-k", " or ".join(words)] if words else [])]


def run_host_tests(words: list[str]) -> bool:
    command = [*_ctest(words), "-j", JOBS, "--output-on-failure", "--progress", "--timeout", "300"]
    return subprocess.run(command).returncode == 0


def run_qemu_tests(words: list[str]) -> bool:
    status = subprocess.run([*_pytest(words), "-n", JOBS], cwd=ROOT).returncode
    return status == 0 or (status == PYTEST_FOUND_NOTHING and bool(words))


def any_test_matches(words: list[str]) -> bool:
    listed = subprocess.run([*_ctest(words), "--show-only"], capture_output=True, text=True)
    if "Total Tests: 0" not in listed.stdout:
        return True
    collected = subprocess.run([*_pytest(words), "--collect-only"], cwd=ROOT, capture_output=True)
    return collected.returncode != PYTEST_FOUND_NOTHING


STAGES = {"lint": run_lint, "host": run_host_tests, "qemu": run_qemu_tests}


def main(arguments: list[str]) -> int:
    words = [argument for argument in arguments if argument not in STAGES]
    stages = [stage for stage in STAGES if stage in arguments]
    stages = stages or (["host", "qemu"] if words else list(STAGES))
    if words and not any_test_matches(words):
        print("No test's name contains", " or ".join(words), file=sys.stderr)
        return 1

    results = []
    for stage in stages:
        print(f"== {stage}", flush=True)
        start = time.monotonic()
        results.append((stage, STAGES[stage](words), time.monotonic() - start))
    for stage, passed, seconds in results:
        print(f"{stage:5} {'passed' if passed else 'FAILED'} in {seconds:.0f} s")
    return 0 if all(passed for _, passed, _ in results) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
