"""Compiles resources/strings/ into the driver's string package list and its headers of ids.

Usage: python3 -m tools.compile_strings SOURCE_FOLDER PACKAGE_FILE HEADER_FOLDER
"""

import itertools
import re
import sys
from dataclasses import dataclass
from pathlib import Path

import polib

from tools import hii_strings
from tools.generated_file import write_if_changed
from tools.hii_strings import StringError

PACKAGE_LIST_GUID = "6D2F8B14-53A9-4C7E-B1E0-9A47C3D5E862"


@dataclass
class String:
    topic: str
    name: str
    id: int
    text: str


def read_topic(path):
    """The strings of a .pot file. Those without a fixed id count up from the file's X-First-Id."""
    template = polib.pofile(str(path))
    first_id = template.metadata.get("X-First-Id")
    free_ids = itertools.count(int(first_id)) if first_id else None
    for entry in template:
        fixed = re.search(r"^id (\d+)$", entry.comment, re.MULTILINE)
        if not entry.msgctxt or not (fixed or free_ids):
            raise StringError(f"{path}:{entry.linenum}: a string needs a name and an id")
        string_id = int(fixed[1]) if fixed else next(free_ids)
        yield String(path.stem, entry.msgctxt, string_id, hii_strings.entry_text(entry.msgid))


def check_unique(strings):
    seen = {}
    for string in strings:
        for key in (string.id, string.name):
            other = seen.setdefault(key, string)
            if other is not string:
                raise StringError(
                    f"{string.topic}.pot: {string.name} and {other.name} of {other.topic}.pot "
                    f"both use {key}"
                )


def header(strings):
    ids = [f"inline constexpr uint16_t {string.name} = {string.id};" for string in strings]
    return "\n".join(["#pragma once", "#include <cstdint>", "namespace str {", *ids, "}", ""])


def main(source_folder, package_file, header_folder):
    topics = {path.stem: list(read_topic(path)) for path in sorted(source_folder.glob("*.pot"))}
    strings = list(itertools.chain.from_iterable(topics.values()))
    check_unique(strings)

    texts = {hii_strings.SOURCE_LANGUAGE: {string.id: string.text for string in strings}}
    for path in sorted(source_folder.glob("*.po")):
        translations = hii_strings.read_translations(path)
        texts[path.stem] = {s.id: translations[s.text] for s in strings if s.text in translations}

    packages = hii_strings.string_packages(texts)
    write_if_changed(package_file, hii_strings.package_list(PACKAGE_LIST_GUID, packages))
    for topic, topic_strings in topics.items():
        write_if_changed(header_folder / f"{topic}.h", header(topic_strings))


if __name__ == "__main__":
    try:
        main(*map(Path, sys.argv[1:]))
    except StringError as error:
        sys.exit(str(error))
