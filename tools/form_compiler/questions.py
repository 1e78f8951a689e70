"""The questions of a form. `Question` documents the options that all of them take."""

import struct
from dataclasses import dataclass, replace

from . import opcodes
from .errors import FormError
from .expressions import Expression, as_expression
from .opcodes import Display, Op, QuestionFlag, ValueType
from .records import Access, Control, ControlFlag, ControlType
from .statements import Form, Statement
from .stores import guid_bytes

TICKS_PER_SECOND = 5
MAX_REFRESH_PERIOD = 255


class Check:
    """A test of a question's value, with the message for when `condition` is true."""

    def __init__(self, condition, message):
        self.condition = as_expression(condition)
        self.message = message

    def emit(self, out, question):
        out.add_check(Control(self.type, question_id=question.question_id, store=question.store))
        with out.scope(self.op, struct.pack("<H", out.string(self.message))):
            self.condition.emit(out)


class NoSubmitIf(Check):
    op, type = Op.NO_SUBMIT_IF, ControlType.NO_SUBMIT


class InconsistentIf(Check):
    op, type = Op.INCONSISTENT_IF, ControlType.INCONSISTENT


class Question(Statement):
    """
    default, mfg_default  the standard default, and the manufacturing one if it differs
    callback              a name: changes call the driver, and the header has `k<name>Question`
    id                    the question id, where other code relies on it
    reset                 a change needs a reset
    read_only             shown greyed
    checks                NoSubmitIf and InconsistentIf tests
    refresh               seconds between re-reads of the value
    refresh_event         GUID of an event group that makes the browser re-read the value
    access                what the user password allows (setup data only)
    is_setting            False for a status, which loading defaults leaves alone (setup data only)
    """

    def __init__(self, field, prompt, *, help, default=None, mfg_default=None, callback=None,
                 id=None, reset=False, read_only=False, checks=(), refresh=0, refresh_event=None,
                 access=Access.BY_CONDITIONS, is_setting=True):
        self.field = field
        self.prompt = prompt
        self.help = help
        self.default = default
        self.mfg_default = default if mfg_default is None else mfg_default
        self.callback = callback
        self.id = id
        self.reset = reset
        self.read_only = read_only
        self.checks = checks
        self.refresh = refresh
        self.refresh_event = refresh_event
        self.access = access
        self.is_setting = is_setting

    def fields(self, out):
        """The opcode's bytes after the question header."""
        return b""

    def emit_contents(self, out):
        """The options and defaults in the question's scope."""

    def encode(self, value):
        """The stored bytes of a value."""
        return value.to_bytes(self.field.width, "little", signed=value < 0)

    def default_bytes(self, value):
        if self.field is None:
            return b""
        has_constant = value is not None and not isinstance(value, Expression)
        return (self.encode(value) if has_constant else b"").ljust(self.field.width, b"\0")

    def control(self, out):
        flags = ControlFlag.VISIBLE
        for wanted, flag in (
            (self.reset, ControlFlag.RESET_REQUIRED),
            (self.read_only, ControlFlag.READ_ONLY),
            (self.callback, ControlFlag.INTERACTIVE),
            (not self.is_setting or isinstance(self.default, Expression),
             ControlFlag.KEPT_BY_DEFAULTS),
            (self.refresh_event, ControlFlag.REFRESH_EVENT),
        ):
            if wanted:
                flags |= flag
        return Control(self.type, prompt=out.string(self.prompt), help=out.string(self.help),
                       question_id=out.question_id(self), flags=flags, access=self.access,
                       store=None if self.field is None else self.field.store,
                       refresh_period=min(self.refresh * TICKS_PER_SECOND, MAX_REFRESH_PERIOD),
                       std_default=self.default_bytes(self.default),
                       mfg_default=self.default_bytes(self.mfg_default))

    def emit(self, out):
        control = self.control(out)
        out.add_control(control)
        with out.scope(self.op, self._header(out, control) + self.fields(out)):
            self.emit_contents(out)
            if self.refresh:
                out.opcode(Op.REFRESH, bytes([self.refresh]))
            if self.refresh_event:
                out.opcode(Op.REFRESH_ID, guid_bytes(self.refresh_event))
            for check in self.checks:
                check.emit(out, control)

    def emit_defaults(self, out, type, encode):
        for store, value in ((opcodes.STANDARD_DEFAULTS, self.default),
                             (opcodes.MANUFACTURING_DEFAULTS, self.mfg_default)):
            if isinstance(value, Expression):
                with out.scope(Op.DEFAULT, struct.pack("<HB", store, ValueType.OTHER)):
                    with out.scope(Op.VALUE):
                        value.emit(out)
            elif value is not None:
                out.opcode(Op.DEFAULT, struct.pack("<HB", store, type) + encode(value))

    def fail(self, problem):
        raise FormError(f'"{self.prompt}": {problem}')

    def _header(self, out, control):
        flags = ((QuestionFlag.READ_ONLY if self.read_only else 0)
                 | (QuestionFlag.CALLBACK if self.callback else 0)
                 | (QuestionFlag.RESET_REQUIRED if self.reset else 0))
        store_id, place = 0, opcodes.NO_STORAGE
        if self.field is not None:
            store_id = out.store_id(self.field.store)
            place = self.field.store.locate(self.field, out)
        return struct.pack("<HHHHHB", control.prompt, control.help, control.question_id, store_id,
                           place, flags)


