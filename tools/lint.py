"""The checks of the sources that need no test to run: layers, format and clang-tidy."""

import json
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from tools import check_layers
from tools.paths import HOST, ROOT
from tools.sources import cpp_files


def check_includes() -> bool:
    violations = check_layers.violations(ROOT)
    for violation in violations:
        print(violation)
    return not violations


def check_format() -> bool:
    command = ["clang-format-19", "--dry-run", "--Werror", *cpp_files()]
    return subprocess.run(command, cwd=ROOT).returncode == 0


def _tidy(source: Path) -> bool:
    result = subprocess.run(["clang-tidy-19", "--quiet", "-p", HOST, source],
                            capture_output=True, text=True)
    if result.returncode != 0:
        print(result.stdout or result.stderr, flush=True)
    return result.returncode == 0


def check_tidy() -> bool:
    """Covers the product's sources. GoogleTest's headers would triple the time for the tests."""
    commands = json.loads((HOST / "compile_commands.json").read_text())
    compiled = {Path(command["file"]).resolve() for command in commands}
    sources = [ROOT / path for path in cpp_files()
               if ROOT / path in compiled and check_layers.layer_of(path.as_posix())]
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        return all(list(pool.map(_tidy, sources)))


def check_all() -> bool:
    return all([check_includes(), check_format(), check_tidy()])
