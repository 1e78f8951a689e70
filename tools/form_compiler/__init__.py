"""Compiles formsets written in Python; README.md shows how. These names are the source language."""

from .expressions import THIS, Apply
from .formset import Formset
from .opcodes import Op
from .questions import (Action, Checkbox, Date, InconsistentIf, Link, NoSubmitIf, Numeric, OneOf,
                        Option, OrderedList, Password, String, Submenu, Time)
from .records import Access
from .setup_data import Kind, SetupData, SpecialItem
from .statements import (DisableIf, Form, GrayOutIf, ResetButton, Separator, Subtitle, SuppressIf,
                         Text)
from .stores import (BOOT_SERVICE_ACCESS, CHAR16, NON_VOLATILE, U8, U16, U32, U64, BufferStore,
                     EfiStore, NameValueStore, Record, Saving)
from .texts import Named, Pinned, Runtime, Verbatim

__all__ = [
    "Access", "Action", "Apply", "BOOT_SERVICE_ACCESS", "BufferStore", "CHAR16", "Checkbox", "Date",
    "DisableIf", "EfiStore", "Form", "Formset", "GrayOutIf", "InconsistentIf", "Kind", "Link",
    "NON_VOLATILE", "NameValueStore", "Named", "NoSubmitIf", "Numeric", "OneOf", "Op", "Option",
    "OrderedList", "Password", "Pinned", "Record", "ResetButton", "Runtime", "Saving", "Separator",
    "SetupData", "SpecialItem", "String", "Submenu", "Subtitle", "SuppressIf", "THIS", "Text",
    "Time", "U16", "U32", "U64", "U8", "Verbatim",
]
