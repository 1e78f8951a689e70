// Gives the network card's option ROM a host name through its form's name/value store, saves as F10
// does, and logs what the ROM's driver itself then answers for its whole configuration.

#include <string>

#include "board/qemu/serial_log.h"
#include "engine/saving/save_changes.h"
#include "forms/config/config_access.h"
#include "forms/front_end.h"
#include "forms/model/setup_model.h"
#include "forms/questions/control_value.h"
#include "platform/base/text.h"
#include "platform/runtime/image_main.h"
#include "platform/uefi/pool.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/hii_config_access.h"
#include "tests/guest_support/form_walk.h"

namespace {

using board::LogLine;
using namespace forms;

constexpr std::u16string_view kName = u"hostname";

// A request of the store's header alone asks the driver for every value that it holds.
EFI_STATUS LogDriversAnswer(const SETUP_VARIABLE& variable) {
  const auto header = GetConfigHeader(variable);
  if (!header) return header.Status();
  const auto driver = GetDriverHandle(variable.handle);
  if (!driver) return driver.Status();
  auto* const access = HandleProtocol<EFI_HII_CONFIG_ACCESS_PROTOCOL>(*driver);
  if (access == nullptr) return EFI_UNSUPPORTED;
  const char16_t* progress = nullptr;
  char16_t* results = nullptr;
  RETURN_IF_FAILED(access->ExtractConfig(access, header->c_str(), &progress, &results));
  const PoolPtr<char16_t> owner{results};
  const std::u16string_view answer = ViewOf(results);
  const size_t at = answer.find(u"&" + std::u16string{kName} + u"=");
  if (at == answer.npos) return EFI_NOT_FOUND;
  const std::u16string_view value = answer.substr(at + kName.size() + 2);
  LogLine("the driver holds %s=%s", kName, value.substr(0, value.find(u'&')));
  return EFI_SUCCESS;
}

EFI_STATUS SetHostName() {
  const SETUP_CONTROL* const control = guest::FindNamedValue(kName);
  if (control == nullptr) return EFI_NOT_FOUND;
  LogLine("host name shown '%s'", Ucs2FromBytes(ReadControlValue(*control).ValueOr({})));
  RETURN_IF_FAILED(guest::Choose(control, BytesOf(u"tavo-host-1")));
  LogLine("saved: %r", engine::SaveChanges());
  return LogDriversAnswer(*GetVariableRecord(control->variable_index));
}

}  // namespace

EFI_STATUS ImageMain(EFI_HANDLE) {
  FrontEnd front_end;
  guest::BrowseAndHalt(front_end, SetHostName);
}
