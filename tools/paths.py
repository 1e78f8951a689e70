"""Where the project and the results of its build are."""

from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build"
FIRMWARE = BUILD / "firmware"
HOST = BUILD / "host"
UPDATE_FILE = FIRMWARE / "UPDATE.CAP"  # A newer, signed firmware for trying the flash tool.
