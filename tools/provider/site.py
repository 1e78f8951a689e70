"""What the update server offers: an index and zipped firmware, as files by their paths."""

import io
import zipfile

from tools import build_settings
from tools.paths import UPDATE_FILE

_MODEL = build_settings.load()["model_name"]
INDEX = f"pub/TAVO/mb/idx/AM4/private/{_MODEL}.idx"
DOWNLOAD_SERVER_INDEX = f"pub/TAVO/mb/idx/Z2/{_MODEL}.idx"
NEWER_VERSION = 1401  # That of UPDATE_FILE.


def archive_path(version: int) -> str:
    return f"pub/TAVO/mb/AM4/{_MODEL}-{version}.zip"


def image_name(version: int) -> str:
    return f"AX370-{version}.CAP"


def index(*versions: int) -> bytes:
    lines = [line for version in versions
             for line in (f"<version> {version}", "<release-date> 15/12/2026",
                          "<path> \\" + archive_path(version).replace("/", "\\"))]
    return "".join(line + "\r\n" for line in lines).encode()


def zipped(name: str, data: bytes) -> bytes:
    archive = io.BytesIO()
    with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED) as writer:
        writer.writestr(name, data)
    return archive.getvalue()


def newer_firmware_site() -> dict[str, bytes]:
    listing = index(1201, NEWER_VERSION, 1302)
    archive = zipped(image_name(NEWER_VERSION), UPDATE_FILE.read_bytes())
    return {INDEX: listing, DOWNLOAD_SERVER_INDEX: listing, archive_path(NEWER_VERSION): archive}
