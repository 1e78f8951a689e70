/*
 * Reports the card's health and names through two protocols, whose tables the Make functions
 * build. Health rests on one flag in the stored Eeprom: GetHealthStatus reads it and Repair sets
 * it, so a repair lasts over a restart.
 */
#include "board/sample_driver/health.h"

#include "board/sample_driver/card.h"
#include "board/sample_driver/tested_forms.h"
#include "platform/base/text.h"
#include "platform/uefi/pool.h"

namespace board::sample {
namespace {

constexpr char kLanguage[] = "en-US";

bool IsCard(EFI_HANDLE controller, EFI_HANDLE child) {
  return controller == GetCard().controller && child == nullptr;
}

// The id must come from the package that card.forms holds at the moment. AddTestResults replaces
// that package and sets has_been_tested, which decides between the two sets of ids here.
EFI_STRING_ID HealthMessage(bool is_intact) {
  if (GetCard().has_been_tested) {
    return is_intact ? tested::kRepairedString : tested::kNeedsRepairString;
  }
  return is_intact ? kRepairedString : kNeedsRepairString;
}

EFI_STATUS EFIAPI GetHealthStatus(EFI_DRIVER_HEALTH_PROTOCOL* /*self*/, EFI_HANDLE controller,
                                  EFI_HANDLE child, EFI_DRIVER_HEALTH_STATUS* status,
                                  EFI_DRIVER_HEALTH_HII_MESSAGE** messages, EFI_HII_HANDLE* form) {
  if (status == nullptr) return EFI_INVALID_PARAMETER;
  // A null controller asks about the driver as a whole, and its health is that of its one card.
  if (controller != nullptr && !IsCard(controller, child)) return EFI_UNSUPPORTED;
  const bool is_intact = ReadEeprom().index_is_intact != 0;
  *status = is_intact ? EfiDriverHealthStatusHealthy : EfiDriverHealthStatusRepairRequired;
  if (messages != nullptr) {
    // The empty second entry ends the list. The copy comes from the pool because the caller frees
    // it.
    const EFI_DRIVER_HEALTH_HII_MESSAGE list[] = {{GetCard().forms, HealthMessage(is_intact)}, {}};
    *messages = static_cast<EFI_DRIVER_HEALTH_HII_MESSAGE*>(CopyToPool(BytesOf(list)));
  }
  // Null says that no form is needed for the repair; Repair can do it alone.
  if (form != nullptr) *form = nullptr;
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI Repair(EFI_DRIVER_HEALTH_PROTOCOL* /*self*/, EFI_HANDLE controller,
                         EFI_HANDLE child, EFI_DRIVER_HEALTH_PROTOCOL::RepairNotify /*notify*/) {
  if (!IsCard(controller, child)) return EFI_UNSUPPORTED;
  // Reads everything and changes one flag, so the cache settings, the light and the label survive.
  // Repairing an intact card writes nothing, since WriteEeprom skips equal contents.
  Eeprom eeprom = ReadEeprom();
  eeprom.index_is_intact = 1;
  return WriteEeprom(eeprom);
}

EFI_STATUS GiveName(const char* language, const char16_t* text, const char16_t** name) {
  if (name == nullptr) return EFI_INVALID_PARAMETER;
  // Only an exact "en-US" matches, the one language that MakeComponentName announces.
  if (ViewOf(language) != kLanguage) return EFI_UNSUPPORTED;
  *name = text;
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI GetDriverName(EFI_COMPONENT_NAME2_PROTOCOL* /*self*/, const char* language,
                                const char16_t** name) {
  return GiveName(language, u"TAVO Cache Card Driver", name);
}

EFI_STATUS EFIAPI GetControllerName(EFI_COMPONENT_NAME2_PROTOCOL* /*self*/, EFI_HANDLE controller,
                                    EFI_HANDLE child, const char* language, const char16_t** name) {
  if (!IsCard(controller, child)) return EFI_UNSUPPORTED;
  return GiveName(language, u"TAVO Cache Card CC-512", name);
}

}  // namespace

EFI_DRIVER_HEALTH_PROTOCOL MakeDriverHealth() { return {GetHealthStatus, Repair}; }

EFI_COMPONENT_NAME2_PROTOCOL MakeComponentName() {
  return {GetDriverName, GetControllerName, kLanguage};
}

}  // namespace board::sample
