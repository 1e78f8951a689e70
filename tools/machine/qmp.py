"""A client of QEMU's machine protocol."""

import json
import socket
from pathlib import Path

_REPLY_TIMEOUT = 120


class QmpError(Exception):
    """QEMU refused a command."""


class Qmp:
    def __init__(self, path: Path):
        self.events: list[dict] = []
        self._socket = socket.socket(socket.AF_UNIX)
        self._socket.settimeout(_REPLY_TIMEOUT)
        try:
            self._socket.connect(str(path))
        except OSError:
            self._socket.close()
            raise
        self._replies = self._socket.makefile("rb")
        self.command("qmp_capabilities")

    def command(self, name: str, **arguments):
        """Returns the command's result. Events that came before it are added to `events`."""
        self._socket.sendall(json.dumps({"execute": name, "arguments": arguments}).encode())
        for line in self._replies:
            message = json.loads(line)
            if "return" in message:
                return message["return"]
            if "error" in message:
                raise QmpError(f"{name}: {message['error']['desc']}")
            if "event" in message:
                self.events.append(message)
        raise ConnectionError("QEMU has gone")

    def close(self) -> None:
        self._replies.close()
        self._socket.close()
