"""Lists the project's C++ files, for the checks that look at all of them."""

from pathlib import Path

from tools.paths import BUILD, ROOT


def cpp_files() -> list[Path]:
    """Every source and header, relative to the root."""
    folders = [path for path in ROOT.iterdir()
               if path.is_dir() and path != BUILD and not path.name.startswith(".")]
    return sorted(path.relative_to(ROOT) for folder in folders for path in folder.rglob("*")
                  if path.suffix in (".cpp", ".h"))
