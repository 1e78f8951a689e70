"""The form browser against forms that we did not write: those of the stock firmware's drivers."""

import re


def browse(machine) -> str:
    assert machine.wait_for_serial(r"browsing ended: (\S+)\n")[1] == "EFI_SUCCESS", machine.serial()
    return machine.serial()


def test_stock_formsets_are_listed_and_a_static_address_survives_a_reset(machine):
    machine.hardware.network_card = True
    machine.boot_program("stock_forms")
    machine.wait_for_serial("installed ")
    setup_before = machine.variable("Setup")
    log = browse(machine)

    formsets = re.findall(r"formset '(.*)' listed (\d) pages (\d+)", log)
    listed = [title for title, is_listed, _ in formsets if is_listed == "1"]
    installed, counted = map(int, re.search(r"installed (\d+), counted (\d+)", log).groups())
    assert len(formsets) == installed  # None was turned down as malformed.
    assert len(listed) == counted
    for topic in ("IPv4", "IPv6", "VLAN", "iSCSI", "HTTP Boot", "RAM Disk", "Cache Card"):
        assert any(topic in title for title in listed), listed
    assert "Address '', condition 1" in log
    assert "saved: EFI_SUCCESS" in log

    machine.power_cycle()
    log = browse(machine)
    assert "Address '192.168.7.20', condition 0" in log
    assert "Card Label 'Scratch'" in log
    assert machine.variable("Setup") == setup_before


def test_the_network_cards_own_form_hands_its_driver_a_host_name(machine):
    machine.hardware.network_card = True
    machine.hardware.network_card_model = "rtl8139"
    machine.boot_program("option_rom_form")
    log = browse(machine)
    assert "host name shown ''" in log
    held = re.search(r"the driver holds hostname=(\w*)", log)[1]
    assert bytes.fromhex(held).decode("utf-16-be") == "tavo-host-1"
    # The ROM cannot keep it on this card under the emulator, and the save is told so.
    assert "saved: EFI_PROTOCOL_ERROR" in log
