// Telling whether other code drew on the screen.

#include "platform/uefi/screen_watch.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/graphics_output.h"
#include "platform/uefi/protocols/simple_text_output.h"
#include "platform/uefi/tables.h"
#include "tests/fake/machine.h"

namespace {

using Graphics = EFI_GRAPHICS_OUTPUT_PROTOCOL;
using Text = EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL;

class ScreenWatchTest : public testing::Test {
 protected:
  static void Fill(Graphics& output) {
    EFI_GRAPHICS_OUTPUT_BLT_PIXEL white{0xFF, 0xFF, 0xFF, 0};
    output.Blt(&output, &white, EfiBltVideoFill, 0, 0, 10, 10, 20, 20, 0);
  }

  fake::Machine machine_;
  Graphics& graphics_ = *LocateProtocol<Graphics>();
  EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL& text_ = *SystemTable().ConOut;
};

TEST_F(ScreenWatchTest, OnlyTheOutermostWatchStepsInAndEachTellsOfItsOwnTime) {
  const auto blt = graphics_.Blt;
  const auto output_string = text_.OutputString;
  {
    const ScreenWatch outer;
    EXPECT_NE(graphics_.Blt, blt);
    EXPECT_NE(text_.OutputString, output_string);
    EXPECT_FALSE(outer.SawDrawing());
    {
      const ScreenWatch inner;
      text_.OutputString(&text_, u"Reset keys?");
      EXPECT_TRUE(inner.SawDrawing());
    }
    EXPECT_TRUE(outer.SawDrawing());
  }

  const ScreenWatch later;
  EXPECT_FALSE(later.SawDrawing());
  Fill(graphics_);
  EXPECT_TRUE(later.SawDrawing());
  EXPECT_EQ(machine_.display().PixelAt(15, 15), gfx::kWhite) << "the Blt reached the display";
}

TEST_F(ScreenWatchTest, AModeChangedBehindItsBackCountsAndWhoeverSteppedInFrontKeepsItsPlace) {
  const auto set_mode = graphics_.SetMode;
  const auto blt = graphics_.Blt;
  static int traced;
  traced = 0;
  static decltype(Graphics::Blt) traced_blt;
  {
    const ScreenWatch watch;
    set_mode(&graphics_, 1);
    EXPECT_TRUE(watch.SawDrawing());

    traced_blt = std::exchange(
        graphics_.Blt, [](Graphics* self, EFI_GRAPHICS_OUTPUT_BLT_PIXEL* buffer,
                          EFI_GRAPHICS_OUTPUT_BLT_OPERATION operation, size_t source_x,
                          size_t source_y, size_t destination_x, size_t destination_y, size_t width,
                          size_t height, size_t bytes_per_row) EFIAPI {
          ++traced;
          return traced_blt(self, buffer, operation, source_x, source_y, destination_x,
                            destination_y, width, height, bytes_per_row);
        });
  }
  EXPECT_NE(graphics_.Blt, blt);
  Fill(graphics_);
  EXPECT_EQ(traced, 1);
  EXPECT_EQ(machine_.display().PixelAt(15, 15), gfx::kWhite);
}

// Foreign code that puts its own operation in front of the one that it finds, as a driver's popup
// or a program started from setup may do, and leaves it there. Each wrapper fails the test, and
// goes no deeper, when a call passes it twice.
constexpr int kWrappers = 2;

struct WrapperState {
  int depth = 0;
  int calls = 0;
};

template <typename Operation>
struct Wrappers {
  static inline std::array<Operation, kWrappers> next{};
  static inline std::array<WrapperState, kWrappers> state{};
};

// Counts the call, and fails it when it passes the wrapper of that slot a second time.
template <typename Operation, typename Call>
EFI_STATUS PassOnce(int slot, const char* what, Call call) {
  WrapperState& state = Wrappers<Operation>::state[slot];
  ++state.calls;
  if (state.depth != 0) {
    ADD_FAILURE() << "a " << what << " passed wrapper " << slot << " twice";
    return EFI_ABORTED;
  }
  ++state.depth;
  const EFI_STATUS status = call(Wrappers<Operation>::next[slot]);
  --state.depth;
  return status;
}

template <int kSlot>
EFI_STATUS EFIAPI WrappedBlt(Graphics* self, EFI_GRAPHICS_OUTPUT_BLT_PIXEL* buffer,
                             EFI_GRAPHICS_OUTPUT_BLT_OPERATION operation, size_t source_x,
                             size_t source_y, size_t destination_x, size_t destination_y,
                             size_t width, size_t height, size_t bytes_per_row) {
  return PassOnce<decltype(Graphics::Blt)>(kSlot, "Blt", [&](auto next) {
    return next(self, buffer, operation, source_x, source_y, destination_x, destination_y, width,
                height, bytes_per_row);
  });
}

template <int kSlot>
EFI_STATUS EFIAPI WrappedOutputString(Text* self, const char16_t* text) {
  return PassOnce<decltype(Text::OutputString)>(kSlot, "string",
                                                [&](auto next) { return next(self, text); });
}

// What a case needs of the operation that foreign code wraps. The output is the test's own, so
// that it can go and come back; its real operation only counts the calls that reach it.
struct WrapsBlt {
  using Output = Graphics;
  using Mode = EFI_GRAPHICS_OUTPUT_PROTOCOL_MODE;
  using Operation = decltype(Graphics::Blt);
  static constexpr Operation Output::* kSlot = &Graphics::Blt;
  static constexpr std::array<Operation, kWrappers> kWrapped{WrappedBlt<0>, WrappedBlt<1>};
  // A graphics output that comes or goes may leave another mode on the screen.
  static constexpr bool kComingAndGoingCounts = true;
  static EFI_STATUS EFIAPI Real(Graphics*, EFI_GRAPHICS_OUTPUT_BLT_PIXEL*,
                                EFI_GRAPHICS_OUTPUT_BLT_OPERATION, size_t, size_t, size_t, size_t,
                                size_t, size_t, size_t) {
    return ++reached, EFI_SUCCESS;
  }
  static void Draw(Graphics& output) {
    EFI_GRAPHICS_OUTPUT_BLT_PIXEL grey{0x80, 0x80, 0x80, 0};
    output.Blt(&output, &grey, EfiBltVideoFill, 0, 0, 40, 40, 8, 8, 0);
  }
  static inline int reached = 0;
};

struct WrapsOutputString {
  using Output = Text;
  using Mode = EFI_SIMPLE_TEXT_OUTPUT_MODE;
  using Operation = decltype(Text::OutputString);
  static constexpr Operation Output::* kSlot = &Text::OutputString;
  static constexpr std::array<Operation, kWrappers> kWrapped{WrappedOutputString<0>,
                                                             WrappedOutputString<1>};
  static constexpr bool kComingAndGoingCounts = false;
  static EFI_STATUS EFIAPI Real(Text*, const char16_t*) { return ++reached, EFI_SUCCESS; }
  static void Draw(Text& output) { output.OutputString(&output, u"x"); }
  static inline int reached = 0;
};

// What foreign code does while one watch lives, before it draws.
enum class Foreign {
  kNothing,
  kWrap,         // The next wrapper steps in front of what is there.
  kUnwrap,       // The last wrapper puts back what it found.
  kPutBackReal,  // Code that took the real operation before any watch puts it back.
  kGo,           // The output is uninstalled; its table stays where it is.
  kComeBack,     // The same table is installed again.
  kMove,         // A copy of the table, as it is, is installed at another place.
  kShare,        // The table is installed on a second handle as well.
};

template <typename Wraps>
class ForeignWrapperTest : public testing::Test {
 protected:
  using Output = typename Wraps::Output;

