#include "tests/fake/hii/package_list.h"

#include "platform/base/byte_reader.h"
#include "platform/base/byte_writer.h"
#include "platform/base/text.h"

namespace fake {
namespace {

enum StringBlock : uint8_t {
  kEndBlock = 0x00,
  kAsciiString = 0x10,
  kUcs2String = 0x14,
  kUcs2Strings = 0x16,
  kDuplicate = 0x20,
  kLongSkip = 0x21,
  kShortSkip = 0x22,
};

constexpr size_t kLanguageWindowSize = 32;
constexpr EFI_STRING_ID kLanguageNameId = 1;
// Package header, header size, offset of the blocks, language window and id of the language's name.
constexpr size_t kLanguageOffset = 4 + 4 + 4 + kLanguageWindowSize + 2;

bool ReadStringBlocks(ByteReader& in, std::map<EFI_STRING_ID, std::u16string>& strings) {
  for (EFI_STRING_ID id = 1; in.Ok();) {
    switch (in.U8()) {
      case kEndBlock: return in.Ok();
      case kAsciiString: strings[id++] = ToUcs2(in.TerminatedAscii()); break;
      case kUcs2String: strings[id++] = in.TerminatedUcs2(); break;
      case kUcs2Strings:
        for (size_t count = in.U16(); count > 0; --count) strings[id++] = in.TerminatedUcs2();
        break;
      case kDuplicate: strings[id++] = strings[in.U16()]; break;
      case kLongSkip: id += in.U16(); break;
      case kShortSkip: id += in.U8(); break;
      default: return false;
    }
  }
  return false;
}

std::optional<StringPackage> ParseStringPackage(ByteSpan bytes) {
  ByteReader in{bytes};
  in.Skip(sizeof(EFI_HII_PACKAGE_HEADER) + sizeof(uint32_t));
  const uint32_t blocks_offset = in.U32();
  in.Seek(kLanguageOffset);
  StringPackage package{.language = in.TerminatedAscii()};
  in.Seek(blocks_offset);
  if (!ReadStringBlocks(in, package.strings)) return std::nullopt;
  return package;
}

}  // namespace

Bytes StringPackage::Serialize() const {
  const auto header_size = static_cast<uint32_t>(kLanguageOffset + language.size() + 1);
  ByteWriter out;
  out.U32(header_size).U32(header_size).Fill(kLanguageWindowSize).U16(kLanguageNameId);
  out.TerminatedAscii(language);
  EFI_STRING_ID next_id = 1;
  for (const auto& [id, text] : strings) {
    if (id != next_id) out.U8(kLongSkip).U16(id - next_id);
    out.U8(kUcs2String).TerminatedUcs2(text);
    next_id = id + 1;
  }
  return MakePackage(EFI_HII_PACKAGE_STRINGS, out.U8(kEndBlock).View());
}

std::optional<PackageList> PackageList::Parse(ByteSpan bytes) {
  ByteReader in{bytes};
  PackageList list{.guid = in.Read<EFI_HII_PACKAGE_LIST_HEADER>().PackageListGuid};
  while (in.Ok()) {
    const size_t start = in.Position();
    const auto header = in.Read<EFI_HII_PACKAGE_HEADER>();
    in.Skip(header.Length - sizeof header);
    if (!in.Ok()) break;
    if (header.Type == EFI_HII_PACKAGE_END) return list;

    const ByteSpan package = bytes.subspan(start, header.Length);
    if (header.Type != EFI_HII_PACKAGE_STRINGS) {
      list.packages.push_back(ToVector(package));
    } else if (auto strings = ParseStringPackage(package)) {
      list.strings.push_back(std::move(*strings));
    } else {
      break;
    }
  }
  return std::nullopt;
}

Bytes PackageList::Serialize() const {
  ByteWriter body;
  for (const Bytes& package : AllPackages()) body.Append(package);
  body.Append(MakePackage(EFI_HII_PACKAGE_END, {}));
  const auto size = static_cast<uint32_t>(sizeof(EFI_HII_PACKAGE_LIST_HEADER) + body.Size());
  return ByteWriter{}.Guid(guid).U32(size).Append(body.View()).Take();
}

std::vector<Bytes> PackageList::AllPackages() const {
  std::vector<Bytes> all = packages;
  for (const StringPackage& package : strings) all.push_back(package.Serialize());
  return all;
}

Bytes MakePackage(EFI_HII_PACKAGE_TYPE type, ByteSpan payload) {
  const auto size = static_cast<uint32_t>(sizeof(EFI_HII_PACKAGE_HEADER) + payload.size());
  return ByteWriter{}.U24(size).U8(type).Append(payload).Take();
}

EFI_HII_PACKAGE_TYPE TypeOf(ByteSpan package) {
  return static_cast<EFI_HII_PACKAGE_TYPE>(FromBytes<EFI_HII_PACKAGE_HEADER>(package).Type);
}

}  // namespace fake
