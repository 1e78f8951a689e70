"""The update over the internet, through its screens, against dnsmasq, pppd and nginx."""

from tests.qemu.harness.variables import WAIT_FOR_EVER
from tools.paths import UPDATE_FILE
from tools.provider import provider as peers
from tools.provider import site

PASSWORD = "zqzqzqzq-a-password-of-forty-characters-"
ARCHIVE = site.archive_path(site.NEWER_VERSION)


def choose(machine, tile):
    machine.click(tile)
    machine.click("Next")


def dismiss(machine, text):
    machine.move((10, 10))
    machine.wait_for_text(text)
    machine.press("enter")


def go_online(machine, provider):
    """Switches the network stack on, and ends at the choice of a connection type."""
    machine.hardware.network_cable = provider.cable
    machine.hardware.demo_disk = False
    machine.set_timeout(WAIT_FOR_EVER)
    machine.power_on()
    machine.press("delete")
    machine.click("Tools")
    machine.click("Lumo Flash 3")
    choose(machine, "via Internet")
    machine.wait_for_text("enables the network-related items")
    machine.click("Yes")

    machine.wait_for_boot(2)
    machine.wait_for_text("Lumo Flash 3 Update")
    choose(machine, "via Internet")
    machine.wait_for_text("Network Connection")


def test_the_latest_firmware_is_downloaded_and_flashed(machine):
    with peers.Provider(site.newer_firmware_site()) as provider:
        go_online(machine, provider)
        choose(machine, "DHCP")
        machine.wait_for_text("Latest BIOS file:")
        machine.wait_for_text("1401.zip")
        machine.wait_for(lambda: "ESTABLISHED" not in provider.run("netstat -tn"),
                         "nginx to close the idle connection")
        machine.press("enter")
        machine.wait_for_text("Download successfully!")
        machine.wait_for_text("Ver. 1401")
        blank_chip = machine.hardware.flash_chip.read_bytes()
        machine.click("Yes")
        machine.wait_for_boot(3)

    assert machine.hardware.flash_chip.read_bytes() != blank_chip
    assert machine.usb.read(site.image_name(site.NEWER_VERSION)) == UPDATE_FILE.read_bytes()


def test_what_cannot_be_flashed_is_reported(machine):
    image = UPDATE_FILE.read_bytes()[:100_000]
    damaged = bytearray(site.zipped("A.CAP", image))
    damaged[14] ^= 1  # In the CRC-32.
    files = {site.INDEX: site.index(1101), "newer": site.index(site.NEWER_VERSION),
             ARCHIVE: site.zipped("A.CAP", image), "damaged": bytes(damaged)}

    with peers.Provider(files, PASSWORD) as provider:
        go_online(machine, provider)
        choose(machine, "Fixed IP")
        machine.wait_for_text("Subnet Mask")
        for byte in ".".join([peers.FREE_ADDRESS, peers.SUBNET_MASK, peers.GATEWAY,
                              peers.RESOLVER]).split("."):
            machine.press(*byte, "tab")
        machine.click("OK")
        dismiss(machine, "BIOS version is already up to date!")

        provider.run(f"cp /srv/newer /srv/{site.INDEX}")
        machine.click("Internet (Online)")
        dismiss(machine, "Latest BIOS file:")
        dismiss(machine, "Selected file is not a UEFI BIOS!")

        provider.run(f"cp /srv/damaged /srv/{ARCHIVE}")
        machine.click("Internet (Online)")
        dismiss(machine, "Latest BIOS file:")
        dismiss(machine, "File not found!")

        machine.click("Internet (Offline)")
        choose(machine, "PPPoE")
        machine.wait_for_text("Account:")
        machine.press(*peers.ACCOUNT, "tab", *PASSWORD)
        machine.click("OK")
        machine.wait_for_text("Latest BIOS file:")
