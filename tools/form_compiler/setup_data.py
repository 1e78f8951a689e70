"""Writes the compiled setup data; docs/setup-data.md describes the format."""

import struct
from dataclasses import dataclass
from enum import IntEnum

from .errors import FormError
from .records import Control, ControlType
from .stores import EfiStore, NameValueStore, Saving, Store, guid_bytes

HEADER_SIZE = 68
SCREEN_TEXTS_SIZE = 12
TEXT_FIELD_SIZE = 80

NO_PAGE = 0xFFFF
PAGE_MODAL = 0x10
ACCESS_SHIFT = 1
REFRESH_SHIFT = 8

# Where binding puts the first entry of the root page in the package that it makes up for it.
FIRST_ROOT_ENTRY = 27

VARIABLE_FLAGS = {Saving.SAVED: 0, Saving.NOT_SAVED: 0x2, Saving.CACHE_ONLY: 0x2 | 0x4}
VARIABLE_EFI_STORE = 0x1000

SPECIAL_BY_KIND = 0x1
SPECIAL_FIRMWARE_FILE = 0x2
SPECIAL_PATHS = 0x4


class Kind(IntEnum):
    BOOT_OPTIONS = 1
    ACTION = 2
    CHANGED_CALLBACK = 3
    LANGUAGE = 5
    LEGACY_GROUPS = 7
    DRIVE_SECURITY = 8
    FORMSETS = 14
    HEALTH_DRIVERS = 16
    HEALTH_CONTROLLERS = 17
    DRIVER_ORDER = 18


@dataclass
class SpecialItem:
    """Makes every control special whose condition tests a question under the store's GUID.

    The setup fills it or acts on it by its `kind`, launches the firmware file with that GUID, or
    launches the first of `paths` that a removable drive has.
    """

    store: Store
    kind: Kind = None
    firmware_file: bool = False
    paths: tuple = ()


@dataclass
class SetupData:
    root_formset: str
    variables: list  # The stores, by variable index.
    special_items: list
    factory_stores: list  # The stores of "StdDefaults".


def _text_field(text):
    encoded = text.encode("utf-16-le")
    if len(encoded) >= TEXT_FIELD_SIZE:
        raise FormError(f'"{text}" is too long for the setup data')
    return encoded.ljust(TEXT_FIELD_SIZE, b"\0")


def _offset_list(records, base=0):
    """A count, one offset for each record, and the records. The list itself stands at `base`."""
    offset = base + 4 + 4 * len(records)
    head = struct.pack("<I", len(records))
    for record in records:
        head += struct.pack("<I", offset)
        offset += len(record)
    return head + b"".join(records)


def _special_item(item):
    flags = ((SPECIAL_BY_KIND if item.kind else 0)
             | (SPECIAL_FIRMWARE_FILE if item.firmware_file else 0)
             | (SPECIAL_PATHS if item.paths else 0))
    return (guid_bytes(item.store.guid) + _text_field("|".join(item.paths))
            + struct.pack("<B3xI", flags, item.kind or 0))


class _Writer:
    def __init__(self, data, formset):
        self.data = data
        self.formset = formset
        self.control_block = bytearray()
        self.page_ids = {page.form_id: id for id, page in enumerate(formset.pages, start=1)}
        self.indices = {id(store): index for index, store in enumerate(data.variables)}

    def variable(self, store):
        if isinstance(store, NameValueStore):
            raise FormError(f"{store.name}: setup data cannot hold a name/value store")
        flags = VARIABLE_FLAGS[store.saving]
        if isinstance(store, EfiStore):
            flags |= VARIABLE_EFI_STORE
        declared = store in self.formset.source.stores
        store_id = self.formset.store_id(store) if declared else store.id or 0
        return (guid_bytes(store.guid) + _text_field(store.name)
                + struct.pack("<III12xH6x", store.attributes, store_id, flags, store.size))

    def variable_index(self, store):
        if store is None:
            return 0
        if id(store) not in self.indices:
            raise FormError(f"the setup data does not list the store {store.name}")
        return self.indices[id(store)]

    def control(self, control, page_id, number):
        """Appends the record to the control block and returns its offset."""
        flags = (control.flags | control.access << ACCESS_SHIFT
                 | control.refresh_period << REFRESH_SHIFT)
        width = len(control.std_default)
        condition = control.condition and control.condition - control.opcode
        record = struct.pack(
            "<8xIH6xHHH2xIHHH2xQqHHH2x", self.variable_index(control.store), control.question_id,
            control.type, page_id, self.page_ids.get(control.target_form, NO_PAGE), flags,
            control.help, 0, number, control.opcode, condition, width, width, control.prompt)
        record += control.mfg_default + control.std_default
        offset = len(self.control_block)
        self.control_block += record + bytes(-len(record) % 8)
        return offset

    def page(self, page_id, controls, *, key=0, form_id=0, title=0, parent=0, flags=0):
        offsets = [self.control(control, page_id, number)
                   for number, control in enumerate(controls)]
        head = struct.pack("<8xHH2xHHHI4xI", key, form_id, title, page_id, parent, flags,
                           len(offsets))
        return head + struct.pack(f"<{len(offsets)}I", *offsets) + bytes(4)

    def pages(self):
        entry = Control(ControlType.SUBMENU, opcode=FIRST_ROOT_ENTRY,
                        target_form=self.formset.pages[0].form_id)
        return [self.page(0, [entry])] + [
            self.page(self.page_ids[page.form_id], page.controls, key=1, form_id=page.form_id,
                      title=page.title, parent=self.page_ids.get(page.parent_form, 0),
                      flags=PAGE_MODAL if page.modal else 0)
            for page in self.formset.pages
        ]

    def keys(self):
        source = self.formset.source
        return [struct.pack("<16sHH", guid_bytes(guid), *classes) for guid, *classes in (
            (self.data.root_formset, 0, 0), (source.guid, source.formset_class, source.subclass))]


def encode_setup_data(data, formset):
    writer = _Writer(data, formset)
    page_list = _offset_list(writer.pages(), base=HEADER_SIZE + SCREEN_TEXTS_SIZE)
    blocks = [
        bytes(SCREEN_TEXTS_SIZE),
        page_list,
        writer.control_block,
        _offset_list([writer.variable(store) for store in data.variables]),
        struct.pack("<I4x", len(formset.package)),
        _offset_list([_special_item(item) for item in data.special_items]),
        _offset_list(writer.keys()),
    ]
    offsets = [HEADER_SIZE + sum(map(len, blocks[:index])) for index in range(len(blocks))]
    return struct.pack("<20x16s4x7I", guid_bytes(data.root_formset), *offsets) + b"".join(blocks)
