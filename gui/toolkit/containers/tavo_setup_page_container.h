// The whole setup screen. Left and Right anywhere on it go to the tab strip among its children, and
// a move of the focus inside one of its pages is reported as kFocusMoved.

#pragma once

#include "gui/toolkit/containers/page_container.h"

namespace toolkit {

class CTavoSetupPageContainer : public CPageContainer {
 public:
  using Base = CPageContainer;
  using CPageContainer::CPageContainer;

  bool OnKey(ACTION_CODE /*action*/) override { return false; }
  void OnNotify(NotifyCode code) override;

 private:
  void SwitchTab(ACTION_CODE action);
  void ReportFocusedControl();

  bool switching_tab_ = false;
};

}  // namespace toolkit
