// The boot manager's own variables, which the board's forms and the platform also read.
#pragma once

#include "platform/uefi/variable.h"

// Volatile 16-bit counts, from which the setup pages learn how long their lists are.
inline constexpr EFI_GUID kBootManagerGuid = "B4909CF3-7B93-4751-9BD8-5BA8220B9BB2"_guid;
inline constexpr VariableId kBootManagerVariable{u"BootManager", kBootManagerGuid};
inline constexpr VariableId kBootNowCountVariable{u"BootNowCount",
                                                  "052E6EB0-F240-42C5-8309-45874545C6B4"_guid};
inline constexpr VariableId kDriverManagerVariable{u"DriverManager",
                                                   "C0B4FB05-15E5-4588-9FE9-B3D39C067715"_guid};

inline constexpr EFI_GUID kLegacyDevOrderGuid = "A56074DB-65FE-45F7-BD21-2D2BDD8E9652"_guid;
inline constexpr VariableId kLegacyDevOrderVariable{u"LegacyDevOrder", kLegacyDevOrderGuid};
inline constexpr VariableId kLegacyDevVariable{u"LegacyDev", kLegacyDevOrderGuid};
inline constexpr VariableId kLegacyGroupVariable{u"LegacyGroup", kLegacyDevOrderGuid};

// The device paths of the legacy devices that the user has disabled, back to back.
inline constexpr VariableId kDisabledDevsVariable{u"DisabledDevs", kBootManagerGuid};

// The orders that loading defaults brings back; the platform writes them.
inline constexpr VariableId kDefaultBootOrderVariable{u"DefaultBootOrder",
                                                      "45CF35F6-0D6E-4D04-856A-0370A5B16F53"_guid};
inline constexpr VariableId kDefaultDriverOrderVariable{
    u"DefaultDriverOrder", "DE788BED-B6E2-4290-BDC8-2ABB65D62178"_guid};
inline constexpr VariableId kDefaultLegacyDevOrderVariable{
    u"DefaultLegacyDevOrder", "3C4EAD08-45AE-4315-8D15-A60EAA8CAF69"_guid};

// The number of lines on the page of a driver's controllers, 64 bits wide.
inline constexpr VariableId kHealthControllerCountVariable{
    u"DrvHealthCtrlCnt", "58279C2D-FB19-466E-B42E-CD437016DC25"_guid};
