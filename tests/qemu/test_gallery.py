"""The gallery of widgets under the real keyboard and tablet."""


def test_widgets_answer_to_keys_and_pointer(machine):
    machine.boot_program("gallery")
    machine.wait_for_text("Fan curve editor")

    machine.click("Option 13")
    machine.press("end", "enter")
    machine.wait_for_text("Option 25")

    machine.click("Second tree")
    machine.press("right", "down")
    machine.wait_for_text("Branch")

    first, third = machine.wait_for_text("Drag me 1"), machine.wait_for_text("Drag me 3")
    machine.drag(first, third)
    machine.wait_for_text("Drag me 2", within=first.row())

    machine.press("esc")
    machine.wait_for_serial("gallery closed")
