"""A driver that fills its form's store as the user picks one of its attempts, and keeps a change of
an attempt only through its own save command on the form."""

from tools.form_compiler import *

GUID = "8D2C4B71-5A93-4E06-A1F8-3C7B29E06D54"

shown = BufferStore("Attempt", GUID, dict(retries=U8, timeout=U16))

ATTEMPT = Form(2, "Attempt Settings", [
    Numeric(shown.retries, "Retry Count", 0, 16, help=None),
    Numeric(shown.timeout, "Establishing Timeout", 100, 20000, default=1000, help=None),
    Action("Save Attempt", callback="Keep", help=None),
])

FORMSET = Formset(GUID, "Attempts", "Attempts that a driver keeps itself.", [shown], [
    Form(1, "Attempts", [Submenu(ATTEMPT, prompt="Attempt 1", callback="Pick", help=None)]),
])
