"""The card's formset after a self test. The new link comes last, so no question changes its id."""

from pages import SETTINGS, TEST_RESULTS, formset

FORMSET = formset([*SETTINGS, TEST_RESULTS])
