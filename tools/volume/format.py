"""Sections, files and volumes of the UEFI firmware file system, version 2."""

import struct
from enum import IntEnum
from typing import Iterable, Iterator
from uuid import UUID


class SectionType(IntEnum):
    PE32 = 0x10
    DEPENDENCY = 0x13
    USER_INTERFACE = 0x15
    FREEFORM = 0x18
    RAW = 0x19


class FileType(IntEnum):
    FREEFORM = 0x02
    DRIVER = 0x07
    APPLICATION = 0x09


_FILE_SYSTEM = UUID("8C8CE578-8A3D-4F1C-9935-896185C32DD3")
_VOLUME_HEADER = struct.Struct("<16x16sQ4sIHHHxBII8x")
_VOLUME_ATTRIBUTES = 0x0003FEFF  # Readable, memory-mapped, erased to ones, aligned to 8 bytes.
_VOLUME_REVISION = 2
_BLOCK_SIZE = 4096
_FILE_HEADER = struct.Struct("<16sBBBB3sB")
_FILE_ALIGNMENT = 8
_SECTION_HEADER_SIZE = 4
_SECTION_ALIGNMENT = 4
_NO_DATA_CHECKSUM = 0xAA
_STATE_VALID = 0xF8
_ERASED = b"\xff"
_DEPENDS_ON_NOTHING = bytes([0x06, 0x08])  # TRUE, END


def _padded(data: bytes, alignment: int, filler: bytes) -> bytes:
    return data + filler * (-len(data) % alignment)


def _size_field(size: int) -> bytes:
    if size >= 0xFFFFFF:
        raise ValueError(f"{size} bytes do not fit a firmware file")
    return size.to_bytes(3, "little")


def section(kind: SectionType, content: bytes) -> bytes:
    return _size_field(_SECTION_HEADER_SIZE + len(content)) + bytes([kind]) + content


def freeform_section(subtype: UUID, content: bytes) -> bytes:
    return section(SectionType.FREEFORM, subtype.bytes_le + content)


def file(guid: UUID, kind: FileType, name: str, sections: Iterable[bytes]) -> bytes:
    body = b""
    for part in [*sections, section(SectionType.USER_INTERFACE, (name + "\0").encode("utf-16-le"))]:
        body = _padded(body, _SECTION_ALIGNMENT, b"\0") + part
    size = _size_field(_FILE_HEADER.size + len(body))
    checksum = -sum(_FILE_HEADER.pack(guid.bytes_le, 0, 0, kind, 0, size, 0)) & 0xFF
    return _FILE_HEADER.pack(guid.bytes_le, checksum, _NO_DATA_CHECKSUM, kind, 0, size,
                             _STATE_VALID) + body


def raw_file(guid: UUID, name: str, content: bytes) -> bytes:
    return file(guid, FileType.FREEFORM, name, [section(SectionType.RAW, content)])


def driver_file(guid: UUID, name: str, image: bytes, sections: Iterable[bytes] = ()) -> bytes:
    """A driver that the dispatcher starts as soon as it sees the volume."""
    return file(guid, FileType.DRIVER, name, [section(SectionType.DEPENDENCY, _DEPENDS_ON_NOTHING),
                                              section(SectionType.PE32, image), *sections])


def application_file(guid: UUID, name: str, image: bytes) -> bytes:
    return file(guid, FileType.APPLICATION, name, [section(SectionType.PE32, image)])


def volume(files: Iterable[bytes]) -> bytes:
    body = b"".join(_padded(entry, _FILE_ALIGNMENT, _ERASED) for entry in files)
    blocks = (_VOLUME_HEADER.size + len(body)) // _BLOCK_SIZE + 1

    def header(checksum: int) -> bytes:
        return _VOLUME_HEADER.pack(_FILE_SYSTEM.bytes_le, blocks * _BLOCK_SIZE, b"_FVH",
                                   _VOLUME_ATTRIBUTES, _VOLUME_HEADER.size, checksum, 0,
                                   _VOLUME_REVISION, blocks, _BLOCK_SIZE)

    checksum = -sum(word for (word,) in struct.iter_unpack("<H", header(0))) & 0xFFFF
    return (header(checksum) + body).ljust(blocks * _BLOCK_SIZE, _ERASED)


def guid_of(entry: bytes) -> UUID:
    return UUID(bytes_le=entry[:16])


def files_of(image: bytes) -> Iterator[bytes]:
    """The files of a volume that volume() made."""
    offset = _VOLUME_HEADER.size
    while offset + _FILE_HEADER.size <= len(image):
        *_, size_field, state = _FILE_HEADER.unpack_from(image, offset)
        if state != _STATE_VALID:
            return
        size = int.from_bytes(size_field, "little")
        yield image[offset:offset + size]
        offset += size + -size % _FILE_ALIGNMENT
