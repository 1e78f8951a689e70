// What other drivers hear of the password prompts: signals (see SignalProtocolGuid) and status
// codes.
#pragma once

#include "platform/uefi/types.h"

inline constexpr EFI_GUID kPasswordPromptStartsGuid = "073E7E01-2611-4E85-B896-A3B6767CBA00"_guid;
inline constexpr EFI_GUID kPasswordPromptEndsGuid = "B9B038B0-E2B6-4AAB-9435-4165ECFED032"_guid;
inline constexpr EFI_GUID kFullAccessGrantedGuid = "541D5A75-95EE-43C7-9E5D-2394DC486249"_guid;
inline constexpr EFI_GUID kUserAccessGrantedGuid = "AB1404CA-4801-4208-98BF-30D521DAD4D3"_guid;
inline constexpr EFI_GUID kPasswordRefusedGuid = "D69240C0-DD40-4F2D-9863-4848DA6E615F"_guid;

inline constexpr EFI_GUID kDrivePromptStartsGuid = "8E8D584A-6E32-44BF-B96E-1D2707C4EB5C"_guid;
inline constexpr EFI_GUID kDrivePromptEndsGuid = "E22AF903-FD6F-4D22-94CE-F849C614C345"_guid;

inline constexpr uint32_t kPasswordPromptProgressCode = 0x03051006;
inline constexpr uint32_t kInvalidPasswordErrorCode = 0x03051001;
inline constexpr uint32_t kInvalidDrivePasswordErrorCode = 0x03051004;
