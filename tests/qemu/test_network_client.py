"""The network client, on the stock firmware's drivers, against dnsmasq, pppd and nginx."""

import itertools
import re

import pytest

from tools import build_settings
from tools.paths import UPDATE_FILE
from tools.provider import site
from tools.provider.provider import Provider

PASSWORD = "zqzqzqzq-a-password-of-forty-characters-"  # As in tests/guest/net_client.
DHCP_WAIT_SECONDS = build_settings.load()["dhcp_wait_seconds"]


def downloaded() -> str:
    return f"TAVO-AX370-PRO-1401.zip has {UPDATE_FILE.stat().st_size} bytes"


@pytest.fixture
def provider():
    with Provider(site.newer_firmware_site(), PASSWORD) as running:
        yield running


@pytest.fixture
def attempt(machine, provider):
    machine.hardware.network_cable = provider.cable
    machine.boot_program("net_client")
    machine.wait_for_serial("client ready")
    numbers = itertools.count(1)

    def run(key: str) -> str:
        machine.press(key, wait=False)
        return machine.wait_for_serial(rf"attempt {next(numbers)}: (.*)\n")[1]

    return run


def test_dhcp_and_fixed_address_work_once_the_servers_are_there(machine, provider, attempt):
    provider.run("stop dnsmasq")
    assert attempt("d") == "no connection (EFI_TIMEOUT)"
    # It waited the ticks of the clock's seconds that the build sets.
    assert re.findall(r"DHCP time out in (\d+)s", machine.serial()) == [str(DHCP_WAIT_SECONDS)]
    provider.run("start_dnsmasq another.example")
    assert attempt("f") == "no connection (EFI_NOT_FOUND)"

    provider.run("start_dnsmasq $HOSTS")
    assert attempt("d") == downloaded()
    answered = re.findall(r"DHCP answered after (\d+) of (\d+) seconds", machine.serial())
    print(answered)  # How long dnsmasq takes, for whoever looks at the output.
    assert answered and all(int(after) <= int(of) == DHCP_WAIT_SECONDS for after, of in answered)
    assert "connecting again" in machine.serial()
    assert machine.usb.read(site.image_name(1401)) == UPDATE_FILE.read_bytes()

    provider.run(f"rm /srv/{site.archive_path(1401)}")
    assert attempt("f") == "no file"


def test_pppoe_logs_in_with_pap_and_chap(machine, provider, attempt):
    provider.run("stop pppoe-server")
    assert attempt("p") == "no connection (EFI_UNSUPPORTED)"
    assert machine.serial().count("code=09") == 6

    for protocol in ("pap", "chap"):
        provider.run(f"start_pppoe {protocol}")
        assert attempt("w") == "no connection (EFI_INVALID_PARAMETER)"
        assert f"{protocol.upper()}_FAIL" in machine.serial()
        assert attempt("p") == downloaded()

    trace = machine.serial()
    assert "PPPOE Discovery Phase" in trace
    assert "zqzq" not in trace and "7a 71 7a 71" not in trace.lower()
