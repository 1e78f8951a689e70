"""Lists the texts that a language lacks, and the translations that no text uses any more.

Usage: python3 -m tools.translations    (after a build, which makes the forms' templates)
"""

import sys

import polib

from tools import paths


def differences(templates, translation_file):
    """The English texts that the file does not translate, and those it translates in vain."""
    wanted = {entry.msgid for path in templates for entry in polib.pofile(str(path))}
    present = {entry.msgid for entry in polib.pofile(str(translation_file)).translated_entries()}
    return sorted(wanted - present), sorted(present - wanted)


def templates_of(folder):
    """The driver's templates lie beside their translations; those of forms are generated."""
    generated = paths.FIRMWARE / "generated" / folder.relative_to(paths.ROOT)
    return list(folder.glob("*.pot")) or list(generated.glob("*.pot"))


def findings():
    files = [*paths.ROOT.glob("resources/strings/*.po"), *paths.ROOT.glob("board/*/*.po")]
    for path in sorted(files):
        name = path.relative_to(paths.ROOT)
        templates = templates_of(path.parent)
        if not templates:
            sys.exit(f"{name} has no template yet: build the firmware first")
        missing, unused = differences(templates, path)
        yield from (f"{name}: missing {text!r}" for text in missing)
        yield from (f"{name}: unused {text!r}" for text in unused)


if __name__ == "__main__":
    lines = list(findings())
    print("\n".join(lines) or "Every text is translated.")
    sys.exit(bool(lines))
