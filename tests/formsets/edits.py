"""Questions whose driver hears of every change, and may refuse one."""

from tools.form_compiler import *

GUID = "C3A1F0B2-5E47-4D19-9B8A-7F2E6D0C4A15"

edits = EfiStore("Edits", GUID, dict(label=CHAR16 * 40, timeout=U16, mode=U8, enabled=U8,
                                     description=CHAR16 * 20))

FORMSET = Formset(GUID, "Judged Edits", "A driver that judges each change.", [edits], [
    Form(1, "Judged Edits", [
        String(edits.label, "Name", callback="Name", help=None),
        Numeric(edits.timeout, "Timeout", 100, 20000, default=1000, callback="Timeout", help=None),
        OneOf(edits.mode, "Mode", ["Auto", "Manual", "Strict"], callback="Mode", help=None),
        Checkbox(edits.enabled, "Switch", callback="Switch", help=None),
        String(edits.description, "Description", min_length=6, callback="Description", help=None),
    ])])
