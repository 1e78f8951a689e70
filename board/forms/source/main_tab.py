"""The Main tab: what the machine is, its language and clock, and its passwords."""

from tools.form_compiler import *

from items import *
from variables import access, drive_security, language, language_codes, passwords, setup

YES_NO = ["No", "Yes"]
DRIVE_STATE_HELP = "Shows the security state that the drive reports."

DRIVE_PASSWORDS = Form(10023, "Drive Security", [
    Status(drive_security.supported, "Security Supported", YES_NO, help=DRIVE_STATE_HELP),
    Status(drive_security.enabled, "Password Installed", YES_NO, help=DRIVE_STATE_HELP),
    Status(drive_security.locked, "Locked", YES_NO, help=DRIVE_STATE_HELP),
    Status(drive_security.frozen, "Frozen", YES_NO, help=DRIVE_STATE_HELP),
    Separator(),
    GrayOutIf(drive_security.frozen > 0, [
        Password(drive_security.user, "User Password", min_length=1,
                 help="Locks the drive until this password is entered at power-on."),
        Password(drive_security.master, "Master Password", min_length=1,
                 help="Unlocks the drive when its user password is lost."),
    ]),
])

SECURITY = Form(10006, "Security", [
    Status(access.user_only, "Access Level", ["Administrator", "User"],
           help="Shows which password was entered."),
    Separator(),
    Password(passwords.administrator, "Administrator Password", min_length=3,
             access=Access.GREY_FOR_USER,
             help="Asked for before setup opens; 3 to 20 characters."),
    Password(passwords.user, "User Password", min_length=3,
             help="Asked for at every power-on; 3 to 20 characters."),
    SuppressIf(drive_security.count < 1, Subtitle("Drive Security")),
    Repeated(drive_security.count,
             Submenu(DRIVE_PASSWORDS, prompt=NAMED_BY_SETUP,
                     help="Sets or clears the passwords of this drive.")),
])

DETECTED = "Detected at power-on."

SYSTEM_DETAILS = Form(10075, "System Details", [
    Subtitle("Platform"),
    Text("Socket", Verbatim("AM4")),
    Text("Memory Slots", Verbatim("4 x DDR4 DIMM")),
    Text("Expansion Slots", Verbatim("3 x PCIe x16, 1 x M.2")),
    Subtitle("Third-Party Software"),
    Text(Verbatim("FreeType"), Verbatim("FreeType License")),
    Text(Verbatim("libpng"), Verbatim("PNG Reference Library License")),
    Text(Verbatim("zlib"), Verbatim("zlib License")),
    Text(Verbatim("liblzma"), Verbatim("Public Domain")),
    Text(Verbatim("BearSSL"), Verbatim("MIT License")),
])

MAIN = Form(10004, "Main", [
    Subtitle("System Information"),
    Text("Manufacturer", Verbatim("TAVO"), help="The maker of this mainboard."),
    Text("Processor", Runtime("Processor"), help=DETECTED),
    Text("Total Memory", Runtime("TotalMemory"), help=DETECTED),
    Separator(),
    Repeated(language_codes.count,
             FilledList(language.row, "System Language", help="Selects the language of setup.")),
    Date("System Date", help="Click the clock at the top to set the date and time."),
    Time("System Time", help="Click the clock at the top to set the date and time."),
    String(setup.asset_tag, "Asset Tag", help="Names this machine in your inventory."),
    Submenu(SECURITY, help="Protects setup, booting and drives with passwords."),
    Submenu(SYSTEM_DETAILS, help="Lists the board's features and the software in its firmware."),
])
