// The variables through which other drivers, and setup before a reset, steer the next POST.
#pragma once

#include <cstdint>

#include "platform/uefi/variable.h"

// A uint32_t boot flow each. The second, when it is not zero, overrides the first.
inline constexpr VariableId kBootFlowVariable{u"BootFlow",
                                              "EF152FB4-7B2F-427D-BDB4-7E0A05826E64"_guid};
inline constexpr VariableId kTpmBootFlowVariable{u"TPMBootFlow",
                                                 "B6460A49-0AC1-484F-AE58-F16EB239DB3D"_guid};

// One byte each: the tool that setup is to open by itself.
inline constexpr VariableId kWizardRaidFlagVariable{u"WizardRaidFlag",
                                                    "4034591C-48EA-4CDC-864F-E7CB61CFD0F2"_guid};
inline constexpr VariableId kEnterLumoUpdateVariable{u"EnterLumoUpdate",
                                                     "96569704-FCF8-4D11-9972-95C0E1FF65B7"_guid};
inline constexpr VariableId kSecureEraseVariable{u"SecureErase",
                                                 "97FF3BFE-6AB4-47A6-B664-E1596C181E78"_guid};

inline constexpr VariableId kCmosFailFlagVariable{u"CMOSfailflag",
                                                  "C89DC9C7-5105-472C-A743-B1621E142B41"_guid};
struct CmosFailFlag {
  uint8_t other;
  uint8_t notice_pending;
};
static_assert(sizeof(CmosFailFlag) == 2);
