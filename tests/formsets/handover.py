"""A driver's store that its driver fills in as the form opens."""

from tools.form_compiler import *

GUID = "3F8E2A61-9C47-4D05-B1E3-6A92D07C5B18"

handed = BufferStore("Handover", GUID, dict(level=U8, count=U8))

FORMSET = Formset(GUID, "Handover", "Handed over.", [handed], [Form(1, "Handover", [
    Numeric(handed.level, "Level", 0, 99, default=1, callback="Level", help=None),
    Numeric(handed.count, "Count", 0, 99, default=1, help=None),
])])
