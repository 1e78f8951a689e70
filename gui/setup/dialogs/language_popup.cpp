#include "gui/setup/dialogs/language_popup.h"

#include <algorithm>

#include "forms/model/variable.h"
#include "forms/values/value_fields.h"
#include "gui/setup/bridge/open_form.h"
#include "gui/setup/dialogs/dialog.h"
#include "gui/setup/pages/node_widgets.h"
#include "platform/hii/language.h"

namespace setup {
namespace {

enum Link : LinkId { kLanguages = dialog::kFirstOwnLink };

constexpr int kListWidth = 250;
constexpr int kGapBelowButton = 3;
// The language variable, as questions see it, is a row of the language table.
constexpr size_t kRowWidth = sizeof(uint16_t);

constexpr LayoutRow kListLook[] = {
    {PropFontSize, 14}, {PropListFlag, true}, {PropListFocusBackColor, theme::kDialogFocusFill}};

// The root covers the screen, so that a click beside the list only closes it.
constexpr ItemRow kLanguagePopup[] = {
    dialog::kRoot,
    {.link = kLanguages,
     .widget = Widget::kListBox,
     .box = {.width = kListWidth},
     .layout = kListLook},
};

void PlaceBelow(PageNode& list, const toolkit::CView& button) {
  const gfx::Rect bounds = button.GetBounds();
  const auto x = static_cast<int>(static_cast<float>(bounds.left) / toolkit::LayoutScaleX());
  const auto y = static_cast<int>(static_cast<float>(bounds.bottom) / toolkit::LayoutScaleY());
  SetNodeProperty(list, {PropX, std::min(x, toolkit::kDesignWidth - kListWidth)});
  SetNodeProperty(list, {PropY, y + kGapBelowButton});
}

}  // namespace

void OpenLanguagePopup(const toolkit::CView& button) {
  std::vector<std::u16string> names;
  for (const Language& language : LanguageTable()) names.push_back(language.name);
  const uint64_t current = forms::GetValueNumber(forms::kLanguageIndex, 0, kRowWidth).ValueOr(0);

  Dialog popup{kLanguagePopup};
  PageNode& list = popup.Node(kLanguages);
  popup.SetRows(kLanguages, names, current < names.size() ? current : 0);
  PlaceBelow(list, button);
  list.item.on_activate = [&popup] { popup.Accept(); };
  if (!popup.Run(kLanguages)) return;

  forms::SetValueNumber(forms::kLanguageIndex, 0, kRowWidth, list.item.value.Number());
  RefreshAfterLanguageChange();
}

}  // namespace setup
