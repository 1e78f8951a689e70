// Writes IFR by hand, for the shapes that the form compiler cannot or will not produce.
//
//   Formset(kGuid, {VarStore(1, kGuid, "Store", 4),
//                   Form(1, {SuppressIf(Code(Op::kTrue), {Checkbox({.id = 7, .store = 1})})})})
#pragma once

#include <string_view>
#include <vector>

#include "forms/ifr/opcode_layouts.h"
#include "platform/base/byte_writer.h"
#include "platform/uefi/protocols/hii_database.h"

namespace ifr {

using forms::Op;
using forms::ValueType;
using Items = std::vector<Bytes>;

inline constexpr EFI_GUID kPlatformSetupClass = "93039971-8545-4B04-B45E-32EB8326040E"_guid;

// Puts the items one after another, with nothing between them.
inline Bytes Join(const Items& items) {
  ByteWriter out;
  for (const Bytes& item : items) out.Append(item);
  return out.Take();
}

// Packs the values without padding, each as wide as its type. The type of an argument therefore
// matters: uint16_t{0} gives two bytes, a plain 0 gives four.
template <typename... Values>
Bytes Fields(const Values&... values) {
  return Join({ToVector(BytesOf(values))...});
}

// The length counts the two header bytes: Number() has 8 bytes of value and so a length of 10. It
// has to stay below 128, because the top bit of that byte marks a scope.
inline Bytes Code(Op op, const Bytes& fields = {}) {
  return Join({Fields(op, static_cast<uint8_t>(fields.size() + 2)), fields});
}

inline Bytes Scope(Op op, const Bytes& fields, const Items& items) {
  Bytes opener = Code(op, fields);
  // Marks the opcode as opening a scope, which the kEnd after the items closes. A length of 2
  // becomes 0x82.
  opener[1] |= 0x80;
  return Join({opener, Join(items), Code(Op::kEnd)});
}

// Expressions

inline Bytes Number(uint64_t value) { return Code(Op::kUint64, Fields(value)); }
inline Bytes Boolean(bool value) { return Code(value ? Op::kTrue : Op::kFalse); }
inline Bytes StringRef(uint16_t id) { return Code(Op::kStringRef1, Fields(id)); }
inline Bytes QuestionRef(uint16_t id) { return Code(Op::kQuestionRef1, Fields(id)); }
inline Bytes EqIdVal(uint16_t id, uint16_t value) { return Code(Op::kEqIdVal, Fields(id, value)); }

// The test must be the first thing in the scope; the items it governs follow.
inline Bytes SuppressIf(const Bytes& test, const Items& items) {
  return Scope(Op::kSuppressIf, {}, {test, Join(items)});
}
inline Bytes GrayOutIf(const Bytes& test, const Items& items) {
  return Scope(Op::kGrayOutIf, {}, {test, Join(items)});
}
// The scope holds nothing but the expression, which may be given in several pieces.
inline Bytes NoSubmitIf(uint16_t message, const Items& test) {
  return Scope(Op::kNoSubmitIf, Fields(message), test);
}

// Questions

struct Question {
  uint16_t id = 0;
  uint16_t store = 0;
  uint16_t offset = 0;
  uint8_t flags = 0;
  uint16_t prompt = 0;
};

// The common header is 11 bytes: prompt, an empty help text, id, store, offset and flags. The
// fields of the particular opcode follow. The scope is opened and closed even if there are no
// items.
inline Bytes QuestionCode(Op op, const Question& q, const Bytes& fields, const Items& items = {}) {
  return Scope(op, Join({Fields(q.prompt, uint16_t{0}, q.id, q.store, q.offset, q.flags), fields}),
               items);
}

inline Bytes Checkbox(const Question& q, const Items& items = {}) {
  return QuestionCode(Op::kCheckbox, q, {0}, items);
}
// One byte wide, like OneOf.
inline Bytes Numeric(const Question& q, const Items& items = {}) {
  // After the flags byte come the minimum 0, the maximum 255 and the step 1.
  return QuestionCode(Op::kNumeric, q, {0x10, 0, 255, 1}, items);
}
inline Bytes OneOf(const Question& q, const Items& items) {
  return QuestionCode(Op::kOneOf, q, {0x10, 0, 255, 0}, items);
}
inline Bytes String(const Question& q, uint8_t max_length, const Items& items = {}) {
  return QuestionCode(Op::kString, q, {0, max_length, 0}, items);
}
// The further fields make the longer forms of the opcode, which are told apart by their length
// alone.
inline Bytes Ref(const Question& q, uint16_t form, const Bytes& further_fields = {}) {
  return QuestionCode(Op::kRef, q, Join({Fields(form), further_fields}));
}

// The text id is 0. The value is a single byte, to match the questions above.
inline Bytes Option(uint8_t value, uint8_t flags = 0) {
  return Code(Op::kOneOfOption, Fields(uint16_t{0}, flags, ValueType::kUint8, value));
}
// The caller has to give as many bytes as the type takes.
inline Bytes Default(uint16_t store, ValueType type, const Bytes& value) {
  return Code(Op::kDefault, Join({Fields(store, type), value}));
}

// Stores, forms and packages

inline Bytes VarStore(uint16_t id, const EFI_GUID& guid, std::string_view name, uint16_t size) {
  return Code(Op::kVarStore,
              ByteWriter{}.Guid(guid).U16(id).U16(size).TerminatedAscii(name).Take());
}

// Unlike in VarStore(), the id comes before the GUID, and the attributes are written before the
// size.
inline Bytes EfiVarStore(uint16_t id, const EFI_GUID& guid, std::string_view name, uint16_t size) {
  return Code(Op::kVarStoreEfi,
              ByteWriter{}.U16(id).Guid(guid).U32(7).U16(size).TerminatedAscii(name).Take());
}

inline Bytes Form(uint16_t id, const Items& items) {
  return Scope(Op::kForm, Fields(id, uint16_t{0}), items);
}

inline Bytes Package(uint8_t type, const Bytes& contents) {
  // The length includes the four header bytes, so an empty package has length 4. It is stored in
  // 24 bits.
  const auto length = static_cast<uint32_t>(contents.size() + sizeof(EFI_HII_PACKAGE_HEADER));
  return ByteWriter{}.U24(length).U8(type).Append(contents).Take();
}

// A whole forms package.
inline Bytes Formset(const EFI_GUID& guid, const Items& items,
                     const std::vector<EFI_GUID>& classes = {kPlatformSetupClass}) {
  // The four zero bytes are the title and help ids. The count must agree with the number of class
  // GUIDs that follow.
  const Bytes header = Fields(guid, uint32_t{0}, static_cast<uint8_t>(classes.size()));
  return Package(EFI_HII_PACKAGE_FORMS,
                 Scope(Op::kFormSet, Join({header, ToVector(BytesOfElements(classes))}), items));
}

inline Bytes PackageList(const EFI_GUID& guid, const Items& packages) {
  // The end package is added here, so callers leave it out. With no other packages the list is 24
  // bytes: 20 of header and 4 of end package.
  const Bytes contents = Join({Join(packages), Package(EFI_HII_PACKAGE_END, {})});
  const auto length = static_cast<uint32_t>(contents.size() + sizeof(EFI_HII_PACKAGE_LIST_HEADER));
  return Join({Fields(guid, length), contents});
}

// Points into the bytes themselves, so the list must outlive the pointer and not be resized
// meanwhile.
inline const EFI_HII_PACKAGE_LIST_HEADER* AsPackageList(const Bytes& list) {
  return reinterpret_cast<const EFI_HII_PACKAGE_LIST_HEADER*>(list.data());
}

}  // namespace ifr
