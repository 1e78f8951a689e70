// The easy mode's card on which the user steps through the tuning profiles. Passing over a profile
// changes no setting; only Store does.

#pragma once

#include <optional>

#include "gui/setup/hardware/performance_mode.h"
#include "gui/setup/pages/page_node.h"

namespace setup {

class TuningPanel {
 public:
  explicit TuningPanel(PageNode& page);
  TuningPanel(const TuningPanel&) = delete;
  TuningPanel& operator=(const TuningPanel&) = delete;

  PageNode& Node() const { return card_; }

  // Forgets the choice and shows the profile of the value cache. Needs the widgets.
  void Reload();
  // Puts the choice, if there is one, into the value cache.
  void Store();

 private:
  PerformanceMode ShownProfile() const { return chosen_.value_or(GetPerformanceMode()); }
  void NextTuningProfile();
  void PreviousTuningProfile();
  void Choose(PerformanceMode mode);
  void ShowTuningProfile();

  PageNode& card_;
  std::optional<PerformanceMode> chosen_;
};

}  // namespace setup
