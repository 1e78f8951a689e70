// The variables that the platform hooks share with the board's other drivers.
#pragma once

#include "platform/protocols/legacy_region_placement.h"
#include "platform/uefi/variable.h"
#include "platform/variables/setup_variable.h"

// These three speak by existing.
inline constexpr VariableId kForceCsmVariable{u"ForceCsmEnable", kSetupGuid};
inline constexpr VariableId kVgaNotFoundVariable{u"VgaNotFoundFlag", kSetupGuid};
inline constexpr VariableId kNoLegacyTablesVariable{u"Exitflag",
                                                    LEGACY_REGION_PLACEMENT_PROTOCOL::kGuid};

inline constexpr EFI_GUID kSecureBootFormsGuid = "7B59104A-C00D-4158-87FF-F04D6396A915"_guid;
// Its first byte is 1 when secure boot is enabled.
inline constexpr VariableId kSecureBootSetupVariable{u"SecureBootSetup", kSecureBootFormsGuid};
// One byte for each key database, which tells where its keys come from.
inline constexpr VariableId kSecureVarPresentVariable{u"SecureVarPresent", kSecureBootFormsGuid};

// The number of saves, 32 bits wide.
inline constexpr VariableId kUpdateCountVariable{u"SetUpdateCountVar",
                                                 "81C76078-BFDE-4368-9790-570914C01A65"_guid};

inline constexpr EFI_GUID kFastBootGuid = "B540A530-6978-4DA7-91CB-7207D764D262"_guid;
inline constexpr VariableId kBbsPopupCalledVariable{u"BbsPopupCalled", kFastBootGuid};
inline constexpr VariableId kLastBootVariable{u"LastBoot", kFastBootGuid};

// The TPM's active hash algorithms, one bit each.
inline constexpr VariableId kPcrBitmapVariable{u"PCRBitmap",
                                               "70FFF0FF-A543-45B9-8BE3-1BDB90412080"_guid};
