// The texts that were last handed to the drivers of their stores.
//
// Some drivers take a string question's text when it is handed to them and keep it elsewhere than
// in the store that the question names: read again, that store gives an empty field for the
// question, or no field at all. Taken as it reads, the user's text would vanish from the box while
// the driver goes on to use it. So a string question whose store gives an empty text where a text
// was handed to the driver in that store shows the handed text; a store that gives any text of its
// own for the question shows the driver's text, and one that was never handed a text shows what it
// gives.
//
// Such a text is only shown. Some drivers take it once, as an entry to act on, and empty their
// field for it: handed over again with a later change of the store, it would be acted on again. So
// what the store is handed afterwards carries the driver's own field in its place, until the user
// types the text again. A text that the driver refuses is not shown for it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/bytes.h"

namespace forms {

// `value` is the whole store as the user saw it when it was handed over.
void NoteValueSubmitted(uint32_t index, ByteSpan value);
void ForgetSubmittedValues();

// `read` is what the driver's store gave from `offset` on; the string fields that lie whole inside
// it and read empty take back the text last handed over for them.
void KeepSubmittedTexts(uint32_t index, size_t offset, MutableByteSpan read);

// Whether the store, when it was last read, answered empty for the field at `offset` where a text
// had been handed over for it. Its driver took the text, and shows it back no more: it may have
// acted on it, as a boot driver makes an option of it, or dropped it.
bool DriverTookHandedText(uint32_t index, size_t offset);

// Notes that a field of the store was written in the value being edited: a text written there
// since the store was handed over goes with it again.
void NoteTextTyped(uint32_t index, size_t offset, size_t width);

// Puts the driver's own field, as it last read, in the place of each text of `value` that is only
// shown for it, before the store is handed over.
void WithholdShownTexts(uint32_t index, MutableByteSpan value);

// Notes that the user's text in the field did not stand, as when the driver refused it and the
// field holds what it held before: that is no text typed.
void ForgetTextTyped(uint32_t index, size_t offset);

// The driver of a string question refused `text`. When that was the text handed over for the
// question and shown for it, it is no longer shown; says whether it was.
bool ForgetRefusedText(uint32_t index, size_t offset, ByteSpan text);

}  // namespace forms
