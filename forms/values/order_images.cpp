#include "forms/values/order_images.h"

#include "forms/host.h"
#include "platform/base/byte_reader.h"

namespace forms {
namespace {

constexpr uint16_t kLegacyEntryDisabled = 0xFF00;

template <typename Predicate>
void MaskEntries(MutableByteSpan entries, uint16_t placeholder, Predicate is_disabled) {
  for (; entries.size() >= sizeof placeholder; entries = entries.subspan(sizeof placeholder)) {
    if (is_disabled(FromBytes<uint16_t>(entries))) CopyBytes(entries, BytesOf(placeholder));
  }
}

// Each group is a device type, a length that counts itself, and the entries.
void MaskLegacyGroups(Bytes& order, uint16_t placeholder) {
  for (ByteReader in{order}; !in.AtEnd();) {
    in.Skip(sizeof(uint32_t));
    const uint16_t length = in.U16();
    if (length < sizeof length) return;
    const size_t start = in.Position();
    const size_t size = in.Bytes(length - sizeof length).size();
    MaskEntries(MutableByteSpan{order}.subspan(start, size), placeholder,
                [](uint16_t entry) { return (entry & kLegacyEntryDisabled) != 0; });
  }
}

}  // namespace

bool IsOrderVariable(uint32_t index) {
  for (const uint32_t order : kOrderIndices) {
    if (index == order) return true;
  }
  return false;
}

void MaskDisabledEntries(VariableIndex index, Bytes& order) {
  Host& host = GetHost();
  if (index == kLegacyDevOrderIndex) {
    MaskLegacyGroups(order, host.DisabledNumber(index));
    return;
  }
  MaskEntries(order, host.DisabledNumber(index),
              [&](uint16_t number) { return host.IsOptionDisabled(index, number); });
}

}  // namespace forms
