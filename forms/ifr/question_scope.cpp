#include "forms/ifr/question_scope.h"

#include <algorithm>
#include <optional>

#include "forms/ifr/question.h"
#include "platform/hii/strings.h"

namespace forms {
namespace {

constexpr EFI_GUID kCheckboxMarker = "7FDE1BF0-D936-4E50-AEF6-56A16D461CB6"_guid;

constexpr uint16_t kStandardDefaults = 0;
// The boards' forms use this id, not the standard's 1.
constexpr uint16_t kManufacturingDefaults = 0x20;

constexpr int kRefreshTicksPerSecond = 5;

// The constant of a DEFAULT whose expression is nothing but that.
std::optional<Bytes> ReadConstantExpression(Opcode default_opcode) {
  const Opcode value = default_opcode.HasScope() ? default_opcode.Next() : Opcode{};
  if (value.Code() != Op::kValue || !value.HasScope()) return std::nullopt;
  const Opcode constant = value.Next();
  if (constant.Code() < Op::kUint8 || constant.Code() > Op::kUint64) return std::nullopt;
  if (constant.Next().Code() != Op::kEnd) return std::nullopt;
  return ToVector(constant.Tail<EFI_IFR_OP_HEADER>());
}

// None for a type that holds no value.
std::optional<Bytes> ReadTypedValue(const SETUP_CONTROL& control, ValueType type, ByteSpan bytes) {
  if (type == ValueType::kBuffer) return ToVector(bytes);
  const Op question = control.opcode.Code();
  if (type == ValueType::kString && (question == Op::kString || question == Op::kPassword)) {
    const auto text = FindLocalizedString(control.handle, FromBytes<uint16_t>(bytes));
    if (!text) return std::nullopt;
    return ToVector(BytesOfElements(*text));
  }
  const size_t width = GetTypeWidth(type);
  if (width == 0) return std::nullopt;
  return ToVector(bytes.first(std::min(width, bytes.size())));
}

// Gathers defaults of any size, and fits them to the question at the end.
class DefaultsReader {
 public:
  explicit DefaultsReader(SETUP_CONTROL& control) : control_{control} {}

  void ReadCheckbox() {
    const uint8_t flags = control_.opcode.As<EFI_IFR_FLAGGED_QUESTION>().Flags;
    if ((flags & EFI_IFR_CHECKBOX_DEFAULT) != 0) Set(control_.std_default, {1});
    if ((flags & EFI_IFR_CHECKBOX_DEFAULT_MFG) != 0) Set(control_.mfg_default, {1});
  }

  void ReadOption(Opcode option) {
    const auto fields = option.As<EFI_IFR_ONE_OF_OPTION>();
    if ((fields.Flags & (EFI_IFR_OPTION_DEFAULT | EFI_IFR_OPTION_DEFAULT_MFG)) == 0) return;
    const auto value = ReadTypedValue(control_, fields.Type, option.Tail<EFI_IFR_ONE_OF_OPTION>());
    if (!value) return;
    if ((fields.Flags & EFI_IFR_OPTION_DEFAULT) != 0) Set(control_.std_default, *value);
    if ((fields.Flags & EFI_IFR_OPTION_DEFAULT_MFG) != 0) Set(control_.mfg_default, *value);
  }

  void ReadDefault(Opcode opcode) {
    const auto fields = opcode.As<EFI_IFR_DEFAULT>();
    std::optional<Bytes> value;
    if (fields.Type == ValueType::kOther) {
      value = ReadConstantExpression(opcode);
    } else if (!opcode.HasScope() || fields.Type <= ValueType::kBuffer) {
      value = ReadTypedValue(control_, fields.Type, opcode.Tail<EFI_IFR_DEFAULT>());
      if (!value) return;
    }
    if (!value) {
      control_.flags.expression_default = true;
      return;
    }
    if (fields.DefaultId == kStandardDefaults) Set(control_.std_default, *value);
    if (fields.DefaultId == kManufacturingDefaults) Set(control_.mfg_default, *value);
    Set(control_.store_defaults.emplace_back(StoreDefault{fields.DefaultId, {}}).value, *value);
  }

  void Finish() {
    if (!has_default_) return;
    const size_t width = control_.opcode.Code() == Op::kRef ? GetTypeWidth(ValueType::kRef)
                                                            : GetQuestionWidth(control_.opcode);
    control_.value_width = static_cast<uint16_t>(std::min<size_t>(width, UINT16_MAX));
    control_.std_default.resize(control_.value_width);
    control_.mfg_default.resize(control_.value_width);
    // Only numbers are kept for the other stores.
    if (width > sizeof(uint64_t)) control_.store_defaults.clear();
    for (StoreDefault& entry : control_.store_defaults) entry.value.resize(width);
  }

 private:
  void Set(Bytes& target, const Bytes& value) {
    target = value;
    has_default_ = true;
  }

  SETUP_CONTROL& control_;
  bool has_default_ = false;
};

void ReadQuestionFlags(SETUP_CONTROL& control) {
  const uint8_t flags = control.opcode.As<EFI_IFR_QUESTION>().Flags;
  control.flags.read_only = (flags & EFI_IFR_FLAG_READ_ONLY) != 0;
  control.flags.interactive = (flags & EFI_IFR_FLAG_CALLBACK) != 0;
  control.flags.reset_required = (flags & EFI_IFR_FLAG_RESET_REQUIRED) != 0;
  if (GetDateTimeStorage(control.opcode) == DateTimeStorage::kClock) {
    control.flags.refresh_period = kRefreshTicksPerSecond;
  }
}

}  // namespace

void ReadQuestionScope(SETUP_CONTROL& control) {
  if (HasQuestionHeader(control.opcode.Code())) ReadQuestionFlags(control);
  DefaultsReader defaults{control};
  if (control.opcode.Code() == Op::kCheckbox) defaults.ReadCheckbox();

  for (const Opcode opcode : control.opcode.Scope()) {
    switch (opcode.Code()) {
      case Op::kOneOfOption: defaults.ReadOption(opcode); break;
      case Op::kDefault: defaults.ReadDefault(opcode); break;
      case Op::kLocked: control.flags.read_only = true; break;
      case Op::kRefresh:
        control.flags.refresh_period = static_cast<uint8_t>(std::min<int>(
            opcode.As<EFI_IFR_REFRESH>().RefreshInterval * kRefreshTicksPerSecond, UINT8_MAX));
        break;
      case Op::kRefreshId: control.flags.refresh_event = true; break;
      default: break;
    }
  }
  defaults.Finish();
  control.device_path_string =
      control.opcode.FindInScope(Op::kVarStoreDevice).As<EFI_IFR_VARSTORE_DEVICE>().DevicePath;
}

CONTROL_TYPE GetCheckboxType(Opcode checkbox) {
  for (const Opcode opcode : checkbox.Scope()) {
    if (opcode.Code() != Op::kGuid) continue;
    const EFI_GUID guid = opcode.As<EFI_IFR_GUID>().Guid;
    if (guid == kCheckboxMarker) return CONTROL_TYPE_CHECKBOX_GUID;
  }
  return CONTROL_TYPE_CHECKBOX;
}

}  // namespace forms
