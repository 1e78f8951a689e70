#include "platform/storage/nvme.h"

#include <memory>

#include "platform/base/bytes.h"

namespace nvme {
namespace {

// In units of 100 ns.
constexpr uint64_t kIdentifyTimeout = 5'000'000;
constexpr uint64_t kFormatTimeout = 3'600'000'000;

constexpr uint32_t Bits(uint32_t value, int first, int count) {
  return value >> first & ((1U << count) - 1);
}

// The six bits of a format's index lie on either side of the metadata bit.
struct FormatInUse {
  explicit FormatInUse(uint8_t byte)
      : index_low{Bits(byte, 0, 4)},
        metadata_inline{Bits(byte, 4, 1)},
        index_high{Bits(byte, 5, 2)} {}

  uint32_t index_low;
  uint32_t metadata_inline;
  uint32_t index_high;
};

EFI_STATUS Send(PassThru& controller, EFI_NVM_EXPRESS_COMMAND command, MutableByteSpan data,
                uint64_t timeout) {
  command.Flags = CDW10_VALID;
  EFI_NVM_EXPRESS_COMPLETION completion{};
  EFI_NVM_EXPRESS_PASS_THRU_COMMAND_PACKET packet{
      .CommandTimeout = timeout,
      .TransferBuffer = data.data(),
      .TransferLength = static_cast<uint32_t>(data.size()),
      .QueueType = NVME_ADMIN_QUEUE,
      .NvmeCmd = &command,
      .NvmeCompletion = &completion};
  return controller.PassThru(&controller, command.Nsid, &packet, nullptr);
}

template <typename Data>
Result<Data> Identify(PassThru& controller, uint32_t namespace_id, IdentifyKind kind) {
  // A buffer that is a whole page meets the alignment of every controller.
  Bytes storage(2 * kIdentifySize);
  void* start = storage.data();
  size_t room = storage.size();
  const MutableByteSpan page{
      static_cast<uint8_t*>(std::align(kIdentifySize, kIdentifySize, start, room)), kIdentifySize};
  RETURN_IF_FAILED(Send(controller, {.Opcode = kIdentify, .Nsid = namespace_id, .Cdw10 = kind},
                        page, kIdentifyTimeout));
  return FromBytes<Data>(ByteSpan{page}.first(sizeof(Data)));
}

}  // namespace

uint64_t NamespaceData::Capacity() const {
  const FormatInUse format{format_in_use};
  const unsigned shift = formats[format.index_high << 4 | format.index_low].log2_block_size;
  const bool overflows = shift >= 64 || capacity_in_blocks > UINT64_MAX >> shift;
  return overflows ? UINT64_MAX : capacity_in_blocks << shift;
}

Result<ControllerData> IdentifyController(PassThru& controller, uint32_t namespace_id) {
  return Identify<ControllerData>(controller, namespace_id, kIdentifyController);
}

Result<NamespaceData> IdentifyNamespace(PassThru& controller, uint32_t namespace_id) {
  return Identify<NamespaceData>(controller, namespace_id, kIdentifyNamespace);
}

EFI_STATUS Format(PassThru& controller, uint32_t namespace_id, const NamespaceData& data,
                  SecureErase erase) {
  const FormatInUse format{data.format_in_use};
  const uint32_t protection = Bits(data.protection_in_use, 0, 4);  // Its type and its place.
  const uint32_t settings = format.index_low | format.metadata_inline << 4 | protection << 5 |
                            static_cast<uint32_t>(erase) << 9 | format.index_high << 12;
  return Send(controller, {.Opcode = kFormatNvm, .Nsid = namespace_id, .Cdw10 = settings}, {},
              kFormatTimeout);
}

}  // namespace nvme
