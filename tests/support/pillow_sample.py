"""Makes a sample picture with Pillow: FORMAT MODE WIDTH HEIGHT [OPTION=NUMBER...].

The output is how Pillow reads the file back, as blue, green, red and alpha bytes, then the file.
"""

import io
import sys

from PIL import Image


def sample_picture(mode: str, width: int, height: int) -> Image.Image:
    """Smooth in colour, as JPEG needs, but with hard edges in brightness and no symmetry."""

    def pixel(x: int, y: int) -> tuple[int, ...]:
        light = 50 * ((x // 5 + y // 7) % 2)
        return (light + 2 * x % 204, light + 2 * y % 204, light + 180 - (x + y) % 180, 7 * x % 256)

    picture = Image.new("RGBA", (width, height))
    picture.putdata([pixel(x, y) for y in range(height) for x in range(width)])
    if mode == "P":
        return picture.convert("RGB").quantize(16)
    return picture.convert(mode)


def main() -> None:
    file_format, mode, width, height, *options = sys.argv[1:]
    numbers = {name: int(number) for name, number in (option.split("=") for option in options)}
    file = io.BytesIO()
    sample_picture(mode, int(width), int(height)).save(file, file_format, **numbers)
    pixels = Image.open(file).convert("RGBA").tobytes("raw", "BGRA")
    sys.stdout.buffer.write(pixels + file.getvalue())


if __name__ == "__main__":
    main()
