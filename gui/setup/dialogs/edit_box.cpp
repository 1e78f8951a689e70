#include "gui/setup/dialogs/edit_box.h"

#include <algorithm>

#include "gui/setup/dialogs/dialog.h"
#include "gui/toolkit/widgets/text_edit.h"
#include "resources/strings/common.h"

namespace setup {
namespace {

enum Link : LinkId { kField = dialog::kFirstOwnLink };

constexpr LayoutRow kFieldLook[] = {{PropFontSize, 16}};

constexpr ItemRow kEditBox[] = {
    dialog::kRoot,
    dialog::kScrim,
    dialog::Band(229, 400),
    dialog::Title({222, 239, 512}),
    dialog::Rule(222, 268, 522),
    dialog::Text({222, 275, 512}),
    {.link = kField,
     .widget = Widget::kTextEdit,
     .box = {222, 475, 522, 30},
     .style = style::kField,
     .layout = kFieldLook},
    dialog::Button(dialog::kAccept, str::Ok, 470, 526),
    dialog::Button(dialog::kCancel, str::Cancel, 610, 526),
};

}  // namespace

std::optional<std::u16string> ShowEditBox(const DialogText& title, const DialogText& text,
                                          size_t max_length, std::u16string_view initial) {
  Dialog box{kEditBox};
  box.SetText(dialog::kTitle, title);
  box.SetText(dialog::kText, text);

  PageNode& field = box.Node(kField);
  field.item.descriptor = toolkit::TextLimits{
      .max_length = static_cast<uint16_t>(std::min<size_t>(max_length, UINT16_MAX))};
  field.item.value = std::u16string{initial.substr(0, max_length)};
  field.item.on_activate = [&box] { box.Accept(); };
  if (!box.Run(kField)) return std::nullopt;
  return std::u16string{field.WidgetAs<toolkit::CTextEdit>()->GetEntry()};
}

}  // namespace setup
