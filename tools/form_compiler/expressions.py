"""IFR expressions, written with Python's operators: `(setup.mode == 1) & ~(THIS > 4)`.

`&`, `|` and `~` are the logical operators. Any other operator is `Apply(Op.CATENATE, a, b)`.
"""

import struct

from .errors import FormError
from .opcodes import Op


def _binary(op):
    return lambda left, right: Apply(op, left, right)


class Expression:
    def postfix(self, out):
        """The (opcode, payload) pairs that leave this expression's value on the stack."""
        raise NotImplementedError

    def emit(self, out):
        (op, payload), *rest = self.postfix(out)
        if not rest:
            out.opcode(op, payload)
            return
        # By convention the first opcode opens a scope that marks the expression's extent.
        with out.scope(op, payload):
            for op, payload in rest:
                out.opcode(op, payload)

    def __bool__(self):
        raise FormError("join conditions with &, | and ~, not with and, or and not")

    def __invert__(self):
        return Apply(Op.NOT, self)

    __and__ = _binary(Op.AND)
    __or__ = _binary(Op.OR)
    __eq__ = _binary(Op.EQUAL)
    __ne__ = _binary(Op.NOT_EQUAL)
    __lt__ = _binary(Op.LESS_THAN)
    __le__ = _binary(Op.LESS_EQUAL)
    __gt__ = _binary(Op.GREATER_THAN)
    __ge__ = _binary(Op.GREATER_EQUAL)
    __add__ = _binary(Op.ADD)
    __sub__ = _binary(Op.SUBTRACT)
    __mul__ = _binary(Op.MULTIPLY)
    __floordiv__ = _binary(Op.DIVIDE)
    __mod__ = _binary(Op.MODULO)
    __lshift__ = _binary(Op.SHIFT_LEFT)
    __rshift__ = _binary(Op.SHIFT_RIGHT)


class Constant(Expression):
    def __init__(self, value):
        self.value = value

    def postfix(self, out):
        if isinstance(self.value, bool):
            return [(Op.TRUE if self.value else Op.FALSE, b"")]
        if isinstance(self.value, int):
            return [(Op.UINT64, struct.pack("<Q", self.value))]
        return [(Op.STRING_REF1, struct.pack("<H", out.string(self.value)))]


class Apply(Expression):
    """An operator without fields of its own, applied to its operands."""

    def __init__(self, op, *operands):
        self.op = op
        self.operands = [as_expression(operand) for operand in operands]

    def postfix(self, out):
        steps = [step for operand in self.operands for step in operand.postfix(out)]
        return [*steps, (self.op, b"")]


class HasValue(Expression):
    """True when the question over `field` has one of the 16-bit `values`."""

    def __init__(self, field, values):
        self.field = field
        self.values = values

    def postfix(self, out):
        question = out.question_over(self.field)
        if len(self.values) == 1:
            return [(Op.EQ_ID_VAL, struct.pack("<HH", question, *self.values))]
        count = len(self.values)
        return [(Op.EQ_ID_VAL_LIST, struct.pack(f"<HH{count}H", question, count, *self.values))]


def as_expression(value):
    return value if isinstance(value, Expression) else Constant(value)


THIS = Apply(Op.THIS)
