"""Signed firmware images (.CAP files) for the virtual board.

An image is a firmware volume followed by its RSA-2048 signature (PKCS #1 v1.5 over SHA-256).
"""

import argparse
import struct
from pathlib import Path
from uuid import UUID

from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import padding, rsa

from tools import build_settings
from tools.generated_file import write_if_changed

_KEY_BITS = 2048
_CAPSULE_GUID = UUID("4A3CA68B-7723-48FB-803D-578CC1FEC44D")
_CAPSULE_HEADER = struct.Struct("<16sIIIH2x")
_IDENTITY = ("model_name", "firmware_version_major", "firmware_version_minor", "firmware_date")


def signed(volume: bytes, key_file: Path) -> bytes:
    key = serialization.load_pem_private_key(key_file.read_bytes(), password=None)
    return volume + key.sign(volume, padding.PKCS1v15(), hashes.SHA256())


def with_capsule_header(image: bytes) -> bytes:
    size = _CAPSULE_HEADER.size
    return _CAPSULE_HEADER.pack(_CAPSULE_GUID.bytes_le, size, 0, size + len(image), size) + image


def make_key(options: argparse.Namespace) -> None:
    key = rsa.generate_private_key(public_exponent=65537, key_size=_KEY_BITS)
    options.key.write_bytes(key.private_bytes(serialization.Encoding.PEM,
                                              serialization.PrivateFormat.PKCS8,
                                              serialization.NoEncryption()))
    write_if_changed(options.modulus, key.public_key().public_numbers().n.to_bytes(_KEY_BITS // 8))


def make_identity(options: argparse.Namespace) -> None:
    settings = build_settings.load() | dict(item.split("=", 1) for item in options.overrides)
    write_if_changed(options.output, "".join(settings[name] + "\0" for name in _IDENTITY))


def sign(options: argparse.Namespace) -> None:
    image = signed(options.volume.read_bytes(), options.key)
    options.output.write_bytes(image if options.bare else with_capsule_header(image))


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    commands = parser.add_subparsers(required=True)

    def command(name, run, help_text, *paths):
        subparser = commands.add_parser(name, help=help_text)
        subparser.set_defaults(run=run)
        for path in paths:
            subparser.add_argument(path, type=Path)
        return subparser

    command("key", make_key, "make a key, and its public part for the board", "key", "modulus")
    command("identity", make_identity, "write the model, version and date for a flash driver",
            "output").add_argument("overrides", nargs="*", metavar="setting=value")
    command("sign", sign, "make a .CAP file of a volume", "key", "volume", "output").add_argument(
        "--bare", action="store_true", help="leave the capsule header out")
    options = parser.parse_args()
    options.run(options)


if __name__ == "__main__":
    main()
