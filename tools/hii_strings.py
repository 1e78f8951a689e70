"""HII string packages and package lists, and the gettext files that their texts come from."""

import re
import struct
import uuid

import polib

SOURCE_LANGUAGE = "en-US"
LANGUAGE_NAME_ID = 1

_STRING_PACKAGE, _END_PACKAGE = 0x04, 0xDF
_END_BLOCK, _UCS2_BLOCK, _SKIP_BLOCK = 0x00, 0x14, 0x21
_CONVERSION = re.compile(r"%0?(?:\d+|\*)?l?[sSacdixXgGr]")


class StringError(Exception):
    """A fault in the texts, to be shown without a traceback."""


def package(kind, body):
    """A package of the given type."""
    return struct.pack("<I", (4 + len(body)) | kind << 24) + body


def package_list(guid, packages):
    """A package list; `guid` is in its text form."""
    body = b"".join(packages) + package(_END_PACKAGE, b"")
    return uuid.UUID(guid).bytes_le + struct.pack("<I", 20 + len(body)) + body


def string_package(language, texts, last_id):
    """The package of one language from {id: text}; ids without a text are skipped.

    The firmware adds strings only to a list whose languages all end at the same `last_id`.
    """
    blocks = bytearray()
    next_id = 1

    def skip_to(string_id):
        if string_id > next_id:
            blocks.extend(struct.pack("<BH", _SKIP_BLOCK, string_id - next_id))

    for string_id, text in sorted(texts.items()):
        skip_to(string_id)
        blocks += bytes([_UCS2_BLOCK]) + (text + "\0").encode("utf-16-le")
        next_id = string_id + 1
    skip_to(last_id + 1)

    code = language.encode("ascii") + b"\0"
    header_size = 46 + len(code)
    header = struct.pack("<II32xH", header_size, header_size, LANGUAGE_NAME_ID) + code
    return package(_STRING_PACKAGE, header + blocks + bytes([_END_BLOCK]))


def string_packages(texts_by_language):
    """The packages of {language: {id: text}}, in that order."""
    last_id = max(max(texts) for texts in texts_by_language.values())
    return [string_package(*item, last_id) for item in texts_by_language.items()]


def entry_text(text):
    r"""A gettext text as the driver sees it: "\e" is the escape character."""
    return text.replace("\\e", "\x1b")


def read_translations(path):
    """{English text: translation} of a .po file. Refuses one whose conversions differ."""
    translations = {}
    for entry in polib.pofile(str(path)).translated_entries():
        source, translation = entry_text(entry.msgid), entry_text(entry.msgstr)
        if _conversions(source) != _conversions(translation):
            raise StringError(f"{path}:{entry.linenum}: the format arguments differ from {source!r}")
        translations[source] = translation
    return translations


def _conversions(text):
    return _CONVERSION.findall(text.replace("%%", ""))
