#include "platform/hii/hii_protocols.h"

#include "platform/uefi/protocol.h"

EFI_STATUS LocateHiiProtocols() {
  const bool all_found = HiiFont() && HiiDatabase() && HiiString() && HiiConfigRouting();
  return all_found ? EFI_SUCCESS : EFI_NOT_FOUND;
}

EFI_HII_DATABASE_PROTOCOL* HiiDatabase() { return KeptProtocol<EFI_HII_DATABASE_PROTOCOL>(); }

EFI_HII_STRING_PROTOCOL* HiiString() { return KeptProtocol<EFI_HII_STRING_PROTOCOL>(); }

EFI_HII_FONT_PROTOCOL* HiiFont() { return KeptProtocol<EFI_HII_FONT_PROTOCOL>(); }

EFI_HII_CONFIG_ROUTING_PROTOCOL* HiiConfigRouting() {
  return KeptProtocol<EFI_HII_CONFIG_ROUTING_PROTOCOL>();
}

EFI_UNICODE_COLLATION_PROTOCOL* LocateUnicodeCollation() {
  using Collation = EFI_UNICODE_COLLATION_PROTOCOL;
  if (auto* collation = LocateProtocol<Collation>()) return collation;
  return LocateProtocol<Collation>(Collation::kOlderGuid);
}
