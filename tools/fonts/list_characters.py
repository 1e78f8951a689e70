"""Lists the characters of the string files that lie outside the Latin fonts' repertoire.

The list is rewritten only when it changes, so that editing a text seldom cuts a font again.
"""

import argparse
from pathlib import Path

from tools.fonts.repertoire import LATIN
from tools.generated_file import write_if_changed


def characters_of(path: Path) -> set[str]:
    lines = path.read_text(encoding="utf-8-sig").split("\n")
    texts = (line for line in lines if not line.lstrip().startswith("#"))
    return {character for text in texts for character in text if character >= " "}


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path)
    parser.add_argument("string_files", type=Path, nargs="*")
    arguments = parser.parse_args()

    used = set().union(*map(characters_of, arguments.string_files))
    write_if_changed(arguments.output, "".join(sorted(used - set(LATIN))))


if __name__ == "__main__":
    main()
