#include "engine/legacy/device_order.h"

#include <tuple>

#include "forms/model/variable.h"
#include "forms/values/value_cache.h"
#include "platform/base/byte_reader.h"
#include "platform/base/byte_writer.h"
#include "platform/variables/boot_variables.h"

namespace engine {
namespace {

// A group's length counts the length field itself.
constexpr size_t kEmptyGroupLength = sizeof(uint16_t);

std::optional<LegacyGroup> ReadGroup(ByteSpan image, size_t offset) {
  ByteReader in{image};
  in.Skip(offset);
  const uint32_t type = in.U32();
  const uint16_t length = in.U16();
  if (length < kEmptyGroupLength || length % sizeof(uint16_t) != 0) return std::nullopt;
  const ByteSpan entries = in.Bytes(length - kEmptyGroupLength);
  if (!in.Ok()) return std::nullopt;
  return LegacyGroup{type, ElementsFromBytes<uint16_t>(entries), offset};
}

}  // namespace

LegacyGroupList ParseLegacyGroups(ByteSpan image) {
  LegacyGroupList list;
  for (size_t offset = 0; offset < image.size(); offset += list.groups.back().ByteSize()) {
    std::optional<LegacyGroup> group = ReadGroup(image, offset);
    list.intact = group.has_value();
    if (!group) break;
    list.groups.push_back(std::move(*group));
  }
  return list;
}

std::optional<LegacyGroup> GroupOf(const BOOT_OPTION& option, ByteSpan image) {
  if (option.members.empty()) return std::nullopt;
  std::optional<LegacyGroup> group = ReadGroup(image, option.group_offset);
  const bool fits = group && group->type == option.LegacyDeviceType() &&
                    group->entries.size() == option.members.size();
  return fits ? group : std::nullopt;
}

void WriteLegacyGroup(Bytes& image, size_t offset, const LegacyGroup& group) {
  const ByteSpan entries = BytesOfElements(group.entries);
  ByteWriter out;
  out.U32(group.type).U16(kEmptyGroupLength + entries.size()).Append(entries);
  if (image.size() < offset + out.Size()) image.resize(offset + out.Size());
  CopyBytes(MutableByteSpan{image}.subspan(offset), out.View());
}

Bytes StoredDeviceOrder() { return ReadVariableAlloc(kLegacyDevOrderVariable).ValueOr({}); }

Bytes CachedDeviceOrder() { return forms::GetVariableByIndex(forms::kLegacyDevOrderIndex); }

EFI_STATUS StoreDeviceOrder(ByteSpan image) {
  uint32_t attributes = kStoredRuntime;
  std::ignore = ReadVariableAlloc(kLegacyDevOrderVariable, &attributes);
  return UpdateVariable(kLegacyDevOrderVariable, attributes, image);
}

}  // namespace engine
