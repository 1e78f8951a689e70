"""The board's formset: its tabs, and what the setup data says about it."""

from tools.form_compiler import *

import variables
from advanced_tab import ADVANCED
from boot_tab import BOOT
from exit_tab import EXIT
from main_tab import MAIN
from monitor_tab import MONITOR
from overclocking_tab import OVERCLOCKING
from tools_tab import TOOLS
from variables import setup

# The setup fills this tab with the user's favourites.
FAVOURITES = Form(10003, Verbatim("Quorlet"))

# A condition can only test a question, so everything that one tests needs a question somewhere.
TESTED_FIELDS = [
    variables.boot_options.count, variables.boot_menu.count, variables.driver_options.count,
    variables.legacy_groups.count, variables.legacy_members.value, variables.formsets.count,
    variables.health_drivers.count, variables.health_controllers.count,
    variables.language_codes.count, variables.drive_security.count, variables.action.value,
    variables.board_tool.value, variables.built_in_shell.value, variables.usb_shell.value,
    *variables.deletable.boot, *variables.deletable.driver,
]

NEVER_SHOWN = Form(10005, None, [
    SuppressIf(True, [
        [Numeric(field, None, 0, 256 ** field.width - 1, help=None, is_setting=False)
         for field in TESTED_FIELDS],
        # Settings that the setup's own screens and hooks write; they are here for their defaults.
        Numeric(setup.csm_state, None, 1, 2, default=1, help=None),
        Numeric(setup.tuning_scenario, None, 0, 2, default=0, help=None),
        Numeric(setup.tuning_cooler, None, 0, 3, default=0, help=None),
        # The graphical setup has no widget for these two kinds.
        OrderedList(setup.display_order, None,
                    {Verbatim("DisplayPort"): 1, Verbatim("HDMI"): 2, Verbatim("DVI"): 3},
                    help=None),
        ResetButton(None, help=None),
    ]),
])

TABS = [FAVOURITES, MAIN, OVERCLOCKING, ADVANCED, MONITOR, BOOT, TOOLS, EXIT]

ROOT = Form(10001, "Setup", [Submenu(tab, help=None) for tab in TABS])

FORMSET = Formset(
    guid=variables.FORMSET_GUID,
    title="Setup",
    help="The settings of the mainboard.",
    formset_class=1,
    stores=[store for store in variables.VARIABLE_LIST if store.layout.members],
    forms=[ROOT, NEVER_SHOWN],
    # The board's lines on the text POST screen.
    extra_texts=(
        Named("DiskFound", "Found %s"),
        Named("PostKeyHint", "DEL or F2: setup    F8: boot menu"),
    ),
)

SETUP_DATA = SetupData(
    root_formset="91E6C4B8-2A5D-4F03-B8E7-4C1D70A9356F",
    variables=variables.VARIABLE_LIST,
    special_items=variables.SPECIAL_ITEMS,
    factory_stores=variables.FACTORY_STORES,
)
