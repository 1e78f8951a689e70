// The lists of pages, variables and formset keys that the whole setup works on. They start as
// copies of the compiled setup data; binding changes and extends them.
//
// Appending never moves a page or a variable, and a control stays where it is until its page is
// replaced, so pointers to them hold until RestoreCompiledLists().
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "forms/model/setup_data.h"
#include "platform/base/status.h"

namespace forms {

// Reads the setup data from the firmware file of `image` and calls IndexSetupData().
EFI_STATUS LoadSetupData(EFI_HANDLE image);
void IndexSetupData(SetupData data);

const SetupData& CompiledSetupData();
SCREEN_TEXTS& ScreenTexts();

std::deque<SETUP_PAGE>& PageList();
std::deque<SETUP_VARIABLE>& VariableList();
std::vector<FORMSET_KEY>& FormsetKeyList();
void RestoreCompiledLists();

// These return the new record's index, and tell the user when a structural limit is passed.
uint16_t AppendPage(SETUP_PAGE page);
uint32_t AppendVariable(SETUP_VARIABLE variable);
uint16_t FindOrAddFormsetKey(const FORMSET_KEY& key);

// Null when there is no such record.
SETUP_PAGE* GetPageByIndex(size_t index);
SETUP_VARIABLE* GetVariableRecord(size_t index);
const SPECIAL_ITEM* FindSpecialItem(const EFI_GUID& variable_guid);

const FORMSET_KEY& FormsetKeyOf(const SETUP_PAGE& page);

// The index of the first variable with this name and GUID.
std::optional<uint32_t> FindVariable(std::u16string_view name, const EFI_GUID& guid);

// The variable through which a save tells the platform that a reset is pending.
std::optional<uint32_t> FindChangeMarkerVariable();

// Shows `message` for 20 seconds, or prints it when no box can be shown.
EFI_STATUS ReportSetupLimit(const std::u16string& message);

}  // namespace forms
