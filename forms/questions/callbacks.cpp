#include "forms/questions/callbacks.h"

#include <optional>
#include <utility>

#include "forms/browser/page_action.h"
#include "forms/config/config_access.h"
#include "forms/config/driver_call.h"
#include "forms/front_end.h"
#include "forms/ifr/question.h"
#include "forms/model/setup_model.h"
#include "forms/questions/callback_value.h"
#include "forms/questions/control_value.h"
#include "forms/values/submitted_texts.h"
#include "forms/values/value_cache.h"
#include "platform/base/instance.h"
#include "platform/hii/hii_protocols.h"
#include "platform/hii/strings.h"
#include "platform/uefi/protocol.h"

namespace forms {
namespace {

// Something that is kept for the next callback, and is only good for the question it came from.
template <typename Value>
class KeptForQuestion {
 public:
  void Keep(const SETUP_CONTROL& control, Value value) {
    question_ = {control.handle, control.question_id};
    value_ = std::move(value);
  }
  void Forget() { value_.reset(); }
  std::optional<Value> Take(const SETUP_CONTROL& control) {
    if (question_ != std::pair{control.handle, control.question_id}) Forget();
    return std::exchange(value_, std::nullopt);
  }

 private:
  std::pair<EFI_HII_HANDLE, uint16_t> question_;
  std::optional<Value> value_;
};

struct PendingEdit {
  KeptForQuestion<Bytes> saved_control_value;
  KeptForQuestion<SecretText> pending_password;
};

struct Reading {
  bool again = false;
};

bool IsReadingAgain() { return Instance<Reading>().again; }

struct Answer {
  EFI_STATUS status = EFI_SUCCESS;
  PageAction request = PageAction::kNone;  // None unless the call succeeded.
};

// A driver without configuration access supports no action.
Answer InvokeConfigAccessCallback(EFI_HII_HANDLE handle, uint16_t question_id, CallbackValue& value,
                                  BrowserAction action) {
  const auto driver = GetDriverHandle(handle);
  if (!driver) return {driver.Status()};
  auto* const access = HandleProtocol<EFI_HII_CONFIG_ACCESS_PROTOCOL>(*driver);
  if (access == nullptr || access->Callback == nullptr) return {EFI_UNSUPPORTED};

  const BrowserBusyScope busy;
  EFI_BROWSER_ACTION_REQUEST request = EFI_BROWSER_ACTION_REQUEST_NONE;
  // Drivers ask and warn with popups of their own, and some start other programs.
  const EFI_STATUS status = GetFrontEnd().LendScreen([&] {
    return access->Callback(access, static_cast<EFI_BROWSER_ACTION>(action), question_id,
                            static_cast<uint8_t>(value.Type()), value.Get(), &request);
  });
  // Whatever it answered, the driver may have changed what its stores hold; a reading only tells.
  if (!IsReadingAgain()) NoteDriverCalled(handle);
  if (Failed(status)) return {status};
  return {status, static_cast<PageAction>(request)};
}

// A control without a store still has a variable index, but that variable is not its driver's.
CallbackContext ContextOf(const SETUP_CONTROL& control) {
  const SETUP_VARIABLE* const variable = GetVariableRecord(control.variable_index);
  const uint16_t store_id = control.opcode.As<EFI_IFR_QUESTION>().VarStoreId;
  const bool has_store = variable != nullptr && variable->handle == control.handle &&
                         store_id != 0 && variable->store_id == store_id;
  return {control.handle, has_store ? std::optional{control.variable_index} : std::nullopt};
}

EFI_STATUS CallAndObey(const SETUP_CONTROL& control, CallbackValue& value, BrowserAction action) {
  const CallbackContextScope context{ContextOf(control)};
  const Answer answer =
      InvokeConfigAccessCallback(control.handle, control.question_id, value, action);
  DoPageAction(answer.request);
  return answer.status;
}

bool Discards(PageAction request) {
  return request == PageAction::kFormDiscard || request == PageAction::kFormDiscardExit;
}

bool IsText(const SETUP_CONTROL& control) {
  return control.type == CONTROL_TYPE_STRING && HasStoredValue(control);
}

// A text that the driver was handed, as when it had the form applied, and then refused is not
// shown for it where its store answers empty: the box shows what the driver holds.
bool DropRefusedText(const SETUP_CONTROL& control, ByteSpan text) {
  if (!IsText(control) ||
      !ForgetRefusedText(control.variable_index, GetQuestionOffset(control), text)) {
    return false;
  }
  ReloadDriverStores(control.handle);
  return true;
}

// The edit did not stand, and what the field holds is no text typed.
void ForgetEdit(const SETUP_CONTROL& control) {
  if (IsText(control)) ForgetTextTyped(control.variable_index, GetQuestionOffset(control));
}

// While the driver decides, the cache holds the old value and the callback's argument the new one.
// The control is a copy, since an action request can rebuild the row that it belongs to.
EFI_STATUS OfferValue(SETUP_CONTROL control, BrowserAction action,
                      const std::optional<Bytes>& old_field,
                      const std::optional<SecretText>& typed_password) {
  Bytes field;
  if (HasStoredValue(control)) {
    auto cached = ReadControlValue(control);
    if (!cached) return cached.Status();
    field = std::move(*cached);
  }
  const bool put_back_old = old_field && *old_field != field;
  if (put_back_old) WriteControlValue(control, *old_field);
  CallbackValue value{control, field, typed_password ? &*typed_password : nullptr};
  if (!value.IsValid()) return EFI_OUT_OF_RESOURCES;

  const CallbackContextScope context{ContextOf(control)};
  Answer answer = InvokeConfigAccessCallback(control.handle, control.question_id, value, action);
  if (action == BrowserAction::kChanging && answer.status == EFI_UNSUPPORTED) answer = {};
  const bool is_agreed = !IsRefusal(answer.status) && !Discards(answer.request);
  const Bytes agreed = is_agreed ? value.ToField(control, field) : field;
  if (is_agreed && (put_back_old || agreed != field)) WriteControlValue(control, agreed);
  // Only now, so that a request to save the form stores the new value.
  DoPageAction(answer.request);

  if (action != BrowserAction::kChanging) return answer.status;
  if (!is_agreed) {
    if (Failed(answer.status)) DropRefusedText(control, field);
    ForgetEdit(control);
  }
  if (Failed(answer.status) || control.opcode.Code() == Op::kRef) return answer.status;
  // Some drivers judge a value only once it has changed, and do not keep one that they refuse then.
  const EFI_STATUS changed = CallAndObey(control, value, BrowserAction::kChanged);
  if (Succeeded(changed) || changed == EFI_UNSUPPORTED) return EFI_SUCCESS;
  if (!DropRefusedText(control, agreed) && old_field) WriteControlValue(control, *old_field);
  ForgetEdit(control);
  return changed;
}

}  // namespace

void SnapshotControlValue(const SETUP_CONTROL* control) {
  auto& saved = Instance<PendingEdit>().saved_control_value;
  saved.Forget();
  if (control == nullptr || !control->flags.interactive) return;
  if (auto value = ReadControlValue(*control)) saved.Keep(*control, std::move(*value));
}

void SetPendingPassword(const SETUP_CONTROL* control, std::u16string_view text) {
  auto& pending = Instance<PendingEdit>().pending_password;
  pending.Forget();
  if (control == nullptr || !control->flags.interactive) return;
  pending.Keep(*control, SecretText{text.substr(0, GetMaximum(control->opcode))});
}

EFI_STATUS InvokeControlCallback(const SETUP_CONTROL& control, BrowserAction action) {
  auto& edit = Instance<PendingEdit>();
  const std::optional<Bytes> old_field = edit.saved_control_value.Take(control);
  const std::optional<SecretText> typed_password = edit.pending_password.Take(control);
  if (control.handle == EngineHiiHandle() || !HasQuestionHeader(control.opcode.Code())) {
    return EFI_SUCCESS;
  }
  if (action == BrowserAction::kFormOpen) {
    CallbackValue nothing{ValueType::kUndefined, {}};
    return CallAndObey(control, nothing, action);
  }
  return OfferValue(control, action, old_field, typed_password);
}

bool IsRefusal(EFI_STATUS answer) { return Failed(answer) && answer != EFI_NOT_FOUND; }

EFI_STATUS InvokeActionControlCallback(const SETUP_CONTROL& control) {
  CallbackValue prompt{ValueType::kOther, BytesOf(GetPromptToken(control.opcode))};
  return CallAndObey(control, prompt, BrowserAction::kChanging);
}

EFI_STATUS InvokeChangedCallback(EFI_HII_HANDLE handle, uint16_t question_id, uint64_t value) {
  const auto driver = GetDriverHandle(handle);
  if (!driver) return driver.Status();
  if (!HandleHasProtocol(*driver, EFI_HII_CONFIG_ACCESS_PROTOCOL::kGuid)) return EFI_UNSUPPORTED;
  const CallbackContextScope context{{.handle = handle}};
  CallbackValue number{ValueType::kUint64, BytesOf(value)};
  InvokeConfigAccessCallback(handle, question_id, number, BrowserAction::kChanged);
  return EFI_SUCCESS;
}

EFI_STATUS TellLinkFollowed(const SETUP_CONTROL& link) {
  if (!link.flags.interactive || link.handle == EngineHiiHandle()) return EFI_SUCCESS;
  Bytes field;
  if (HasStoredValue(link)) field = ReadControlValue(link).ValueOr({});
  CallbackValue value{link, field, nullptr};
  if (!value.IsValid()) return EFI_OUT_OF_RESOURCES;
  const CallbackContextScope context{ContextOf(link)};
  return InvokeConfigAccessCallback(link.handle, link.question_id, value, BrowserAction::kChanging)
      .status;
}

ReadingAgainScope::ReadingAgainScope()
    : was_reading_{std::exchange(Instance<Reading>().again, true)} {}

ReadingAgainScope::~ReadingAgainScope() { Instance<Reading>().again = was_reading_; }

void CallbackAllControls(BrowserAction action) {
  const DriverCallBatch batch;
  for (const SETUP_PAGE& page : PageList()) {
    if (!page.IsBound()) continue;
    for (const SETUP_CONTROL& control : page.controls) {
      if (!control.flags.interactive) continue;
      SnapshotControlValue(nullptr);
      InvokeControlCallback(control, action);
    }
  }
}

EFI_STATUS RunActionConfig(const SETUP_CONTROL& control) {
  if (!control.opcode) return EFI_UNSUPPORTED;
  const uint16_t string_id = control.opcode.As<EFI_IFR_ACTION>().QuestionConfig;
  if (control.opcode.Code() != Op::kAction || string_id == 0) return EFI_SUCCESS;
  const std::u16string configuration = GetLocalizedString(control.handle, string_id);
  if (configuration.empty()) return EFI_SUCCESS;

  auto* const routing = HiiConfigRouting();
  if (routing == nullptr) return EFI_NOT_FOUND;
  const BrowserBusyScope busy;
  const char16_t* progress = nullptr;
  const EFI_STATUS status = GetFrontEnd().LendScreen(
      [&] { return routing->RouteConfig(routing, configuration.c_str(), &progress); });
  NoteDriverCalled(control.handle);
  return status;
}

}  // namespace forms
