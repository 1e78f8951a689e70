// The graphical setup under a user who never tires and never reads. The sanitizers and the fake
// firmware's own checks do most of the judging.

#include <gtest/gtest.h>
#include <sanitizer/allocator_interface.h>

#include <random>

#include "board/forms/formset.h"
#include "engine/post/setup_entry.h"
#include "gui/setup/advanced/advanced_mode.h"
#include "gui/toolkit/runtime/desktop.h"
#include "platform/protocols/setup_service.h"
#include "platform/uefi/protocol.h"
#include "platform/variables/setup_variable.h"
#include "tests/support/setup_machine.h"

namespace setup {
namespace {

// Each key is listed as often as it is to come up.
const fake::Key kKeys[] = {
    SCAN_DOWN,    SCAN_DOWN,    SCAN_DOWN,    SCAN_DOWN,    SCAN_DOWN,      SCAN_UP,
    SCAN_UP,      SCAN_LEFT,    SCAN_RIGHT,   SCAN_RIGHT,   SCAN_HOME,      SCAN_END,
    fake::kEnter, fake::kEnter, fake::kEnter, fake::kEnter, SCAN_PAGE_DOWN, SCAN_PAGE_UP,
    SCAN_ESC,     SCAN_ESC,     SCAN_DELETE,  u'\t',        u'\t',          u'\b',
    u'+',         u'-',         u'7',         u'f',         u' ',
};

class RandomUser {
 public:
  RandomUser(fake::SetupMachine& machine, unsigned seed) : machine_{machine}, random_{seed} {}

  void Act() {
    const int roll = Below(100);
    if (roll < 55) return machine_.Press(kKeys[Below(std::size(kKeys))]);
    if (roll < 62) return machine_.Press(static_cast<decltype(SCAN_F1)>(SCAN_F1 + Below(11)));
    if (roll < 84) return Click(PlaceOfSomeText());
    if (roll < 90) return Click(Anywhere());
    if (roll < 96) return Drag();
    machine_.TurnWheel(Below(2) == 0 ? 2 : -2);
  }

 private:
  int Below(size_t limit) { return static_cast<int>(random_() % limit); }

  gfx::Point Anywhere() {
    const toolkit::CDesktop& desktop = toolkit::CDesktop::GetInstance();
    return {Below(desktop.GetScreenWidth()), Below(desktop.GetScreenHeight())};
  }

  gfx::Point PlaceOfSomeText() {
    const std::vector<ShownText> texts = ShownTexts();
    if (texts.empty()) return Anywhere();
    const gfx::Rect place = texts[Below(texts.size())].place;
    return {place.left + Below(place.Width()), place.top + Below(place.Height())};
  }

  void Click(gfx::Point point) { machine_.Click(point.x, point.y); }

  // A key in the middle may take the dragged thing away.
  void Drag() {
    const gfx::Point from = PlaceOfSomeText();
    const gfx::Point to = Anywhere();
    machine_.MovePointer(from.x, from.y);
    machine_.PressButton();
    machine_.MovePointer(to.x, to.y);
    if (Below(3) == 0) machine_.Press(kKeys[Below(std::size(kKeys))]);
    machine_.ReleaseButton();
  }

