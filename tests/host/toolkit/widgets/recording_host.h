// Stands in for the input panel and the dialogs that text fields ask for.
#pragma once

#include <optional>

#include "gui/toolkit/runtime/host.h"

namespace toolkit {

struct RecordingHost : Host {
  RecordingHost() { ConnectHost(this); }
  ~RecordingHost() override { ConnectHost(nullptr); }

  void ShowInputPanel(InputPanelKind kind) override { panel = kind; }
  void HideInputPanel() override { panel.reset(); }
  void ReportInvalidRange(ControlItem* /*item*/) override { ++range_errors; }
  void ReportLineLimit() override { ++line_warnings; }

  std::optional<InputPanelKind> panel;
  int range_errors = 0;
  int line_warnings = 0;
};

}  // namespace toolkit
