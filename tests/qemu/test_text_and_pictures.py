"""The toolkit's pictures and labels, with the real file system, fonts and timer interrupt."""

import io

from PIL import Image, ImageChops

from tests.support.pillow_sample import sample_picture

PAGE = (0x10, 0x14, 0x18)
BAND = (0x2B, 0x2C, 0x2D)
YELLOW = (0xFF, 0xF1, 0x00)
SIZE = (100, 75)


def encoded(mode: str, file_format: str) -> bytes:
    file = io.BytesIO()
    sample_picture(mode, *SIZE).save(file, file_format)
    return file.getvalue()


def largest_difference(a: Image.Image, b: Image.Image) -> int:
    return max(high for _, high in ImageChops.difference(a.convert("RGB"), b.convert("RGB")).getextrema())


def test_pictures_and_labels_appear(machine):
    files = {"a.png": encoded("RGBA", "PNG"), "b.bmp": encoded("P", "BMP"), "c.jpg": encoded("RGB", "JPEG")}
    for name, data in files.items():
        machine.usb.write(f"pictures/{name}", data)
    machine.usb.write("pictures/damaged.png", files["a.png"][:200])
    machine.boot_program("text_and_pictures")
    machine.wait_for_text("Everything is drawn")
    screen = machine.screen().image.convert("RGB")

    page = Image.new("RGBA", SIZE, PAGE)
    pictures = [Image.open(io.BytesIO(data)).convert("RGBA") for data in files.values()]
    for column, (picture, tolerance) in enumerate(zip([*pictures, page], [1, 0, 6, 0])):
        shown = screen.crop((20 + 120 * column, 20, 120 + 120 * column, 95))
        assert largest_difference(shown, Image.alpha_composite(page, picture)) <= tolerance, column

    assert [screen.getpixel((318, y)) for y in (119, 120, 193, 194)] == [PAGE, BAND, BAND, PAGE]
    assert YELLOW in set(screen.crop((20, 165, 320, 194)).getdata())
    assert YELLOW not in set(screen.crop((20, 120, 320, 144)).getdata())
    machine.wait_for_text("Small print")
