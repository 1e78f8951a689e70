"""Which boot option starts: by BootOrder, by BootNext and by a hot key."""

import struct
import zlib

import pytest

from tests.qemu.harness.setup_screen import enter_setup, wait_for_setup
from tests.qemu.harness.variables import (BOARD_GUID, LOAD_OPTION_ACTIVE, LOAD_OPTION_HIDDEN,
                                          boot_order, boot_variables, file_node, load_option,
                                          words)
from tools.machine import variable_store
from tools.machine.disks import DEFAULT_LOADER
from tools.machine.variable_store import BOOT_SERVICE_ACCESS, NON_VOLATILE, PERSISTENT

ONE_KEY = 0x40000000
CONTROL_AND_ONE_KEY = ONE_KEY | 0x200
SCAN_F1, SCAN_F9 = 0x0B, 0x13
PARTITION_NODE_HEADER, PARTITION_NODE_SIZE = b"\x04\x01\x2a\x00", 42


def started(machine) -> str:
    """The option that the demo program finds in BootCurrent."""
    return machine.wait_for_serial(r"Started from (Boot\w{4}):")[1]


@pytest.fixture
def demo_partition(machine) -> bytes:
    """The node that names the demo disk's partition, for which the board has made Boot0001."""
    machine.set_timeout(0)
    machine.power_on()
    assert started(machine) == "Boot0001"
    machine.power_off()
    option = machine.variable("Boot0001")
    return option[option.index(PARTITION_NODE_HEADER):][:PARTITION_NODE_SIZE]


def test_the_order_is_mended_and_walked_after_boot_next(machine, demo_partition):
    loader = demo_partition + file_node(DEFAULT_LOADER)
    machine.set_variable("Boot0002", load_option("Inactive", demo_partition, attributes=0))
    machine.set_variable("Boot0003", load_option("Gone", demo_partition + file_node("gone.efi")))
    machine.set_variable("Boot0004",
                         load_option("Hidden", loader, LOAD_OPTION_ACTIVE | LOAD_OPTION_HIDDEN))
    machine.set_variable("BootOrder", words(3, 9))
    machine.set_variable("BootNext", words(2))

    machine.power_on()
    assert started(machine) == "Boot0002"
    assert boot_order(machine) == [3, 1, 2, 4]
    assert machine.variable("BootNext") is None

    machine.power_cycle()
    assert started(machine) == "Boot0001"


def test_a_hot_key_boots_its_option_until_that_is_changed(machine, demo_partition):
    option = load_option("Rescue", demo_partition)
    machine.set_variable("Boot0005", option)
    machine.set_variable("Key0000", struct.pack("<IIH2xHH2x", CONTROL_AND_ONE_KEY,
                                                zlib.crc32(option), 5, SCAN_F1, 0))
    machine.set_timeout(4)

    machine.power_on()
    machine.press("ctrl+f1")
    assert started(machine) == "Boot0005"

    machine.power_off()
    machine.set_variable("Boot0005", load_option("Changed", demo_partition))
    machine.power_on()
    machine.press("ctrl+f1")
    assert started(machine) == "Boot0001"


def test_saves_without_changes_leave_every_option_where_it_was(machine):
    # With a card, the stock firmware's network drivers bring their pages, and one of them adds a
    # boot option whenever its settings are handed back.
    machine.hardware.network_card = True
    enter_setup(machine)
    before = boot_variables(machine)
    for boot in range(2, 12):
        machine.press("f10")
        machine.wait_for_text("Save configuration and reset?")
        machine.press("enter")
        machine.wait_for_boot(boot)
        machine.press("del")
        wait_for_setup(machine)
    machine.power_off()
    assert boot_variables(machine) == before


def parked_places(record: bytes) -> set[str]:
    """The keys that the board's record of parked keys names."""
    places, offset = set(), 0
    while offset < len(record):
        place, size = struct.unpack_from("<HH", record, offset)
        places.add(f"Key{place:04X}")
        offset += 4 + size
    return places


def parked_keys(machine) -> dict[str, int]:
    """The stock menu's hot keys that the board keeps, with the option that each names."""
    return {name: struct.unpack_from("<H", data, 8)[0]
            for name, data in boot_variables(machine).items() if name.startswith("Key")}


def test_the_stock_menus_keys_stay_one_pair_that_names_no_option_of_the_users(machine,
                                                                            demo_partition):
    # An option of the user's under the number that the stock firmware took for its menu moves the
    # menu elsewhere, and the stock firmware stores its keys anew for it.
    mine = load_option("Mine", demo_partition)
    for option in (mine, None, mine):
        machine.set_variable("Boot0000", option)
        machine.set_variable("BootOrder", words(0, 1) if option else words(1))
        machine.power_on()
        assert started(machine) == ("Boot0000" if option else "Boot0001")
        machine.power_off()
        keys = parked_keys(machine)
        assert sorted(keys) == ["KeyFFFE", "KeyFFFF"]
        assert not any(f"Boot{number:04X}" in boot_variables(machine) for number in keys.values())


def test_a_tools_key_at_the_top_place_outlives_the_stock_menus_keys(machine, demo_partition):
    # The first start has parked the stock menu's keys at the top. A tool of the operating system
    # then writes a key of its own there, in the UEFI standard's layout: F9 for Boot0001. It also
    # writes a record of parked keys that names its key, as it can where the board's is missing.
    tools = struct.pack("<IIHHH", ONE_KEY, zlib.crc32(machine.variable("Boot0001")), 1, SCAN_F9, 0)
    machine.set_variable("KeyFFFF", tools)
    machine.set_variable("ParkedHotKeys", struct.pack("<HH", 0xFFFF, len(tools)) + tools,
                         BOARD_GUID, PERSISTENT)
    machine.power_on()
    assert started(machine) == "Boot0001"
    machine.guest.qmp.command("system_reset")
    machine.wait_for(lambda: machine.serial().count("Started from Boot0001:") >= 2,
                     "the demo program after the reset")
    machine.power_off()
    assert machine.variable("KeyFFFF") == tools
    keys = parked_keys(machine)
    del keys["KeyFFFF"]
    assert sorted(keys) == ["KeyFFFD", "KeyFFFE"]
    assert not any(f"Boot{number:04X}" in boot_variables(machine) for number in keys.values())
    # The board has put its own record in place of the tool's, one that no operating system sees.
    record = variable_store.read(machine.hardware.variable_store)["ParkedHotKeys", BOARD_GUID]
    assert record.attributes == NON_VOLATILE | BOOT_SERVICE_ACCESS
    assert parked_places(record.data) == {"KeyFFFD", "KeyFFFE"}
