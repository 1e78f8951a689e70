"""What the build refuses in a translation, and what it reports as left to do."""

import subprocess
import sys

import polib
import pytest
from fontTools.ttLib import TTFont

from tools import paths, translations


def write_catalogue(path, texts):
    catalogue = polib.POFile()
    catalogue.metadata = {"Content-Type": "text/plain; charset=UTF-8", "X-First-Id": "1"}
    for index, (english, translation) in enumerate(texts.items()):
        name = f"Text{index}" if path.suffix == ".pot" else None
        catalogue.append(polib.POEntry(msgctxt=name, msgid=english, msgstr=translation))
    catalogue.save(str(path))
    return path


def run_tool(module, *arguments):
    command = [sys.executable, "-m", f"tools.{module}", *arguments]
    return subprocess.run(command, cwd=paths.ROOT, capture_output=True, text=True, check=False)


@pytest.mark.parametrize("translation, accepted", [
    ("%s: 100%% von %04x", True),
    ("%s ohne Zahl", False),
    ("%04x vor %s", False),
    ("%s mit %d", False),
    ("%s mit %04x und %r", False),
    ("%%s mit %04x", False),
])
def test_format_arguments_must_agree(tmp_path, translation, accepted):
    english = "%s of %04x"
    write_catalogue(tmp_path / "topic.pot", {english: ""})
    write_catalogue(tmp_path / "de-DE.po", {english: translation})

    result = run_tool("compile_strings", tmp_path, tmp_path / "strings.hii", tmp_path)

    assert (result.returncode == 0) == accepted
    assert ("de-DE.po" in result.stderr and "format arguments differ" in result.stderr) != accepted


def cut_supplement(folder, translation):
    texts = write_catalogue(folder / "ja-JP.po", {"Language": translation})
    run_tool("fonts.list_characters", folder / "characters.txt", texts).check_returncode()
    return run_tool("fonts.cut_font", "supplement", folder / "cut.ttf", folder / "characters.txt")


def test_the_font_holds_just_the_characters_that_the_latin_ones_lack(tmp_path):
    cut_supplement(tmp_path, "Язык 言語 언어").check_returncode()
    assert set(map(chr, TTFont(tmp_path / "cut.ttf").getBestCmap())) == set(" 言語언어")


def test_a_character_without_a_glyph_is_refused(tmp_path):
    result = cut_supplement(tmp_path, "言\ue123")
    assert result.returncode != 0
    assert "U+E123" in result.stderr


def test_missing_and_unused_translations_are_listed(tmp_path):
    template = write_catalogue(tmp_path / "topic.pot", {"Yes": "", "No": "", "New": ""})
    german = write_catalogue(tmp_path / "de-DE.po", {"Yes": "Ja", "No": "", "Old": "Alt"})
    assert translations.differences([template], german) == (["New", "No"], ["Old"])
