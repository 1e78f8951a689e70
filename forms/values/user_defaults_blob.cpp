#include "forms/values/user_defaults_blob.h"

#include "forms/model/variable.h"
#include "platform/base/byte_reader.h"
#include "platform/base/byte_writer.h"
#include "platform/base/text.h"

namespace forms {
namespace {

using NameField = char16_t[kMaxVariableNameLength + 1];

}  // namespace

Bytes SerializeUserDefaults(std::span<const UserDefault> entries) {
  ByteWriter out;
  out.U32(entries.size());
  for (const UserDefault& entry : entries) {
    NameField name{};
    CopyText(name, entry.name);
    out.U32(entry.index).U16(entry.value.size()).Guid(entry.guid).Write(name).Append(entry.value);
  }
  return out.Take();
}

std::optional<std::vector<UserDefault>> ParseUserDefaults(ByteSpan blob) {
  ByteReader in{blob};
  std::vector<UserDefault> entries;
  for (uint32_t left = in.U32(); left > 0 && in.Ok(); --left) {
    UserDefault& entry = entries.emplace_back();
    entry.index = in.U32();
    const uint16_t size = in.U16();
    entry.guid = in.Guid();
    entry.name = Ucs2FromBytes(in.Bytes(sizeof(NameField))).substr(0, kMaxVariableNameLength);
    entry.value = ToVector(in.Bytes(size));
  }
  if (!in.Ok()) return std::nullopt;
  return entries;
}

}  // namespace forms
