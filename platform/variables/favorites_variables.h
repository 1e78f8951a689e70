// The user's favourite settings, which the screens call the Quorlet.
#pragma once

#include "platform/uefi/variable.h"

// Names a control by its key pair and the form that holds it.
struct QuorletEntry {
  uint16_t key_number;
  uint16_t key_group;
  uint16_t form_id;

  bool operator==(const QuorletEntry&) const = default;
};
static_assert(sizeof(QuorletEntry) == 6);

inline constexpr EFI_GUID kFavoritesGuid = "4034591C-48EA-4CDC-864F-E7CB61CFD0F2"_guid;

// The entries in their order. An empty list is no variable.
inline constexpr VariableId kQuorletVariable{u"Quorlet", kFavoritesGuid};
// One byte: 1 when the user has emptied the list, and does not want the defaults back.
inline constexpr VariableId kFavoritesDeletedVariable{u"CheckFavDelAll", kFavoritesGuid};
