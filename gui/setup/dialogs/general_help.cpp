#include "gui/setup/dialogs/general_help.h"

#include "gui/setup/dialogs/dialog.h"
#include "platform/base/text.h"
#include "resources/strings/common.h"
#include "resources/strings/confirmations.h"
#include "resources/strings/dialogs.h"

namespace setup {
namespace {

enum Link : LinkId { kKeys = dialog::kFirstOwnLink };

constexpr LayoutRow kKeyLook[] = {{PropTextColor, theme::kHeading}};

constexpr ItemRow kGeneralHelp[] = {
    dialog::kRoot,
    dialog::kScrim,
    dialog::Band(229, 350),
    dialog::Title({225, 239, 600}, str::GeneralHelp),
    dialog::Rule(225, 270, 600),
    {.link = kKeys, .box = {225, 279, 70}, .style = dialog::look::kText, .layout = kKeyLook},
    dialog::Text({300, 279, 525}),
    dialog::Button(dialog::kAccept, str::Ok, 480, 534),
};

}  // namespace

void ShowGeneralHelp() {
  const std::u16string list = GetLocalizedString(str::HotKeyList);
  std::u16string keys;
  std::u16string meanings;
  for (const std::u16string_view line : Split(list, u"\r\n")) {
    const size_t tab = line.find(u'\t');
    keys.append(line.substr(0, tab)) += u'\n';
    meanings.append(tab == line.npos ? u"" : line.substr(tab + 1)) += u'\n';
  }

  Dialog help{kGeneralHelp};
  help.SetText(kKeys, keys);
  help.SetText(dialog::kText, meanings);
  help.Run(dialog::kAccept);
}

}  // namespace setup
