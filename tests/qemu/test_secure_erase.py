"""Secure erase against QEMU's own NVMe controller, whose drive has 2 GiB in blocks of 4096 bytes."""

from tests.qemu.harness.variables import WAIT_FOR_EVER

DATA = b"\xa5" * 4096


def open_tool(machine) -> None:
    machine.press("del")
    machine.click("Tools")
    machine.click("SSD Secure Erase")
    row = machine.wait_for_text("QEMU NVMe Ctrl").row()
    machine.wait_for_text("M2:")
    for text in ("Ready", "2.1GB"):
        machine.wait_for_text(text, within=row)


def test_an_nvme_drive_is_wiped_and_no_other(machine):
    machine.hardware.nvme_drive = True
    machine.hardware.create_missing_state()
    image = machine.hardware.nvme_image
    places = (0, image.stat().st_size - len(DATA))
    with image.open("r+b") as drive:
        for place in places:
            drive.seek(place)
            drive.write(DATA)
    other_disk = machine.hardware.internal_disk().path.read_bytes()
    machine.set_timeout(WAIT_FOR_EVER)
    machine.power_on()

    open_tool(machine)
    machine.click("QEMU NVMe Ctrl")
    for question in ("will delete all partitions", "All data on this SSD"):
        machine.wait_for_text(question)
        machine.press("enter")
    machine.wait_for_text("Secure Erase process is completed successfully.")
    machine.press("enter", wait=False)
    machine.wait_for_boot(2)

    with image.open("rb") as drive:
        for place in places:
            drive.seek(place)
            assert drive.read(len(DATA)) == bytes(len(DATA))
    assert machine.hardware.internal_disk().path.read_bytes() == other_disk
