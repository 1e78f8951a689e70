"""The variables behind the board's forms.

A field with `.at()` is one that the setup driver reads by its position.
"""

from tools.form_compiler import *

FORMSET_GUID = "7B59104A-C00D-4158-87FF-F04D6396A915"
SETUP_GUID = "EC87D643-EBA4-4BB5-A1E5-3F3E36B20DA9"
GLOBAL_GUID = "8BE4DF61-93CA-11D2-AA0D-00E098032B8C"
BOARD_GUID = "6F1D3A52-8C47-4B0E-9A65-2D7E41C9B083"

# How many Boot#### or Driver#### numbers, counted from 0, the deletion lists can offer.
DELETABLE_OPTIONS = 16


def status(name, guid, fields=None, store=EfiStore, **options):
    """A variable that the forms only show or test."""
    return store(name, guid, fields, attributes=BOOT_SERVICE_ACCESS, saving=Saving.NOT_SAVED,
                 **options)


def scratch(name, guid=BOARD_GUID):
    """A number that exists only while setup runs."""
    return EfiStore(name, guid, dict(value=U16), attributes=BOOT_SERVICE_ACCESS,
                    saving=Saving.CACHE_ONLY)


# Settings

setup = EfiStore("Setup", SETUP_GUID, size=476, fields=dict(
    tpm_enabled=U8.at(13),

    overclock_mode=U8.at(48),
    base_clock=U16,
    memory_frequency=U16,
    core_ratio=U8,
    core_boost=U8,
    core_voltage_mode=U8,
    core_offset_sign=U8,
    core_voltage_offset=U16,
    core_voltage=U16,
    load_line=U8,
    soc_voltage=U16,
    dram_voltage=U16,
    standby_voltage=U16,
    pll_voltage=U16,
    memory_timing=U16 * 22,
    command_rate=U8,
    termination=U8,
    clock_drive_strength=U8,
    gear_down=U8,
    memory_retries=U8,

    virtualization=U8.at(160),
    multithreading=U8,
    c_states=U8,
    no_execute=U8,
    active_cores=U8,
    iommu=U8,
    primary_display=U8,
    above_4g_decoding=U8,
    slot_speed=U8 * 3,
    audio=U8,
    lan=U8,
    lighting=U8,
    serial_port=U8,
    serial_address=U16,
    legacy_usb=U8,
    xhci_hand_off=U8,
    usb_storage=U8,
    power_loss_state=U8,
    erp_ready=U8,
    wake_on_pcie=U8,
    wake_on_alarm=U8,
    alarm_day=U8,
    alarm_hour=U8,
    alarm_minute=U8,

    sata_enabled=U8.at(244),
    sata_mode=U8.at(245),
    sata_hot_plug=U8 * 4,
    smart_self_test=U8,

    asset_tag=(CHAR16 * 16).at(272),
    temperature_offset=U8,
    readings=U8 * 13,
    boot_after_power_loss=U8,
    num_lock=U8,
    wait_on_error=U8,
    option_rom_messages=U8,
    display_order=U8 * 3,

    csm_choice=U8.at(432),
    csm_state=U8.at(433),
    boot_device_filter=U8.at(438),
    network_boot_policy=U8.at(439),
    storage_boot_policy=U8.at(440),
    video_boot_policy=U8.at(441),
    other_device_boot_policy=U8.at(442),
    start_in_easy_mode=U8.at(446),
    performance_mode=U8.at(447),
    page_animation_disabled=U8.at(448),
    tuning_scenario=U8.at(450),
    tuning_cooler=U8.at(451),
    boot_menu_disabled=U8.at(462),
    show_setup_prompt=U8.at(468),
    brand_logo_hidden=U8.at(474),
))

tuning = EfiStore("VARSTORE_OCMR_SETTINGS_NAME", "C05FBA7D-7A92-49E0-BCEE-233B14DCA803", size=16,
                  fields=dict(automatic_overclock=U8.at(8), power_saving=U8.at(13)))

passwords = EfiStore("ORVZELSetup", SETUP_GUID,
                     dict(user=CHAR16 * 20, administrator=CHAR16 * 20, logo_mode=U8))

secure_boot_setup = EfiStore("SecureBootSetup", FORMSET_GUID, dict(enabled=U8))

