"""Questions whose values are easily shown or stored wrongly."""

from tools.form_compiler import *

GUID = "6A0D3E95-72C1-4B8F-A4E6-19F5C08B7D23"

rows = EfiStore("Rows", GUID, dict(offset=U16, mask=U64, wide=U32, hidden=U8, counter=U16,
                                      order=U16 * 4))

FORMSET = Formset(GUID, "Rows", "Odd values.", [rows], [Form(1, "Rows", [
    Numeric(rows.offset, "Offset", -500, 500, default=0, help=None),
    Numeric(rows.mask, "Mask", 0, 2**64 - 1, default=0, hexadecimal=True, help=None),
    OneOf(rows.wide, "Wide", {"Small": 0x10001, "Large": 0x20002}, default="Large", help=None),
    SuppressIf(True, OneOf(rows.hidden, "Hidden", ["Off", "On"], help=None)),
    Numeric(rows.counter, "Counter", 0, 9999, read_only=True, refresh=2, help=None),
    OrderedList(rows.order, "Order", {"North": 1, "East": 2, "South": 0x300}, callback="Order",
                help=None),
])])