  typename Wraps::Operation& Slot() { return table_->*Wraps::kSlot; }
  void Draw() { Wraps::Draw(*table_); }
  void Install(InstalledProtocol& installed) {
    auto result = InstalledProtocol::Install(nullptr, table_);
    ASSERT_TRUE(result);
    installed = std::move(*result);
  }
  // Each case starts with the output installed once, with its real operation.
  void Restart() {
    installed_.Uninstall();
    shared_.Uninstall();
    home_ = {};
    home_.*Wraps::kSlot = Wraps::Real;
    home_.Mode = &mode_;
    table_ = &home_;
    Install(installed_);
  }
  void Do(Foreign foreign) {
    switch (foreign) {
      case Foreign::kNothing: break;
      case Foreign::kWrap:
        Wrappers<typename Wraps::Operation>::next[wrapped_] =
            std::exchange(Slot(), Wraps::kWrapped[wrapped_]);
        ++wrapped_;
        break;
      case Foreign::kUnwrap:
        --wrapped_;
        Slot() = Wrappers<typename Wraps::Operation>::next[wrapped_];
        break;
      case Foreign::kPutBackReal:
        Slot() = Wraps::Real;
        wrapped_ = 0;
        break;
      case Foreign::kGo: installed_.Uninstall(); break;
      case Foreign::kComeBack: Install(installed_); break;
      case Foreign::kMove:
        elsewhere_ = *table_;
        table_ = &elsewhere_;
        Install(installed_);
        break;
      case Foreign::kShare: Install(shared_); break;
    }
  }