network_stack = EfiStore("NetworkStackVar", "D1405D16-7AFC-4695-BB12-41459D3695A2", size=8,
                         fields=dict(enabled=U8.at(0), ipv4_boot=U8, ipv6_boot=U8))

language = EfiStore("PlatformLang", GLOBAL_GUID, dict(row=U16))

# Not under the global GUID, where the platform below us would rewrite it at every start.
timeout = EfiStore("Timeout", SETUP_GUID, dict(seconds=U16))

fast_boot = EfiStore("FastBoot", BOARD_GUID, dict(enabled=U8))

user_defaults = EfiStore("UserDefaults", BOARD_GUID, attributes=NON_VOLATILE | BOOT_SERVICE_ACCESS)

# Fans: the processor fan, three chassis fans and the water pump. Each pair of values is for PWM
# control and then for DC control.

FAN = Record(size=22, fields=dict(
    control=U8,
    profile=U8,
    lower_limit=U8.at(8),
    upper_temperature=U8,
    upper_duty=U8,
    middle_temperature=U8 * 2,
    middle_duty=U8 * 2,
    lower_temperature=U8 * 2,
    lower_duty=U8 * 2,
    may_stop=U8,
))


def fan_record(control):
    """The bytes of a FAN with the standard profile, a 200 RPM limit and a gentle manual curve."""
    return [control, 0, *[0] * 6, 1, 70, 100, 50, 50, 50, 75, 30, 30, 20, 60, 0, 0, 0]


fans = EfiStore("Vanta", SETUP_GUID, dict(fan=FAN * 5), contents=fan_record(1) * 4 + fan_record(0))

# Five temperatures in degrees Celsius, then the duties (0 to 255) at the first four.
STANDARD_PWM_CURVE = [20, 60, 70, 70, 75, 51, 153, 255, 255]
STANDARD_DC_CURVE = [35, 70, 70, 70, 75, 153, 255, 255, 255]
TURBO_DEGREES_EARLIER = [10, 15, 15, 15, 0]
SILENT_DEGREES_LATER = [15, 5, 5, 5, 0]

fan_profiles = EfiStore(
    "VantaConfig", SETUP_GUID, size=110, saving=Saving.NOT_SAVED,
    contents=((STANDARD_PWM_CURVE + STANDARD_DC_CURVE) * 5 + TURBO_DEGREES_EARLIER * 2
              + SILENT_DEGREES_LATER * 2))

# The boot manager's orders, and the lengths of the lists that show them

boot_order = EfiStore("BootOrder", GLOBAL_GUID, dict(first=U16))
driver_order = EfiStore("DriverOrder", GLOBAL_GUID, dict(first=U16))
legacy_order = EfiStore("LegacyDevOrder", "A56074DB-65FE-45F7-BD21-2D2BDD8E9652", dict(first=U16))

COUNT = dict(count=U16)
boot_options = status("BootManager", "B4909CF3-7B93-4751-9BD8-5BA8220B9BB2", COUNT)
boot_menu = status("BootNowCount", "052E6EB0-F240-42C5-8309-45874545C6B4", COUNT)
driver_options = status("DriverManager", "C0B4FB05-15E5-4588-9FE9-B3D39C067715", COUNT)
formsets = status("DynamicPageCount", "B63BF800-F267-4F55-9217-E97FB3B69846", COUNT, size=8)
health_controllers = status("DrvHealthCtrlCnt", "58279C2D-FB19-466E-B42E-CD437016DC25", COUNT,
                            size=8)
language_codes = status("PlatformLangCodes", GLOBAL_GUID, COUNT)
legacy_members = scratch("LegacyMemberCount", "0B7C2E55-91D3-4A68-8F14-C6A2D83E7B09")

boot_option_to_delete = scratch("DelBootOption")
driver_option_to_delete = scratch("DelDriverOption")

# What the board works out when the setup asks for it

legacy_groups = status("LegacyGroupCount", legacy_members.guid, COUNT, BufferStore)
health_drivers = status("DriverHealthCount", "E4A90D37-6B25-4C71-9D83-2F58B1C6A0E4", COUNT,
                        BufferStore)
deletable = status("DeletableOptions", BOARD_GUID, store=BufferStore,
                   fields=dict(boot=U8 * DELETABLE_OPTIONS, driver=U8 * DELETABLE_OPTIONS))

# Security state

