// One function of a PCI device.
#pragma once

#include "platform/uefi/types.h"

enum EFI_PCI_IO_PROTOCOL_WIDTH : uint32_t {
  EfiPciIoWidthUint8,
  EfiPciIoWidthUint16,
  EfiPciIoWidthUint32,
  EfiPciIoWidthUint64,
};

// Operations that nothing here calls are left untyped.
struct EFI_PCI_IO_PROTOCOL {
  static constexpr EFI_GUID kGuid = "4CF5B200-68B8-4CA5-9EEC-B23E3F50029A"_guid;

  using BarTransfer = EFI_STATUS(EFIAPI*)(EFI_PCI_IO_PROTOCOL* self,
                                          EFI_PCI_IO_PROTOCOL_WIDTH width, uint8_t bar,
                                          uint64_t offset, size_t count, void* buffer);
  using ConfigTransfer = EFI_STATUS(EFIAPI*)(EFI_PCI_IO_PROTOCOL* self,
                                             EFI_PCI_IO_PROTOCOL_WIDTH width, uint32_t offset,
                                             size_t count, void* buffer);
  template <typename Transfer>
  struct Access {
    Transfer Read;
    Transfer Write;
  };

  void* PollMem;
  void* PollIo;
  Access<BarTransfer> Mem;
  Access<BarTransfer> Io;
  Access<ConfigTransfer> Pci;
  void* CopyMem;
  void* Map;
  void* Unmap;
  void* AllocateBuffer;
  void* FreeBuffer;
  void* Flush;
  EFI_STATUS(EFIAPI* GetLocation)(EFI_PCI_IO_PROTOCOL* self, size_t* segment, size_t* bus,
                                  size_t* device, size_t* function);
  void* Attributes;
  void* GetBarAttributes;
  void* SetBarAttributes;
  uint64_t RomSize;
  void* RomImage;
};
static_assert(sizeof(EFI_PCI_IO_PROTOCOL) == 160);
static_assert(offsetof(EFI_PCI_IO_PROTOCOL, GetLocation) == 112);
