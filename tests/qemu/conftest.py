"""The fixture of the QEMU tests. A failure leaves screen and serial log in build/failures/."""

import re

import pytest

from tests.qemu.harness.machine import Machine, guest_typefaces


@pytest.fixture
def machine(tmp_path):
    """The virtual board with a fresh state folder, still switched off."""
    guest_typefaces()  # Slow the first time, during which a test could miss a passing screen.
    with Machine(tmp_path) as fresh:
        yield fresh


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item, call):
    report = (yield).get_result()
    if call.when == "call" and report.failed and "machine" in item.funcargs:
        folder = item.funcargs["machine"].keep_evidence(re.sub(r"\W+", "-", item.name))
        report.sections.append(("screen and serial log", str(folder)))
