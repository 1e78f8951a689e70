/*
 * Packs the values of the settings stores into one block with a checksum, and unpacks such a block
 * again. Both directions work directly on the setup's buffers, so an import changes the values
 * being edited and writes no variable here. The setup service gets a callback and uses it for
 * either direction.
 */
#include "board/forms/profiles.h"

#include <optional>
#include <string_view>
#include <vector>

#include "board/forms/formset.h"
#include "platform/base/byte_reader.h"
#include "platform/base/byte_writer.h"
#include "platform/protocols/setup_service.h"
#include "platform/uefi/pool.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/tables.h"

namespace board {
namespace {

// The digit counts the changes to the layout of the variables.
constexpr std::string_view kSignature = "TAVOCMO1";

using Values = std::vector<MutableByteSpan>;

// A size other than the store's counts as failure. The entry is already in the list by then, but
// the caller drops the whole list.
template <typename Store>
bool AddEditedValue(const SETUP_SERVICE_PROTOCOL& service, Values& values) {
  void* data = nullptr;
  size_t size = 0;
  if (Failed(service.FindSetupDataEntry(Store::kName, &Store::kGuid, &data, &size))) return false;
  values.emplace_back(static_cast<uint8_t*>(data), size);
  return size == sizeof(Store);
}

// The setup's own buffers.
std::optional<Values> EditedValues() {
  using namespace formset;
  const auto* service = LocateProtocol<SETUP_SERVICE_PROTOCOL>();
  Values values;
  // This order is the order of the values in a profile. Changing it makes existing profiles load
  // into the wrong stores, so it calls for a new signature.
  if (service && AddEditedValue<SetupStore>(*service, values) &&
      AddEditedValue<VarstoreOcmrSettingsNameStore>(*service, values) &&
      AddEditedValue<VantaStore>(*service, values) &&
      AddEditedValue<NetworkStackVarStore>(*service, values) &&
      AddEditedValue<TimeoutStore>(*service, values)) {
    return values;
  }
  return std::nullopt;
}

Bytes Export(const Values& values) {
  ByteWriter out;
  out.Ascii(kSignature);
  for (const ByteSpan value : values) out.Append(value);
  // The sum is computed before it is appended and so covers the signature and values only. With
  // 100 bytes of values, a profile has 8 + 100 + 4 = 112 bytes.
  return out.U32(Crc32(out.View())).Take();
}

EFI_STATUS Import(ByteSpan profile, const Values& values) {
  ByteReader in{profile};
  const ByteSpan signature = in.Bytes(kSignature.size());
  std::vector<ByteSpan> imported;
  for (const ByteSpan value : values) imported.push_back(in.Bytes(value.size()));
  // Taken before the checksum is read, so that it spans the same bytes that Export summed.
  const ByteSpan summed = profile.first(in.Position());
  const uint32_t crc = in.U32();
  // Both a profile that is too short and one with bytes left over are refused.
  if (!in.Ok() || !in.AtEnd() || !SameBytes(signature, BytesOfElements(kSignature))) {
    return EFI_UNSUPPORTED;
  }
  if (crc != Crc32(summed)) return EFI_CRC_ERROR;

  // Copying starts only after all checks, so a refused profile leaves the edited values as they
  // were.
  for (size_t i = 0; i < values.size(); ++i) CopyBytes(values[i], imported[i]);
  return EFI_SUCCESS;
}

// On import, data and size describe the caller's profile. On export they are outputs, and the
// bytes are copied to the pool because the local buffer ends with this call.
EFI_STATUS EFIAPI TransferProfile(ProfileTransfer transfer, void** data, size_t* size) {
  const auto values = EditedValues();
  if (!values) return EFI_NOT_READY;
  if (transfer == ProfileTransfer::kImport) return Import(BytesAt(*data, *size), *values);

  const Bytes profile = Export(*values);
  *data = CopyToPool(profile);
  *size = profile.size();
  return *data ? EFI_SUCCESS : EFI_OUT_OF_RESOURCES;
}

}  // namespace

EFI_STATUS LaunchProfileTool() {
  const auto* service = LocateProtocol<SETUP_SERVICE_PROTOCOL>();
  return service ? service->LaunchTuneset(TransferProfile) : EFI_NOT_READY;
}

}  // namespace board
