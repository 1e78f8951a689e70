"""The Tools tab."""

from tools.form_compiler import *

from items import *
from variables import board_tool, built_in_shell, usb_shell

# Both the question id and the code with which the setup calls the board back.
TUNESET = 0x1000

# The setup appends the slots and their cards.
GRAPHICS_CARDS = Form(10354, "Graphics Card Information")

TOOLS = Form(10017, "Tools", [
    ActionButton(SetupAction.FLASH_TOOL, Verbatim("Lumo Flash 3"),
                 help="Updates the firmware from a drive or over the internet."),
    ActionButton(SetupAction.SECURE_ERASE, "SSD Secure Erase",
                 help="Erases all data on a solid-state drive for good."),
    Special(board_tool.value, TUNESET, Verbatim("Tuneset"), id=TUNESET, callback="Tuneset",
            help="Saves your settings to a USB drive or loads them from one."),
    Submenu(GRAPHICS_CARDS, help="Shows the graphics cards and the best slots for them."),
    Special(built_in_shell.value, 1, "Launch Built-in Shell",
            help="Starts the shell that is part of the firmware."),
    Special(usb_shell.value, 1, "Launch Shell from USB Drive",
            help="Starts shell.efi from a USB drive."),
])
