#include "gui/setup/wizard/wizard_page.h"

#include "forms/values/value_cache.h"
#include "gui/setup/bridge/open_form.h"
#include "gui/setup/bridge/show_page.h"
#include "gui/setup/pages/node_widgets.h"
#include "gui/setup/pages/styles.h"
#include "gui/setup/session/session_state.h"
#include "gui/setup/wizard/raid_wizard.h"
#include "gui/setup/wizard/tuning_wizard.h"
#include "gui/toolkit/runtime/application.h"
#include "gui/toolkit/widgets/button.h"
#include "resources/strings/common.h"
#include "resources/strings/wizards.h"

namespace setup {
namespace {

using toolkit::ControlState;

enum Link : LinkId { kTuningTab = 1, kRaidTab, kHeading, kText, kNote, kBody };

constexpr uint16_t kPanelImage = 2049;
constexpr uint16_t kCurrentStepImage = 2327;
constexpr uint16_t kOtherStepImage = 2328;

constexpr Box kTabBoxes[] = {{245, 229, 100, 29}, {355, 229, 100, 29}};
constexpr Box kBodyBox{400, 346, kWizardBodyWidth, kWizardBodyHeight};
constexpr int kFirstStepY = 272;
constexpr int kStepHeight = 40;
constexpr int kChoiceGap = 12;
constexpr int kWidestChoice = 248;
constexpr int kDisabledAlpha = 90;

constexpr Box ButtonAt(int x, int width = 130) { return {x, 560, width, 35}; }

constexpr LayoutRow kBackdrop[] = {{PropBackColor, theme::kBackdrop}};
constexpr LayoutRow kTab[] = {{PropFontSize, 18}};
constexpr LayoutRow kTabMarkLook[] = {{PropBackColor, theme::kHeading}};
constexpr LayoutRow kCurrentStep[] = {{PropTextColor, theme::kText}};
constexpr LayoutRow kChoice[] = {
    {PropIconPlacement, toolkit::IconPlacement::kAbove},
    {PropIconSize, 96},
    {PropFontSize, 13},
};

struct WizardPage {
  PageTree tree;
};

void OnPageEvent(ItemRecord&, toolkit::ControlEvent& event) {
  if (event.code != toolkit::EventCode::kDismissed) return;
  event.handled = true;
  CloseWizard();
}

// clang-format off
constexpr ItemRow kPage[] = {
    {.widget = Widget::kPage, .box = kFullScreen, .style = kBackdrop, .on_event = OnPageEvent},
    {.widget = Widget::kImage, .image = kPanelImage, .box = {0, 166, 1024, 444}},
    {.text = str::WizardTitle, .box = {195, 185, 713, 40}, .style = style::kText<28, theme::kText>},
    {.link = kTuningTab, .widget = Widget::kButton, .text = str::TuningTab, .box = kTabBoxes[0],
     .style = style::kBarButton, .layout = kTab, .handler = ShowTuningWizard},
    {.link = kRaidTab, .widget = Widget::kButton, .text = str::Raid, .box = kTabBoxes[1],
     .style = style::kBarButton, .layout = kTab, .handler = ShowRaidWizard},
    {.link = kHeading, .box = {400, 272, kWizardBodyWidth, 28}, .style = style::kHeading},
    {.link = kText, .box = {400, 302, kWizardBodyWidth, 42}, .style = style::kBodyText,
     .layout = style::kParagraph},
    {.link = kNote, .box = {400, 510, kWizardBodyWidth, 48}, .style = style::kCaption,
     .layout = style::kParagraph},
    {.link = kBody, .widget = Widget::kPage, .box = kBodyBox},
};
// clang-format on

void MarkTab(PageNode& page, WizardTab tab) {
  const Box& box = kTabBoxes[static_cast<size_t>(tab)];
  SetNodeProperty(NodeAt(page, tab == WizardTab::kRaid ? kRaidTab : kTuningTab),
                  {PropTextColor, theme::kHeading});
  AppendItem(page, {.widget = Widget::kImage,
                    .box = {box.x, box.y + box.height, box.width, 3},
                    .style = kTabMarkLook});
}

void AppendStepNames(PageNode& page, const WizardStep& step) {
  for (size_t i = 0; i < step.step_names.size(); ++i) {
    const bool is_current = i == step.position;
    const int y = kFirstStepY + static_cast<int>(i) * kStepHeight;
    AppendItem(page, {.widget = Widget::kImage,
                      .image = is_current ? kCurrentStepImage : kOtherStepImage,
                      .box = {182, y + 12, 10, 10}});
    AppendItem(page, {.text = step.step_names[i],
                      .box = {195, y, 186, 34},
                      .style = style::kCaption,
                      .layout = is_current ? kCurrentStep : std::span<const LayoutRow>{}});
  }
}

void ShowAsChosen(PageNode& button, bool chosen) {
  for (const auto border : {PropBorderColor, PropHoverBorderColor}) {
    SetNodeProperty(button, {border, chosen ? theme::kHeading : theme::kOutline});
  }
  for (const auto text :
       {PropTextColor, PropFocusTextColor, PropHoverTextColor, PropHoverFocusTextColor}) {
    SetNodeProperty(button, {text, chosen ? theme::kHeading : theme::kText});
  }
}

// Gives the button of the present choice, if there is one.
PageNode* AppendChoices(PageNode& body, const std::vector<WizardChoice>& choices) {
  const int count = static_cast<int>(choices.size());
  PageNode* present = nullptr;
  for (int i = 0; i < count; ++i) {
    const WizardChoice& choice = choices[i];
    const int width = std::min((kWizardBodyWidth + kChoiceGap) / count - kChoiceGap, kWidestChoice);
    PageNode& button =
        AppendItem(body, {.widget = Widget::kButton,
                          .text = choice.text,
                          .box = {i * (width + kChoiceGap), 0, width, kWizardBodyHeight},
                          .style = style::kButton,
                          .layout = kChoice});
    SetNodeProperty(button, {PropButtonWidth, width});
    SetNodeProperty(button, {PropTextId0, choice.icon});
    ShowAsChosen(button, choice.chosen);
    if (!choice.enabled) {
      button.item.state = ControlState::kDisabled;
      SetNodeProperty(button, {PropTextId4, choice.icon});
      SetNodeProperty(button, {PropDisabledTextColor, theme::kText});
      SetNodeProperty(button, {PropAlpha, kDisabledAlpha});
    }
    button.item.on_activate = [&body, &button, choose = choice.choose] {
      choose();
      for (const PageTree& each : body.children) ShowAsChosen(*each, each.get() == &button);
    };
    if (choice.chosen || present == nullptr) present = &button;
  }
  return present;
}

// Gives null for a button that is left out or disabled.
PageNode* AppendButton(PageNode& page, const WizardButton& button, const Box& box) {
  if (button.handler == nullptr) return nullptr;
  PageNode& node = AppendItem(page, {.widget = Widget::kButton,
                                     .text = button.text,
                                     .box = box,
                                     .style = style::kButton,
                                     .handler = button.handler});
  if (button.enabled) return &node;
  node.item.state = ControlState::kDisabled;
  return nullptr;
}

}  // namespace

void ShowWizardStep(const WizardStep& step) {
  PageTree page = BuildPageTree(kPage);
  MarkTab(*page, step.tab);
  AppendStepNames(*page, step);
  NodeAt(*page, kHeading).item.text = step.heading;
  NodeAt(*page, kText).item.text = step.text;
  NodeAt(*page, kNote).item.text = step.note;

  PageNode& body = NodeAt(*page, kBody);
  PageNode* const choice = AppendChoices(body, step.choices);
  if (step.fill_body) step.fill_body(body);
  AppendButton(*page, step.extra, ButtonAt(324, 170));
  PageNode* const back = AppendButton(*page, {str::WizardBack, step.back}, ButtonAt(502));
  PageNode* const next = AppendButton(*page, step.next, ButtonAt(640));
  AppendButton(*page, {str::Cancel, CloseWizard}, ButtonAt(778));

  ShowPage(page.get(), choice != nullptr ? choice : next != nullptr ? next : back);
  SessionState<WizardPage>().tree = std::move(page);
}

void CloseWizard() {
  ShowOpenForm();
  SessionState<WizardPage>().tree.reset();
}

void RestartFromWizard() {
  forms::Edits().reset_required = true;
  toolkit::CApplication::GetInstance().Quit();
}

}  // namespace setup
