#include "forms/ifr/varstore_map.h"

#include <algorithm>

#include "forms/ifr/question.h"
#include "forms/model/setup_model.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/hii/strings.h"
#include "platform/uefi/variable.h"

namespace forms {
namespace {

constexpr uint16_t kNoStore = 0;

bool IsSingleValue(const SETUP_VARIABLE& variable) {
  return variable.flags.name_value || (variable.flags.cache_only && variable.store_id == kNoStore);
}

bool IsSameStore(uint32_t index, const SETUP_VARIABLE& known, const SETUP_VARIABLE& declared) {
  if (known.guid != declared.guid || known.name != declared.name || known.flags.name_value) {
    return false;
  }
  // Several instances of one driver each have a buffer store of their own under the same name.
  return known.handle == declared.handle || index == kSetupIndex || IsUefiVariable(index, known) ||
         (known.handle == nullptr && known.size == declared.size);
}

uint16_t VariableSize(Opcode question) {
  return static_cast<uint16_t>(std::min<size_t>(GetQuestionWidth(question), UINT16_MAX));
}

// Older formsets expect a variable "Setup" under their own GUID without declaring it.
void AddImplicitSetupVariable(const EFI_GUID& formset_guid) {
  if (FindVariable(u"Setup", formset_guid) || FindVariable(u"setup", formset_guid)) return;
  AppendVariable({.guid = formset_guid, .name = u"Setup", .attributes = kStoredRuntime});
}

}  // namespace

VarstoreMap::VarstoreMap(Opcode formset, EFI_HII_HANDLE handle)
    : handle_{handle}, formset_guid_{formset.As<EFI_IFR_FORM_SET>().Guid} {
  for (uint32_t index = 0; index < VariableList().size(); ++index) {
    const SETUP_VARIABLE& variable = VariableList()[index];
    if (variable.handle == handle && IsSingleValue(variable)) {
      single_values_[{variable.store_id, variable.name}] = index;
    }
  }
  for (const Opcode opcode : formset.Scope()) BindVariableStore(opcode);
  AddImplicitSetupVariable(formset_guid_);
}

void VarstoreMap::BindVariableStore(Opcode store) {
  if (store.Code() == Op::kVarStore) {
    const auto fields = store.As<EFI_IFR_VARSTORE>();
    const uint16_t id = fields.VarStoreId;
    block_stores_[id] =
        FindOrAddBlockStore({.guid = fields.Guid,
                             .name = ToUcs2(AsciiFromBytes(store.Tail<EFI_IFR_VARSTORE>())),
                             .store_id = id,
                             .handle = handle_,
                             .size = fields.Size});
  } else if (store.Code() == Op::kVarStoreEfi) {
    const auto fields = store.As<EFI_IFR_VARSTORE_EFI>();
    const uint16_t id = fields.VarStoreId;
    block_stores_[id] =
        FindOrAddBlockStore({.guid = fields.Guid,
                             .name = ToUcs2(AsciiFromBytes(store.Tail<EFI_IFR_VARSTORE_EFI>())),
                             .attributes = fields.Attributes,
                             .store_id = id,
                             .flags = {.efi_store = true},
                             .handle = handle_,
                             .size = fields.Size});
  } else if (store.Code() == Op::kVarStoreNameValue) {
    const auto fields = store.As<EFI_IFR_VARSTORE_NAME_VALUE>();
    const uint16_t id = fields.VarStoreId;
    name_value_stores_[id] = fields.Guid;
  }
}

uint32_t VarstoreMap::FindOrAddBlockStore(const SETUP_VARIABLE& declared) {
  for (uint32_t index = 0; index < VariableList().size(); ++index) {
    SETUP_VARIABLE& known = VariableList()[index];
    if (!IsSameStore(index, known, declared)) continue;
    // IFR cannot say that a store is not saved, so what the setup data says of that stands.
    known.flags.efi_store = declared.flags.efi_store;
    known.handle = declared.handle;
    known.store_id = declared.store_id;
    known.size = declared.size;
    return index;
  }
  return AppendVariable(declared);
}

uint32_t VarstoreMap::FindOrAddSingleValue(const SETUP_VARIABLE& variable) {
  const auto [entry, is_new] = single_values_.try_emplace({variable.store_id, variable.name});
  if (is_new) {
    entry->second = AppendVariable(variable);
  } else {
    VariableList()[entry->second] = variable;
  }
  return entry->second;
}

void VarstoreMap::ResolveQuestionVariable(SETUP_CONTROL& control) {
  const auto question = control.opcode.As<EFI_IFR_QUESTION>();
  const uint16_t store_id = question.VarStoreId;
  const auto stored_name = [&] { return GetLocalizedString(handle_, question.VarStoreInfo); };

  if (const auto store = block_stores_.find(store_id); store != block_stores_.end()) {
    control.variable_index = store->second;
    // Early EFI stores leave the variable's name to the question.
    SETUP_VARIABLE& variable = VariableList()[store->second];
    if (variable.flags.efi_store && variable.name.empty()) {
      variable.name = stored_name();
    }
    return;
  }
  if (GetQuestionWidth(control.opcode) == 0) return;

  const auto store = name_value_stores_.find(store_id);
  const std::u16string name = store != name_value_stores_.end() ? stored_name() : u"";
  if (name.empty()) return GiveOwnVariable(control);
  control.variable_index = FindOrAddSingleValue({.guid = store->second,
                                                 .name = name,
                                                 .store_id = store_id,
                                                 .flags = {.name_value = true},
                                                 .handle = handle_,
                                                 .size = VariableSize(control.opcode)});
}

void VarstoreMap::GiveOwnVariable(SETUP_CONTROL& control) {
  const uint16_t size = VariableSize(control.opcode);
  control.variable_index =
      FindOrAddSingleValue({.guid = formset_guid_,
                            .name = FormatString(u"Question%04X", control.question_id),
                            .store_id = kNoStore,
                            .flags = {.not_saved = true, .cache_only = true},
                            .handle = handle_,
                            .size = size,
                            .question_prompt = GetLocalizedString(handle_, control.prompt)});
  control.entry_offset = 0;
  // With no storage to read, the value starts as its default, if only as zeros.
  control.value_width = size;
  control.std_default.resize(size);
  control.mfg_default.resize(size);
}

}  // namespace forms
