/*
 * Lets the setup service use the graphical setup's edit box and tuneset. Both requests check that
 * the desktop is open before they do anything else; the step flags are passed on without that
 * check.
 */
#include "gui/setup/dialogs/service_dialogs.h"

#include "gui/setup/dialogs/edit_box.h"
#include "gui/setup/profiles/tuneset_page.h"
#include "gui/toolkit/runtime/desktop.h"
#include "gui/toolkit/widgets/text_edit.h"
#include "platform/base/instance.h"
#include "platform/base/text.h"
#include "resources/strings/dialogs.h"

namespace setup {
namespace {

bool IsSetupShown() { return toolkit::CDesktop::GetInstance().IsOpen(); }

class GuiServiceFrontEnd final : public engine::ServiceFrontEnd {
 public:
  EFI_STATUS ShowEditBox(EFI_HII_HANDLE texts, EFI_STRING_ID title, EFI_STRING_ID text,
                         std::span<char16_t> buffer) override {
    if (!IsSetupShown()) return EFI_NOT_READY;
    // Without a string package the caller's two IDs cannot be looked up, so package, title and
    // prompt are replaced together.
    if (!texts) {
      texts = EngineHiiHandle();
      title = str::EditBox;
      text = str::EditBoxPrompt;
    }
    // The limit is one element less than the buffer holds, so 16 elements allow 15 characters. The
    // buffer needs at least one element.
    const auto typed =
        setup::ShowEditBox(GetLocalizedString(texts, title), GetLocalizedString(texts, text),
                           buffer.size() - 1, Ucs2FromBytes(BytesOfElements(buffer)));
    if (!typed) return EFI_ABORTED;
    CopyText(buffer, *typed);
    return EFI_SUCCESS;
  }

  EFI_STATUS LaunchTuneset(PROFILE_PROVIDER provider) override {
    return IsSetupShown() ? RunTuneset(provider) : EFI_NOT_READY;
  }

  uint64_t TextEditStepFlags() override { return toolkit::TextEditStepFlags(); }
};

}  // namespace

engine::ServiceFrontEnd& ServiceDialogs() { return Instance<GuiServiceFrontEnd>(); }

}  // namespace setup
