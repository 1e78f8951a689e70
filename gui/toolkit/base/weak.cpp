#include "gui/toolkit/base/weak.h"

namespace toolkit {

void WeakTarget::ClearWeakPointers() {
  while (first_link_) first_link_->PointAt(nullptr);
}

void WeakLink::PointAt(WeakTarget* target) {
  if (target == target_) return;
  if (target_) {
    (previous_ ? previous_->next_ : target_->first_link_) = next_;
    if (next_) next_->previous_ = previous_;
  }
  target_ = target;
  previous_ = nullptr;
  next_ = target ? target->first_link_ : nullptr;
  if (next_) next_->previous_ = this;
  if (target) target->first_link_ = this;
}

}  // namespace toolkit
