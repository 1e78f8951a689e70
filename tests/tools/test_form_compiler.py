"""Mistakes in a form source are refused, and translations reach only what may be translated."""

import pytest

from tools.form_compiler import *
from tools.form_compiler.__main__ import package_list
from tools.form_compiler.errors import FormError
from tools.form_compiler.formset import compile_formset

GUID = "0E6B7C52-1D94-4F3A-8C05-B7A2E91D4F68"
STORE = BufferStore("Lamp", GUID, dict(mode=U8, level=U8))


def compile_items(*items):
    return compile_formset(Formset(GUID, "Lamp", None, [STORE], [Form(1, "Lamp", items)]))


MISTAKES = {
    "overlaps": lambda: Record(dict(a=U16, b=U8.at(1))),
    "need 4 bytes": lambda: Record(dict(a=U32), size=3),
    "not an option": lambda: OneOf(STORE.mode, "Mode", ["Off"], default="On", help=None),
    "out of range": lambda: Numeric(STORE.level, "Level", 1, 5, default=0, help=None),
    "not with and": lambda: STORE.mode == 1 and STORE.level == 1,
    "no question is stored": lambda: compile_items(SuppressIf(STORE.mode == 1)),
    "no form 9": lambda: compile_items(Link("Away", 9, help=None)),
    "two forms": lambda: compile_items(Submenu(Form(1, "Again"), help=None)),
    "two questions": lambda: compile_items(*(Action(name, id=4, help=None) for name in "AB")),
    "string 7 is both": lambda: compile_items(*(Subtitle(Pinned(7, name)) for name in "AB")),
    "does not list": lambda: compile_items(
        Checkbox(BufferStore("Other", GUID, dict(on=U8)).on, "On", help=None)),
}


@pytest.mark.parametrize("message", MISTAKES)
def test_mistake_is_named(message):
    with pytest.raises(FormError, match=message):
        MISTAKES[message]()


def test_only_plain_and_named_texts_are_translated(tmp_path):
    translation = tmp_path / "de-DE.po"
    translation.write_text('msgid "Off"\nmsgstr "Aus"\n\nmsgid "RAID"\nmsgstr "Razzia"\n')
    items = [Text(Pinned(40, "Off"), "Off"), Text(Verbatim("RAID"))]
    formset = compile_formset(Formset(GUID, "Lamp", None, [STORE], [Form(1, "Lamp", items)],
                                      extra_texts=(Named("Dark", "Off"), Runtime("Reading", "Off"))))
    packages = package_list(formset, [translation])
    assert packages.count("Aus".encode("utf-16-le")) == 3
    assert "Razzia".encode("utf-16-le") not in packages
    assert set(formset.strings.named) == {"Dark", "Reading"}
