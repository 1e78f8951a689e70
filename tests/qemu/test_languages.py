"""Setup speaks the chosen language; the text console does so where it has the glyphs."""

from tests.qemu.harness.variables import BOARD_GUID, WAIT_FOR_EVER
from tests.qemu.test_advanced_mode import TOP_BAR, enter_setup
from tests.qemu.test_text_dialogs import set_passwords


def test_the_chosen_language_outlasts_a_power_cycle(machine):
    enter_setup(machine)
    machine.click(machine.wait_for_text("English", within=TOP_BAR))
    machine.click("日本語")
    machine.wait_for_text("システム言語")  # The board's text,
    machine.wait_for_text("ハードウェア監視")  # and the driver's.
    machine.press("f10")
    machine.wait_for_text("保存して再起動")
    machine.press("enter")
    machine.wait_for_boot(2)

    machine.power_cycle()
    machine.wait_for_text("Please press DEL or F2")
    machine.press("del")
    machine.wait_for_text("システム言語")


def test_post_falls_back_to_english_only_without_glyphs(machine):
    set_passwords(machine, user="open", administrator="sesame")
    machine.set_timeout(WAIT_FOR_EVER)
    for language, request, refusal in [("de-DE", "Passwort eingeben", "Falsches Passwort"),
                                       ("ru-RU", "Enter Password", "Invalid Password")]:
        machine.set_variable("KeptLanguage", language.encode() + b"\0", BOARD_GUID, attributes=3)
        machine.power_on()
        machine.press("del")
        machine.wait_for_text(request)
        machine.type("wrong")
        machine.press("enter")
        machine.wait_for_text(refusal)
        machine.power_off()
