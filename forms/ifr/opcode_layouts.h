// The numbers, flags and byte layouts of the UEFI Internal Forms Representation (IFR).
#pragma once

#include <cstdint>

#include "platform/base/guid.h"

namespace forms {

enum class Op : uint8_t {
  kNone = 0x00,
  kForm = 0x01,
  kSubtitle = 0x02,
  kText = 0x03,
  kOneOf = 0x05,
  kCheckbox = 0x06,
  kNumeric = 0x07,
  kPassword = 0x08,
  kOneOfOption = 0x09,
  kSuppressIf = 0x0A,
  kLocked = 0x0B,
  kAction = 0x0C,
  kResetButton = 0x0D,
  kFormSet = 0x0E,
  kRef = 0x0F,
  kNoSubmitIf = 0x10,
  kInconsistentIf = 0x11,
  kEqIdVal = 0x12,
  kEqIdId = 0x13,
  kEqIdValList = 0x14,
  kAnd = 0x15,
  kOr = 0x16,
  kNot = 0x17,
  kRule = 0x18,
  kGrayOutIf = 0x19,
  kDate = 0x1A,
  kTime = 0x1B,
  kString = 0x1C,
  kRefresh = 0x1D,
  kDisableIf = 0x1E,
  kToLower = 0x20,
  kToUpper = 0x21,
  kMap = 0x22,
  kOrderedList = 0x23,
  kVarStore = 0x24,
  kVarStoreNameValue = 0x25,
  kVarStoreEfi = 0x26,
  kVarStoreDevice = 0x27,
  kVersion = 0x28,
  kEnd = 0x29,
  kMatch = 0x2A,
  kGet = 0x2B,
  kSet = 0x2C,
  kRead = 0x2D,
  kWrite = 0x2E,
  kEqual = 0x2F,
  kNotEqual = 0x30,
  kGreaterThan = 0x31,
  kGreaterEqual = 0x32,
  kLessThan = 0x33,
  kLessEqual = 0x34,
  kBitwiseAnd = 0x35,
  kBitwiseOr = 0x36,
  kBitwiseNot = 0x37,
  kShiftLeft = 0x38,
  kShiftRight = 0x39,
  kAdd = 0x3A,
  kSubtract = 0x3B,
  kMultiply = 0x3C,
  kDivide = 0x3D,
  kModulo = 0x3E,
  kRuleRef = 0x3F,
  kQuestionRef1 = 0x40,
  kQuestionRef2 = 0x41,
  kUint8 = 0x42,
  kUint16 = 0x43,
  kUint32 = 0x44,
  kUint64 = 0x45,
  kTrue = 0x46,
  kFalse = 0x47,
  kToUint = 0x48,
  kToString = 0x49,
  kToBoolean = 0x4A,
  kMid = 0x4B,
  kFind = 0x4C,
  kToken = 0x4D,
  kStringRef1 = 0x4E,
  kStringRef2 = 0x4F,
  kConditional = 0x50,
  kQuestionRef3 = 0x51,
  kZero = 0x52,
  kOne = 0x53,
  kOnes = 0x54,
  kUndefined = 0x55,
  kLength = 0x56,
  kDup = 0x57,
  kThis = 0x58,
  kSpan = 0x59,
  kValue = 0x5A,
  kDefault = 0x5B,
  kDefaultStore = 0x5C,
  kFormMap = 0x5D,
  kCatenate = 0x5E,
  kGuid = 0x5F,
  kModalTag = 0x61,
  kRefreshId = 0x62,
};

// The type of an option, a default, an expression's value or a callback's value.
enum class ValueType : uint8_t {
  kUint8 = 0,
  kUint16 = 1,
  kUint32 = 2,
  kUint64 = 3,
  kBoolean = 4,
  kTime = 5,
  kDate = 6,
  kString = 7,
  kOther = 8,
  kUndefined = 9,
  kBuffer = 0x0B,
  kRef = 0x0C,
};

constexpr uint8_t EFI_IFR_FLAG_READ_ONLY = 0x01;
constexpr uint8_t EFI_IFR_FLAG_CALLBACK = 0x04;
constexpr uint8_t EFI_IFR_FLAG_RESET_REQUIRED = 0x10;

constexpr uint8_t EFI_IFR_NUMERIC_SIZE = 0x03;
constexpr uint8_t EFI_IFR_DISPLAY = 0x30;
constexpr uint8_t EFI_IFR_DISPLAY_INT_DEC = 0x00;
constexpr uint8_t EFI_IFR_DISPLAY_UINT_HEX = 0x20;

constexpr uint8_t EFI_IFR_CHECKBOX_DEFAULT = 0x01;
constexpr uint8_t EFI_IFR_CHECKBOX_DEFAULT_MFG = 0x02;

constexpr uint8_t EFI_IFR_OPTION_DEFAULT = 0x10;
constexpr uint8_t EFI_IFR_OPTION_DEFAULT_MFG = 0x20;

#pragma pack(push, 1)

struct EFI_IFR_OP_HEADER {
  Op OpCode;
  uint8_t Length : 7;
  uint8_t Scope : 1;
};

// The start of SUBTITLE, TEXT and every question.
struct EFI_IFR_STATEMENT {
  EFI_IFR_OP_HEADER Header;
  uint16_t Prompt;
  uint16_t Help;
};

struct EFI_IFR_TEXT {
  EFI_IFR_STATEMENT Statement;
  uint16_t TextTwo;
};

// The start of every question.
struct EFI_IFR_QUESTION {
  EFI_IFR_STATEMENT Statement;
  uint16_t QuestionId;
  uint16_t VarStoreId;
  uint16_t VarStoreInfo;  // An offset, or the string id of a name in a name/value store.
  uint8_t Flags;
};

// ONE_OF, NUMERIC, CHECKBOX, DATE and TIME. The first two go on with minimum, maximum and step.
struct EFI_IFR_FLAGGED_QUESTION {
  EFI_IFR_QUESTION Question;
  uint8_t Flags;
};

struct EFI_IFR_PASSWORD {
  EFI_IFR_QUESTION Question;
  uint16_t MinSize;
  uint16_t MaxSize;
};

struct EFI_IFR_STRING {
  EFI_IFR_QUESTION Question;
  uint8_t MinSize;
  uint8_t MaxSize;
  uint8_t Flags;
};

struct EFI_IFR_ORDERED_LIST {
  EFI_IFR_QUESTION Question;
  uint8_t MaxContainers;
  uint8_t Flags;
};

struct EFI_IFR_ACTION {
  EFI_IFR_QUESTION Question;
  uint16_t QuestionConfig;
};

struct EFI_IFR_RESET_BUTTON {
  EFI_IFR_STATEMENT Statement;
  uint16_t DefaultId;
};

// The longest REF; the shorter kinds end after any one of its fields.
struct EFI_IFR_REF4 {
  EFI_IFR_QUESTION Question;
  uint16_t FormId;
  uint16_t QuestionId;
  EFI_GUID FormSetId;
  uint16_t DevicePath;
};

// Followed by the value.
struct EFI_IFR_ONE_OF_OPTION {
  EFI_IFR_OP_HEADER Header;
  uint16_t Option;
  uint8_t Flags;
  ValueType Type;
};

// Followed by the value.
struct EFI_IFR_DEFAULT {
  EFI_IFR_OP_HEADER Header;
  uint16_t DefaultId;
  ValueType Type;
};

// Followed by its class GUIDs.
struct EFI_IFR_FORM_SET {
  EFI_IFR_OP_HEADER Header;
  EFI_GUID Guid;
  uint16_t FormSetTitle;
  uint16_t Help;
  uint8_t Flags;
};

struct EFI_IFR_FORM {
  EFI_IFR_OP_HEADER Header;
  uint16_t FormId;
  uint16_t FormTitle;
};

// Followed by its methods.
struct EFI_IFR_FORM_MAP {
  EFI_IFR_OP_HEADER Header;
  uint16_t FormId;
};

struct EFI_IFR_FORM_MAP_METHOD {
  uint16_t MethodTitle;
  EFI_GUID MethodIdentifier;
};

// Followed by the ASCII name.
struct EFI_IFR_VARSTORE {
  EFI_IFR_OP_HEADER Header;
  EFI_GUID Guid;
  uint16_t VarStoreId;
  uint16_t Size;
};

struct EFI_IFR_VARSTORE_NAME_VALUE {
  EFI_IFR_OP_HEADER Header;
  uint16_t VarStoreId;
  EFI_GUID Guid;
};

// Followed by the ASCII name.
struct EFI_IFR_VARSTORE_EFI {
  EFI_IFR_OP_HEADER Header;
  uint16_t VarStoreId;
  EFI_GUID Guid;
  uint32_t Attributes;
  uint16_t Size;
};

struct EFI_IFR_VARSTORE_DEVICE {
  EFI_IFR_OP_HEADER Header;
  uint16_t DevicePath;
};

// The extension that gives a formset its class or subclass.
struct EFI_IFR_GUID_CLASS {
  EFI_IFR_OP_HEADER Header;
  EFI_GUID Guid;
  uint8_t ExtendOpCode;
  uint16_t Class;
};

struct EFI_IFR_GUID {
  EFI_IFR_OP_HEADER Header;
  EFI_GUID Guid;
};

struct EFI_IFR_REFRESH {
  EFI_IFR_OP_HEADER Header;
  uint8_t RefreshInterval;
};

struct EFI_IFR_REFRESH_ID {
  EFI_IFR_OP_HEADER Header;
  EFI_GUID RefreshEventGroupId;
};

// NO_SUBMIT_IF and INCONSISTENT_IF.
struct EFI_IFR_CHECK {
  EFI_IFR_OP_HEADER Header;
  uint16_t Error;
};

// RULE and RULE_REF.
struct EFI_IFR_RULE {
  EFI_IFR_OP_HEADER Header;
  uint8_t RuleId;
};

struct EFI_IFR_EQ_ID_VAL {
  EFI_IFR_OP_HEADER Header;
  uint16_t QuestionId;
  uint16_t Value;
};

struct EFI_IFR_EQ_ID_ID {
  EFI_IFR_OP_HEADER Header;
  uint16_t QuestionId1;
  uint16_t QuestionId2;
};

// Followed by the 16-bit values.
struct EFI_IFR_EQ_ID_VAL_LIST {
  EFI_IFR_OP_HEADER Header;
  uint16_t QuestionId;
  uint16_t ListLength;
};

struct EFI_IFR_QUESTION_REF1 {
  EFI_IFR_OP_HEADER Header;
  uint16_t QuestionId;
};

// The longest QUESTION_REF3; the shorter kinds end after any one of its fields.
struct EFI_IFR_QUESTION_REF3 {
  EFI_IFR_OP_HEADER Header;
  uint16_t DevicePath;
  EFI_GUID Guid;
};

struct EFI_IFR_STRING_REF1 {
  EFI_IFR_OP_HEADER Header;
  uint16_t StringId;
};

// TO_STRING, FIND and SPAN.
struct EFI_IFR_FORMATTED_OPERATOR {
  EFI_IFR_OP_HEADER Header;
  uint8_t Format;
};

// GET and SET.
struct EFI_IFR_STORE_ACCESS {
  EFI_IFR_OP_HEADER Header;
  uint16_t VarStoreId;
  uint16_t VarStoreInfo;
  ValueType VarStoreType;
};

#pragma pack(pop)

static_assert(sizeof(EFI_IFR_OP_HEADER) == 2);
static_assert(sizeof(EFI_IFR_QUESTION) == 13);
static_assert(sizeof(EFI_IFR_REF4) == 35);
static_assert(sizeof(EFI_IFR_FORM_SET) == 23);
static_assert(sizeof(EFI_IFR_FORM_MAP_METHOD) == 18);
static_assert(sizeof(EFI_IFR_VARSTORE) == 22);
static_assert(sizeof(EFI_IFR_VARSTORE_EFI) == 26);
static_assert(sizeof(EFI_IFR_GUID_CLASS) == 21);
static_assert(sizeof(EFI_IFR_QUESTION_REF3) == 20);

}  // namespace forms
