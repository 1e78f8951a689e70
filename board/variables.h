// The variables that the board keeps for itself. The driver knows none of them.
#pragma once

#include "platform/uefi/variable.h"

namespace board {

inline constexpr EFI_GUID kBoardGuid = "6F1D3A52-8C47-4B0E-9A65-2D7E41C9B083"_guid;

// The numbers of the boot options that the board has made for disks.
inline constexpr VariableId kDiskOptionsVariable{u"DiskBootOptions", kBoardGuid};

// The stock menu's hot keys that the board has moved out of the way, each exactly as it was
// written: place, size and value, one after another.
inline constexpr VariableId kParkedKeysVariable{u"ParkedHotKeys", kBoardGuid};

// A copy of `PlatformLang`, out of the stock firmware's reach.
inline constexpr VariableId kKeptLanguageVariable{u"KeptLanguage", kBoardGuid};

// One byte; when it is not 0, every start is a fast boot.
inline constexpr VariableId kFastBootVariable{u"FastBoot", kBoardGuid};

// One byte each, for trying setup on other hardware: a fixed processor temperature in degrees, the
// layout code of the memory controllers, and a bit for each slot that holds a graphics card.
inline constexpr VariableId kCpuTemperatureVariable{u"CpuTemperature", kBoardGuid};
inline constexpr VariableId kMemoryLayoutVariable{u"MemoryLayout", kBoardGuid};
inline constexpr VariableId kGraphicsCardsVariable{u"GraphicsCards", kBoardGuid};

// The EFI_BOOT_MODE of the next start only.
inline constexpr VariableId kNextBootModeVariable{u"NextBootMode", kBoardGuid};

// One byte, a DialogDemoMode.
inline constexpr VariableId kDialogDemoVariable{u"DialogDemo", kBoardGuid};

// One byte; when it is not 0, the trace also tells of every copy to the screen, for measuring.
inline constexpr VariableId kTraceBlitsVariable{u"TraceBlits", kBoardGuid};

// The volumes of the modelled RAID controller.
inline constexpr VariableId kRaidVolumesVariable{u"RaidVolumes", kBoardGuid};

}  // namespace board
