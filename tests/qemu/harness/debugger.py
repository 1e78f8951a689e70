"""gdb on a running guest, to stop it where one of our functions starts: a test can then cut the
power at that very point of the driver's work, which no key or timing reaches reliably."""

import subprocess
import tempfile
from pathlib import Path

from tests.qemu.harness.guest import Guest
from tools.machine import debug
from tools.machine.child_process import die_with_parent

# A command that fails ends gdb's script, and with it gdb: one for a function that is not there too.
_STRICT = "set breakpoint pending off"
# gdb in batch mode leaves once its commands are done, and leaving lets the guest run on. So the
# last one waits for its standard input, which stays open until the guest is off.
_HOLD = "shell read _"
# QEMU's own word for a guest that gdb has stopped at a breakpoint. gdb's output is no guide while
# the guest runs: written to a file, it comes only when gdb leaves.
_AT_BREAKPOINT = "debug"


class StopAt:
    """On entry, gdb is attached, the breakpoint is set and the guest runs again. The guest then
    stands still at the function, for as long as this is open, once it gets there."""

    def __init__(self, guest: Guest, function: str, log: str):
        self._guest, self._function = guest, function
        self._folder = tempfile.TemporaryDirectory(prefix="gdb-")
        folder = Path(self._folder.name)
        self._output, self._armed, script = folder / "output", folder / "armed", folder / "script"
        commands = [*debug.gdb_commands(log, str(guest.debug_socket)), _STRICT, f"break {function}",
                    f"shell touch {self._armed}", "continue", _HOLD]
        script.write_text("".join(f"{command}\n" for command in commands))
        self._command = ["gdb", "-q", "-batch", "-x", str(script)]
        self._gdb: subprocess.Popen | None = None

    def __enter__(self) -> "StopAt":
        with self._output.open("w") as output:
            self._gdb = subprocess.Popen(self._command, stdin=subprocess.PIPE, stdout=output,
                                         stderr=subprocess.STDOUT, preexec_fn=die_with_parent)
        self._wait_for_gdb(self._armed.exists, "gdb to set the breakpoint")
        # Between the mark and the "continue", the guest stands still since gdb attached.
        self._wait_for_gdb(lambda: self._status() == "running", "gdb to let the guest run on")
        return self

    def __exit__(self, *_exception) -> None:
        # Killed, so that gdb cannot let go of a guest that is still on. That is after the cut, or
        # after a failure, which the guest stays stopped for until it is switched off.
        self._gdb.kill()
        self._gdb.wait()
        self._gdb.stdin.close()  # Ends the shell that held gdb.
        self._folder.cleanup()

    def wait(self) -> None:
        """Until the guest stands at the function."""
        self._wait_for_gdb(lambda: self._status() == _AT_BREAKPOINT,
                           f"the guest to reach {self._function}")

    def _wait_for_gdb(self, condition, what: str) -> None:
        def met() -> bool:
            if self._gdb.poll() is not None:
                raise AssertionError(f"gdb has ended:\n{self._output.read_text(errors='replace')}")
            return condition()

        self._guest.wait_for(met, what)

    def _status(self) -> str:
        return self._guest.qmp.command("query-status")["status"]
