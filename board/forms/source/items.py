"""Kinds of item that several tabs use."""

from enum import IntEnum

from tools.form_compiler import *

from variables import action

AUTO = "Auto"
DISABLED = "Disabled"
ENABLED = "Enabled"

# The prompt of a list whose rows the setup names itself.
NAMED_BY_SETUP = Verbatim(" ")


class SetupAction(IntEnum):
    """The codes of the graphical setup's own actions."""

    SAVE_AND_EXIT = 1
    EXIT_WITHOUT_SAVING = 2
    SAVE = 3
    LOAD_PREVIOUS_VALUES = 4
    LOAD_DEFAULTS = 5
    SAVE_USER_DEFAULTS = 6
    RESTORE_USER_DEFAULTS = 7
    REVIEW_AND_RESET = 9
    RESET_WITHOUT_SAVING = 10
    FLASH_TOOL = 0x27
    SECURE_ERASE = 0x28


def Switch(field, prompt, *, on=False, **settings):
    return OneOf(field, prompt, [DISABLED, ENABLED], default=ENABLED if on else DISABLED,
                 **settings)


def Status(field, prompt, options, **settings):
    return OneOf(field, prompt, options, read_only=True, is_setting=False, **settings)


def auto_or(texts):
    """Options from `{text: value}`, after an "Auto" of value 0. The texts are not translated."""
    return {AUTO: 0} | {Verbatim(text): value for text, value in texts.items()}


def Special(field, code, prompt, *, help, **settings):
    """A button that the setup acts on as the special item of `field`'s variable says."""
    return SuppressIf(field == code, Link(prompt, help=help, **settings))


def ActionButton(code, prompt, *, help):
    return Special(action.value, code, prompt, help=help)


def Repeated(count, template):
    """The setup shows `template` once for each of the `count` entries of a list."""
    return SuppressIf(count == 0xFFFF, template)


def FilledList(field, prompt, *, help, **settings):
    """A choice whose options the setup replaces with its own."""
    return OneOf(field, prompt, [NAMED_BY_SETUP], help=help, **settings)
