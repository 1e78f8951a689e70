#include "forms/ifr/question.h"

#include <algorithm>

#include "platform/uefi/protocols/hii_config_access.h"

namespace forms {
namespace {

constexpr uint8_t kDateTimeStorageMask = 0x30;
constexpr uint8_t kStorageNormal = 0x00;
constexpr uint8_t kStorageTime = 0x10;

uint8_t OwnFlags(Opcode question) { return question.As<EFI_IFR_FLAGGED_QUESTION>().Flags; }

size_t NumberWidth(Opcode question) {
  return size_t{1} << (OwnFlags(question) & EFI_IFR_NUMERIC_SIZE);
}

// In the order in which a NUMERIC holds them.
enum class Limit { kMinimum, kMaximum, kStep };

uint64_t NumericLimit(Opcode numeric, Limit limit) {
  const ByteSpan limits = numeric.Tail<EFI_IFR_FLAGGED_QUESTION>();
  const size_t width = NumberWidth(numeric);
  const size_t offset = static_cast<size_t>(limit) * width;
  return offset + width <= limits.size() ? FromBytes<uint64_t>(limits.subspan(offset, width)) : 0;
}

size_t OptionWidth(Opcode option) {
  const ValueType type = option.As<EFI_IFR_ONE_OF_OPTION>().Type;
  return type <= ValueType::kUint64 ? GetTypeWidth(type) : 1;
}

}  // namespace

uint16_t GetPromptToken(Opcode question) {
  return IsQuestion(question.Code()) ? question.As<EFI_IFR_STATEMENT>().Prompt : 0;
}

uint16_t GetHelpToken(Opcode statement) {
  const bool has_help = IsQuestion(statement.Code()) || statement.Code() == Op::kText;
  return has_help ? statement.As<EFI_IFR_STATEMENT>().Help : 0;
}

uint16_t GetTitleToken(Opcode opcode) {
  switch (opcode.Code()) {
    case Op::kForm: return opcode.As<EFI_IFR_FORM>().FormTitle;
    case Op::kSubtitle: return opcode.As<EFI_IFR_STATEMENT>().Prompt;
    case Op::kFormSet: return opcode.As<EFI_IFR_FORM_SET>().FormSetTitle;
    default: return 0;
  }
}

uint16_t GetFirstTextToken(Opcode text) {
  return text.Code() == Op::kText ? text.As<EFI_IFR_STATEMENT>().Prompt : 0;
}

uint16_t GetSecondTextToken(Opcode text) {
  return text.Code() == Op::kText ? text.As<EFI_IFR_TEXT>().TextTwo : 0;
}

uint64_t GetMinimum(Opcode question) {
  switch (question.Code()) {
    case Op::kNumeric: return NumericLimit(question, Limit::kMinimum);
    case Op::kPassword: return question.As<EFI_IFR_PASSWORD>().MinSize;
    case Op::kString: return question.As<EFI_IFR_STRING>().MinSize;
    default: return 0;
  }
}

uint64_t GetMaximum(Opcode question) {
  switch (question.Code()) {
    case Op::kNumeric: return NumericLimit(question, Limit::kMaximum);
    case Op::kPassword: return question.As<EFI_IFR_PASSWORD>().MaxSize;
    case Op::kString: return question.As<EFI_IFR_STRING>().MaxSize;
    default: return 0;
  }
}

uint64_t GetStep(Opcode question) {
  return question.Code() == Op::kNumeric ? NumericLimit(question, Limit::kStep) : 0;
}

NumberDisplay GetNumberDisplay(Opcode question) {
  if (question.Code() != Op::kNumeric) return NumberDisplay::kHexadecimal;
  switch (OwnFlags(question) & EFI_IFR_DISPLAY) {
    case EFI_IFR_DISPLAY_INT_DEC: return NumberDisplay::kSigned;
    case EFI_IFR_DISPLAY_UINT_HEX: return NumberDisplay::kHexadecimal;
    default: return NumberDisplay::kUnsigned;
  }
}

DateTimeStorage GetDateTimeStorage(Opcode question) {
  if (question.Code() != Op::kDate && question.Code() != Op::kTime)
    return DateTimeStorage::kVariable;
  switch (OwnFlags(question) & kDateTimeStorageMask) {
    case kStorageNormal: return DateTimeStorage::kVariable;
    case kStorageTime: return DateTimeStorage::kClock;
    default: return DateTimeStorage::kWakeUp;
  }
}

size_t GetQuestionWidth(Opcode question) {
  switch (question.Code()) {
    case Op::kOneOf:
    case Op::kNumeric: return NumberWidth(question);
    case Op::kCheckbox: return GetTypeWidth(ValueType::kBoolean);
    case Op::kPassword:
    case Op::kString: return GetMaximum(question) * sizeof(char16_t);
    case Op::kDate: return GetTypeWidth(ValueType::kDate);
    case Op::kTime: return GetTypeWidth(ValueType::kTime);
    case Op::kOrderedList:
      return question.As<EFI_IFR_ORDERED_LIST>().MaxContainers * GetOptionValueWidth(question);
    default: return 0;
  }
}

bool IsChoice(Opcode opcode) {
  return opcode.Code() == Op::kOneOfOption &&
         opcode.As<EFI_IFR_ONE_OF_OPTION>().Type != ValueType::kBuffer;
}

size_t GetOptionValueWidth(Opcode question) {
  for (const Opcode opcode : question.Scope()) {
    if (IsChoice(opcode)) return OptionWidth(opcode);
  }
  return 1;
}

uint64_t GetOptionValue(Opcode option) {
  const ByteSpan value = option.Tail<EFI_IFR_ONE_OF_OPTION>();
  return FromBytes<uint64_t>(value.first(std::min(value.size(), OptionWidth(option))));
}

size_t GetTypeWidth(ValueType type) {
  switch (type) {
    case ValueType::kUint8:
    case ValueType::kBoolean: return 1;
    case ValueType::kUint16:
    case ValueType::kString: return 2;
    case ValueType::kTime: return 3;
    case ValueType::kUint32:
    case ValueType::kDate: return 4;
    case ValueType::kUint64: return 8;
    case ValueType::kRef: return sizeof(EFI_HII_REF);
    default: return 0;
  }
}

Opcode GetLeadingComparison(Opcode condition) {
  if (condition.Code() != Op::kSuppressIf && condition.Code() != Op::kGrayOutIf) return {};
  Opcode test = condition.Next();
  if (test.Code() == Op::kNot) test = test.Next();
  return test.Code() == Op::kEqIdVal || test.Code() == Op::kEqIdValList ? test : Opcode{};
}

uint16_t GetComparedValue(Opcode comparison) {
  if (comparison.Code() == Op::kEqIdVal) return comparison.As<EFI_IFR_EQ_ID_VAL>().Value;
  return FromBytes<uint16_t>(comparison.Tail<EFI_IFR_EQ_ID_VAL_LIST>());
}

uint16_t GetSuppressIfValue(Opcode condition, Opcode question) {
  if (condition.Code() != Op::kSuppressIf) return kNoSuppressIfValue;
  Opcode innermost;
  for (const Opcode enclosing : GetEnclosingConditions(condition, question)) {
    if (enclosing.Code() == Op::kSuppressIf) innermost = enclosing;
  }
  return GetSuppressIfValue(innermost);
}

uint16_t GetSuppressIfValue(Opcode suppress_if) {
  if (suppress_if.Code() != Op::kSuppressIf) return kNoSuppressIfValue;
  const Opcode first = suppress_if.Next();
  const Opcode comparison = first.Code() == Op::kEqIdVal ? first : first.FindInScope(Op::kEqIdVal);
  return comparison ? GetComparedValue(comparison) : kNoSuppressIfValue;
}

}  // namespace forms
