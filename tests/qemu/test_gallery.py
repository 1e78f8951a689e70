"""The gallery of widgets under the real keyboard and tablet."""

from tests.qemu.harness.screen import Box

FIRST_SLOT, THIRD_SLOT = Box(510, 298, 660, 330), Box(510, 374, 660, 406)
OUT_OF_THE_WAY = (1000, 740)  # The cursor would hide the text beneath it.


def test_widgets_answer_to_keys_and_pointer(machine):
    machine.boot_program("gallery")
    machine.wait_for_text("Fan curve editor")

    machine.click("Option 13")
    machine.press("end", "enter")
    machine.move(OUT_OF_THE_WAY)
    machine.wait_for_text("Option 25")

    machine.click("Second tree")
    machine.press("right", "down")
    machine.move(OUT_OF_THE_WAY)
    machine.wait_for_text("Branch")

    machine.drag(FIRST_SLOT, THIRD_SLOT)
    machine.wait_for_text("Drag me 2", within=FIRST_SLOT)

    machine.press("esc")
    machine.wait_for_serial("gallery closed")
