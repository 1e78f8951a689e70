/*
 * Lets the user step through the tuning profiles and shows the present one by name, colour and two
 * pictures. A step is kept in `chosen_`, which takes precedence over the cached mode until Store
 * writes it or Reload drops it. Both the buttons and Reload end in ShowTuningProfile, so the card
 * is drawn from one place.
 */
#include "gui/setup/easy_mode/tuning_panel.h"

#include "gui/setup/easy_mode/card.h"
#include "gui/setup/pages/node_widgets.h"
#include "gui/toolkit/widgets/animated_image_button.h"
#include "resources/strings/easy_mode.h"

namespace setup {
namespace {

using toolkit::CAnimatedImageButton;

enum Link : LinkId { kDial = 1, kBars, kName, kPrevious, kNext };

struct Profile {
  EFI_STRING_ID name;
  gfx::Color color;
  uint16_t dial_picture;
  uint16_t bars_picture;
};

constexpr gfx::Color kCustomizedColor = 0xfff4ea34;

// By PerformanceMode.
constexpr Profile kProfiles[kPerformanceModeCount] = {
    {str::ProfilePowerSaving, theme::kGood, 1800, 1796},
    {str::ProfileNormal, theme::kText, 1801, 1797},
    {str::ProfileOptimal, theme::kAlert, 1802, 1798},
    {str::ProfileCustomized, kCustomizedColor, 1803, 1799},
};

// The arrows take clicks but no focus; on the keyboard, Enter on the name steps on.
template <uint16_t Picture, uint16_t HoverPicture>
constexpr LayoutRow kArrow[] = {
    {PropImageId, Picture}, {PropHoverImageId, HoverPicture}, {PropToggleState, true}};

constexpr LayoutRow kNameButton[] = {{PropFillColor, theme::kBackdrop},
                                     {PropFocusFillColor, theme::kBackdrop},
                                     {PropHoverFillColor, theme::kFieldFill},
                                     {PropHoverFocusFillColor, theme::kFieldFill}};

constexpr ItemRow kCard[] = {
    card::Card({727, 78, 297, 228}),
    card::Heading(str::EasyTuning, 261),
    {.text = str::EasyTuningHint,
     .box = {card::kMargin, 36, 261, 50},
     .style = style::kCaption,
     .layout = style::kParagraph},

    {.link = kDial, .widget = Widget::kAnimatedImageButton, .box = {11, 94, 84, 72}},
    {.link = kBars, .widget = Widget::kAnimatedImageButton, .box = {100, 87, 180, 81}},
    {.text = str::EasyQuiet, .box = {104, 87, 176, 16}, .style = style::kCaption},
    {.text = str::EasyPerformance, .box = {104, 114, 176, 16}, .style = style::kCaption},
    {.text = str::EasyEnergySaving, .box = {104, 141, 176, 16}, .style = style::kCaption},

    {.link = kPrevious,
     .widget = Widget::kButton,
     .box = {55, 176, 25, 25},
     .style = kArrow<4426, 4427>,
     .focusable = false},
    {.link = kName,
     .widget = Widget::kButton,
     .box = {80, 175, 130, 28},
     .style = style::kButton,
     .layout = kNameButton},
    {.link = kNext,
     .widget = Widget::kButton,
     .box = {210, 176, 25, 25},
     .style = kArrow<4428, 4429>,
     .focusable = false},
};

}  // namespace

TuningPanel::TuningPanel(PageNode& page) : card_{AppendItems(page, kCard)} {
  for (const Link link : {kDial, kBars, kName, kPrevious, kNext}) {
    PageNode& button = NodeAt(card_, link);
    button.clickable = true;
    // The left arrow steps back; the dial, the bars, the name and the right arrow step forward.
    // The handlers keep `this`, so the panel has to stay where it was built.
    button.item.on_activate = [this, link] {
      link == kPrevious ? PreviousTuningProfile() : NextTuningProfile();
    };
  }
}

void TuningPanel::Reload() {
  // The choice goes first, since ShownProfile would prefer it to the cached mode. Detection runs
  // before the profile is shown, so that its finding can appear on the card.
  chosen_.reset();
  DetectCustomPerformance();
  ShowTuningProfile();
}

void TuningPanel::Store() {
  if (chosen_) SetPerformanceMode(*chosen_);
  // With the choice gone the card follows the cache again, and a second Store writes nothing.
  chosen_.reset();
}

// "Customized" is a finding, not a choice.
void TuningPanel::NextTuningProfile() {
  // Steps through power saving, normal and optimal, then round to power saving. The comparison
  // with >= sends "customized" there as well, so it cannot be reached by stepping.
  const PerformanceMode mode = ShownProfile();
  Choose(mode >= PerformanceMode::kOptimal ? PerformanceMode::kPowerSaving
                                           : PerformanceMode(static_cast<int>(mode) + 1));
}

void TuningPanel::PreviousTuningProfile() {
  // "Customized" needs no case of its own here: it comes right after optimal, so one step down
  // lands on optimal.
  const PerformanceMode mode = ShownProfile();
  Choose(mode == PerformanceMode::kPowerSaving ? PerformanceMode::kOptimal
                                               : PerformanceMode(static_cast<int>(mode) - 1));
}

// The choice is set before the card is drawn, because ShowTuningProfile asks ShownProfile. The
// transition belongs to a user's step; Reload changes the picture without one.
void TuningPanel::Choose(PerformanceMode mode) {
  chosen_ = mode;
  ShowTuningProfile();
  auto& bars = *NodeAt(card_, kBars).WidgetAs<CAnimatedImageButton>();
  bars.SetTransitionMode(toolkit::TransitionMode::kGrow);
  bars.StartTransition();
}

void TuningPanel::ShowTuningProfile() {
  // The mode is the index, so kProfiles must keep the order of PerformanceMode.
  const Profile& profile = kProfiles[static_cast<size_t>(ShownProfile())];
  PageNode& name = NodeAt(card_, kName);
  name.item.text = profile.name;
  // The button has a text colour for each mix of focus and hover. Setting the four alike keeps the
  // profile's colour whatever the button's state.
  for (const auto color :
       {PropTextColor, PropFocusTextColor, PropHoverTextColor, PropHoverFocusTextColor}) {
    SetNodeProperty(name, {color, profile.color});
  }
  NodeAt(card_, kDial).WidgetAs<CAnimatedImageButton>()->SetImageId(profile.dial_picture);
  NodeAt(card_, kBars).WidgetAs<CAnimatedImageButton>()->SetImageId(profile.bars_picture);
}

}  // namespace setup
