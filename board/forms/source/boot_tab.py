"""The Boot tab: the power-on screen, compatibility, secure boot and the boot order."""

from tools.form_compiler import *

from items import *
from variables import (boot_menu, boot_option_to_delete, boot_options, deletable,
                       driver_option_to_delete, driver_options, driver_order, boot_order, fast_boot,
                       legacy_groups, legacy_members, legacy_order, passwords, secure_boot,
                       secure_boot_setup, secure_keys, setup, setup_mode, timeout)

POWER_ON_SCREEN = Form(10082, "Boot Configuration", [
    OneOf(passwords.logo_mode, Pinned(37, "Boot Logo Display"), [DISABLED, AUTO, "Full Screen"],
          default=AUTO, help="Shows the logo at power-on instead of the text screen."),
    Numeric(timeout.seconds, Pinned(1787, "POST Delay (seconds)"), 0, 0xFFFF, default=10,
            help="Sets the wait for a key at power-on; 65535 waits until one is pressed."),
    SuppressIf(passwords.logo_mode == 0, [
        Switch(setup.show_setup_prompt, "Setup Prompt", on=True,
               help="Shows below the logo which key opens setup."),
    ]),
    OneOf(setup.boot_menu_disabled, "Boot Menu (F8)", [ENABLED, DISABLED],
          access=Access.HIDDEN_FROM_USER, help="Lets F8 open the boot menu at power-on."),
    Switch(setup.num_lock, "NumLock at Power-On", on=True,
           help="Starts with the number pad switched on."),
    Switch(setup.wait_on_error, "Wait on Error", on=True,
           help="Waits for a key when the self-test finds a fault."),
    Switch(setup.option_rom_messages, "Add-in Card Messages", on=True,
           help="Shows what add-in cards print at power-on."),
    Subtitle("Appearance of Setup"),
    OneOf(setup.start_in_easy_mode, "Setup Mode", ["Advanced Mode", "Lumo Mode"],
          help="Selects the screen on which setup opens."),
    OneOf(setup.page_animation_disabled, "Page Animation", [ENABLED, DISABLED],
          help="Slides the pages when you change tabs."),
    OneOf(setup.brand_logo_hidden, "Logo in Setup", [ENABLED, DISABLED],
          help="Shows the maker's logo at the top of setup."),
])

CSM_ENABLED = 1
ROM_POLICIES = {"Ignore": 0, "Legacy Only": 5, "UEFI First": 6}
ROM_HELP = "Selects which kind of driver such devices use."

COMPATIBILITY = Form(10083, "Compatibility Support Module", [
    OneOf(setup.csm_choice, "Launch CSM", [AUTO, ENABLED, DISABLED], reset=True,
          help="Supports older cards and systems; Auto does so unless secure boot is on."),
    SuppressIf(setup.csm_choice != CSM_ENABLED, [
        OneOf(setup.boot_device_filter, "Boot Device Control",
              ["UEFI and Legacy", "Legacy Only", "UEFI Only"], reset=True,
              help="Selects which kinds of boot option are offered."),
        OneOf(setup.network_boot_policy, "Network Devices", ROM_POLICIES, default="Legacy Only",
              reset=True, help=ROM_HELP),
        OneOf(setup.storage_boot_policy, "Storage Devices", ROM_POLICIES, default="Legacy Only",
              reset=True, help=ROM_HELP),
        OneOf(setup.video_boot_policy, "Graphics Card", {"UEFI First": 1, "Legacy Only": 2},
              default="Legacy Only", reset=True, help=ROM_HELP),
        OneOf(setup.other_device_boot_policy, "Other Devices", ROM_POLICIES, default="Legacy Only",
              reset=True, help=ROM_HELP),
    ]),
])

KEY_STATES = ["Not Installed", "Installed", "Factory Keys", "Factory and Own Keys", "Test Keys"]
KEY_HELP = "Shows which keys this database holds."
SECURE_STATE_HELP = "Shows the state in which the machine started."

SECURE_BOOT = Form(10084, "Secure Boot", [
    Status(secure_boot.value, "Secure Boot State", [DISABLED, ENABLED], help=SECURE_STATE_HELP),
    Status(setup_mode.value, "Platform Key", ["Installed", "Not Installed"],
           default="Not Installed", help=SECURE_STATE_HELP),
    Switch(secure_boot_setup.enabled, "Secure Boot", reset=True, access=Access.GREY_FOR_USER,
           help="Starts only systems that are signed with an installed key."),
    Subtitle("Key Databases"),
    [Status(field, Verbatim(name), KEY_STATES, help=KEY_HELP)
     for name, field in (("KEK", secure_keys.kek), ("db", secure_keys.db),
                         ("dbx", secure_keys.dbx))],
])

LEGACY_PRIORITIES = Form(10024, "BBS Priorities", [
    Repeated(legacy_members.value,
             FilledList(legacy_order.first, "Boot Option #%d",
                        help="Sets the order of the devices in this group.")),
])

DRIVER_PRIORITIES = Form(10022, "Driver Priorities", [
    SuppressIf(driver_options.count > 0, Subtitle("There are no driver options.")),
    Repeated(driver_options.count,
             FilledList(driver_order.first, "Driver Option #%d", reset=True,
                        help="Sets the order in which the drivers are loaded.")),
])


def DeletionList(field, kind, present, prompt):
    """The board names the options, and tells through `present` which numbers are in use."""
    options = [Option(Runtime(f"{kind}Option{number}"), number, suppress_if=flag == 0)
               for number, flag in enumerate(present)]
    return OneOf(field, prompt, [Option("Select One to Delete", 0xFFFF), *options],
                 callback=f"Delete{kind}Option",
                 help="Removes the chosen entry when the settings are saved.")


DELETE_OPTIONS = Form(10025, "Delete Options", [
    DeletionList(boot_option_to_delete.value, "Boot", deletable.boot, "Delete Boot Option"),
    DeletionList(driver_option_to_delete.value, "Driver", deletable.driver, "Delete Driver Option"),
])

BOOT = Form(10015, "Boot", [
    Switch(fast_boot.enabled, Pinned(39, "Fast Boot"),
           help="Boots the first disk without a wait. Tap DEL repeatedly at power-on for setup."),
    GrayOutIf(fast_boot.enabled == 0, [
        OneOf(setup.boot_after_power_loss, Pinned(2319, "Next Boot After Power Loss"),
              ["Normal", "Fast Boot"], help="Selects how the first start after a power cut runs."),
    ]),
    Submenu(POWER_ON_SCREEN, help="Sets what is shown at power-on and how setup looks."),
    Submenu(COMPATIBILITY, prompt=Pinned(1189, COMPATIBILITY.title),
            help="Sets up support for older cards and operating systems."),
    Submenu(SECURE_BOOT, help="Keeps unsigned systems from starting."),
    Subtitle("Boot Option Priorities"),
    Repeated(boot_options.count,
             FilledList(boot_order.first, "Boot Option #%d",
                        help="Sets the order in which the machine tries to boot.")),
    Repeated(legacy_groups.count,
             Submenu(LEGACY_PRIORITIES, prompt=NAMED_BY_SETUP,
                     help="Sets the order of the devices in this group.")),
    Submenu(DRIVER_PRIORITIES, help="Sets the order in which the drivers are loaded."),
    Submenu(DELETE_OPTIONS, help="Removes boot and driver options that are no longer needed."),
    Subtitle("Boot Override"),
    Repeated(boot_menu.count,
             Link(NAMED_BY_SETUP, help="Boots from this device now, without changing the order.")),
])
