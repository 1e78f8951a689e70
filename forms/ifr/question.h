// What a statement's opcode says: its texts, its storage width and the limits of its value.
// Every reader takes a null opcode, and gives 0 for an opcode without the field.
#pragma once

#include <cstddef>
#include <cstdint>

#include "forms/ifr/opcode.h"

namespace forms {

uint16_t GetPromptToken(Opcode question);
// Of a question or a TEXT.
uint16_t GetHelpToken(Opcode statement);
// Of a FORM, SUBTITLE or FORM_SET.
uint16_t GetTitleToken(Opcode opcode);
// The two columns of a TEXT.
uint16_t GetFirstTextToken(Opcode text);
uint16_t GetSecondTextToken(Opcode text);

// The range of a NUMERIC, zero-extended whatever its display, or the length limits of a PASSWORD
// or STRING in characters.
uint64_t GetMinimum(Opcode question);
uint64_t GetMaximum(Opcode question);
uint64_t GetStep(Opcode question);

enum class NumberDisplay { kSigned, kUnsigned, kHexadecimal };
// Anything but a NUMERIC counts as hexadecimal.
NumberDisplay GetNumberDisplay(Opcode question);

enum class DateTimeStorage { kVariable, kClock, kWakeUp };
DateTimeStorage GetDateTimeStorage(Opcode question);

// The bytes that a question takes in its store; for an ORDERED_LIST, all its containers.
size_t GetQuestionWidth(Opcode question);
// The bytes of one option value of a ONE_OF or ORDERED_LIST.
size_t GetOptionValueWidth(Opcode question);
// A ONE_OF_OPTION that the user can choose, unlike one that only holds a list's default order.
bool IsChoice(Opcode opcode);
uint64_t GetOptionValue(Opcode option);

// The bytes of a value of that type; 0 when the type has no fixed size.
size_t GetTypeWidth(ValueType type);

// The EQ_ID_VAL or EQ_ID_VAL_LIST with which a SUPPRESS_IF or GRAY_OUT_IF begins, perhaps after a
// NOT, and the constant (or the first one) in it.
Opcode GetLeadingComparison(Opcode condition);
uint16_t GetComparedValue(Opcode comparison);

// The value that the innermost SUPPRESS_IF between `condition` and `question` compares with;
// kNoSuppressIfValue when there is none.
uint16_t GetSuppressIfValue(Opcode condition, Opcode question);
uint16_t GetSuppressIfValue(Opcode suppress_if);
inline constexpr uint16_t kNoSuppressIfValue = 0xFFFF;
// An ACTION under a SUPPRESS_IF with this value has its callback run again at every refresh.
inline constexpr uint16_t kSelfRefreshingAction = 11;

}  // namespace forms
