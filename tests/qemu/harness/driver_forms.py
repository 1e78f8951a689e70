"""The steps to other drivers' forms, which setup shows on its Advanced tab, and what they are given."""

import datetime

from cryptography import x509
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import rsa
from cryptography.x509.oid import NameOID

from tests.qemu.harness.machine import Machine
from tests.qemu.harness.screen import Screen
from tests.qemu.harness.setup_screen import (FORM_AREA, NOT_KEPT, click_tab, enter_setup,
                                             park_pointer, shown_notice, shows_wrapped)

REVIEW = "Save & reset"


def click_row(machine: Machine, prompt: str) -> None:
    """Clicks the row of the form that shows the prompt, and moves the pointer off the text."""
    machine.click(machine.wait_for_text(prompt, within=FORM_AREA))
    park_pointer(machine)


def enter_value(machine: Machine, prompt: str, text: str) -> None:
    click_row(machine, prompt)
    machine.type(text)
    machine.press("enter")


def open_driver_form(machine: Machine, title: str) -> None:
    """Powers on into setup and opens the driver's formset of that title."""
    enter_setup(machine)
    go_to_driver_form(machine, title)


def go_to_driver_form(machine: Machine, title: str) -> None:
    click_tab(machine, "Advanced")
    click_row(machine, "Driver Settings")
    click_row(machine, title)


def open_review(machine: Machine, rows: list[str]) -> Screen:
    """F10: the review shows these texts, each of which may be wrapped."""
    machine.press("f10")
    machine.wait_for_text(REVIEW)
    review = machine.screen()
    assert "You have not made any changes" not in review
    for row in rows:
        assert shows_wrapped(review, row), row
    return review


def leave_review(machine: Machine) -> None:
    """Esc, back to the form: what the review listed is still to be saved."""
    machine.press("esc")
    machine.wait_until_gone(REVIEW)


def save_and_reset(machine: Machine, notice: bool | None = False, reviewed: bool = False,
                   title: str = NOT_KEPT, saying: str | None = None) -> bool:
    """Saves with F10, or from the review that is open already, confirms by a click, and switches
    off once the board has started again. Tells whether setup said before the reset that a driver
    did not keep a setting or does not show it back, which must be as `notice` says unless that is
    None; a notice that is expected has that title and says that text, which it may wrap."""
    if not reviewed:
        machine.press("f10")
        machine.wait_for_text(REVIEW)
    machine.click(machine.wait_for_text("Ok", whole_words=True))

    def outcome() -> str | None:
        return "reset" if machine.boots >= 2 else shown_notice(machine.screen())

    shown = machine.wait_for(outcome, "the reset, or a notice before it")
    told = shown != "reset"
    assert notice is None or told == notice, f"setup's answer to the save: {shown}"
    if notice:
        assert shown == title, shown
        if saying:
            machine.wait_for_screen(lambda screen: shows_wrapped(screen, saying), repr(saying))
    if told:
        machine.press("enter")
        machine.wait_for_boot(2)
    machine.power_off()
    return told


def commit_and_reset(machine: Machine, shown_after: str) -> None:
    """Commits an enrolment page by the row at its end, and switches off after a reset, so that
    what the driver stored can be read."""
    machine.move((400, 400))
    machine.wheel(10)
    click_row(machine, "Commit Changes and Exit")
    machine.wait_for_text(shown_after, within=FORM_AREA)
    machine.power_cycle()
    machine.power_off()


def self_signed_certificate(common_name: str) -> bytes:
    """A DER certificate for the Secure Boot form's enrolment. A new key each time."""
    key = rsa.generate_private_key(public_exponent=65537, key_size=2048)
    name = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, common_name)])
    start = datetime.datetime(2026, 1, 1, tzinfo=datetime.timezone.utc)
    certificate = (x509.CertificateBuilder().subject_name(name).issuer_name(name)
                   .public_key(key.public_key()).serial_number(1).not_valid_before(start)
                   .not_valid_after(start + datetime.timedelta(days=3650))
                   .sign(key, hashes.SHA256()))
    return certificate.public_bytes(serialization.Encoding.DER)
