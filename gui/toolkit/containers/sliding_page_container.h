// A page whose arrow keys and Tab always cycle through its children, whatever its navigation mode.

#pragma once

#include "gui/toolkit/containers/page_container.h"

namespace toolkit {

class CSlidingPageContainer : public CPageContainer {
 public:
  using Base = CPageContainer;
  using CPageContainer::CPageContainer;

  void OnNotify(NotifyCode code) override;
};

}  // namespace toolkit