@dataclass
class Option:
    text: str
    value: int
    suppress_if: Expression = None


def as_options(options):
    """Takes `{text: value}`, or a list of Options and of texts that stand for their position."""
    if isinstance(options, dict):
        return [Option(text, value) for text, value in options.items()]
    return [option if isinstance(option, Option) else Option(option, position)
            for position, option in enumerate(options)]


def emit_option(out, option, width, flags=0):
    if option.suppress_if is not None:
        with out.scope(Op.SUPPRESS_IF):
            option.suppress_if.emit(out)
            emit_option(out, replace(option, suppress_if=None), width, flags)
        return
    fields = struct.pack("<HBB", out.string(option.text), flags, ValueType.of_width(width))
    out.opcode(Op.ONE_OF_OPTION, fields + option.value.to_bytes(width, "little"))


class OneOf(Question):
    """A default is given as an option's text, and is the first option unless given."""

    op, type = Op.ONE_OF, ControlType.ONE_OF

    def __init__(self, field, prompt, options, **settings):
        super().__init__(field, prompt, **settings)
        self.options = as_options(options)
        self.default = self._value_of(self.default)
        self.mfg_default = self._value_of(self.mfg_default)

    def fields(self, out):
        values = [option.value for option in self.options]
        flags = ValueType.of_width(self.field.width) | Display.DECIMAL
        return bytes([flags]) + b"".join(map(self.encode, (min(values), max(values), 0)))

    def emit_contents(self, out):
        for option in self.options:
            flags = ((opcodes.OPTION_DEFAULT if option.value == self.default else 0)
                     | (opcodes.OPTION_DEFAULT_MFG if option.value == self.mfg_default else 0))
            emit_option(out, option, self.field.width, flags)

    def _value_of(self, text):
        for option in self.options:
            if text is None or option.text == text:
                return option.value
        self.fail(f'the default "{text}" is not an option')


class Checkbox(Question):
    op, type = Op.CHECKBOX, ControlType.CHECKBOX

    def fields(self, out):
        return bytes([(opcodes.CHECKBOX_DEFAULT if self.default else 0)
                      | (opcodes.CHECKBOX_DEFAULT_MFG if self.mfg_default else 0)])