  fake::SetupMachine& machine_;
  std::mt19937 random_;
};

class RandomInputTest : public testing::TestWithParam<unsigned> {};

// For longer runs: --gtest_repeat=N --gtest_shuffle, which gives each round other seeds.
TEST_P(RandomInputTest, NothingCrashesOrHangs) {
  constexpr int kActions = 600;
  const unsigned round =
      GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 0;
  std::optional<fake::SetupMachine> machine;
  std::mt19937 seeds{GetParam() + 100 * round};
  for (int action = 0; action < kActions && !HasFailure();) {
    // A new machine each time, since the last one may have been given a password.
    machine.emplace(fake::MachineOptions{.display_modes = {{800, 600}}});
    machine->Add<fake::Volume>(fake::UsbPath(1));
    machine->EnterSetup();
    RandomUser user{*machine, static_cast<unsigned>(seeds())};
    for (; action < kActions && machine->running() && machine->InSetup(); ++action) user.Act();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputTest, testing::Range(1U, 5U));

// Enters setup `runs` times, each time doing what `visit` does before it leaves without saving.
// Returns the number of runs after which the heap had grown.
template <typename Visit>
int CountGrowingRuns(fake::SetupMachine& machine, int runs, Visit visit) {
  constexpr int kWarmUpRuns = 3;
  const auto visit_setup = [&machine, &visit] {
    machine.Start(engine::RunSetup);
    ASSERT_TRUE(
        machine.RunUntil([] { return fake::SetupMachine::InSetup() && IsAdvancedModeShown(); }));
    // Keys that come before the page is on the screen are dropped.
    machine.RunFor(fake::Machine::kReactionTime * 5);
    visit();
    machine.Press({SCAN_RIGHT, SCAN_ESC});
    machine.ClickText(u"Ok");
    ASSERT_FALSE(machine.InSetup());
    ASSERT_FALSE(machine.reset().has_value());
    machine.variables().ForgetWrites();
  };
  for (int run = 0; run < kWarmUpRuns; ++run) visit_setup();

  const size_t blocks = machine.pool().live_blocks();
  const size_t events = machine.events().live_events();
  int growing_runs = 0;
  for (int run = kWarmUpRuns; run < runs && !testing::Test::HasFailure(); ++run) {
    const size_t bytes = __sanitizer_get_current_allocated_bytes();
    visit_setup();
    growing_runs += __sanitizer_get_current_allocated_bytes() > bytes;
  }
  EXPECT_EQ(machine.pool().live_blocks(), blocks);
  EXPECT_EQ(machine.events().live_events(), events);
  return growing_runs;
}

fake::SetupMachine& BootedMachine(std::optional<fake::SetupMachine>& machine) {
  machine.emplace(fake::MachineOptions{.display_modes = {{640, 480}}});
  machine->variables().Set({u"Timeout", kSetupGuid}, Bytes{0xFF, 0xFF});  // Wait for ever.
  machine->Boot();
  return *machine;
}

TEST(ReentryTest, AHundredRunsOfSetupLeaveNothingBehind) {
  constexpr int kRuns = 100;
  std::optional<fake::SetupMachine> machine;
  const int growing_runs = CountGrowingRuns(BootedMachine(machine), kRuns, [] {});
  // The heap also holds the fake's logs, which double now and then. A leak grows it every time.
  EXPECT_LT(growing_runs, kRuns / 5);
}

// Defaults, a discard and a save on every visit. The heap may grow here: the log of the changes
// that were saved waits in memory for the next reset.
TEST(ReentryTest, AHundredSavesLeaveNoPoolOrEventBehind) {
  constexpr int kRuns = 100;
  std::optional<fake::SetupMachine> machine;
  fake::SetupMachine& setup = BootedMachine(machine);
  const auto settle_every_way = [&setup] {
    setup.Press({SCAN_F5, fake::kEnter, SCAN_F2, fake::kEnter});
    void* data = nullptr;
    size_t size = 0;
    auto& service = *LocateProtocol<SETUP_SERVICE_PROTOCOL>();
    ASSERT_EQ(service.FindSetupDataEntry(board::formset::SetupStore::kName,
                                         &board::formset::SetupStore::kGuid, &data, &size),
              EFI_SUCCESS);
    auto& edited = *static_cast<board::formset::SetupStore*>(data);
    edited.lighting = !edited.lighting;
    setup.OpenTab(u"Exit");
    setup.OpenRow(u"Save Changes");
    ASSERT_TRUE(setup.Shows(u"Save configuration?"));
    setup.Press(fake::kEnter);
    ASSERT_FALSE(setup.Shows(u"ERROR"));
  };
  CountGrowingRuns(setup, kRuns, settle_every_way);
}

}  // namespace
}  // namespace setup
