#include "forms/values/nvar_store.h"

#include <cstdint>
#include <string>

#include "platform/base/byte_reader.h"
#include "platform/base/text.h"

namespace forms {
namespace {

constexpr uint32_t kSignature = 0x5241564E;  // "NVAR"
constexpr uint16_t kErasedSize = 0xFFFF;
constexpr uint8_t kErasedAttributes = 0xFF;
constexpr uint32_t kNoNext = 0xFFFFFF;

constexpr uint8_t NVAR_ASCII_NAME = 0x02;
constexpr uint8_t NVAR_GUID_INLINE = 0x04;
constexpr uint8_t NVAR_DATA_ONLY = 0x08;
constexpr uint8_t NVAR_EXT_HEADER = 0x10;
constexpr uint8_t NVAR_VALID = 0x80;

// An extended header starts with attributes of its own and ends with its 16-bit size.
constexpr size_t kMinExtendedSize = 3;
constexpr uint8_t kExtendedHasChecksum = 0x01;

struct [[gnu::packed]] NVAR_RECORD {
  uint32_t signature;
  uint16_t size;
  uint32_t next : 24;  // From this record to its update.
  uint32_t attributes : 8;
};
static_assert(sizeof(NVAR_RECORD) == 10);

struct Record {
  bool Has(uint8_t attribute) const { return (attributes & attribute) != 0; }

  size_t position;
  uint32_t next;
  uint8_t attributes;
  ByteSpan body;  // Between the header and the extended header.
};

// The header at `position`, provided that its size can be trusted to lead to the next record.
std::optional<NVAR_RECORD> HeaderAt(ByteSpan store, size_t position) {
  const ByteSpan rest = store.subspan(position);
  const auto header = FromBytes<NVAR_RECORD>(rest);
  if (header.size <= sizeof header || header.size == kErasedSize || header.size > rest.size()) {
    return std::nullopt;
  }
  return header;
}

// The link is left out of the sum, since it is written later than the record.
bool ChecksumHolds(const NVAR_RECORD& header, ByteSpan after_header) {
  const uint16_t size = header.size;
  const uint8_t sum = SumBytes(BytesOf(size)) + header.attributes + SumBytes(after_header);
  return sum == 0;
}

std::optional<Record> ValidRecordAt(ByteSpan store, size_t position) {
  const auto header = HeaderAt(store, position);
  if (!header || header->signature != kSignature || header->attributes == kErasedAttributes) {
    return std::nullopt;
  }
  const size_t next = header->next;
  if (next != kNoNext && (next < header->size || next > store.size() - position)) {
    return std::nullopt;
  }

  const ByteSpan rest = store.subspan(position, header->size).subspan(sizeof(NVAR_RECORD));
  Record record{position, header->next, static_cast<uint8_t>(header->attributes), rest};
  if (!record.Has(NVAR_EXT_HEADER)) return record;

  if (rest.size() < kMinExtendedSize) return std::nullopt;
  const auto extended_size = FromBytes<uint16_t>(rest.last(sizeof(uint16_t)));
  if (extended_size < kMinExtendedSize || extended_size > rest.size()) return std::nullopt;
  const bool has_checksum = (rest.last(extended_size).front() & kExtendedHasChecksum) != 0;
  if (has_checksum && record.Has(NVAR_VALID) && !ChecksumHolds(*header, rest)) return std::nullopt;
  record.body = rest.first(rest.size() - extended_size);
  return record;
}

struct Variable {
  EFI_GUID guid;
  std::u16string name;
  ByteSpan data;
};

// The GUID table grows downward from the store's end.
EFI_GUID ReadGuid(ByteSpan store, const Record& record, ByteReader& in) {
  if (record.Has(NVAR_GUID_INLINE)) return in.Guid();
  const size_t from_end = (in.U8() + size_t{1}) * sizeof(EFI_GUID);
  if (from_end <= store.size()) return FromBytes<EFI_GUID>(store.last(from_end));
  in.Fail();
  return {};
}

// A data-only record gives neither a GUID nor a name.
std::optional<Variable> ReadVariable(ByteSpan store, const Record& record) {
  ByteReader in{record.body};
  Variable variable{};
  if (!record.Has(NVAR_DATA_ONLY)) {
    variable.guid = ReadGuid(store, record, in);
    variable.name =
        record.Has(NVAR_ASCII_NAME) ? ToUcs2(in.TerminatedAscii()) : in.TerminatedUcs2();
  }
  variable.data = in.Rest();
  if (!in.Ok()) return std::nullopt;
  return variable;
}

ByteSpan LastInChain(ByteSpan store, Record record, ByteSpan data) {
  while (record.next != kNoNext) {
    const auto update = ValidRecordAt(store, record.position + record.next);
    const auto variable = update ? ReadVariable(store, *update) : std::nullopt;
    if (!variable) break;
    record = *update;
    data = variable->data;
  }
  return data;
}

}  // namespace

std::optional<ByteSpan> NvarGetVariable(ByteSpan store, std::u16string_view name,
                                        const EFI_GUID& guid) {
  if (!ValidRecordAt(store, 0)) return std::nullopt;
  for (size_t position = 0; const auto header = HeaderAt(store, position);
       position += header->size) {
    const auto record = ValidRecordAt(store, position);
    if (!record || !record->Has(NVAR_VALID) || record->Has(NVAR_DATA_ONLY)) continue;
    const auto variable = ReadVariable(store, *record);
    if (variable && variable->guid == guid && variable->name == name) {
      return LastInChain(store, *record, variable->data);
    }
  }
  return std::nullopt;
}

}  // namespace forms
