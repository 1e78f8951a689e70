// The texts that were last handed to the drivers of their stores.
//
// Some drivers take a string question's text when it is handed to them and keep it elsewhere than
// in the store that the question names: read again, that store gives an empty field for the
// question, or no field at all. Taken as it reads, the user's text would vanish from the box while
// the driver goes on to use it. So a string question whose store gives an empty text where a text
// was handed to the driver in that store shows the handed text; a store that gives any text of its
// own for the question shows the driver's text, and one that was never handed a text shows what it
// gives.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/bytes.h"

namespace forms {

// `value` is the whole store as the driver took it.
void NoteValueSubmitted(uint32_t index, ByteSpan value);
void ForgetSubmittedValues();

// `read` is what the driver's store gave from `offset` on; the string fields that lie whole inside
// it and read empty take back the text last handed over for them.
void KeepSubmittedTexts(uint32_t index, size_t offset, MutableByteSpan read);

}  // namespace forms
