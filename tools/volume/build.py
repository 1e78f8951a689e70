"""The build's command for firmware files and for the volume that holds them."""

import argparse
from pathlib import Path
from uuid import UUID

from tools.volume import format as ffs


def build_file(options: argparse.Namespace) -> bytes:
    name = options.output.stem
    if options.raw:
        return ffs.raw_file(options.guid, name, options.raw.read_bytes())
    if options.application:
        return ffs.application_file(options.guid, name, options.application.read_bytes())
    sections = [ffs.freeform_section(UUID(subtype), Path(path).read_bytes())
                for subtype, path in options.freeform]
    return ffs.driver_file(options.guid, name, options.driver.read_bytes(), sections)


def build_volume(options: argparse.Namespace) -> bytes:
    return ffs.volume(path.read_bytes() for path in options.files)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    commands = parser.add_subparsers(required=True)

    file = commands.add_parser("file", help="make one .ffs file")
    file.set_defaults(build=build_file)
    file.add_argument("output", type=Path)
    file.add_argument("guid", type=UUID)
    content = file.add_mutually_exclusive_group(required=True)
    for kind in ("--raw", "--driver", "--application"):
        content.add_argument(kind, type=Path, metavar="FILE")
    file.add_argument("--freeform", nargs=2, action="append", default=[],
                      metavar=("SUBTYPE", "FILE"), help="a further section of a driver")

    volume = commands.add_parser("volume", help="make a volume of .ffs files")
    volume.set_defaults(build=build_volume)
    volume.add_argument("output", type=Path)
    volume.add_argument("files", type=Path, nargs="+")

    options = parser.parse_args()
    options.output.write_bytes(options.build(options))


if __name__ == "__main__":
    main()
