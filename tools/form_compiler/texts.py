"""The texts of a formset and their string ids.

A plain `str` is translated, and equal texts share one id. The subclasses change that.
"""

from itertools import count

from tools.hii_strings import LANGUAGE_NAME_ID

from .errors import FormError


class Verbatim(str):
    """The same in every language: a number, a unit or a technical name."""


class Pinned(str):
    """A text whose id other code relies on."""

    def __new__(cls, id, text):
        self = super().__new__(cls, text)
        self.id = id
        self.verbatim = isinstance(text, Verbatim)
        return self


class Runtime(Verbatim):
    """A text that the driver replaces; the header has its id as `k<name>String`.

    Like any verbatim text it exists only in the source language, so that is the one to set.
    """

    def __new__(cls, name, text="N/A"):
        self = super().__new__(cls, text)
        self.name = name
        return self


class Named(str):
    """A translated text that no form shows; the header has its id as `k<name>String`."""

    def __new__(cls, name, text):
        self = super().__new__(cls, text)
        self.name = name
        return self


class StringTable:
    def __init__(self, after=LANGUAGE_NAME_ID):
        """Texts that are not pinned get consecutive ids, from the one after `after`."""
        self.texts = {}  # By id.
        self.translatable = set()
        self.named = {}
        self.pinned = {}
        self._ids = {}
        self._free_ids = count(after + 1)

    def add(self, text):
        if text is None:
            return 0
        if isinstance(text, Pinned):
            return self._pin(text)
        verbatim = isinstance(text, Verbatim) or not text.strip()
        named = isinstance(text, (Runtime, Named))
        key = text.name if named else (verbatim, str(text))
        if key not in self._ids:
            self._ids[key] = self._enter(next(self._free_ids), text, verbatim)
            if named:
                self.named[text.name] = self._ids[key]
        return self._ids[key]

    def verbatim(self, text):
        return self.add(Verbatim(text))

    def _pin(self, text):
        if self.pinned.setdefault(text.id, text) != text:
            raise FormError(f'string {text.id} is both "{self.pinned[text.id]}" and "{text}"')
        return self._enter(text.id, text, text.verbatim)

    def _enter(self, id, text, verbatim):
        self.texts[id] = str(text)
        if not verbatim:
            self.translatable.add(id)
        return id
