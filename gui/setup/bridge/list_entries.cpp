#include "gui/setup/bridge/list_entries.h"

#include <optional>

#include "engine/boot/boot_menu_entries.h"
#include "engine/boot/option_records.h"
#include "engine/option_lists/generated_options.h"
#include "engine/option_lists/shared_strings.h"
#include "engine/passwords/drive_questions.h"
#include "forms/binding/formset_table.h"
#include "forms/driver_health/health_pages.h"
#include "forms/model/setup_model.h"
#include "forms/questions/callbacks.h"
#include "forms/questions/special_items.h"
#include "forms/values/value_cache.h"
#include "gui/setup/bridge/page_lookup.h"
#include "platform/base/format.h"
#include "platform/hii/language.h"
#include "platform/hii/strings.h"
#include "platform/uefi/protocols/legacy_bios.h"
#include "resources/strings/form_rows.h"

namespace setup {
namespace {

using forms::SETUP_CONTROL;
using forms::SpecialCondition;
using forms::SpecialKind;
using Name = std::optional<std::u16string>;

// The list in forms::kDynamicPagesIndex is a 16-bit count, then one of these for each page.
struct [[gnu::packed]] DynamicPageEntry {
  EFI_HII_HANDLE handle;
  EFI_STRING_ID prompt;
  EFI_STRING_ID help;
};
static_assert(sizeof(DynamicPageEntry) == 12);

struct GroupTitle {
  uint16_t device_type;
  EFI_STRING_ID title;
};
constexpr GroupTitle kGroupTitles[] = {
    {BBS_FLOPPY, str::FloppyPriorities},  {BBS_HARDDISK, str::HardDrivePriorities},
    {BBS_CDROM, str::CdRomPriorities},    {BBS_PCMCIA, str::PcmciaPriorities},
    {BBS_USB, str::UsbPriorities},        {BBS_EMBED_NETWORK, str::NetworkPriorities},
    {BBS_BEV_DEVICE, str::BevPriorities},
};

// The languages are one row with many options, and their variable is a text.
size_t CountEntries(uint32_t list_variable) {
  if (forms::VariableList()[list_variable].name == u"PlatformLangCodes") return 1;
  if (list_variable == forms::kDynamicPagesIndex) forms::RefreshCachedValue(list_variable);
  return FromBytes<uint16_t>(forms::CopyCachedValue(list_variable));
}

bool AddsOrDeletesOptions(const SETUP_CONTROL& control) {
  switch (control.variable_index) {
    case forms::kAddBootOptionIndex:
    case forms::kDeleteBootOptionIndex:
    case forms::kAddDriverOptionIndex:
    case forms::kDeleteDriverOptionIndex: return true;
    default: return false;
  }
}

bool IsLeftOut(const SETUP_CONTROL& list_template, uint32_t list_variable, size_t index) {
  const bool lists_drivers = list_variable == forms::kDriverOptionCountIndex;
  const bool lists_boot_options =
      list_variable == forms::kBootOptionCountIndex || list_variable == forms::kBootMenuCountIndex;
  if (lists_boot_options && list_template.type != forms::CONTROL_TYPE_ONE_OF) {
    // Links count entries of the boot menu, of which a legacy option has several.
    return engine::IsBootMenuEntryDisabled(index) || !engine::GetBootMenuEntryName(index);
  }
  if ((!lists_boot_options && !lists_drivers) || AddsOrDeletesOptions(list_template)) return false;
  const auto& records = (lists_drivers ? engine::DriverOptions() : engine::BootOptions()).records;
  return index >= records.size() || records[index].IsHidden();
}

// `position` counts only the entries that are shown, as the orders do: hidden options stand last.
void FillChoice(SETUP_CONTROL& entry, SpecialKind kind, size_t index, size_t position) {
  const std::u16string prompt = GetLocalizedString(entry.handle, entry.prompt);
  if (const std::u16string numbered = NumberPrompt(prompt, position + 1); numbered != prompt) {
    entry.prompt = engine::SharedString(entry.handle, numbered);
  }
  entry.list_entry = position;
  entry.entry_offset = position * sizeof(uint16_t);
  if (kind == SpecialKind::kBootOptions && entry.variable_index == forms::kBootOrderIndex) {
    engine::BuildBootOptionChoices(entry, index);
  } else if (kind == SpecialKind::kDriverOrder &&
             entry.variable_index == forms::kDriverOrderIndex) {
    engine::BuildDriverOptionChoices(entry, index);
  } else if (kind == SpecialKind::kLegacyGroups) {
    engine::BuildLegacyDeviceChoices(entry, index);
  } else if (kind == SpecialKind::kLanguage && !LanguageTable().empty()) {
    engine::BuildLanguageOptions(entry);
  }
}

Name NameLegacyGroup(size_t index) {
  for (const engine::BOOT_OPTION& option : engine::BootOptions().records) {
    if (option.IsLegacy() && !option.IsHidden() && index-- == 0) return LegacyGroupTitle(option);
  }
  return std::nullopt;
}

Name NameDrive(size_t index) {
  const EFI_STRING_ID name = engine::UpdateDriveSecurityVariable(index);
  return name != 0 ? Name{GetLocalizedString(name)} : std::nullopt;
}

// Also makes the entry lead to the formset, and hangs the formset below the entry's page.
Name NameFormset(SETUP_CONTROL& entry, size_t index) {
  for (forms::SETUP_PAGE& page : forms::PageList()) {
    if (!page.IsBound() || !page.flags.dynamic || index-- != 0) continue;
    if (const auto texts = forms::GetHandleClass(page.handle); texts && texts->help != 0) {
      entry.help = engine::SharedString(entry.handle, GetLocalizedString(page.handle, texts->help));
    }
    entry.destination_page = page.page_id;
    page.parent_id = entry.page_id;
    return GetPageTitle(page);
  }
  return std::nullopt;
}

bool AdoptDynamicPage(SETUP_CONTROL& entry, size_t index) {
  const Bytes list = forms::CopyCachedValue(forms::kDynamicPagesIndex);
  const size_t offset = sizeof(uint16_t) + index * sizeof(DynamicPageEntry);
  if (offset + sizeof(DynamicPageEntry) > list.size()) return false;
  const auto page = FromBytes<DynamicPageEntry>(ByteSpan{list}.subspan(offset));
  entry.handle = page.handle;
  entry.prompt = page.prompt;
  entry.help = page.help;
  return true;
}

// False when the entry's subject has gone since the list was counted.
bool SetSpecialItemPrompt(SETUP_CONTROL& entry, SpecialKind kind, size_t index) {
  Name name;
  switch (kind) {
    case SpecialKind::kChangedCallback: return AdoptDynamicPage(entry, index);
    case SpecialKind::kBootOptions: name = engine::GetBootMenuEntryName(index); break;
    case SpecialKind::kLegacyGroups: name = NameLegacyGroup(index); break;
    case SpecialKind::kDriveSecurity: name = NameDrive(index); break;
    case SpecialKind::kFormsets: name = NameFormset(entry, index); break;
    case SpecialKind::kHealthDrivers: name = forms::GetDriverHealthDriverText(index); break;
    case SpecialKind::kHealthControllers: name = forms::GetDriverHealthControllerText(index); break;
    default: return true;
  }
  if (name) entry.prompt = engine::SharedString(entry.handle, *name);
  return name.has_value();
}

}  // namespace

std::u16string LegacyGroupTitle(const engine::BOOT_OPTION& option) {
  const uint16_t type = option.LegacyDeviceType();
  if (type == BBS_HARDDISK && option.description == u"USB") {
    return GetLocalizedString(str::UsbPriorities);
  }
  for (const GroupTitle& row : kGroupTitles) {
    if (row.device_type == type) return GetLocalizedString(row.title);
  }
  return GetLocalizedString(str::UnknownPriorities);
}

bool IsListTemplate(const SETUP_CONTROL& control) {
  return !control.list_entry && forms::GetSpecialItemValue(control) == forms::kListTemplate;
}

std::vector<SETUP_CONTROL> MakeListEntries(const SETUP_CONTROL& list_template) {
  const std::optional<SpecialCondition> list = forms::FindSpecialItemCondition(list_template);
  if (!list) return {};
  if (list->item->callback_before_listing) {
    forms::InvokeChangedCallback(list_template.handle, list_template.question_id,
                                 forms::kNotSpecial);
  }

  std::vector<SETUP_CONTROL> entries;
  const size_t count = CountEntries(list->variable_index);
  for (size_t index = 0; index < count; ++index) {
    if (IsLeftOut(list_template, list->variable_index, index)) continue;
    SETUP_CONTROL entry = forms::MakeListEntry(list_template, index);
    if (entry.type == forms::CONTROL_TYPE_ONE_OF) {
      FillChoice(entry, list->item->kind, index, entries.size());
    } else if (entry.IsSubmenu() && !SetSpecialItemPrompt(entry, list->item->kind, index)) {
      continue;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::u16string NumberPrompt(std::u16string_view prompt, size_t number) {
  constexpr std::u16string_view kPlaceholder = u"%d";
  std::u16string text{prompt};
  if (const size_t place = text.find(kPlaceholder); place != text.npos) {
    text.replace(place, kPlaceholder.size(), FormatString(u"%d", number));
  }
  return text;
}

}  // namespace setup
