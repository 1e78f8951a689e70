"""A screenshot, and the search for text in it.

The wanted text is rendered in each typeface that the guest has. A place matches when its pixels
are that rendering, in any one colour on any other. A few probe pixels rule out nearly every place
before whole pictures are compared.
"""

from dataclasses import dataclass
from functools import cached_property
from pathlib import Path
from typing import Callable, Iterator

import numpy as np
from PIL import Image

_LEAST_CONTRAST = 20  # Of 255.
_TOLERANCE = 0.35  # How far a pixel may be off, as a share of the contrast.
_PROBES = 16
_WORD_GAP = 3


@dataclass(frozen=True)
class Box:
    left: int
    top: int
    right: int
    bottom: int

    @property
    def center(self) -> tuple[int, int]:
        return (self.left + self.right) // 2, (self.top + self.bottom) // 2

    def contains(self, point: tuple[int, int]) -> bool:
        return self.left <= point[0] < self.right and self.top <= point[1] < self.bottom

    def row(self, margin: int = 6) -> "Box":
        """Everything to the right of this box at its height, where a setting's value stands."""
        return Box(self.right, self.top - margin, 1 << 16, self.bottom + margin)


def _trimmed(line: np.ndarray, side_margin: int) -> np.ndarray:
    rows, columns = np.nonzero(line)
    ink = line[rows.min():rows.max() + 1, columns.min():columns.max() + 1]
    return np.pad(ink, ((1, 1), (side_margin, side_margin)))


def _probes(pattern: np.ndarray) -> Iterator[tuple[np.ndarray, np.ndarray]]:
    """Pairs of an inked pixel and a blank one, spread over the pattern."""
    ink = np.argwhere(pattern.T >= 0.7 * pattern.max())[:, ::-1]
    blank = np.argwhere(pattern.T == 0)[:, ::-1]
    for share in np.linspace(0, 1, _PROBES):
        yield ink[int(share * (len(ink) - 1))], blank[int(share * (len(blank) - 1))]


def _is_rendering(pixels: np.ndarray, pattern: np.ndarray) -> bool:
    centered = pattern - pattern.mean()
    contrast = (pixels * centered).sum() / (centered * centered).sum()
    error = np.abs(pixels - pixels.mean() - contrast * centered).max()
    return abs(contrast) >= _LEAST_CONTRAST and error <= _TOLERANCE * abs(contrast)


def _places(brightness: np.ndarray, pattern: np.ndarray) -> list[Box]:
    height, width = pattern.shape
    rows, columns = brightness.shape[0] - height + 1, brightness.shape[1] - width + 1
    if rows <= 0 or columns <= 0:
        return []

    (ink, blank), *others = _probes(pattern)
    step = (brightness[ink[0]:ink[0] + rows, ink[1]:ink[1] + columns]
            - brightness[blank[0]:blank[0] + rows, blank[1]:blank[1] + columns])
    y, x = np.divmod(np.flatnonzero(np.abs(step) >= _LEAST_CONTRAST // 2), columns)
    contrast = step[y, x] / pattern[tuple(ink)]
    for ink, blank in others:
        step = brightness[y + ink[0], x + ink[1]] - brightness[y + blank[0], x + blank[1]]
        fits = np.abs(step - contrast * pattern[tuple(ink)]) <= _TOLERANCE * np.abs(contrast)
        y, x, contrast = y[fits], x[fits], contrast[fits]
    return [Box(left, top, left + width, top + height) for top, left in zip(y.tolist(), x.tolist())
            if _is_rendering(brightness[top:top + height, left:left + width], pattern)]


class Screen:
    def __init__(self, image: Image.Image, typefaces: Callable[[], list]):
        self.image = image
        self._typefaces = typefaces

    @cached_property
    def brightness(self) -> np.ndarray:
        return np.asarray(self.image.convert("L"), np.int16)

    def find_all(self, text: str, within: Box | None = None,
                 whole_words: bool = False) -> list[Box]:
        """Where one line of text stands, from top to bottom. It may be part of a longer line."""
        boxes: list[Box] = []
        for typeface in self._typefaces():
            if (line := typeface.render(text)) is None:
                continue
            for box in _places(self.brightness, _trimmed(line, _WORD_GAP if whole_words else 0)):
                is_new = not any(known.contains(box.center) for known in boxes)
                if is_new and (within is None or within.contains(box.center)):
                    boxes.append(box)
        return sorted(boxes, key=lambda box: (box.top, box.left))

    def find(self, text: str, **options) -> Box | None:
        return next(iter(self.find_all(text, **options)), None)

    def __contains__(self, text: str) -> bool:
        return self.find(text) is not None

    def pixel(self, x: int, y: int) -> tuple[int, int, int]:
        return self.image.getpixel((x, y))

    def save(self, path: Path | str) -> None:
        self.image.save(path)
