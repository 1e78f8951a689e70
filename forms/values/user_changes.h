// The questions of other drivers' forms that the user changed, and what each showed before.
//
// Drivers fill their stores by themselves: as a form opens, as the user picks one of the things
// that a form edits, or in answer to a change of another question. Compared with the values of
// setup entry, all of that would read as the user's doing. So the first change that the user makes
// to a question, by hand or by loading a whole set of values, notes what the question showed just
// before it; a question without such a note holds only what its driver put there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "forms/model/control.h"
#include "platform/base/bytes.h"

namespace forms {

// Before the user's value is written into the cache.
void NoteUserChange(const SETUP_CONTROL& control);

// The same for each question whose field holds bytes of the store's that are about to change.
void NoteUserChangeOfField(uint32_t index, size_t offset, size_t width);

// Before defaults or a profile replace the values of every question.
void NoteUserChangeOfAll();

// The question's field as it was before the user first changed it; nothing when the user did not.
std::optional<Bytes> FieldBeforeUserChange(const SETUP_CONTROL& control);

// Setup ends.
void ForgetUserChanges();

// The cache holds what storage holds again: forgets each change that it took back. A change that
// the question's driver had taken already stays, as the driver still holds it.
void ForgetUndoneUserChanges();

}  // namespace forms
