#include "forms/values/nvar_store.h"

#include <gtest/gtest.h>

#include "platform/base/byte_writer.h"

namespace forms {
namespace {

constexpr EFI_GUID kGuid = "EC87D643-EBA4-4BB5-A1E5-3F3E36B20DA9"_guid;
constexpr uint8_t kValid = 0x80, kExtended = 0x10, kDataOnly = 0x08, kInline = 0x04, kAscii = 0x02;

enum Link { kLast, kToNext };

Bytes Record(uint8_t attributes, const Bytes& body, Link link = kLast) {
  const uint16_t size = 10 + body.size();
  ByteWriter out;
  out.Ascii("NVAR").U16(size).U24(link == kToNext ? size : 0xFFFFFF).U8(attributes);
  return out.Append(body).Take();
}

Bytes Named(std::string_view name, uint8_t value, Link link = kLast, uint8_t state = kValid) {
  return Record(state | kInline | kAscii,
                ByteWriter{}.Guid(kGuid).TerminatedAscii(name).U8(value).Take(), link);
}

// Its extended header is the checksum flag, the checksum and the header's size.
Bytes Update(uint8_t value, Link link, uint8_t checksum_error = 0) {
  constexpr uint8_t kAttributes = kValid | kDataOnly | kExtended;
  Bytes body{value, 1, 0, 4, 0};
  body[2] = checksum_error - SumBytes(body) - kAttributes - (10 + body.size());
  return Record(kAttributes, body, link);
}

Bytes With(Bytes bytes, size_t offset, uint8_t value) {
  bytes.at(offset) = value;
  return bytes;
}

TEST(NvarStoreTest, FindsTheLastIntactValue) {
  const Bytes indexed = Record(kValid, ByteWriter{}.U8(1).TerminatedUcs2(u"Setup").U8(6).Take());
  const Bytes guid_table = ByteWriter{}.Guid(kGuid).Guid({}).Take();
  const struct {
    const char* name;
    std::vector<Bytes> records;
    std::optional<uint8_t> value;
  } kCases[] = {
      {"two updates", {Named("Setup", 1, kToNext), Update(2, kToNext), Update(3, kLast)}, 3},
      {"bad checksum", {Named("Setup", 1, kToNext), Update(2, kToNext), Update(3, kLast, 1)}, 2},
      {"link to the very end", {Named("Setup", 1, kToNext)}, 1},
      {"other names", {Named("Set", 1), Named("Setups", 2), Named("Setup", 3)}, 3},
      {"deleted record", {Named("Setup", 1, kLast, 0), Named("Setup", 2)}, 2},
      {"data-only first", {Update(1, kLast), Named("Setup", 2)}, 2},
      {"damaged neighbour", {Named("A", 1), With(Named("B", 2), 0, 'X'), Named("Setup", 3)}, 3},
      {"GUID table and UCS-2", {indexed, guid_table}, 6},
      {"other GUID", {With(indexed, 10, 0), guid_table}, std::nullopt},
      {"GUID index outside", {With(indexed, 10, 200), guid_table}, std::nullopt},
      {"damaged first record", {With(Named("A", 1), 0, 'X'), Named("Setup", 2)}, std::nullopt},
      {"size beyond the store", {With(Named("Setup", 1), 4, 200)}, std::nullopt},
      {"size 0", {Named("A", 1), With(Named("B", 2), 4, 0), Named("Setup", 3)}, std::nullopt},
      {"link to itself", {With(Named("Setup", 1, kToNext), 6, 0)}, std::nullopt},
      {"link beyond the store", {With(Named("Setup", 1, kToNext), 7, 1)}, std::nullopt},
      {"endless name", {With(Named("Setup", 1), 31, '!')}, std::nullopt},
      {"oversized extension", {Named("Setup", 1, kToNext), With(Update(2, kLast), 13, 9)}, 1},
      {"empty", {}, std::nullopt},
  };
  for (const auto& test : kCases) {
    ByteWriter store;
    for (const Bytes& record : test.records) store.Append(record);
    const auto data = NvarGetVariable(store.View(), u"Setup", kGuid);
    EXPECT_EQ(data ? ToVector(*data) : Bytes{}, test.value ? Bytes{*test.value} : Bytes{})
        << test.name;
  }
}

}  // namespace
}  // namespace forms
