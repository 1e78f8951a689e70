// The four HII protocols that the driver cannot work without.
#pragma once

#include "platform/uefi/protocols/hii_config_routing.h"
#include "platform/uefi/protocols/hii_database.h"
#include "platform/uefi/protocols/hii_font.h"
#include "platform/uefi/protocols/hii_string.h"
#include "platform/uefi/protocols/unicode_collation.h"

// EFI_NOT_FOUND when one of the four is missing.
EFI_STATUS LocateHiiProtocols();

// Each is kept once it has been found, and null until then.
EFI_HII_DATABASE_PROTOCOL* HiiDatabase();
EFI_HII_STRING_PROTOCOL* HiiString();
EFI_HII_FONT_PROTOCOL* HiiFont();
EFI_HII_CONFIG_ROUTING_PROTOCOL* HiiConfigRouting();

// The current collation protocol, else the older one, else null.
EFI_UNICODE_COLLATION_PROTOCOL* LocateUnicodeCollation();
