"""A formset with every kind of store, question and default that the form compiler knows."""

from tools.form_compiler import *

GUID = "0E6B7C52-1D94-4F3A-8C05-B7A2E91D4F68"
REFRESH_GROUP = "4A1F7D90-6C3B-4E28-95D7-0B8E2C6A1F34"

buffer = BufferStore("Showcase", GUID, dict(
    mode=U8, enabled=U8, offset=U16, mask=U64, doubled=U32, label=CHAR16 * 6, secret=CHAR16 * 8,
    order=U16 * 3, date=U8 * 4, time=U8 * 3))
stored = EfiStore("ShowcaseStored", GUID, dict(level=U8.at(2)), size=4)
named = NameValueStore("ShowcaseNamed", "9D52B0E7-38A4-4C16-BF79-5E0C7A3D82F1",
                       dict(Mode=U16, Owner=CHAR16 * 8))

DETAILS = Form(2, "Details", modal=True, items=[
    Numeric(named.Mode, "Named number", 0, 0xFFFF, default=0x1234, help=None),
    String(named.Owner, "Named text", help=None),
    Link("Back", 1, help=None),
])

TOP = Form(1, "Showcase", [
    Subtitle("Questions"),
    Text("Speed", Runtime("Speed")),
    OneOf(buffer.mode, "Mode",
          ["Off", "Slow", Option("Fast", 7, suppress_if=buffer.enabled == 0)],
          default="Slow", mfg_default="Off", callback="Mode", reset=True, help=None),
    Checkbox(buffer.enabled, "Enabled", default=True, mfg_default=False, help=None),
    GrayOutIf(buffer.mode.is_one_of(0, 7), [
        Numeric(buffer.offset, "Offset", -5, 5, default=-2, mfg_default=3, help=None,
                checks=[NoSubmitIf(THIS == 4, "Not four."),
                        InconsistentIf(THIS == 5, "Not five.")]),
    ]),
    SuppressIf((buffer.mode + 1) * 2 > 10, [
        Numeric(buffer.mask, "Mask", 0, 2**64 - 1, default=2**40, hexadecimal=True, refresh=2,
                help=None),
    ]),
    DisableIf(Apply(Op.LENGTH, Apply(Op.CATENATE, "three", "four")) - 2 == buffer.mode, [
        Numeric(buffer.doubled, "Doubled", 0, 99, default=buffer.mode * 2, help=None),
    ]),
    String(buffer.label, "Label", default="abc", help=None),
    Password(buffer.secret, "Secret", min_length=2, help=None),
    OrderedList(buffer.order, "Order", {"First": 1, "Second": 2, "Third": 3}, default=[3, 1, 2],
                help=None),
    Date("Due date", field=buffer.date, default=(2030, 12, 24), help=None),
    Time("Due time", field=buffer.time, default=(18, 30, 5), help=None),
    Numeric(stored.level, "Level", 0, 9, default=6, refresh_event=REFRESH_GROUP, help=None),
    Action("Apply", callback="Apply", help=None),
    ResetButton("Defaults", help=None),
    Submenu(DETAILS, help=None),
])

FORMSET = Formset(GUID, "Showcase", "One of everything.", [buffer, stored, named], [TOP])
