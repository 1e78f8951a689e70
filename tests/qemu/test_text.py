"""Text reaches the screen through the real HII services, and the harness reads it exactly."""

from uuid import UUID

from tools import hii_strings
from tools.volume import format as ffs

STRINGS_FILE = "0B7C0004-5E1A-4C33-9D60-7A41E2F5C810"


def test_a_string_without_translation_is_rendered_in_english(machine):
    packages = hii_strings.string_packages({
        "en-US": {1: "English", 2: "Keyboard", 3: "Only in English"},
        "fr-FR": {1: "Français", 2: "Clavier"},
    })
    machine.put_in_volume(ffs.raw_file(UUID(STRINGS_FILE), "strings",
                                       hii_strings.package_list(STRINGS_FILE, packages)))
    machine.set_variable("PlatformLang", b"fr-FR\0")
    machine.boot_program("text_sample")
    machine.wait_for_serial("text shown")

    screen = machine.screen()
    assert "Clavier" in screen and "Only in English" in screen
    assert "Keyboard" not in screen


def test_the_harness_finds_outline_text_and_nothing_that_only_resembles_it(machine):
    machine.boot_program("text_sample")
    machine.wait_for_serial("text shown")
    screen = machine.screen()

    for line, text in enumerate(["Fan speed: 1380 RPM", "Enabled", "Disabled", "Größe wählen…",
                                 "Настройки 7"], 1):
        (box,) = screen.find_all(text)
        assert box.contains((110, 50 * line - 4)), text
    assert screen.find("1380", within=screen.find("Fan speed").row())
    assert screen.find("7", whole_words=True)
    assert not screen.find("138", whole_words=True)
    assert not screen.find("Enabled", within=screen.find("Fan speed").row())
    for near_miss in ["1330", "1880", "Ean speed", "Fnabled", "Größe wahlen", "disabled"]:
        assert near_miss not in screen
