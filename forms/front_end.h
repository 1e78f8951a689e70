// What the forms tell, and ask of, whoever shows the pages.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/base/status.h"

namespace forms {

// Pages are also bound, and drivers called back, while nothing is on the screen. The default
// operations are those of that state.
class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  virtual std::optional<uint16_t> CurrentFormPage() { return std::nullopt; }
  virtual void OpenFormPage(uint16_t /*page_id*/) {}
  virtual void ExitCurrentForm() {}
  // A driver's refresh event has changed cached values.
  virtual void RefreshOpenForm() {}

  // The page's controls are about to be destroyed: no pointer to them may be used afterwards.
  virtual void RetireFormPage(uint16_t /*page_id*/) {}
  // Formsets have come or gone, so lists of them are stale. Other pages' controls have not moved.
  virtual void RebindFormNodes() {}

  virtual void ConfirmResetWithoutSaving() {}
  virtual void ConfirmSaveAndExit() {}
  virtual void ConfirmExitWithoutSaving() {}
  // A driver asked for its form to be saved, and a write failed.
  virtual void ShowSaveError(EFI_STATUS /*status*/) {}

  // Runs another driver's code, which may draw on the screen, change its mode or read the pointer;
  // whoever shows the pages takes the screen back afterwards.
  virtual EFI_STATUS LendScreen(const std::function<EFI_STATUS()>& code) { return code(); }
};

// Null disconnects it.
void ConnectFrontEnd(FrontEnd* front_end);
FrontEnd& GetFrontEnd();

}  // namespace forms
