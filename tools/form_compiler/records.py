"""The setup's view of a formset: pages and controls. Setup data is made from these."""

from dataclasses import dataclass, field
from enum import IntEnum, IntFlag


class ControlType(IntEnum):
    NONE = 0
    SUBMENU = 1
    TEXT = 3
    DATE = 4
    TIME = 5
    ONE_OF = 6
    SUBTITLE = 8
    INCONSISTENT = 9
    CHECKBOX = 10
    NUMERIC = 11
    PASSWORD = 13
    ORDERED_LIST = 15
    STRING = 19
    NO_SUBMIT = 22
    ACTION = 27
    RESET_BUTTON = 28


class ControlFlag(IntFlag):
    VISIBLE = 0x1
    RESET_REQUIRED = 0x8
    READ_ONLY = 0x10
    INTERACTIVE = 0x20
    KEPT_BY_DEFAULTS = 0x40
    REFRESH_EVENT = 0x10000


class Access(IntEnum):
    """What a person with only the user password gets. The last two replace any condition."""

    BY_CONDITIONS = 0
    GREY_FOR_USER = 2
    HIDDEN_FROM_USER = 3


@dataclass
class Control:
    type: ControlType
    opcode: int = 0  # Offsets from the start of the forms package; 0 for none.
    condition: int = 0
    prompt: int = 0
    help: int = 0
    question_id: int = 0
    store: object = None
    target_form: int = None
    flags: ControlFlag = ControlFlag.VISIBLE
    access: Access = Access.BY_CONDITIONS
    refresh_period: int = 0  # In fifths of a second.
    std_default: bytes = b""
    mfg_default: bytes = b""


@dataclass
class Page:
    form_id: int
    title: int
    parent_form: int
    modal: bool
    controls: list = field(default_factory=list)
