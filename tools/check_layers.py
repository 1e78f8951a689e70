"""Fails when a file includes a folder that does not lie below its own."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# Each layer with the layers directly beneath it. What lies beneath those is allowed too.
LAYERS = {
    "platform": [],
    "resources": ["platform"],
    "forms": ["resources"],
    "textui": ["forms"],
    "engine": ["textui"],
    "gui/toolkit": ["resources"],
    "gui/setup": ["engine", "gui/toolkit"],
    "update/net": ["resources"],
    "update": ["gui/setup", "update/net"],
    "driver": ["update"],
    "board": ["resources"],
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layer_of(path: str) -> str | None:
    return max((layer for layer in LAYERS if path.startswith(layer + "/")), key=len, default=None)


def reachable_from(layer: str) -> set[str]:
    return {layer}.union(*(reachable_from(below) for below in LAYERS[layer]))


def may_include(source: str, header: str) -> bool:
    # The build settings and nothing else of resources/ serve platform/ and the board as well.
    if layer_of(source) in ("platform", "board") and layer_of(header) == "resources":
        return "settings" in header
    return layer_of(header) in reachable_from(layer_of(source))


def violations(root: Path) -> list[str]:
    found = []
    for folder in sorted({layer.split("/")[0] for layer in LAYERS}):
        for path in sorted((root / folder).rglob("*")):
            source = path.relative_to(root).as_posix()
            if path.suffix not in (".cpp", ".h") or layer_of(source) is None:
                continue
            found += [f"{source}: {layer_of(source)}/ may not include {header}"
                      for header in INCLUDE.findall(path.read_text())
                      if not may_include(source, header)]
    return found


if __name__ == "__main__":
    sys.exit("\n".join(violations(ROOT)) or 0)
