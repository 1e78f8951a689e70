"""Writing build outputs."""

from pathlib import Path


def write_if_changed(path, content):
    """Leaves an unchanged file alone, so that nothing that depends on it is rebuilt."""
    path = Path(path)
    data = content.encode() if isinstance(content, str) else content
    if not path.exists() or path.read_bytes() != data:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
