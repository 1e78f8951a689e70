"""Renders the board's SVG sources: single BMP files, and the package of the setup's pictures.

A package is a u32 count, that many entries {u32 id, u32 offset, u32 size} and the PNG files;
board/devices/image_source.cpp reads it.
"""

import argparse
import io
import re
import struct
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image

_COUNT = struct.Struct("<I")
_ENTRY = struct.Struct("<III")


def render_png(source: Path) -> bytes:
    return subprocess.run(["rsvg-convert", source], stdout=subprocess.PIPE, check=True).stdout


def render_bmp(source: Path) -> bytes:
    picture = Image.open(io.BytesIO(render_png(source))).convert("RGBA")
    opaque = Image.alpha_composite(Image.new("RGBA", picture.size, "black"), picture)
    output = io.BytesIO()
    opaque.convert("RGB").save(output, "BMP")
    return output.getvalue()


def sources_by_id(sources: list[Path]) -> dict[int, Path]:
    by_id = {}
    for source in sources:
        match = re.fullmatch(r"(\d+)-.+", source.stem)
        if not match:
            sys.exit(f"{source}: a picture's name is <id>-<name>.svg")
        if (other := by_id.setdefault(int(match[1]), source)) != source:
            sys.exit(f"{source}: {other.name} has the same id")
    return dict(sorted(by_id.items()))


def render_package(sources: list[Path]) -> bytes:
    by_id = sources_by_id(sources)
    with ThreadPoolExecutor() as pool:
        pictures = list(pool.map(render_png, by_id.values()))
    index = _COUNT.pack(len(pictures))
    offset = _COUNT.size + _ENTRY.size * len(pictures)
    for image_id, picture in zip(by_id, pictures):
        index += _ENTRY.pack(image_id, offset, len(picture))
        offset += len(picture)
    return index + b"".join(pictures)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="a .bmp file, or else a package")
    parser.add_argument("sources", type=Path, nargs="+")
    options = parser.parse_args()
    is_bmp = options.output.suffix == ".bmp"
    options.output.write_bytes(
        render_bmp(options.sources[0]) if is_bmp else render_package(options.sources))


if __name__ == "__main__":
    main()
