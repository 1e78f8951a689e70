#include "update/internet/internet_update.h"

#include "gui/setup/dialogs/progress_popup.h"
#include "gui/setup/session/session_state.h"
#include "platform/base/format.h"
#include "resources/build_settings.h"
#include "resources/strings/internet_update.h"
#include "update/flash/flash_sequence.h"
#include "update/internet/choices.h"
#include "update/internet/connection_forms.h"
#include "update/internet/network_stack.h"
#include "update/internet/notices.h"

namespace update {
namespace {

net::UpdateConnection& Connection() { return Instance<net::UpdateConnection>(); }

uint64_t RunningVersion() {
  return WideTextToInt(
      FormatString(u"%a%a", settings::kFirmwareVersionMajor, settings::kFirmwareVersionMinor));
}

std::optional<net::ConnectionType> AskHowToConnect() {
  PppoeForm pppoe;
  FixedAddressForm fixed_address;
  while (const auto choice = AskConnectionType()) {
    if (choice == ConnectionChoice::kDhcp) return net::Dhcp{};
    if (auto type = choice == ConnectionChoice::kPppoe ? pppoe.Ask() : fixed_address.Ask())
      return type;
  }
  return std::nullopt;
}

void ReportMissingFile(FlashPage& page) {
  page.SetOnline(false);
  ShowNetworkResult(NetworkResult::kFileNotFound);
}

Result<ByteSpan> DownloadWithProgress(const net::IndexEntry& firmware) {
  const setup::DialogText title = str::DownloadProgressTitle;
  const setup::DialogText text = str::DownloadProgressText;
  setup::OpenProgressPopup(title, text);
  std::optional<uint32_t> shown;
  const auto image = Connection().Download(firmware, [&](uint32_t percent) {
    if (std::exchange(shown, percent) != percent) setup::UpdateProgressPopup(title, text, percent);
  });
  setup::CloseProgressPopup();
  return image;
}

void DownloadFirmware(FlashPage& page, const net::IndexEntry& firmware) {
  std::optional<Result<ByteSpan>> image;
  OfferDownload(ToUcs2(firmware.name), [&] { image = DownloadWithProgress(firmware); });
  if (!image) return;
  if (!*image) return ReportMissingFile(page);
  OfferFirmwareFile(page, **image, GetLocalizedString(str::DownloadSucceeded), {});
}

void CheckLatestFirmware(FlashPage& page) {
  const Result<net::IndexEntry> latest = Connection().FetchLatestFirmware();
  if (!latest) return ReportMissingFile(page);
  page.SetOnline(true);
  if (latest->version <= RunningVersion()) return ShowNetworkResult(NetworkResult::kUpToDate);
  DownloadFirmware(page, *latest);
}

}  // namespace

void ChooseUpdateMethod(FlashPage& page) {
  page.SetOnline(Connection().IsConnected());
  if (AskUpdateMethod(EnsureNetworkStack) == UpdateMethod::kInternet) EnterInternetUpdate(page);
}

void EnterInternetUpdate(FlashPage& page) {
  if (!EnsureNetworkStack()) return;
  if (!Connection().IsConnected()) {
    const auto type = AskHowToConnect();
    if (!type) return;
    if (Failed(Connection().ConnectNetwork(*type)))
      return ShowNetworkResult(NetworkResult::kConnectionFailed);
    // A PPPoE session would get in the way of booting from the network.
    setup::AtSessionEnd([] { Connection().TearDown(); });
  }
  CheckLatestFirmware(page);
}

}  // namespace update
