/*
 * Keeps the card's lasting contents in a variable, with factory values as long as it cannot be
 * read, and its passing state in one shared Card.
 */
#include "board/sample_driver/card.h"

#include "platform/base/instance.h"
#include "platform/uefi/variable.h"

namespace board::sample {
namespace {

constexpr VariableId kEeprom{u"CacheCardEeprom", kFormsetGuid};

// index_is_intact is not named and so is 0, which makes a new card ask for repair.
Eeprom FactoryContents() {
  Eeprom contents{.cache = FromBytes<CacheStore>(CacheStore::kDefault), .light = 1};
  CopyBytes(contents.label, BytesOf(u"Cache 1"));
  return contents;
}

}  // namespace

Eeprom ReadEeprom() { return ReadVariable<Eeprom>(kEeprom).ValueOr(FactoryContents()); }

// Unchanged contents are not written; factory values alone thus never create the variable.
EFI_STATUS WriteEeprom(const Eeprom& contents) {
  if (SameBytes(BytesOf(contents), BytesOf(ReadEeprom()))) return EFI_SUCCESS;
  return WriteVariable(kEeprom, kStored, BytesOf(contents));
}

Card& GetCard() { return Instance<Card>(); }

}  // namespace board::sample
