"""What a form holds besides questions: headings, texts and conditions. And the form itself."""

import struct

from .expressions import as_expression
from .opcodes import STANDARD_DEFAULTS, Op
from .records import Control, ControlType
from .texts import Verbatim


def flatten(items):
    """Items may be nested in lists, so that a helper can stand for several of them."""
    return [leaf for item in items
            for leaf in (flatten(item) if isinstance(item, (list, tuple)) else [item])]


class Statement:
    items = ()

    def emit(self, out):
        raise NotImplementedError

    def walk(self):
        yield self
        for item in self.items:
            yield from item.walk()


class Form(Statement):
    def __init__(self, id, title, items=(), *, modal=False):
        self.id = id
        self.title = title
        self.items = flatten(items)
        self.modal = modal

    def emit(self, out):
        page = out.begin_page(self)
        with out.scope(Op.FORM, struct.pack("<HH", self.id, page.title)):
            if self.modal:
                out.opcode(Op.MODAL_TAG)
            for item in self.items:
                item.emit(out)


class Subtitle(Statement):
    def __init__(self, text):
        self.text = text

    def emit(self, out):
        prompt = out.string(self.text)
        out.add_control(Control(ControlType.SUBTITLE, prompt=prompt))
        out.opcode(Op.SUBTITLE, struct.pack("<HHB", prompt, 0, 0))


class Text(Statement):
    def __init__(self, prompt, value=None, *, help=None):
        self.texts = (prompt, help, value)

    def emit(self, out):
        prompt, help, value = map(out.string, self.texts)
        out.add_control(Control(ControlType.TEXT, prompt=prompt, help=help))
        out.opcode(Op.TEXT, struct.pack("<HHH", prompt, help, value))


def Separator():
    """The text that the graphical setup draws as a line."""
    return Text(Verbatim(":--:"))


class ResetButton(Statement):
    def __init__(self, prompt, *, help):
        self.texts = (prompt, help)

    def emit(self, out):
        prompt, help = map(out.string, self.texts)
        out.add_control(Control(ControlType.RESET_BUTTON, prompt=prompt, help=help))
        with out.scope(Op.RESET_BUTTON, struct.pack("<HHH", prompt, help, STANDARD_DEFAULTS)):
            pass


class Condition(Statement):
    op = None

    def __init__(self, condition, *items):
        self.condition = as_expression(condition)
        self.items = flatten(items)

    def emit(self, out):
        with out.condition(), out.scope(self.op):
            self.condition.emit(out)
            for item in self.items:
                item.emit(out)


class SuppressIf(Condition):
    op = Op.SUPPRESS_IF


class GrayOutIf(Condition):
    op = Op.GRAY_OUT_IF


class DisableIf(Condition):
    op = Op.DISABLE_IF
