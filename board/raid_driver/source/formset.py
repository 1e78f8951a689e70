"""The form of the modelled RAID controller. Volumes are made by the setup's wizard."""

from tools.form_compiler import *

GUID = "D37BCD57-ABA1-44E6-A92C-898B158F2F59"
VOLUME_COUNT = 4

# The wizard's part of the store is `RaidConfig` in platform/protocols/raid_configuration.h.
config = BufferStore("RstHiiConfig", GUID, dict(wizard=U8 * 107, has_volume=U8 * VOLUME_COUNT))

VOLUMES = [
    SuppressIf(present == 0,
               Action(f"Delete Volume{index + 1}", callback=f"Delete{index}",
                      help="Frees the volume's disks at once. All its data is lost."))
    for index, present in enumerate(config.has_volume)
]

# The driver sets these when the wizard asks about a volume or a disk.
ANSWERS = [Pinned(id, Verbatim("N/A")) for id in (186, 189, 194, 197, 275, 278, 282, 285)]

FORMSET = Formset(GUID, "RAID Controller", "Deletes RAID volumes.", stores=[config], forms=[
    Form(1, "RAID Controller", [
        Subtitle("Press F11 and choose the RAID tab to create a volume."),
        *VOLUMES,
        # A condition can only test a question.
        SuppressIf(True, [Numeric(present, None, 0, 1, help=None, is_setting=False)
                          for present in config.has_volume]),
    ]),
], extra_texts=ANSWERS)
