"""Writes a variable store image in the NVAR record format, as "StdDefaults" holds one."""

import struct

from .stores import guid_bytes

HEADER_SIZE = 10
NO_NEXT_RECORD = b"\xff\xff\xff"
VALID = 0x80
GUID_INLINE = 0x04
ASCII_NAME = 0x02


def encode_nvar_store(variables):
    """`variables` holds (name, GUID, value) triples."""
    store = b""
    for name, guid, value in variables:
        body = guid_bytes(guid) + name.encode("ascii") + b"\0" + value
        store += struct.pack("<4sH3sB", b"NVAR", HEADER_SIZE + len(body), NO_NEXT_RECORD,
                             VALID | GUID_INLINE | ASCII_NAME) + body
    return store
