#include "update/internet/notices.h"

#include "gui/setup/pages/node_widgets.h"
#include "gui/toolkit/runtime/application.h"
#include "update/internet/panel.h"

namespace update {
namespace {

using namespace setup;
using toolkit::ControlState;

constexpr uint16_t kDownloadPicture = 5205;

enum Link : LinkId { kFileName = dialog::kFirstOwnLink, kPleaseWait };

constexpr ItemRow kResultPage[] = {
    dialog::kRoot,
    dialog::kScrim,
    panel::kBand,
    {.link = dialog::kTitle,
     .box = panel::At(0, 36, 512, 36),
     .style = style::kText<22, theme::kHeading>},
    panel::kRule,
    dialog::Text(panel::At(0, 104, 512, 0)),
    panel::RightButton(dialog::kAccept, str::NetworkOk),
};

constexpr ItemRow kDownloadPage[] = {
    dialog::kRoot,
    dialog::kScrim,
    panel::kBand,
    {.text = str::DownloadNote,
     .box = panel::At(0, 12, 512, 36),
     .style = style::kText<22, theme::kHeading>},
    dialog::Rule(panel::kBox.x, panel::kBox.y + 58, panel::kBox.width),
    {.widget = Widget::kImage, .image = kDownloadPicture, .box = panel::At(0, 102, 64, 64)},
    {.text = str::LatestFirmwareFile,
     .box = panel::At(88, 104, 424, 24),
     .style = style::kBodyText},
    {.link = kFileName,
     .box = panel::At(88, 130, 424, 32),
     .style = style::kText<20, theme::kAccent>},
    dialog::Text(panel::At(88, 180, 424, 0), str::ConfirmDownload),
    {.link = kPleaseWait,
     .text = str::DownloadingPleaseWait,
     .box = panel::At(88, 260, 424, 24),
     .style = style::kText<14, theme::kNotice>},
    panel::LeftButton(dialog::kAccept, str::NetworkOk),
    panel::RightButton(dialog::kCancel, str::NetworkCancel),
};

struct ResultTexts {
  EFI_STRING_ID title;
  EFI_STRING_ID text;
};

// In the order of NetworkResult.
constexpr ResultTexts kResultTexts[] = {
    {str::ConnectionFailed, str::CheckNetworkConnection},
    {str::UpdateFileNotFound, str::ServerConnectionFailed},
    {str::UpToDateTitle, str::AlreadyUpToDate},
};

// What was pressed during the wait for the network is no answer to a notice not yet seen.
void RunUnanswered(Dialog& box) {
  toolkit::CApplication::GetInstance().RepaintAndDropInput();
  box.Run(dialog::kAccept);
}

}  // namespace

void ShowNetworkResult(NetworkResult result) {
  const auto& [title, text] = kResultTexts[static_cast<size_t>(result)];
  Dialog box{kResultPage};
  box.SetText(dialog::kTitle, title);
  box.SetText(dialog::kText, text);
  RunUnanswered(box);
}

void OfferDownload(const std::u16string& file_name, const std::function<void()>& download) {
  Dialog box{kDownloadPage};
  box.SetText(kFileName, file_name);
  SetNodeState(box.Node(kPleaseWait), ControlState::kHidden);
  box.Node(dialog::kAccept).item.on_activate = [&] {
    SetNodeState(box.Node(kPleaseWait), ControlState::kNormal);
    toolkit::CApplication::GetInstance().RepaintAndDropInput();
    download();
    box.Accept();
  };
  RunUnanswered(box);
}

}  // namespace update
