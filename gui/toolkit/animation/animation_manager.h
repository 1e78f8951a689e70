// Steps the running animations, all with one reading of the clock. A slow frame skips ahead.

#pragma once

#include <vector>

#include "gui/toolkit/animation/animation.h"
#include "gui/toolkit/base/weak.h"

namespace toolkit {

class CAnimationManager {
 public:
  static CAnimationManager& GetInstance();

  bool IsAnimating() const;
  // One step. The loops call it every turn; it costs nothing while no animation runs.
  void OnAnimate();

 private:
  friend class CAnimation;

  void Add(CAnimation& animation);

  std::vector<Weak<CAnimation>> animations_;
};

}  // namespace toolkit
