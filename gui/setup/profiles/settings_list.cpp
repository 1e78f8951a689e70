#include "gui/setup/profiles/settings_list.h"

#include <algorithm>

#include "forms/model/setup_model.h"
#include "gui/setup/bridge/page_lookup.h"
#include "gui/setup/saving/setting_texts.h"
#include "platform/base/format.h"

namespace setup {
namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;
constexpr char16_t kLineEnd[] = u"\r\n";

// Besides those that hold no settings at all.
constexpr uint16_t kUnlistedForms[] = {10026, 10027, 10495};

bool IsListed(const forms::SETUP_PAGE& page) {
  return HoldsSettings(page) && !page.flags.dynamic &&
         forms::FormsetKeyOf(page).guid == kSetupFormsetGuid &&
         std::count(std::begin(kUnlistedForms), std::end(kUnlistedForms), page.form_id) == 0;
}

}  // namespace

std::u16string BuildSettingsList() {
  std::u16string lines;
  for (const forms::SETUP_PAGE& page : forms::PageList()) {
    if (!IsListed(page)) continue;
    for (const forms::SETUP_CONTROL& control : page.controls) {
      if (!IsPlainSetting(control)) continue;
      lines += FormatString(u"%s [%s]%s", SettingPrompt(control),
                            SettingValueText(control, forms::CurrentValues()), kLineEnd);
    }
  }
  return lines.empty() ? lines : kByteOrderMark + CurrentTimeLine() + kLineEnd + lines;
}

}  // namespace setup
