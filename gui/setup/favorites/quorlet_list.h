// The list of favourites. It is read when it is first needed, and its changes stay in memory until
// setup saves.
#pragma once

#include <span>

#include "forms/model/control.h"
#include "platform/base/status.h"
#include "platform/variables/favorites_variables.h"

namespace setup {

// Also those whose control this board lacks.
std::span<const QuorletEntry> QuorletList();
// Null when the page or the control is not there.
const forms::SETUP_CONTROL* FindFavoriteControl(const QuorletEntry& entry);

// False when the list has it already.
bool AddQuorletEntry(const QuorletEntry& entry);
void RemoveQuorletEntry(const QuorletEntry& entry);

// Both leave the entries that have no control, which the user cannot see.
void DeleteAllFavorites();
void RecoverDefaultFavorites();

EFI_STATUS StoreQuorlet();

}  // namespace setup
