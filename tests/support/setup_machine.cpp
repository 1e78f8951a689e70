/*
 * Drives the setup by finding texts on its desktop and sending the keys and clicks that a person
 * would. The pointer actions look a text up and aim at the middle of its visible part; the row
 * actions walk the focus with the keyboard until the row's first text fits. Both read the
 * toolkit's global state, so setup must be open before they are called. Time is the machine's own
 * clock, which moves on as it runs.
 */
#include "tests/support/setup_machine.h"

#include <filesystem>

#include "gui/setup/advanced/advanced_mode.h"
#include "gui/setup/bridge/show_page.h"
#include "gui/toolkit/input/focus_manager.h"
#include "gui/toolkit/runtime/compositor.h"
#include "gui/toolkit/runtime/desktop.h"
#include "tests/fake/folders.h"
#include "tests/support/reference_picture.h"

namespace fake {
namespace {

// Bounds the walk through a form, in case the focus never comes to rest on a last row.
constexpr int kMostRows = 200;
constexpr int kLongestEntry = 40;

std::u16string Join(const std::vector<ShownText>& texts) {
  std::u16string joined;
  for (const ShownText& shown : texts) joined += (joined.empty() ? u"" : u" | ") + shown.text;
  return joined;
}

// The loop runs to the end so that the last match wins. Among "Boot", "Fast Boot" and "Boot
// Order", "Boot" finds the first, as a whole match beats later partial ones.
std::optional<ShownText> FindAmong(const std::vector<ShownText>& texts, std::u16string_view text) {
  std::optional<ShownText> whole;
  std::optional<ShownText> part;
  for (const ShownText& shown : texts) {
    if (shown.text == text) whole = shown;
    if (shown.text.find(text) != std::u16string::npos) part = shown;
  }
  return whole ? whole : part;
}

// The focus may be on a part of a row, so this climbs to the row, whose texts include the prompt.
// Where no row encloses it, the focused widget has to do.
std::vector<ShownText> FocusedTexts() {
  for (const setup::PageNode* node = setup::FocusedNode(); node; node = node->parent) {
    if (node->item.type == setup::ItemType::kRow) return ShownTextsIn(*node->View());
  }
  toolkit::CView* const focused = toolkit::CFocusManager::GetInstance().GetFocusedView();
  return focused ? ShownTextsIn(*focused) : std::vector<ShownText>{};
}

gfx::Point Middle(const gfx::Rect& place) {
  return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

}  // namespace

void SetupMachine::EnterSetup() {
  // Only a machine that has not been used yet can boot without a power cycle. The flag covers
  // earlier calls of this method, the other conditions what a test has done by itself.
  if (has_booted_ || reset() || halted() || running()) PowerCycle();
  has_booted_ = true;
  Boot();
  Press(SCAN_DELETE);
  WaitForSetup();
}

void SetupMachine::WaitForSetup() {
  EXPECT_TRUE(RunUntil(InSetup)) << "setup has not opened";
  Settle();
}

bool SetupMachine::InSetup() { return toolkit::CDesktop::GetInstance().IsOpen(); }

testing::AssertionResult SetupMachine::Shows(std::u16string_view text) {
  if (Find(text)) return testing::AssertionSuccess() << Utf8(text) << " is shown";
  return testing::AssertionFailure() << Utf8(text) << " is not among: " << Utf8(Join(ShownTexts()));
}

testing::AssertionResult SetupMachine::WaitForText(std::u16string_view text, Duration limit) {
  // Shows looks once more after the loop, so a text that appears in the last step still counts.
  for (const Duration end = now() + limit; !Find(text) && now() < end;) RunFor(kReactionTime);
  return Shows(text);
}

std::optional<ShownText> SetupMachine::Find(std::u16string_view text) {
  return FindAmong(ShownTexts(), text);
}

std::u16string SetupMachine::FocusedText() { return Join(FocusedTexts()); }

void SetupMachine::PointAt(std::u16string_view text) {
  // A failed assertion returns from the method, so Find has a value below.
  ASSERT_TRUE(Shows(text));
  const gfx::Point middle = Middle(Find(text)->place);
  MovePointer(middle.x, middle.y);
}

void SetupMachine::ClickText(std::u16string_view text) {
  ASSERT_TRUE(Shows(text));
  const gfx::Point middle = Middle(Find(text)->place);
  Click(middle.x, middle.y);
}

void SetupMachine::OpenTab(std::u16string_view title) {
  ASSERT_TRUE(InSetup() && setup::IsAdvancedModeShown());
  // Searches the tab row alone, because the page may show the same word as a tab's title.
  const auto tab = FindAmong(ShownTextsIn(*setup::TabRow().View()), title);
  ASSERT_TRUE(tab) << "no tab " << Utf8(title);
  const gfx::Point middle = Middle(tab->place);
  Click(middle.x, middle.y);
  Settle();
}

// Makes up to two walks from the top: the first accepts only the exact prompt, the second also a
// prompt that starts with it. So "Boot" does not stop at "Boot Order" while a row named "Boot" can
// be reached.
void SetupMachine::FocusRow(std::u16string_view prompt) {
  const auto is_there = [prompt](bool whole) {
    const std::vector<ShownText> texts = FocusedTexts();
    return !texts.empty() && (whole ? texts[0].text == prompt : texts[0].text.starts_with(prompt));
  };
  for (const bool whole : {true, false}) {
    if (is_there(whole)) return;
    Press(SCAN_HOME);
    const toolkit::CView* previous = nullptr;
    for (int row = 0; row < kMostRows; ++row) {
      if (is_there(whole)) return;
      const toolkit::CView* focused = toolkit::CFocusManager::GetInstance().GetFocusedView();
      // Stores the view that now has the focus and compares the one before. If Down has not moved
      // the focus, this is the end of the form.
      if (std::exchange(previous, focused) == focused) break;
      Press(SCAN_DOWN);
      RunFor(kReactionTime);
    }
  }
  FAIL() << "no row " << Utf8(prompt) << " takes the focus";
}

void SetupMachine::OpenRow(std::u16string_view prompt) {
  // FocusRow's failure returns only from FocusRow. Without this check, Enter would act on whatever
  // row has the focus.
  ASSERT_NO_FATAL_FAILURE(FocusRow(prompt));
  Press(kEnter);
}

void SetupMachine::Choose(std::u16string_view prompt, std::u16string_view option) {
  ASSERT_NO_FATAL_FAILURE(OpenRow(prompt));
  // The last match painted wins, so an option in a list that lies over the form is preferred to an
  // equal text below it.
  ClickText(option);
}

void SetupMachine::Enter(std::u16string_view prompt, std::u16string_view text) {
  ASSERT_NO_FATAL_FAILURE(FocusRow(prompt));
  // Empties the field first, as long as it holds no more than kLongestEntry characters.
  Type(std::u16string(kLongestEntry, u'\b'));
  Type(text);
  Press(kEnter);
}

size_t SetupMachine::PixelsUnlikeSetupsPicture() {
  const gfx::Bitmap& picture = toolkit::CCompositor::GetInstance().GetBackBuffer();
  size_t unlike = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      // The comparison adds 0 or 1. The back buffer's alpha is set to opaque so that only colours
      // count.
      unlike += display().PixelAt(x, y) != gfx::WithAlpha(picture.At(x, y), gfx::kOpaque);
    }
  }
  return unlike;
}

void SetupMachine::SavePicture(std::string_view name) {
  const std::filesystem::path folder = BuildPath("pictures");
  std::filesystem::create_directories(folder);
  WritePng(display().Screenshot(), folder / (std::string{name} + ".png"));
}

}  // namespace fake
