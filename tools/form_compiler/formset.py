"""A formset, and its compilation into a forms package and the setup's page records."""

import struct
from contextlib import contextmanager
from dataclasses import dataclass
from itertools import count

from tools import hii_strings

from .errors import FormError
from .opcodes import MANUFACTURING_DEFAULTS, STANDARD_DEFAULTS, Op
from .questions import Link, Question, Submenu
from .records import Page
from .stores import guid_bytes
from .texts import StringTable

PLATFORM_SETUP_CLASS = "93039971-8545-4B04-B45E-32EB8326040E"

# The GUID opcodes that declare a formset's class and subclass.
EXTENSION_GUID = "0F0B1735-87A0-4193-B266-538C38AF48CE"
EXTENSION_CLASS = 3
EXTENSION_SUBCLASS = 4

FORMS_PACKAGE = 0x02
PACKAGE_HEADER_SIZE = 4
OPCODE_HEADER_SIZE = 2
MAX_OPCODE_SIZE = 0x7F
SCOPE_BIT = 0x80


@dataclass
class Formset:
    """`forms` need not list those that a Submenu brings in. The first one is the top form."""

    guid: str
    title: str
    help: str
    stores: list
    forms: list
    class_guids: tuple = (PLATFORM_SETUP_CLASS,)
    formset_class: int = 0
    subclass: int = 0
    package_list_guid: str = None  # The formset's GUID unless given.
    extra_texts: tuple = ()  # Pinned, Named and Runtime texts that no form shows.


def compile_formset(formset):
    # A first run tells which string ids are pinned, so that the second can start above them.
    pinned = CompiledFormset(formset, StringTable()).strings.pinned
    last_pinned = max(pinned, default=hii_strings.LANGUAGE_NAME_ID)
    return CompiledFormset(formset, StringTable(after=last_pinned))


def _number(items, what):
    """Gives each item its own `id` or else the next free one, by the item's identity."""
    fixed = [item.id for item in items if item.id is not None]
    if len(fixed) != len(set(fixed)):
        raise FormError(f"two {what} have the id {max(fixed, key=fixed.count)}")
    free = (number for number in count(1) if number not in fixed)
    return {id(item): next(free) if item.id is None else item.id for item in items}


class CompiledFormset:
    """The result, and also what statements write themselves to while it is made."""

    def __init__(self, formset, strings):
        self.source = formset
        self.strings = strings
        self.pages = []
        self.forms = []
        self._parents = {}
        self._condition = 0
        self._code = bytearray(PACKAGE_HEADER_SIZE)

        for form in formset.forms:
            self._collect(form, parent=formset.forms[0].id)
        self.questions = [item for form in self.forms for item in form.walk()
                          if isinstance(item, Question)]
        self._question_ids = _number(self.questions, "questions")
        self._store_ids = _number(formset.stores, "stores")
        self._check_links()
        self._emit_formset()

    @property
    def package(self):
        return hii_strings.package(FORMS_PACKAGE, self._code[PACKAGE_HEADER_SIZE:])

    @property
    def page(self):
        return self.pages[-1]

    def default_value(self, store):
        """The store's bytes with every question at its standard default."""
        value = bytearray(store.contents)
        for question in self.questions:
            field = question.field
            if field is not None and field.store is store:
                value[field.offset:field.offset + field.width] = \
                    question.default_bytes(question.default)
        return bytes(value)

    def string(self, text):
        return self.strings.add(text)

    def question_id(self, question):
        return self._question_ids[id(question)]

    def question_over(self, field):
        for question in self.questions:
            other = question.field
            if other is not None and other.store is field.store and other.offset == field.offset:
                return self.question_id(question)
        raise FormError(f"a condition reads {field}, but no question is stored there")

    def store_id(self, store):
        if id(store) not in self._store_ids:
            raise FormError(f"the formset does not list the store {store.name}")
        return self._store_ids[id(store)]

    def opcode(self, op, payload=b"", scope_bit=0):
        size = OPCODE_HEADER_SIZE + len(payload)
        if size > MAX_OPCODE_SIZE:
            raise FormError(f"a {op.name} opcode cannot hold {len(payload)} bytes")
        self._code += bytes([op, size | scope_bit]) + payload

    @contextmanager
    def scope(self, op, payload=b""):
        self.opcode(op, payload, SCOPE_BIT)
        yield
        self.opcode(Op.END)

    @contextmanager
    def condition(self):
        """Spans a condition that starts with the next opcode. Controls keep the outermost one."""
        outer = self._condition
        self._condition = outer or len(self._code)
        yield
        self._condition = outer

    def begin_page(self, form):
        parent = self._parents[form.id]
        self.pages.append(Page(form.id, self.string(form.title),
                               None if parent == form.id else parent, form.modal))
        return self.page

    def add_control(self, control):
        """Records the statement that starts with the next opcode."""
        control.opcode = len(self._code)
        control.condition = self._condition
        self.page.controls.append(control)

    def add_check(self, control):
        """Records the check that starts with the next opcode."""
        control.condition = len(self._code)
        self.page.controls.append(control)

    def _collect(self, form, parent):
        if form.id in self._parents:
            raise FormError(f"two forms have the id {form.id}")
        self._parents[form.id] = parent
        self.forms.append(form)
        for item in form.walk():
            if isinstance(item, Submenu):
                self._collect(item.form, parent=form.id)

    def _check_links(self):
        for link in self.questions:
            if isinstance(link, Link) and link.target not in (None, *self._parents):
                link.fail(f"there is no form {link.target}")

    def _emit_formset(self):
        formset = self.source
        header = struct.pack("<16sHHB", guid_bytes(formset.guid), self.string(formset.title),
                             self.string(formset.help), len(formset.class_guids))
        with self.scope(Op.FORM_SET, header + b"".join(map(guid_bytes, formset.class_guids))):
            for extension, value in ((EXTENSION_CLASS, formset.formset_class),
                                     (EXTENSION_SUBCLASS, formset.subclass)):
                self.opcode(Op.GUID,
                            struct.pack("<16sBH", guid_bytes(EXTENSION_GUID), extension, value))
            for default_store in (STANDARD_DEFAULTS, MANUFACTURING_DEFAULTS):
                self.opcode(Op.DEFAULTSTORE, struct.pack("<HH", 0, default_store))
            for store in formset.stores:
                store.emit(self, self.store_id(store))
            for form in self.forms:
                form.emit(self)
        for text in formset.extra_texts:
            self.string(text)
