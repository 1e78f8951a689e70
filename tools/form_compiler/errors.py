"""The one kind of error that a form source can cause."""


class FormError(Exception):
    """A mistake in a form source. The message names the item."""
