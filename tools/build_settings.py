"""Reads resources/build_settings.toml, and turns it into C++ constants.

Usage: python3 -m tools.build_settings OUTPUT_STEM [name=value ...]
"""

import json
import sys
import tomllib
from pathlib import Path

from tools.generated_file import write_if_changed

SETTINGS_FILE = Path(__file__).resolve().parent.parent / "resources" / "build_settings.toml"


def load():
    """The settings by name."""
    return tomllib.loads(SETTINGS_FILE.read_text())


def _declaration(name, value):
    kind = {str: "std::string_view", int: "uint32_t", bool: "bool"}[type(value)]
    return f"extern const {kind} k{name.title().replace('_', '')}"


def _source(lines):
    head = ["#include <cstdint>", "#include <string_view>", "namespace settings {"]
    return "\n".join([*head, *lines, "}", ""])


def main(stem, *overrides):
    settings = load()
    for override in overrides:
        name, value = override.split("=", 1)
        settings[name] = value if isinstance(settings[name], str) else json.loads(value)

    # The values stay out of the header, so that an image with other values is only a relink.
    declarations = [f"{_declaration(*item)};" for item in settings.items()]
    definitions = [f"{_declaration(*item)} = {json.dumps(item[1])};" for item in settings.items()]
    write_if_changed(f"{stem}.h", "#pragma once\n" + _source(declarations))
    write_if_changed(f"{stem}.cpp", _source(definitions))


if __name__ == "__main__":
    main(*sys.argv[1:])
