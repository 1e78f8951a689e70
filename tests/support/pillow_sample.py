"""Makes a sample picture with Pillow: FORMAT MODE WIDTH HEIGHT [OPTION=NUMBER...].

The format CJPEG has Debian's cjpeg write the file from an RGB picture instead, and the options are
cjpeg's, except that -scans is followed by the scan script itself rather than the name of its file.
The output is how Pillow reads the file back, as blue, green, red and alpha bytes, then the file.
"""

import io
import subprocess
import sys
import tempfile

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


def cjpeg_file(picture: Image.Image, options: list[str]) -> bytes:
    with tempfile.NamedTemporaryFile("w", suffix=".txt") as scans:
        if "-scans" in options:
            script = options.index("-scans") + 1
            scans.write(options[script])
            scans.flush()
            options[script] = scans.name
        source = io.BytesIO()
        picture.save(source, "PPM")
        return subprocess.run(["cjpeg", *options], input=source.getvalue(), stdout=subprocess.PIPE,
                              check=True).stdout


def main() -> None:
    file_format, mode, width, height, *options = sys.argv[1:]
    picture = sample_picture(mode, int(width), int(height))
    file = io.BytesIO()
    if file_format == "CJPEG":
        file.write(cjpeg_file(picture, options))
    else:
        numbers = {name: int(number) for name, number in (option.split("=") for option in options)}
        picture.save(file, file_format, **numbers)
    pixels = Image.open(file).convert("RGBA").tobytes("raw", "BGRA")
    sys.stdout.buffer.write(pixels + file.getvalue())


if __name__ == "__main__":
    main()
