// What a control shows and what it reports: a number, a text, a date or time, or a list of ids.

#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/secret.h"
#include "platform/uefi/types.h"

namespace toolkit {

// How a value is read when it is turned into text, and back.
enum class ValueType : uint8_t {
  kNone = 0,
  kUint8 = 101,
  kUint16,
  kUint32,
  kUint64,
  kText,
  kOptionText,
  kBoolean,
  kDate,
  kTime,
  kInt8,
  kInt16,
  kInt32,
  kInt64,
  kPassword,
  kReadOnlyText,
  kShortTime,  // Without the seconds.
};

enum class Radix : uint8_t {
  kSignedDecimal = 0,
  kUnsignedDecimal = 16,
  kHexadecimal = 32,
};

// The constructors are implicit, so that `label.SetDisplayData(u"Boot")` reads as it should.
// NOLINTBEGIN(google-explicit-constructor)
class Value {
 public:
  Value() = default;
  // Signed numbers are extended to 64 bits.
  template <std::integral T>
  Value(T number) : content_{static_cast<uint64_t>(number)} {}
  Value(std::u16string text) : content_{std::move(text)} {}
  Value(const char16_t* text) : Value{std::u16string{text}} {}
  Value(const EFI_TIME& time) : content_{time} {}
  Value(std::vector<uint16_t> ids) : content_{std::move(ids)} {}

  bool IsEmpty() const { return std::holds_alternative<std::monostate>(content_); }
  bool IsNumber() const { return std::holds_alternative<uint64_t>(content_); }
  bool IsText() const { return std::holds_alternative<std::u16string>(content_); }
  bool IsTime() const { return std::holds_alternative<EFI_TIME>(content_); }

  // Each gives zero or nothing when the value is of another kind.
  uint64_t Number() const { return Read<uint64_t, uint64_t>(); }
  std::u16string_view Text() const { return Read<std::u16string, std::u16string_view>(); }
  EFI_TIME Time() const { return Read<EFI_TIME, EFI_TIME>(); }
  std::span<const uint16_t> Ids() const {
    return Read<std::vector<uint16_t>, std::span<const uint16_t>>();
  }

  // Empties the value, and leaves nothing of a text in memory.
  void Wipe() {
    if (auto* text = std::get_if<std::u16string>(&content_)) ::Wipe(*text);
    content_ = std::monostate{};
  }

 private:
  template <class Stored, class Result>
  Result Read() const {
    const Stored* stored = std::get_if<Stored>(&content_);
    return stored ? Result(*stored) : Result{};
  }

  std::variant<std::monostate, uint64_t, std::u16string, EFI_TIME, std::vector<uint16_t>> content_;
};
// NOLINTEND(google-explicit-constructor)

}  // namespace toolkit
