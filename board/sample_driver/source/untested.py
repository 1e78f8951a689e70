"""The card's formset at power-on."""

from pages import SETTINGS, formset

FORMSET = formset(SETTINGS)
