"""The form of another vendor's driver, which the QEMU tests load beside setup."""

from tools.form_compiler import *

GUID = "6C0B4E27-9A31-4F58-B2D6-81E5A3C07F94"

peer = BufferStore("Peer", GUID, dict(label=CHAR16 * 8, number=U16))

FORMSET = Formset(GUID, "Peer Driver", "Settings of a driver from another vendor.", [peer], [
    Form(1, "Peer Driver", [
        String(peer.label, "Peer Name", default="zz", callback="Name", help=None),
        Numeric(peer.number, "Peer Number", 0, 9999, default=7, callback="Number", help=None),
    ]),
])
