"""Variable stores and the layout of their fields.

    setup = EfiStore("Setup", GUID, size=64, fields=dict(mode=U8, port=U8 * 4, delay=U16.at(32)))

A field follows the one before it unless `.at()` pins it. `setup.port[2]` is then a `Field`: what a
question is stored in, and an expression for that question's value.
"""

import struct
from dataclasses import dataclass, replace
from enum import Enum, auto
from types import SimpleNamespace
from uuid import UUID

from .errors import FormError
from .expressions import Expression, HasValue
from .opcodes import Op

NON_VOLATILE = 0x1
BOOT_SERVICE_ACCESS = 0x2
RUNTIME_ACCESS = 0x4
PERSISTENT = NON_VOLATILE | BOOT_SERVICE_ACCESS | RUNTIME_ACCESS


def guid_bytes(guid):
    return UUID(guid).bytes_le


@dataclass(frozen=True)
class Type:
    """A number or text, a record of named `members`, or an array of `count` of an `element`."""

    size: int
    cpp_type: str = ""
    element: "Type" = None
    count: int = 0
    members: tuple = ()  # (name, offset, type)
    offset: int = None

    def at(self, offset):
        return replace(self, offset=offset)

    def __mul__(self, count):
        return Type(self.size * count, element=self, count=count)


U8 = Type(1, "uint8_t")
U16 = Type(2, "uint16_t")
U32 = Type(4, "uint32_t")
U64 = Type(8, "uint64_t")
CHAR16 = Type(2, "char16_t")


def Record(fields, size=None):
    members = []
    end = 0
    for name, member in fields.items():
        offset = end if member.offset is None else member.offset
        if offset < end:
            raise FormError(f"field {name} at {offset} overlaps the field before it")
        members.append((name, offset, member))
        end = offset + member.size
    if size is not None and end > size:
        raise FormError(f"the fields {', '.join(fields)} need {end} bytes, not {size}")
    return Type(end if size is None else size, members=tuple(members))


class Field(Expression):
    def __init__(self, store, name, offset, type):
        self.store = store
        self.name = name
        self.offset = offset
        self.type = type
        self.width = type.size

    def __getitem__(self, index):
        if not 0 <= index < self.type.count:
            raise IndexError(index)
        element = self.type.element
        return _place(self.store, f"{self.name}[{index}]", self.offset + index * element.size,
                      element)

    def __eq__(self, other):
        if isinstance(other, int) and 0 <= other <= 0xFFFF:
            return HasValue(self, [other])
        return super().__eq__(other)

    def __ne__(self, other):
        return ~(self == other)

    def __str__(self):
        return f"{self.store.name}.{self.name}"

    def is_one_of(self, *values):
        return HasValue(self, values)

    def postfix(self, out):
        return [(Op.QUESTION_REF1, struct.pack("<H", out.question_over(self)))]


def _place(store, name, offset, type):
    if not type.members:
        return Field(store, name, offset, type)
    return SimpleNamespace(**{
        member: _place(store, f"{name}.{member}", offset + start, member_type)
        for member, start, member_type in type.members
    })


class Saving(Enum):
    """What the setup does with a store's edited value. Only setup data can ask for the last two."""

    SAVED = auto()
    NOT_SAVED = auto()
    CACHE_ONLY = auto()


class Store:
    """`contents` gives the default of the bytes that no question covers."""

    def __init__(self, name, guid, fields=None, *, size=None, id=None, attributes=0,
                 saving=Saving.SAVED, contents=b""):
        self.name = name
        self.guid = guid
        self.layout = Record(fields or {}, size)
        self.size = self.layout.size
        self.id = id
        self.attributes = attributes
        self.saving = saving
        self.contents = bytes(contents).ljust(self.size, b"\0")
        for member, offset, type in self.layout.members:
            if hasattr(self, member):
                raise FormError(f"{name}: a field cannot be called {member}")
            setattr(self, member, _place(self, member, offset, type))

    def locate(self, field, out):
        """What a question's header holds to name the field."""
        return field.offset

    def _ascii_name(self):
        return self.name.encode("ascii") + b"\0"


class BufferStore(Store):
    """Bytes that the owning driver serves through its configuration access."""

    def emit(self, out, id):
        out.opcode(Op.VARSTORE,
                   guid_bytes(self.guid) + struct.pack("<HH", id, self.size) + self._ascii_name())


class EfiStore(Store):
    """A UEFI variable."""

    def __init__(self, name, guid, fields=None, *, attributes=PERSISTENT, **options):
        super().__init__(name, guid, fields, attributes=attributes, **options)

    def emit(self, out, id):
        fields = struct.pack("<H16sIH", id, guid_bytes(self.guid), self.attributes, self.size)
        out.opcode(Op.VARSTORE_EFI, fields + self._ascii_name())


class NameValueStore(Store):
    """Values that the owning driver serves one by one, under the names of their fields."""

    def emit(self, out, id):
        out.opcode(Op.VARSTORE_NAME_VALUE, struct.pack("<H", id) + guid_bytes(self.guid))

    def locate(self, field, out):
        return out.strings.verbatim(field.name)
