#include "board/devices/languages.h"

#include <algorithm>

#include "board/variables.h"
#include "platform/base/byte_writer.h"
#include "platform/base/instance.h"
#include "platform/base/text.h"
#include "platform/uefi/event.h"
#include "platform/variables/global_variables.h"

namespace board {
namespace {

constexpr char kLanguageCodes[] = "en-US;fr-FR;de-DE;es-ES;ru-RU;zh-Hans;zh-Hant;ja-JP;ko-KR";
constexpr char kDefaultLanguage[] = "en-US";

struct Overlay {
  EFI_RUNTIME_SERVICES beneath = RuntimeServices();
  Event on_exit_boot_services;
};

bool Names(const char16_t* name, const EFI_GUID* vendor, const VariableId& id) {
  return vendor && VariableId{ViewOf(name), *vendor} == id;
}

EFI_STATUS EFIAPI GetVariable(const char16_t* name, const EFI_GUID* vendor, uint32_t* attributes,
                              size_t* size, void* data) {
  if (!size || !Names(name, vendor, kPlatformLangCodesVariable)) {
    return Instance<Overlay>().beneath.GetVariable(name, vendor, attributes, size, data);
  }
  if (attributes) *attributes = kVolatileRuntime;
  if (std::exchange(*size, sizeof kLanguageCodes) < sizeof kLanguageCodes)
    return EFI_BUFFER_TOO_SMALL;
  if (!data) return EFI_INVALID_PARAMETER;
  std::memcpy(data, kLanguageCodes, sizeof kLanguageCodes);
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI SetVariable(const char16_t* name, const EFI_GUID* vendor, uint32_t attributes,
                              size_t size, const void* data) {
  RETURN_IF_FAILED(Instance<Overlay>().beneath.SetVariable(name, vendor, attributes, size, data));
  if (!Names(name, vendor, kPlatformLangVariable)) return EFI_SUCCESS;
  return WriteVariable(kKeptLanguageVariable, kStored, BytesAt(data, size));
}

void SetVariableServices(decltype(&GetVariable) get, decltype(&SetVariable) set) {
  RuntimeServices().GetVariable = get;
  RuntimeServices().SetVariable = set;
  UpdateTableChecksum(RuntimeServices().Hdr);
}

// The operating system reclaims the board's memory, but keeps calling the runtime services.
void RemoveOverlay() {
  const auto& beneath = Instance<Overlay>().beneath;
  SetVariableServices(beneath.GetVariable, beneath.SetVariable);
}

std::string ReadText(const VariableId& id) {
  return AsciiFromBytes(ReadVariableAlloc(id).ValueOr({}));
}

bool Lists(std::string_view codes, std::string_view code) {
  const auto listed = Split(codes, ";");
  return std::find(listed.begin(), listed.end(), code) != listed.end();
}

// To be asked before the overlay hides the stock firmware's list.
std::string ChosenLanguage() {
  const std::string kept = ReadText(kKeptLanguageVariable);
  const bool was_reset = !kept.empty() && !Lists(ReadText(kPlatformLangCodesVariable), kept);
  const std::string code = was_reset ? kept : ReadText(kPlatformLangVariable);
  return Lists(kLanguageCodes, code) ? code : kDefaultLanguage;
}

}  // namespace

EFI_STATUS InstallLanguages() {
  const std::string language = ChosenLanguage();
  auto event = Event::InGroup(kExitBootServicesEventGroup, TPL_NOTIFY, RemoveOverlay);
  if (!event) return event.Status();
  Instance<Overlay>().on_exit_boot_services = *std::move(event);
  SetVariableServices(GetVariable, SetVariable);
  return WriteVariable(kPlatformLangVariable, kStoredRuntime,
                       ByteWriter{}.TerminatedAscii(language).View());
}

}  // namespace board
