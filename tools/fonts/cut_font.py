"""Builds a small TrueType font from the glyphs of Debian's Noto fonts.

A character comes from the first source font that has it; one that none has is an error.
"""

import argparse
import sys
from dataclasses import dataclass
from functools import cached_property
from pathlib import Path

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

from tools.fonts.repertoire import LATIN

UNITS_PER_EM = 1000  # That of every source font.
# Noto leaves room for stacked accents; these fit a line that is four pixels higher than the em.
ASCENT = 930
DESCENT = -240
CURVE_TOLERANCE = 1.0
COPYRIGHT_NAME_ID = 0
LICENCE = "Cut from the Noto fonts. Licensed under the SIL Open Font License, Version 1.1."

FONT_ROOT = Path("/usr/share/fonts")


@dataclass
class Source:
    path: str
    index: int = 0

    @cached_property
    def font(self) -> TTFont:
        return TTFont(FONT_ROOT / self.path, fontNumber=self.index, lazy=True)

    @cached_property
    def glyph_names(self) -> dict[int, str]:
        return self.font.getBestCmap()

    @cached_property
    def glyph_set(self):
        return self.font.getGlyphSet()

    def copy_glyph(self, name: str):
        """Returns the glyph as plain quadratic contours, and its advance."""
        outline = DecomposingRecordingPen(self.glyph_set)
        self.glyph_set[name].draw(outline)
        pen = TTGlyphPen(None)
        # PostScript contours run the other way round.
        outline.replay(Cu2QuPen(pen, CURVE_TOLERANCE, reverse_direction="CFF " in self.font))
        return pen.glyph(), round(self.glyph_set[name].width)


SANS = Source("truetype/noto/NotoSans-Regular.ttf")
SANS_DISPLAY = Source("truetype/noto/NotoSansDisplay-Regular.ttf")
SYMBOLS = [
    Source("truetype/noto/NotoSansSymbols-Regular.ttf"),
    Source("truetype/noto/NotoSansSymbols2-Regular.ttf"),
    Source("truetype/noto/NotoSansMath-Regular.ttf"),
]
# Every face of the collection has all of Chinese, Japanese and Korean; this is the mainland one.
CJK = Source("opentype/noto/NotoSansCJK-Regular.ttc", index=2)
# Its arrows and shapes are also sturdier than those of the symbol fonts.
FALLBACKS = [CJK, *SYMBOLS]

FACES = {
    "text": ("Setup Text", [SANS, *FALLBACKS]),
    "small_print": ("Setup Small Print", [SANS_DISPLAY, SANS, *FALLBACKS]),
    "supplement": ("Setup Supplement", [SANS, *FALLBACKS]),
}


def find_source(sources: list[Source], code_point: int) -> Source:
    for source in sources:
        if code_point in source.glyph_names:
            return source
    sys.exit(f"error: no font has a glyph for {chr(code_point)!r} (U+{code_point:04X})")


def cut_font(family: str, sources: list[Source], characters: str) -> FontBuilder:
    copies = {".notdef": sources[0].copy_glyph(".notdef")}
    character_map = {}
    notices = set()
    for code_point in sorted(set(map(ord, characters))):
        source = find_source(sources, code_point)
        name = character_map[code_point] = f"u{code_point:04X}"
        copies[name] = source.copy_glyph(source.glyph_names[code_point])
        notices.add(source.font["name"].getDebugName(COPYRIGHT_NAME_ID))

    builder = FontBuilder(UNITS_PER_EM)
    builder.updateHead(created=0, modified=0)
    builder.font.recalcTimestamp = False
    builder.setupGlyphOrder(list(copies))
    builder.setupCharacterMap(character_map)
    builder.setupGlyf({name: glyph for name, (glyph, _) in copies.items()})
    builder.setupHorizontalMetrics(
        {name: (advance, getattr(glyph, "xMin", 0)) for name, (glyph, advance) in copies.items()}
    )
    builder.setupHorizontalHeader(ascent=ASCENT, descent=DESCENT)
    names = {
        "familyName": family,
        "styleName": "Regular",
        "copyright": " ".join(sorted(notices)),
        "licenseDescription": LICENCE,
    }
    builder.setupNameTable(names, mac=False)
    builder.setupPost(keepGlyphNames=False)
    return builder


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("face", choices=FACES)
    parser.add_argument("output", type=Path)
    parser.add_argument("characters", type=Path, nargs="?", help="a file of them; the default is Latin")
    arguments = parser.parse_args()

    characters = LATIN
    if arguments.characters:
        characters = " " + arguments.characters.read_text(encoding="utf-8")
    cut_font(*FACES[arguments.face], characters).save(arguments.output)


if __name__ == "__main__":
    main()