access = status("SystemAccess", "E770BB69-BCB4-4D04-9E97-23FF9456FEAC", dict(user_only=U8))

drive_security = status("IDESecDev", "3DD0DE67-02D7-4129-914A-9F377CC34B0D", dict(
    count=U16, supported=U16, enabled=U16, locked=U16, frozen=U16,
    user=(CHAR16 * 32).at(16), master=(CHAR16 * 32).at(80)))

# Declared as buffer stores, since only those can be updated through BrowserCallback.
secure_keys = status("SecureVarPresent", FORMSET_GUID, store=BufferStore,
                     fields=dict(dbx=U8, dbt=U8, dbr=U8, db=U8, kek=U8, pk=U8))
setup_mode, secure_boot, vendor_keys, audit_mode, deployed_mode = (
    status(name, GLOBAL_GUID, dict(value=U8), BufferStore)
    for name in ("SetupMode", "SecureBoot", "VendorKeys", "AuditMode", "DeployedMode"))

# Variables that exist for their GUID: a condition on one of them makes a link a special item

action = scratch("SetupAction", "7F31B8C2-4E09-4D5A-B276-98E0A4C35D1F")
board_tool = scratch("BoardTool", "A83D5F10-C27E-4B64-85A9-0D6E3B71F4C8")
built_in_shell = scratch("BuiltInShell", "C57AD6B7-0515-40A8-9D21-551652854E37")
usb_shell = scratch("UsbShell", "3C96E1A4-58B0-47DF-A1C3-6B27F9D04E85")

# The setup recognises this one by its store id.
reset_marker = EfiStore("ResetPending", BOARD_GUID, dict(value=U16), id=0xF017,
                        attributes=BOOT_SERVICE_ACCESS)

# The setup driver expects these at these places in its variable list.
FIXED_PLACES = {
    0: setup,
    1: language,
    2: timeout,
    3: user_defaults,
    5: passwords,
    6: drive_security,
    7: boot_order,
    8: legacy_order,
    9: boot_option_to_delete,
    11: boot_options,
    12: boot_menu,
    15: legacy_members,
    18: formsets,
    22: driver_options,
    23: driver_order,
    25: driver_option_to_delete,
    # Writes to the next three do not count as changes of a setting.
    17: reset_marker,
    19: health_controllers,
    26: deletable,
    # These are read as UEFI variables, however they are declared.
    47: secure_keys,
    48: setup_mode,
    49: secure_boot,
    50: vendor_keys,
    51: audit_mode,
    52: deployed_mode,
}

# The places from here to 46 mean nothing to the driver.
FIRST_FREE_PLACE = 31
OTHERS = [tuning, secure_boot_setup, network_stack, fans, fan_profiles, language_codes, access,
          legacy_groups, health_drivers, action, board_tool, built_in_shell, usb_shell, fast_boot]

PLACES = FIXED_PLACES | dict(enumerate(OTHERS, start=FIRST_FREE_PLACE))
VARIABLE_LIST = [PLACES.get(index) or EfiStore(f"Reserved{index}", BOARD_GUID,
                                               saving=Saving.CACHE_ONLY)
                 for index in range(55)]

# What the board creates at its first start, and "StdDefaults" holds.
FACTORY_STORES = [setup, passwords, tuning, secure_boot_setup, network_stack, fans, fan_profiles,
                  fast_boot]

SPECIAL_ITEMS = [
    SpecialItem(boot_options, Kind.BOOT_OPTIONS),
    SpecialItem(boot_menu, Kind.BOOT_OPTIONS),
    SpecialItem(action, Kind.ACTION),
    SpecialItem(board_tool, Kind.CHANGED_CALLBACK),
    SpecialItem(language_codes, Kind.LANGUAGE),
    SpecialItem(legacy_groups, Kind.LEGACY_GROUPS),
    SpecialItem(drive_security, Kind.DRIVE_SECURITY),
    SpecialItem(formsets, Kind.FORMSETS),
    SpecialItem(health_drivers, Kind.HEALTH_DRIVERS),
    SpecialItem(health_controllers, Kind.HEALTH_CONTROLLERS),
    SpecialItem(driver_options, Kind.DRIVER_ORDER),
    SpecialItem(built_in_shell, firmware_file=True),
    SpecialItem(usb_shell, paths=("shell.efi", r"\EFI\BOOT\shell.efi")),
]