class Numeric(Question):
    op, type = Op.NUMERIC, ControlType.NUMERIC

    def __init__(self, field, prompt, minimum, maximum, *, step=1, hexadecimal=False, **settings):
        super().__init__(field, prompt, **settings)
        self.limits = (minimum, maximum, step)
        self.display = Display.HEXADECIMAL if hexadecimal else Display.DECIMAL
        if minimum < 0:
            self.display = Display.SIGNED
        for value in (self.default, self.mfg_default):
            if isinstance(value, int) and not minimum <= value <= maximum:
                self.fail(f"the default {value} is out of range")

    def fields(self, out):
        flags = ValueType.of_width(self.field.width) | self.display
        return bytes([flags]) + b"".join(map(self.encode, self.limits))

    def emit_contents(self, out):
        self.emit_defaults(out, ValueType.of_width(self.field.width), self.encode)


class String(Question):
    """Stored in an array of CHAR16, which gives the maximum length."""

    op, type = Op.STRING, ControlType.STRING

    def __init__(self, field, prompt, *, min_length=0, **settings):
        super().__init__(field, prompt, **settings)
        self.lengths = (min_length, field.type.count)

    def encode(self, value):
        if len(value) > self.field.type.count:
            self.fail("the default is too long")
        return value.encode("utf-16-le")

    def fields(self, out):
        return struct.pack("<BBB", *self.lengths, 0)

    def emit_contents(self, out):
        self.emit_defaults(out, ValueType.STRING,
                           lambda text: struct.pack("<H", out.strings.verbatim(text)))


class Password(String):
    op, type = Op.PASSWORD, ControlType.PASSWORD

    def fields(self, out):
        return struct.pack("<HH", *self.lengths)


class OrderedList(Question):
    """Stored in an array of numbers. By default the options stand in the order given."""

    op, type = Op.ORDERED_LIST, ControlType.ORDERED_LIST

    def __init__(self, field, prompt, options, **settings):
        self.options = as_options(options)
        settings.setdefault("default", [option.value for option in self.options])
        super().__init__(field, prompt, **settings)

    def encode(self, value):
        return b"".join(entry.to_bytes(self.field.type.element.size, "little") for entry in value)

    def fields(self, out):
        return struct.pack("<BB", self.field.type.count, 0)

    def emit_contents(self, out):
        for option in self.options:
            emit_option(out, option, self.field.type.element.size)
        self.emit_defaults(out, ValueType.BUFFER, self.default_bytes)


class ClockQuestion(Question):
    """Shows the real-time clock, unless it is given a field. A default is a tuple."""

    def __init__(self, prompt, *, field=None, **settings):
        super().__init__(field, prompt, **settings)

    def encode(self, value):
        return struct.pack(self.layout, *value)

    def fields(self, out):
        return bytes([opcodes.STORAGE_CLOCK if self.field is None else 0])

    def emit_contents(self, out):
        self.emit_defaults(out, self.value_type, self.encode)

    def control(self, out):
        control = super().control(out)
        if self.field is None:
            control.refresh_period = TICKS_PER_SECOND
        return control


class Date(ClockQuestion):
    op, type, value_type, layout = Op.DATE, ControlType.DATE, ValueType.DATE, "<HBB"


class Time(ClockQuestion):
    op, type, value_type, layout = Op.TIME, ControlType.TIME, ValueType.TIME, "<BBB"


class Action(Question):
    """A button that calls the driver back, routes the configuration string `config`, or both."""

    op, type = Op.ACTION, ControlType.ACTION

    def __init__(self, prompt, *, config=None, **settings):
        super().__init__(None, prompt, **settings)
        self.config = config

    def fields(self, out):
        return struct.pack("<H", out.strings.verbatim(self.config) if self.config else 0)


class Link(Question):
    """Opens the form with the id `target`. Without one it is a button for a special item."""

    op, type = Op.REF, ControlType.SUBMENU

    def __init__(self, prompt, target=None, **settings):
        super().__init__(None, prompt, **settings)
        self.target = target

    def fields(self, out):
        return struct.pack("<H", out.page.form_id if self.target is None else self.target)

    def control(self, out):
        return replace(super().control(out), target_form=self.target)


class Submenu(Link):
    """A link that also brings its form into the formset, as a child of the form that holds it."""

    def __init__(self, form: Form, *, prompt=None, **settings):
        super().__init__(form.title if prompt is None else prompt, form.id, **settings)
        self.form = form
