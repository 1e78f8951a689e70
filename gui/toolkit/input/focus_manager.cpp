#include "gui/toolkit/input/focus_manager.h"

#include <algorithm>
#include <utility>

#include "gui/toolkit/runtime/application.h"
#include "gui/toolkit/runtime/compositor.h"
#include "gui/toolkit/views/keep_alive.h"
#include "platform/base/instance.h"

namespace toolkit {
namespace {

constexpr int kForward = 1;
constexpr int kBackward = -1;

struct LastFocus {
  Weak<CView> view;
};

}  // namespace

CView* LastFocusedView() { return Instance<LastFocus>().view; }
void SetLastFocusedView(CView* view) { Instance<LastFocus>().view = view; }

CFocusManager& CFocusManager::GetInstance() { return Instance<CFocusManager>(); }

int CFocusManager::IndexOf(const CView* view) const {
  if (!view) return kNotFound;
  const auto found = std::find_if(members_.begin(), members_.end(),
                                  [view](const Member& member) { return member.view == view; });
  return found == members_.end() ? kNotFound : static_cast<int>(found - members_.begin());
}

bool CFocusManager::IsEnabledMember(const CView* view) const {
  const int index = IndexOf(view);
  return index != kNotFound && members_[index].enabled;
}

CView* CFocusManager::Search(int start, int step, bool enabled_only) const {
  for (int index = start; index >= 0 && index < std::ssize(members_); index += step) {
    const Member& member = members_[index];
    if (member.view && (member.enabled || !enabled_only)) return member.view;
  }
  return nullptr;
}

void CFocusManager::Erase(const CView* view) {
  std::erase_if(members_, [view](const Member& member) { return member.view == view; });
}

void CFocusManager::AddMember(CView& view, bool enabled) {
  if (const int index = IndexOf(&view); index != kNotFound) {
    members_[index].enabled = enabled;
    return;
  }
  // The places of destroyed views go before the chain needs more room.
  if (members_.size() == members_.capacity()) Erase(nullptr);
  members_.push_back({&view, enabled});
}

void CFocusManager::InsertAfter(const CView& anchor, std::span<CView* const> views) {
  if (IndexOf(&anchor) == kNotFound) return;
  const CView* previous = &anchor;
  for (CView* view : views) {
    if (!view || view == previous) continue;
    Erase(view);
    members_.insert(members_.begin() + IndexOf(previous) + 1, {view, true});
    previous = view;
  }
}

void CFocusManager::RemoveRun(const CView& anchor, std::span<CView* const> views) {
  if (views.empty() || IndexOf(&anchor) == kNotFound || IndexOf(views.back()) == kNotFound) return;
  for (const CView* view : views) Erase(view);
  if (current_ && IndexOf(current_) == kNotFound) DropFocus(*current_);
}

void CFocusManager::Reorder(std::span<CView* const> views) {
  std::vector<int> places;
  std::vector<Member> listed;
  for (const CView* view : views) {
    const int index = IndexOf(view);
    if (index == kNotFound || std::count(places.begin(), places.end(), index) != 0) continue;
    places.push_back(index);
    listed.push_back(members_[index]);
  }
  std::sort(places.begin(), places.end());
  for (size_t i = 0; i < places.size(); ++i) members_[places[i]] = listed[i];
}

void CFocusManager::Clear() {
  // At the end of setup a field must not commit its entry any more.
  if (!CApplication::GetInstance().IsQuitting()) SendFocusOut();
  members_.clear();
  current_ = nullptr;
}

void CFocusManager::SendFocusOut() {
  if (current_ && !std::exchange(focus_out_sent_, true)) current_->OnFocusOut();
}

void CFocusManager::SetFocus(CView* view) {
  if (!IsEnabledMember(view)) return;
  const KeepAlive keep_alive{view};

  // Losing the focus can commit an entry, which may show a page and put the focus somewhere on it.
  // That choice stands if `view` has left the chain; otherwise it is undone.
  SendFocusOut();
  if (!IsEnabledMember(view)) {
    if (focus_out_sent_) current_ = nullptr;
    return;
  }
  SendFocusOut();

  current_ = view;
  focus_out_sent_ = false;
  view->OnFocusIn();
}

void CFocusManager::FocusFirst() { SetFocus(Navigate(FocusTarget::kFirstEnabled)); }

void CFocusManager::EnsureFocus() {
  if (!IsEnabledMember(current_)) FocusFirst();
}

void CFocusManager::DropFocus(const CView& view) {
  if (current_ != &view) return;
  SendFocusOut();
  if (focus_out_sent_) current_ = nullptr;
}

CView* CFocusManager::Navigate(FocusTarget target) const {
  const int current = IndexOf(current_);
  const int last = static_cast<int>(members_.size()) - 1;
  switch (target) {
    case FocusTarget::kPrevious:
      return current == kNotFound ? nullptr : Search(current - 1, kBackward, true);
    case FocusTarget::kNext:
      return current == kNotFound ? nullptr : Search(current + 1, kForward, true);
    case FocusTarget::kFirst: return Search(0, kForward, false);
    case FocusTarget::kLast: return Search(last, kBackward, false);
    case FocusTarget::kFirstEnabled: return Search(0, kForward, true);
    case FocusTarget::kLastEnabled: return Search(last, kBackward, true);
    case FocusTarget::kCurrent: return current_;
  }
  return nullptr;
}

void CFocusManager::OnKey(ACTION_CODE action) {
  CView* focused = current_;
  if (!focused) {
    if (CView* page = CCompositor::GetInstance().GetCurrentPageView()) page->OnKey(action);
    return;
  }

  const KeepAlive keep_alive{focused};
  CView* next = focused->GetForwardKeys() ? Search(IndexOf(focused) + 1, kForward, false) : nullptr;
  if (!(next ? next : focused)->OnKey(action)) focused->OfferKeyToAncestors(action);
}

}  // namespace toolkit
