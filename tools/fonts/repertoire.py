"""The characters that the Latin fonts always hold, because devices and other drivers use them."""


def _span(first: int, last: int) -> str:
    return "".join(map(chr, range(first, last + 1)))


ASCII = _span(0x20, 0x7E)
LATIN_1 = _span(0xA0, 0xFF) + "ŒœŠšŸŽž"
CYRILLIC = _span(0x400, 0x45F)
PUNCTUATION = "–—‘’‚“”„•…‹›\u202f€№™−Ωμ℃℉\ufffd"
SYMBOLS = "←↑→↓↔≤≥■□▲▶►▼◀◄○●★☆✓"

LATIN = ASCII + LATIN_1 + CYRILLIC + PUNCTUATION + SYMBOLS
