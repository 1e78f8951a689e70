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

// What a case needs of the operation that foreign code wraps.
struct WrapsBlt {
  using Operation = decltype(Graphics::Blt);
  static constexpr std::array<Operation, kWrappers> kWrapped{WrappedBlt<0>, WrappedBlt<1>};
  static Operation& Slot() { return LocateProtocol<Graphics>()->Blt; }
  static void Draw() {
    Graphics* const output = LocateProtocol<Graphics>();
    EFI_GRAPHICS_OUTPUT_BLT_PIXEL grey{0x80, 0x80, 0x80, 0};
    output->Blt(output, &grey, EfiBltVideoFill, 0, 0, 40, 40, 8, 8, 0);
  }
  static size_t Shown(fake::Machine& machine) { return machine.display().blt_count(); }
};

struct WrapsOutputString {
  using Operation = decltype(Text::OutputString);
  static constexpr std::array<Operation, kWrappers> kWrapped{WrappedOutputString<0>,
                                                             WrappedOutputString<1>};
  static Operation& Slot() { return SystemTable().ConOut->OutputString; }
  static void Draw() { SystemTable().ConOut->OutputString(SystemTable().ConOut, u"x"); }
  static size_t Shown(fake::Machine& machine) { return machine.console().transcript().size(); }
};

// What foreign code does while one watch lives, before it draws.
enum class Foreign {
  kNothing,
  kWrap,         // The next wrapper steps in front of what is there.
  kUnwrap,       // The last wrapper puts back what it found.
  kPutBackReal,  // Code that took the real operation before any watch puts it back.
};

template <typename Wraps>
class ForeignWrapperTest : public testing::Test {
 protected:
  fake::Machine machine_;
};

using WrappedOperations = testing::Types<WrapsBlt, WrapsOutputString>;
TYPED_TEST_SUITE(ForeignWrapperTest, WrappedOperations);

// Whatever is left in front of the watch, each drawing reaches the screen once, and is counted by
// the watch that is open while it happens.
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
  };
  const auto real = Wraps::Slot();
  for (const auto& test_case : kCases) {
    SCOPED_TRACE(test_case.what);
    auto& slots = Wrappers<typename Wraps::Operation>::state;
    slots = {};
    int wrapped = 0;
    for (const Foreign foreign : test_case.watches) {
      const size_t shown = Wraps::Shown(this->machine_);
      const ScreenWatch watch;
      switch (foreign) {
        case kNothing: break;
        case kWrap:
          Wrappers<typename Wraps::Operation>::next[wrapped] =
              std::exchange(Wraps::Slot(), Wraps::kWrapped[wrapped]);
          ++wrapped;
          break;
        case kUnwrap:
          --wrapped;
          Wraps::Slot() = Wrappers<typename Wraps::Operation>::next[wrapped];
          break;
        case kPutBackReal:
          Wraps::Slot() = real;
          wrapped = 0;
          break;
      }
      EXPECT_FALSE(watch.SawDrawing());
      Wraps::Draw();
      EXPECT_EQ(Wraps::Shown(this->machine_), shown + 1);
      // The real operation, called straight from the table, is seen from the next watch on.
      EXPECT_EQ(watch.SawDrawing(), foreign != kPutBackReal);
    }

    const size_t shown = Wraps::Shown(this->machine_);
    Wraps::Draw();
    EXPECT_EQ(Wraps::Shown(this->machine_), shown + 1) << "drawn outside a watch";
    const ScreenWatch quiet;
    EXPECT_FALSE(quiet.SawDrawing());
    Wraps::Slot() = real;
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

  // Whatever the watch noted for it, the memory is another output's now.
  spare.output = {.Blt = SpareOutput::New, .Mode = &spare.mode};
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
