"""A driver that fills its form's store as the user picks one of its attempts, and keeps a change of
an attempt only through its own save command on the form. It takes an attempt's address and its
initiator's name as soon as they change, keeping the address in memory alone and the name for good,
makes a boot option of an entry that a save hands it, and drops a new route that a save hands it.
Neither text is shown back. A new attempt opens with the driver's defaults, and the attempt's own
link back up keeps it."""

from tools.form_compiler import *

GUID = "8D2C4B71-5A93-4E06-A1F8-3C7B29E06D54"

shown = BufferStore("Attempt", GUID, dict(retries=U8, timeout=U16, address=U32,
                                          initiator=CHAR16 * 16, entry=CHAR16 * 16,
                                          route=CHAR16 * 16))

ATTEMPT = Form(2, "Attempt Settings", [
    Numeric(shown.retries, "Retry Count", 0, 16, help=None),
    Numeric(shown.timeout, "Establishing Timeout", 100, 20000, default=1000, help=None),
    Numeric(shown.address, "Initiator Address", 0, 99999, callback="Address", help=None),
    Action("Save Attempt", callback="Keep", help=None),
    Link("Save and Return", 1, callback="Return", help=None),
])

FORMSET = Formset(GUID, "Attempts", "Attempts that a driver keeps itself.", [shown], [
    Form(1, "Attempts", [
        String(shown.initiator, "Initiator Name", callback="Name", help=None),
        String(shown.entry, "Boot Entry", help=None),
        String(shown.route, "New Route", help=None),
        Submenu(ATTEMPT, prompt="Attempt 1", callback="Pick", help=None),
        Link("Add an Attempt", 2, callback="New", help=None),
    ]),
])
