#include "board/qemu/firmware_config.h"

#include "platform/base/byte_reader.h"
#include "platform/base/text.h"
#include "platform/hardware/hardware.h"

namespace board {
namespace {

constexpr uint16_t kRequestAddressHighPort = 0x514;
constexpr uint16_t kRequestAddressLowPort = 0x518;
constexpr uint16_t kDirectoryItem = 0x19;
constexpr uint32_t kControlRead = 0x02;
constexpr uint32_t kControlSelect = 0x08;
constexpr size_t kNameSize = 56;
constexpr size_t kDirectoryEntrySize = 64;

// All numbers of this device are big-endian.
struct Request {
  uint32_t control;
  uint32_t size;
  uint64_t address;
};

Result<PoolBuffer> ReadItem(uint16_t item, uint32_t size) {
  auto buffer = PoolBuffer::Allocate(size);
  if (!buffer) return buffer;
  volatile Request request{__builtin_bswap32(uint32_t{item} << 16 | kControlSelect | kControlRead),
                           __builtin_bswap32(size),
                           __builtin_bswap64(reinterpret_cast<uintptr_t>(buffer->Data()))};
  // The device has finished when the second write returns, and has cleared `control` if all is
  // well.
  const uint64_t address = __builtin_bswap64(reinterpret_cast<uintptr_t>(&request));
  hardware::WritePort<uint32_t>(kRequestAddressHighPort, static_cast<uint32_t>(address));
  hardware::WritePort<uint32_t>(kRequestAddressLowPort, static_cast<uint32_t>(address >> 32));
  if (request.control != 0) return EFI_DEVICE_ERROR;
  return buffer;
}

}  // namespace

Result<PoolBuffer> ReadHostFile(std::string_view name) {
  const auto head = ReadItem(kDirectoryItem, sizeof(uint32_t));
  if (!head) return head.Status();
  const uint32_t count = ByteReader{head->Span()}.BigU32();
  const auto directory = ReadItem(kDirectoryItem, sizeof count + count * kDirectoryEntrySize);
  if (!directory) return directory.Status();

  for (ByteReader in{directory->Span().subspan(sizeof count)}; !in.AtEnd();) {
    const uint32_t size = in.BigU32();
    const uint16_t item = in.BigU16();
    in.Skip(sizeof(uint16_t));
    if (AsciiFromBytes(in.Bytes(kNameSize)) == name) return ReadItem(item, size);
  }
  return EFI_NOT_FOUND;
}

}  // namespace board
