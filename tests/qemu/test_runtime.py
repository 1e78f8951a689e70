"""What the build makes works as firmware: the static libraries, the volume, the crash report."""

import io
import random
import re
import shutil
import subprocess
import zlib
from pathlib import Path
from uuid import UUID

import freetype
import pytest
from PIL import Image

from tools.paths import FIRMWARE
from tools.volume import format as ffs

FONT = Path("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf")


def stress_file(number: int, content: bytes) -> bytes:
    return ffs.raw_file(UUID(f"0B7C000{number}-5E1A-4C33-9D60-7A41E2F5C810"), "input", content)


def test_libraries_give_right_results_while_the_timer_runs(machine):
    plain = bytes(random.Random(1).choices(b"abcdefgh", k=256 << 10))
    picture = Image.frombytes("RGB", (160, 120), plain)
    png = io.BytesIO()
    picture.save(png, "PNG")
    face = freetype.Face(str(FONT))
    face.set_pixel_sizes(0, 200)
    face.load_char("&", freetype.FT_LOAD_RENDER | freetype.FT_LOAD_TARGET_LIGHT)
    right = {"inflate": plain, "png": picture.convert("RGBA").tobytes("raw", "BGRA"),
             "glyph": bytes(face.glyph.bitmap.buffer)}

    machine.put_in_volume(stress_file(1, zlib.compress(plain)), stress_file(2, png.getvalue()),
                          stress_file(3, FONT.read_bytes()))
    machine.boot_program("library_stress")

    assert int(machine.wait_for_serial(r"finished after (\d+) timer ticks")[1]) > 20
    assert re.findall(r"(\w+) gave (\w+)", machine.serial()) == [
        (name, f"{zlib.crc32(result):08x}") for name, result in right.items()]


def test_an_independent_parser_accepts_the_volume(tmp_path):
    volume = shutil.copy(FIRMWARE / "board.fv", tmp_path)
    result = subprocess.run(["UEFIExtract", volume, "all"], capture_output=True, text=True)

    assert result.returncode == 0
    assert "invalid" not in result.stdout.lower()
    bodies = [path.read_bytes() for path in tmp_path.rglob("*PE32*/body.bin")]
    assert (FIRMWARE / "setup.efi").read_bytes() in bodies


def test_a_crash_is_traced_to_its_source_line(machine):
    with pytest.raises(AssertionError, match=r"crash\.efi: ImageMain.*crash/main\.cpp:6"):
        machine.boot_program("crash")
        machine.wait_for_serial("never printed")
