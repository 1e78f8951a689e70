"""The Exit tab."""

from tools.form_compiler import *

from items import *

EXIT = Form(10018, "Exit", [
    ActionButton(SetupAction.LOAD_DEFAULTS, "Load Optimized Defaults",
                 help="Sets everything but the passwords and the language to its default."),
    ActionButton(SetupAction.REVIEW_AND_RESET, "Save Changes & Reset",
                 help="Lists your changes, then saves them and restarts."),
    ActionButton(SetupAction.SAVE_AND_EXIT, "Save Changes & Exit",
                 help="Saves your changes and leaves setup."),
    ActionButton(SetupAction.EXIT_WITHOUT_SAVING, "Discard Changes & Exit",
                 help="Leaves setup without saving."),
    ActionButton(SetupAction.RESET_WITHOUT_SAVING, "Discard Changes & Reset",
                 help="Restarts without saving."),
    ActionButton(SetupAction.SAVE, "Save Changes", help="Saves your changes and stays in setup."),
    ActionButton(SetupAction.LOAD_PREVIOUS_VALUES, "Discard Changes",
                 help="Goes back to the saved settings and stays in setup."),
    ActionButton(SetupAction.SAVE_USER_DEFAULTS, "Save as User Defaults",
                 help="Keeps the present settings as defaults of your own."),
    ActionButton(SetupAction.RESTORE_USER_DEFAULTS, "Restore User Defaults",
                 help="Brings back the defaults that you saved."),
    Action("Start Page", callback="StartPage",
           help="Leaves these pages for the start page."),
])
