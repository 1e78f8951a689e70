"""Renders a line of text as the guest would, as coverage values from 0 to 1."""

from dataclasses import dataclass
from functools import cache
from pathlib import Path

import freetype
import numpy as np

from tools.paths import FIRMWARE

_FONTS = FIRMWARE / "generated" / "fonts"
_SIZES = range(9, 49)


class ConsoleTypeface:
    """The platform's fixed-width font, cut from a picture of tests/guest/console_font."""

    WIDTH, HEIGHT = 8, 19
    CHARACTERS_PER_ROW = 32
    CHARACTERS = 256

    def __init__(self, brightness: np.ndarray):
        ink = brightness > 127
        rows, columns = np.nonzero(ink)
        self._ink = ink[rows.min():, columns.min():].astype(np.float32)

    def render(self, text: str) -> np.ndarray | None:
        if any(ord(character) >= self.CHARACTERS for character in text):
            return None
        return np.hstack([self._cell(character) for character in text])

    def _cell(self, character: str) -> np.ndarray:
        row, column = divmod(ord(character), self.CHARACTERS_PER_ROW)
        top, left = row * self.HEIGHT, column * self.WIDTH
        return self._ink[top:top + self.HEIGHT, left:left + self.WIDTH]


@dataclass(frozen=True)
class _Glyph:
    coverage: np.ndarray
    left: int
    top: int
    advance: int
    left_drift: int  # How far hinting has moved each edge, in 64ths of a pixel.
    right_drift: int


@cache
def _face(path: Path) -> freetype.Face:
    return freetype.Face(str(path))


@cache
def _glyph(fonts: tuple[Path, ...], size: int, character: str) -> _Glyph | None:
    face = next((face for face in map(_face, fonts) if face.get_char_index(character)), None)
    if face is None:
        return None
    face.set_pixel_sizes(0, size)
    face.load_char(character, freetype.FT_LOAD_RENDER | freetype.FT_LOAD_TARGET_LIGHT)
    slot, bitmap = face.glyph, face.glyph.bitmap
    coverage = np.array(bitmap.buffer, np.float32).reshape(bitmap.rows, bitmap.pitch) / 255
    record = slot._FT_GlyphSlot.contents
    return _Glyph(coverage, slot.bitmap_left, slot.bitmap_top, (slot.advance.x + 32) >> 6,
                  record.lsb_delta, record.rsb_delta)


@dataclass(frozen=True)
class OutlineTypeface:
    """One size of a font of the graphical setup. The spacing is that of gfx::Pen."""

    fonts: tuple[Path, ...]  # A character comes from the first font that has it.
    size: int

    def render(self, text: str) -> np.ndarray | None:
        glyphs = [_glyph(self.fonts, self.size, character) for character in text]
        if any(glyph is None for glyph in glyphs):
            return None
        line = np.zeros((3 * self.size, 2 * self.size * (len(text) + 1)), np.float32)
        pen, baseline = self.size, 2 * self.size
        for previous, glyph in zip([None, *glyphs], glyphs):
            if previous:
                pen += previous.advance + ((glyph.left_drift - previous.right_drift + 32) >> 6)
            height, width = glyph.coverage.shape
            top, left = baseline - glyph.top, pen + glyph.left
            cell = line[top:top + height, left:left + width]
            cell += glyph.coverage * (1 - cell)
        return line


def setup_typefaces() -> list[OutlineTypeface]:
    supplement = _FONTS / "supplement.ttf"
    fonts = [font for font in sorted(_FONTS.glob("*.ttf")) if font != supplement]
    return [OutlineTypeface((font, supplement), size) for size in _SIZES for font in fonts]
