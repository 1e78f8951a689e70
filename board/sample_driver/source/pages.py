"""The settings of the sample add-in card, a disk cache."""

from tools.form_compiler import *

GUID = "3F6B1D52-84C7-4E9A-B0D3-5A2E97C41F68"
STATUS_CHANGED = "A81C5E07-2D94-4B36-9F5A-C7E3160B8D42"  # As in sample_driver.cpp.

CACHE_STEP = 64

cache = BufferStore("Cache", GUID, dict(mode=U8, read_ahead=U8, megabytes=U16))
status = BufferStore("Status", GUID, dict(unwritten=U16))
identity = NameValueStore("Identity", GUID, dict(Light=U8, Label=CHAR16 * 12))

SETTINGS = [
    Text("Model", Verbatim("TAVO Cache Card CC-512"), help="The card that was found."),
    Text("Firmware Version", Verbatim("2.4.1"), help="The card's own firmware."),
    Separator(),
    OneOf(cache.mode, "Cache Mode", ["Off", "Write-Through", "Write-Back"],
          default="Write-Through", callback="Mode",
          help="Write-Back is the fastest, but can lose data when the power fails."),
    GrayOutIf(cache.mode == 0,
              Checkbox(cache.read_ahead, "Read Ahead", default=True,
                       help="Fetches the next blocks before they are asked for."),
              Numeric(cache.megabytes, "Cache Size (MB)", CACHE_STEP, 512, step=CACHE_STEP, default=256,
                      checks=[NoSubmitIf(THIS % CACHE_STEP != 0,
                                         "The cache size must be a multiple of 64 MB.")],
                      help="How much of the card's memory holds disk data, in steps of 64 MB.")),
    OneOf(identity.Light, "Activity Light", ["Off", "On Access", "Always On"], default="On Access",
          help="Sets when the light on the card's bracket shines."),
    String(identity.Label, "Card Label", default="Cache 1",
           help="The name under which the operating system shows this card."),
    Separator(),
    Numeric(status.unwritten, "Unwritten Data (MB)", 0, 512, read_only=True,
            refresh_event=STATUS_CHANGED, help="Data that is in the cache but not yet on a disk."),
    Action("Flush Cache", callback="Flush", help="Writes all cached data to the disks now."),
    Action("Apply Settings", callback="Apply", help="Stores the settings on this page at once."),
    Action("Undo Changes", callback="Undo", help="Goes back to the card's stored settings."),
    Action("Run Self Test", callback="SelfTest", help="Tests the card and adds a page of results."),
]

TEST_RESULTS = Submenu(Form(2, "Self Test Results", [
    Text(part, "Passed", help="The result of the last self test.")
    for part in ("Cache Memory", "Host Interface", "Backup Capacitor")
]), help="Shows what the self test found.")

HEALTH_MESSAGES = (
    Runtime("NeedsRepair", "The cache index was not closed properly and must be rebuilt."),
    Runtime("Repaired", "The cache index is in order."),
)


def formset(items):
    return Formset(GUID, "TAVO Cache Card", "Sets up the disk cache card.",
                   stores=[cache, status, identity], forms=[Form(1, "TAVO Cache Card", items)],
                   extra_texts=HEALTH_MESSAGES)
