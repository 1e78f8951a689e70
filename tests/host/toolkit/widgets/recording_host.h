// Stands in for the input panel and the dialogs that text fields ask for.
#pragma once

#include <optional>
#include <vector>

#include "gui/toolkit/runtime/host.h"

namespace toolkit {

struct RecordingHost : Host {
  RecordingHost() { ConnectHost(this); }
  ~RecordingHost() override { ConnectHost(nullptr); }

  void ShowInputPanel(InputPanelKind kind) override { panel = kind; }
  void HideInputPanel() override { panel.reset(); }
  void ReportInvalidRange(ControlItem* /*item*/) override { ++range_errors; }
  void ReportTextTooShort(ControlItem* /*item*/, size_t min_length) override {
    short_texts.push_back(min_length);
  }
  void ReportLineLimit() override { ++line_warnings; }

  std::optional<InputPanelKind> panel;
  int range_errors = 0;
  std::vector<size_t> short_texts;  // The least length that each notice told.
  int line_warnings = 0;
};

}  // namespace toolkit