  fake::Machine machine_;
  typename Wraps::Mode mode_{};
  Output home_{};
  Output elsewhere_{};
  Output* table_ = &home_;
  int wrapped_ = 0;
  InstalledProtocol installed_;
  InstalledProtocol shared_;
};

using WrappedOperations = testing::Types<WrapsBlt, WrapsOutputString>;
TYPED_TEST_SUITE(ForeignWrapperTest, WrappedOperations);

// Whatever is left in front of the watch, and however the output goes and comes back, each drawing
// reaches the screen once, and is counted by the watch that is open while it happens.
TYPED_TEST(ForeignWrapperTest, EachDrawingReachesTheScreenOnceAndIsCountedOnlyWhileWatched) {
  using Wraps = TypeParam;
  using enum Foreign;
  const struct {
    const char* what;
    std::vector<Foreign> watches;
  } kCases[] = {
      {"a wrapper left in front across two watches", {kWrap, kNothing}},
      {"a wrapper left in front across three watches", {kWrap, kNothing, kNothing}},
      {"a wrapper in front of another one", {kWrap, kWrap, kNothing}},
      {"a wrapper removed again", {kWrap, kNothing, kUnwrap, kNothing}},
      {"the later of two wrappers removed", {kWrap, kWrap, kUnwrap, kNothing}},
      {"the real operation put back", {kWrap, kPutBackReal, kNothing}},
      {"the real operation put back and wrapped again", {kWrap, kPutBackReal, kWrap, kNothing}},
      {"gone and back with a wrapper in front", {kWrap, kGo, kComeBack, kNothing}},
      {"gone and back twice, wrapped again between",
       {kWrap, kGo, kComeBack, kWrap, kGo, kComeBack, kNothing}},
      {"a wrapper added while the output was away", {kGo, kWrap, kComeBack, kNothing}},
      {"back at another place, copied with the wrapper in it", {kWrap, kGo, kMove, kNothing}},
      {"a table on two handles, one of which goes and comes back",
       {kShare, kWrap, kGo, kComeBack, kNothing}},
  };
  for (const auto& test_case : kCases) {
    SCOPED_TRACE(test_case.what);
    Wrappers<typename Wraps::Operation>::state = {};
    this->wrapped_ = 0;
    this->Restart();
    for (const Foreign foreign : test_case.watches) {
      const int reached = Wraps::reached;
      const ScreenWatch watch;
      this->Do(foreign);
      const bool came_or_went =
          foreign == kGo || foreign == kComeBack || foreign == kMove || foreign == kShare;
      EXPECT_EQ(watch.SawDrawing(), came_or_went && Wraps::kComingAndGoingCounts);
      this->Draw();
      EXPECT_EQ(Wraps::reached, reached + 1);
      // The real operation, called straight from the table, is seen from the next watch on.
      EXPECT_EQ(watch.SawDrawing(), foreign != kPutBackReal);
    }

    const int reached = Wraps::reached;
    this->Draw();
    EXPECT_EQ(Wraps::reached, reached + 1) << "drawn outside a watch";
    const ScreenWatch quiet;
    EXPECT_FALSE(quiet.SawDrawing());
  }
}

// A graphics output of the test's own, which it can take away and bring back at the same place.
struct SpareOutput {
  static EFI_STATUS EFIAPI Old(Graphics*, EFI_GRAPHICS_OUTPUT_BLT_PIXEL*,
                               EFI_GRAPHICS_OUTPUT_BLT_OPERATION, size_t, size_t, size_t, size_t,
                               size_t, size_t, size_t) {
    return ++old_calls, EFI_SUCCESS;
  }
  static EFI_STATUS EFIAPI New(Graphics*, EFI_GRAPHICS_OUTPUT_BLT_PIXEL*,
                               EFI_GRAPHICS_OUTPUT_BLT_OPERATION, size_t, size_t, size_t, size_t,
                               size_t, size_t, size_t) {
    return ++new_calls, EFI_SUCCESS;
  }
  static void Fill(Graphics& output) {
    EFI_GRAPHICS_OUTPUT_BLT_PIXEL black{};
    output.Blt(&output, &black, EfiBltVideoFill, 0, 0, 0, 0, 1, 1, 0);
  }

