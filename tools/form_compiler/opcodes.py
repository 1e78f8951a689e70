"""The numbers of the UEFI Internal Forms Representation (IFR)."""

from enum import IntEnum, IntFlag


class Op(IntEnum):
    FORM = 0x01
    SUBTITLE = 0x02
    TEXT = 0x03
    ONE_OF = 0x05
    CHECKBOX = 0x06
    NUMERIC = 0x07
    PASSWORD = 0x08
    ONE_OF_OPTION = 0x09
    SUPPRESS_IF = 0x0A
    ACTION = 0x0C
    RESET_BUTTON = 0x0D
    FORM_SET = 0x0E
    REF = 0x0F
    NO_SUBMIT_IF = 0x10
    INCONSISTENT_IF = 0x11
    EQ_ID_VAL = 0x12
    EQ_ID_VAL_LIST = 0x14
    AND = 0x15
    OR = 0x16
    NOT = 0x17
    RULE = 0x18
    GRAY_OUT_IF = 0x19
    DATE = 0x1A
    TIME = 0x1B
    STRING = 0x1C
    REFRESH = 0x1D
    DISABLE_IF = 0x1E
    TO_LOWER = 0x20
    TO_UPPER = 0x21
    ORDERED_LIST = 0x23
    VARSTORE = 0x24
    VARSTORE_NAME_VALUE = 0x25
    VARSTORE_EFI = 0x26
    END = 0x29
    MATCH = 0x2A
    EQUAL = 0x2F
    NOT_EQUAL = 0x30
    GREATER_THAN = 0x31
    GREATER_EQUAL = 0x32
    LESS_THAN = 0x33
    LESS_EQUAL = 0x34
    BITWISE_AND = 0x35
    BITWISE_OR = 0x36
    BITWISE_NOT = 0x37
    SHIFT_LEFT = 0x38
    SHIFT_RIGHT = 0x39
    ADD = 0x3A
    SUBTRACT = 0x3B
    MULTIPLY = 0x3C
    DIVIDE = 0x3D
    MODULO = 0x3E
    RULE_REF = 0x3F
    QUESTION_REF1 = 0x40
    UINT64 = 0x45
    TRUE = 0x46
    FALSE = 0x47
    TO_UINT = 0x48
    TO_BOOLEAN = 0x4A
    MID = 0x4B
    TOKEN = 0x4D
    STRING_REF1 = 0x4E
    CONDITIONAL = 0x50
    LENGTH = 0x56
    THIS = 0x58
    VALUE = 0x5A
    DEFAULT = 0x5B
    DEFAULTSTORE = 0x5C
    CATENATE = 0x5E
    GUID = 0x5F
    MODAL_TAG = 0x61
    REFRESH_ID = 0x62


class ValueType(IntEnum):
    UINT8 = 0
    UINT16 = 1
    UINT32 = 2
    UINT64 = 3
    BOOLEAN = 4
    TIME = 5
    DATE = 6
    STRING = 7
    OTHER = 8
    BUFFER = 0x0B

    @staticmethod
    def of_width(width):
        return ValueType(width.bit_length() - 1)


class QuestionFlag(IntFlag):
    READ_ONLY = 0x01
    CALLBACK = 0x04
    RESET_REQUIRED = 0x10


class Display(IntEnum):
    SIGNED = 0x00
    DECIMAL = 0x10
    HEXADECIMAL = 0x20


OPTION_DEFAULT = 0x10
OPTION_DEFAULT_MFG = 0x20
CHECKBOX_DEFAULT = 0x01
CHECKBOX_DEFAULT_MFG = 0x02
STORAGE_CLOCK = 0x10

STANDARD_DEFAULTS = 0x00
MANUFACTURING_DEFAULTS = 0x20  # What the setup's parser takes for it; the standard says 1.

NO_STORAGE = 0xFFFF
