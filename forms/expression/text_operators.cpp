#include "forms/expression/text_operators.h"

#include <string_view>

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/hii/hii_protocols.h"

namespace forms {
namespace {

constexpr size_t kNotFound = std::u16string_view::npos;

enum ToStringFormat : uint8_t { kUnsignedDecimal, kSignedDecimal, kLowerHex, kUpperHex };
enum FindFormat : uint8_t { kCaseSensitive, kCaseInsensitive };
enum SpanFlags : uint8_t { kFirstMatching, kFirstNonMatching };

uint8_t FormatOf(const Operation& operation) {
  return operation.opcode.As<EFI_IFR_FORMATTED_OPERATOR>().Format;
}

const std::u16string& TextOperand(const Operation& operation, size_t position) {
  return *operation.operands[position].text;
}

// Reads up to the first character that is no digit.
Result<EXPR_VALUE> ParseDigits(std::u16string_view text, uint64_t base) {
  uint64_t number = 0;
  for (const char16_t character : text) {
    const std::optional<uint8_t> digit = HexDigitValue(character);
    if (!digit || *digit >= base) break;
    if (number > (UINT64_MAX - *digit) / base) return EFI_BUFFER_TOO_SMALL;
    number = number * base + *digit;
  }
  return EXPR_VALUE::Number(number);
}

bool IsInRanges(char16_t character, std::u16string_view ranges) {
  for (; ranges.size() >= 2; ranges.remove_prefix(2)) {
    if (character >= ranges[0] && character <= ranges[1]) return true;
  }
  return false;
}

}  // namespace

Result<EXPR_VALUE> ExprToBoolean(const Operation& operation) {
  const EXPR_VALUE& value = operation.operands[0];
  if (value.IsScalar()) return EXPR_VALUE::Boolean(value.IsTrue());
  if (value.IsString() && !value.text) return EFI_INVALID_PARAMETER;
  if (value.text == u"true" || value.text == u"false") {
    return EXPR_VALUE::Boolean(value.text == u"true");
  }
  return EXPR_VALUE{};
}

Result<EXPR_VALUE> ExprToUint(const Operation& operation) {
  const EXPR_VALUE& value = operation.operands[0];
  if (value.IsScalar()) return EXPR_VALUE::Number(value.number);
  if (!value.IsString()) return EFI_UNSUPPORTED;
  if (!value.text) return EFI_NOT_FOUND;

  constexpr std::u16string_view kHexPrefix = u"0X";
  const std::u16string text = ToUpper(Trim(*value.text));
  const size_t prefix = text.find(kHexPrefix);
  if (prefix == kNotFound) return ParseDigits(text, 10);
  return ParseDigits(text.substr(prefix + kHexPrefix.size()), 16);
}

Result<EXPR_VALUE> ExprToString(const Operation& operation) {
  const EXPR_VALUE& value = operation.operands[0];
  if (value.IsString()) return value;
  if (value.type == ValueType::kBoolean)
    return EXPR_VALUE::Text(value.IsTrue() ? u"True" : u"False");
  if (!value.IsInteger()) return EFI_UNSUPPORTED;
  switch (FormatOf(operation)) {
    case kUnsignedDecimal:
    case kSignedDecimal: return EXPR_VALUE::Text(FormatString(u"%ld", value.number));
    case kLowerHex: return EXPR_VALUE::Text(ToLower(FormatString(u"%lx", value.number)));
    case kUpperHex: return EXPR_VALUE::Text(ToUpper(FormatString(u"%lx", value.number)));
    default: return EFI_UNSUPPORTED;
  }
}

Result<EXPR_VALUE> ExprLength(const Operation& operation) {
  if (!operation.operands[0].text) return EFI_INVALID_PARAMETER;
  return EXPR_VALUE::Number(TextOperand(operation, 0).size());
}

Result<EXPR_VALUE> ExprChangeCase(const Operation& operation) {
  auto* const collation = LocateUnicodeCollation();
  if (collation == nullptr) return EFI_NOT_FOUND;
  std::u16string text = TextOperand(operation, 0);
  const auto convert =
      operation.opcode.Code() == Op::kToLower ? collation->StrLwr : collation->StrUpr;
  convert(collation, text.data());
  return EXPR_VALUE::Text(std::move(text));
}

Result<EXPR_VALUE> ExprCatenate(const Operation& operation) {
  return EXPR_VALUE::Text(TextOperand(operation, 0) + TextOperand(operation, 1));
}

Result<EXPR_VALUE> ExprMatch(const Operation& operation) {
  auto* const collation = LocateUnicodeCollation();
  if (collation == nullptr) return EFI_NOT_FOUND;
  return EXPR_VALUE::Boolean(collation->MetaiMatch(collation, TextOperand(operation, 1).c_str(),
                                                   TextOperand(operation, 0).c_str()));
}

Result<EXPR_VALUE> ExprFind(const Operation& operation) {
  const std::u16string& text = TextOperand(operation, 0);
  const std::u16string& wanted = TextOperand(operation, 1);
  const uint64_t start = operation.operands[2].number;
  const uint8_t format = FormatOf(operation);
  if (format > kCaseInsensitive) return EFI_UNSUPPORTED;
  if (start >= text.size()) return EXPR_VALUE::Number(kNotFound);
  return EXPR_VALUE::Number(format == kCaseSensitive ? text.find(wanted, start)
                                                     : ToUpper(text).find(ToUpper(wanted), start));
}

Result<EXPR_VALUE> ExprMid(const Operation& operation) {
  const std::u16string& text = TextOperand(operation, 0);
  const uint64_t position = operation.operands[1].number;
  if (position >= text.size()) return EXPR_VALUE::Text(u"");
  return EXPR_VALUE::Text(text.substr(position, operation.operands[2].number));
}

Result<EXPR_VALUE> ExprToken(const Operation& operation) {
  const std::u16string& text = TextOperand(operation, 0);
  const std::u16string& delimiter = TextOperand(operation, 1);
  const uint64_t number = operation.operands[2].number;
  if (delimiter.empty()) return EXPR_VALUE::Text(number == 0 ? text : u"");
  const auto tokens = Split(text, delimiter);
  return EXPR_VALUE::Text(std::u16string{number < tokens.size() ? tokens[number] : u""});
}

Result<EXPR_VALUE> ExprSpan(const Operation& operation) {
  const std::u16string& text = TextOperand(operation, 0);
  const uint64_t start = operation.operands[2].number;
  if (start >= text.size()) return EFI_UNSUPPORTED;
  const uint8_t flags = FormatOf(operation);
  for (size_t position = start; position < text.size(); ++position) {
    const bool matches = IsInRanges(text[position], TextOperand(operation, 1));
    if (flags == (matches ? kFirstMatching : kFirstNonMatching)) {
      return EXPR_VALUE::Number(position);
    }
  }
  return EXPR_VALUE::Number(text.size());
}

}  // namespace forms