  static inline int old_calls = 0;
  static inline int new_calls = 0;
  EFI_GRAPHICS_OUTPUT_PROTOCOL_MODE mode{};
  EFI_GRAPHICS_OUTPUT_PROTOCOL_MODE other_mode{};
  Graphics output{.Blt = Old, .Mode = &mode};
};

TEST_F(ScreenWatchTest, AnOutputThatWentIsNotTouchedAndAnotherAtItsPlaceKeepsItsOwnOperation) {
  SpareOutput spare;
  SpareOutput::old_calls = SpareOutput::new_calls = 0;
  auto installed = InstalledProtocol::Install(nullptr, &spare.output);
  ASSERT_TRUE(installed);
  {
    const ScreenWatch watch;
    SpareOutput::Fill(spare.output);
    EXPECT_EQ(SpareOutput::old_calls, 1);
    EXPECT_TRUE(watch.SawDrawing());
    installed->Uninstall();
  }

  // Whatever the watch noted for it, the memory is another output's now, with a mode of its own.
  spare.output = {.Blt = SpareOutput::New, .Mode = &spare.other_mode};
  {
    const ScreenWatch watch;
    EXPECT_EQ(spare.output.Blt, SpareOutput::New) << "a watch touched an output that had gone";
  }
  installed = InstalledProtocol::Install(nullptr, &spare.output);
  ASSERT_TRUE(installed);
  {
    const ScreenWatch watch;
    SpareOutput::Fill(spare.output);
    EXPECT_TRUE(watch.SawDrawing());
  }
  EXPECT_EQ(SpareOutput::new_calls, 1);
  EXPECT_EQ(SpareOutput::old_calls, 1);
  installed->Uninstall();
}

TEST_F(ScreenWatchTest, AnOutputThatComesBackWithTheWatchInItsTableStillReachesItsOwnOperation) {
  SpareOutput spare;
  SpareOutput::old_calls = 0;
  auto installed = InstalledProtocol::Install(nullptr, &spare.output);
  ASSERT_TRUE(installed);
  {
    const ScreenWatch watch;
    installed->Uninstall();
  }
  installed = InstalledProtocol::Install(nullptr, &spare.output);
  ASSERT_TRUE(installed);
  {
    const ScreenWatch watch;
    SpareOutput::Fill(spare.output);
    EXPECT_TRUE(watch.SawDrawing());
  }
  EXPECT_EQ(SpareOutput::old_calls, 1);
  installed->Uninstall();
}

}  // namespace
