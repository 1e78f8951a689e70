// Telling whether other code drew on the screen.

#include "platform/uefi/screen_watch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/status.h"
#include "platform/uefi/event.h"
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
  const decltype(Graphics::Blt) tracer = [](Graphics* self, EFI_GRAPHICS_OUTPUT_BLT_PIXEL* buffer,
                                            EFI_GRAPHICS_OUTPUT_BLT_OPERATION operation,
                                            size_t source_x, size_t source_y, size_t destination_x,
                                            size_t destination_y, size_t width, size_t height,
                                            size_t bytes_per_row) EFIAPI {
    ++traced;
    return traced_blt(self, buffer, operation, source_x, source_y, destination_x, destination_y,
                      width, height, bytes_per_row);
  };
  {
    const ScreenWatch watch;
    set_mode(&graphics_, 1);
    EXPECT_TRUE(watch.SawDrawing());
    traced_blt = std::exchange(graphics_.Blt, tracer);
  }
  EXPECT_NE(traced_blt, blt);
  {
    const ScreenWatch next;
    EXPECT_EQ(graphics_.Blt, tracer) << "the next watch stepped in front of the wrapper";
    Fill(graphics_);
    EXPECT_TRUE(next.SawDrawing());
  }
  EXPECT_EQ(traced, 1);
  EXPECT_EQ(machine_.display().PixelAt(15, 15), gfx::kWhite);
}

// Foreign code that puts its own operation in front of the one that it finds, as a driver's popup
// or a program started from setup may do, and leaves it there. Each wrapper fails the test, and
// goes no deeper, when calls pass it nested deeper than it allows (once, unless a case says).
constexpr int kWrappers = 2;

// What a wrapper hands on of a call.
enum class HandsOn {
  kAsGiven,
  // Other arguments than it was given, as one that moves what it draws into a window of its own and
  // clips it there, or translates a text, may.
  kChanged,
  // What it was given, after something of its own that it draws first through what it found, as
  // a backdrop or a prefix.
  kOwnFirst,
};

struct WrapperState {
  int depth = 0;
  int calls = 0;
  int most = 1;
  // Some drivers raise the TPL around their work, and call on from there.
  EFI_TPL raises_to = TPL_APPLICATION;
  HandsOn hands_on = HandsOn::kAsGiven;
};

template <typename Operation>
struct Wrappers {
  static inline std::array<Operation, kWrappers> next{};
  static inline std::array<WrapperState, kWrappers> state{};
};

// Counts the call, and fails it when it passes the wrapper of that slot once too often.
template <typename Operation, typename Call>
EFI_STATUS PassOnce(int slot, const char* what, Call call) {
  WrapperState& state = Wrappers<Operation>::state[slot];
  ++state.calls;
  if (state.depth == state.most) {
    ADD_FAILURE() << "a " << what << " passed wrapper " << slot << " " << state.most + 1
                  << " times";
    return EFI_ABORTED;
  }
  ++state.depth;
  std::optional<RaisedTpl> raised;
  if (state.raises_to != TPL_APPLICATION) raised.emplace(state.raises_to);
  const EFI_STATUS status = call(Wrappers<Operation>::next[slot], state.hands_on);
  raised.reset();
  --state.depth;
  return status;
}

// A Blt wrapper that changes what it hands on moves it into a window of its own, which starts
// this far right of the screen's edge, and clips it to the window's width.
constexpr size_t kWindowLeft = 1;
constexpr size_t kWindowWidth = 4;

template <int kSlot>
EFI_STATUS EFIAPI WrappedBlt(Graphics* self, EFI_GRAPHICS_OUTPUT_BLT_PIXEL* buffer,
                             EFI_GRAPHICS_OUTPUT_BLT_OPERATION operation, size_t source_x,
                             size_t source_y, size_t destination_x, size_t destination_y,
                             size_t width, size_t height, size_t bytes_per_row) {
  return PassOnce<decltype(Graphics::Blt)>(kSlot, "Blt", [&](auto next, HandsOn hands_on) {
    if (hands_on == HandsOn::kOwnFirst) {
      EFI_GRAPHICS_OUTPUT_BLT_PIXEL backdrop{};
      RETURN_IF_FAILED(next(self, &backdrop, EfiBltVideoFill, 0, 0, destination_x, destination_y,
                            width, height, 0));
    }
    if (hands_on != HandsOn::kChanged) {
      return next(self, buffer, operation, source_x, source_y, destination_x, destination_y, width,
                  height, bytes_per_row);
    }
    return next(self, buffer, operation, source_x, source_y, destination_x + kWindowLeft,
                destination_y, std::min(width, kWindowWidth), height, bytes_per_row);
  });
}

template <int kSlot>
EFI_STATUS EFIAPI WrappedOutputString(Text* self, const char16_t* text) {
  return PassOnce<decltype(Text::OutputString)>(kSlot, "string", [&](auto next, HandsOn hands_on) {
    if (hands_on == HandsOn::kOwnFirst) RETURN_IF_FAILED(next(self, u"> "));
    if (hands_on != HandsOn::kChanged) return next(self, text);
    std::u16string translated{text};
    for (char16_t& letter : translated) {
      if (letter >= u'a' && letter <= u'z') letter = static_cast<char16_t>(letter - u'a' + u'A');
    }
    return next(self, translated.c_str());
  });
}

// The real operation of the test's own output only counts the calls that reach it, and can be
// interrupted once.
template <typename Wraps>
struct RealOperation {
  static EFI_STATUS Reach() {
    ++reached;
    if (const auto interruption = std::exchange(during, nullptr)) interruption();
    return EFI_SUCCESS;
  }
  static inline int reached = 0;
  static inline std::function<void()> during;
};

// What a case needs of the operation that foreign code wraps. The output is the test's own, so
// that it can go and come back.
struct WrapsBlt : RealOperation<WrapsBlt> {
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
    return Reach();
  }
  static EFI_STATUS Draw(Graphics& output) {
    EFI_GRAPHICS_OUTPUT_BLT_PIXEL grey{0x80, 0x80, 0x80, 0};
    return output.Blt(&output, &grey, EfiBltVideoFill, 0, 0, 40, 40, 8, 8, 0);
  }

  // Another real operation calls the output's own table again, and draws the rest on the machine's
  // screen past any watch, as a driver does on its hardware.
  static inline Graphics* screen = nullptr;
  static inline Operation on_screen = nullptr;
  static Graphics* ScreenOf(fake::Machine& machine) {
    return HandleProtocol<Graphics>(machine.display().handle());
  }
  // Copies within the screen by a read and a write.
  static EFI_STATUS EFIAPI CallsOwnTable(Graphics* self, EFI_GRAPHICS_OUTPUT_BLT_PIXEL* buffer,
                                         EFI_GRAPHICS_OUTPUT_BLT_OPERATION operation,
                                         size_t source_x, size_t source_y, size_t destination_x,
                                         size_t destination_y, size_t width, size_t height,
                                         size_t bytes_per_row) {
    ++reached;
    if (operation != EfiBltVideoToVideo) {
      return on_screen(screen, buffer, operation, source_x, source_y, destination_x, destination_y,
                       width, height, bytes_per_row);
    }
    std::vector<EFI_GRAPHICS_OUTPUT_BLT_PIXEL> area(width * height);
    RETURN_IF_FAILED(self->Blt(self, area.data(), EfiBltVideoToBltBuffer, source_x, source_y, 0, 0,
                               width, height, 0));
    return self->Blt(self, area.data(), EfiBltBufferToVideo, 0, 0, destination_x, destination_y,
                     width, height, 0);
  }
  // The copy, its read and its write.
  static constexpr int kCallsOfOwnDrawing = 3;
  static void DrawThroughOwnTable(Graphics& output, fake::Machine& machine) {
    EFI_GRAPHICS_OUTPUT_BLT_PIXEL white{0xFF, 0xFF, 0xFF, 0};
    EFI_GRAPHICS_OUTPUT_BLT_PIXEL black{};
    on_screen(screen, &white, EfiBltVideoFill, 0, 0, 0, 0, 8, 8, 0);
    on_screen(screen, &black, EfiBltVideoFill, 0, 0, 20, 20, 8, 8, 0);
    EXPECT_EQ(output.Blt(&output, nullptr, EfiBltVideoToVideo, 0, 0, 20, 20, 8, 8, 0), EFI_SUCCESS);
    EXPECT_EQ(machine.display().PixelAt(27, 27), gfx::kWhite) << "the copy arrived";
  }
};

struct WrapsOutputString : RealOperation<WrapsOutputString> {
  using Output = Text;
  using Mode = EFI_SIMPLE_TEXT_OUTPUT_MODE;
  using Operation = decltype(Text::OutputString);
  static constexpr Operation Output::* kSlot = &Text::OutputString;
  static constexpr std::array<Operation, kWrappers> kWrapped{WrappedOutputString<0>,
                                                             WrappedOutputString<1>};
  static constexpr bool kComingAndGoingCounts = false;
  static EFI_STATUS EFIAPI Real(Text*, const char16_t*) { return Reach(); }
  static EFI_STATUS Draw(Text& output) { return output.OutputString(&output, u"x"); }

  static inline Text* screen = nullptr;
  static inline Operation on_screen = nullptr;
  static Text* ScreenOf(fake::Machine&) { return SystemTable().ConOut; }
  // Prints a long text in pieces.
  static constexpr size_t kPiece = 5;
  static EFI_STATUS EFIAPI CallsOwnTable(Text* self, const char16_t* text) {
    ++reached;
    const std::u16string_view whole{text};
    if (whole.size() <= kPiece) return on_screen(screen, text);
    for (size_t at = 0; at < whole.size(); at += kPiece) {
      const std::u16string piece{whole.substr(at, kPiece)};
      RETURN_IF_FAILED(self->OutputString(self, piece.c_str()));
    }
    return EFI_SUCCESS;
  }
  static constexpr char16_t kLongText[] = u"Boot order saved";
  // The text, and its four pieces.
  static constexpr int kCallsOfOwnDrawing = 5;
  static void DrawThroughOwnTable(Text& output, fake::Machine& machine) {
    const size_t before = machine.console().transcript().size();
    EXPECT_EQ(output.OutputString(&output, kLongText), EFI_SUCCESS);
    EXPECT_EQ(machine.console().transcript().substr(before), kLongText) << "the text arrived";
  }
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
  kCopyApart,    // A copy with a mode record of its own is installed at another place.
  kNewMode,      // The output's driver gives the table another mode record in place.
  kShare,        // The table is installed on a second handle as well.
};

template <typename Wraps>
class ForeignWrapperTest : public testing::Test {
 protected:
  using Output = typename Wraps::Output;

  typename Wraps::Operation& Slot() { return table_->*Wraps::kSlot; }
  EFI_STATUS Draw() { return Wraps::Draw(*table_); }
  // Draws, and checks that the drawing passed each wrapper in the table once and reached the real
  // operation once, or failed where the watch knows no real operation for the table.
  void ExpectDrawing(bool reaches) {
    ExpectCalls(1, reaches ? 1 : 0,
                [&] { EXPECT_EQ(Draw(), reaches ? EFI_SUCCESS : EFI_UNSUPPORTED); });
  }
  // The same for a drawing whose real operation calls the output's own table again.
  void ExpectDrawingThroughOwnTable() {
    ExpectCalls(Wraps::kCallsOfOwnDrawing, Wraps::kCallsOfOwnDrawing,
                [&] { Wraps::DrawThroughOwnTable(*table_, machine_); });
  }
  template <typename Drawing>
  void ExpectCalls(int calls, int reached, Drawing drawing) {
    const auto& wrappers = Wrappers<typename Wraps::Operation>::state;
    const auto before = wrappers;
    const int reached_before = Wraps::reached;
    drawing();
    EXPECT_EQ(Wraps::reached, reached_before + reached);
    for (int slot = 0; slot < kWrappers; ++slot) {
      EXPECT_EQ(wrappers[slot].calls, before[slot].calls + (slot < wrapped_ ? calls : 0))
          << "wrapper " << slot;
    }
  }
  void Install(InstalledProtocol& installed) {
    auto result = InstalledProtocol::Install(nullptr, table_);
    ASSERT_TRUE(result);
    installed = std::move(*result);
  }
  // Each case starts on a machine of its own, with the output installed once, with its real
  // operation.
  void Restart(typename Wraps::Operation real = Wraps::Real) {
    installed_.Uninstall();
    shared_.Uninstall();
    machine_.PowerCycle();
    Wrappers<typename Wraps::Operation>::state = {};
    Wraps::during = nullptr;
    Wraps::screen = Wraps::ScreenOf(machine_);
    Wraps::on_screen = Wraps::screen->*Wraps::kSlot;
    wrapped_ = 0;
    home_ = {};
    home_.*Wraps::kSlot = real;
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
      case Foreign::kCopyApart:
        elsewhere_ = *table_;
        if (foreign == Foreign::kCopyApart) elsewhere_.Mode = &other_mode_;
        table_ = &elsewhere_;
        Install(installed_);
        break;
      case Foreign::kNewMode: table_->Mode = table_->Mode == &mode_ ? &other_mode_ : &mode_; break;
      case Foreign::kShare: Install(shared_); break;
    }
  }

  fake::Machine machine_;
  typename Wraps::Mode mode_{};
  typename Wraps::Mode other_mode_{};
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
// passes each wrapper once, reaches the screen once, and is counted by the watch that is open while
// it happens. A wrapper that leads back to the watch, taken by it for the real operation, is
// passed once too.
TYPED_TEST(ForeignWrapperTest, EachDrawingReachesTheScreenOnceAndIsCountedOnlyWhileWatched) {
  using Wraps = TypeParam;
  using enum Foreign;
  constexpr size_t kNever = SIZE_MAX;
  const struct {
    const char* what;
    std::vector<Foreign> watches;
    // From this watch on, the watch knows no real operation for the table that does not lead back
    // to it, and drawing fails.
    size_t fails_from = kNever;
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
      // The next watch takes the wrapper for the real operation of a table that it cannot tie to
      // the one it noted.
      {"a new mode record in place, with a wrapper in front", {kWrap, kNewMode, kNothing}},
      {"a new mode record in place, with two wrappers in front",
       {kWrap, kWrap, kNewMode, kNothing, kNothing}},
      {"a new mode record in place, wrapped again after",
       {kWrap, kNewMode, kNothing, kWrap, kNothing}},
      // A copy with a mode record of its own is another output, whose real operation the watch has
      // never seen: all that the copy holds is the way back to the watch.
      {"a copy with a mode record of its own, with a wrapper in it",
       {kWrap, kCopyApart, kNothing, kNothing},
       1},
      // The watch keeps only the operation noted at a place before the latest new mode record.
      {"a new mode record in place twice, wrapped before each",
       {kWrap, kNewMode, kNothing, kWrap, kNewMode, kNothing},
       5},
  };
  for (const auto& test_case : kCases) {
    SCOPED_TRACE(test_case.what);
    this->Restart();
    for (size_t step = 0; step < test_case.watches.size(); ++step) {
      const Foreign foreign = test_case.watches[step];
      const ScreenWatch watch;
      this->Do(foreign);
      const bool came_or_went = foreign == kGo || foreign == kComeBack || foreign == kMove ||
                                foreign == kCopyApart || foreign == kShare;
      EXPECT_EQ(watch.SawDrawing(), came_or_went && Wraps::kComingAndGoingCounts);
      this->ExpectDrawing(step < test_case.fails_from);
      // The real operation, called straight from the table, is seen from the next watch on.
      EXPECT_EQ(watch.SawDrawing(), foreign != kPutBackReal);
    }

    SCOPED_TRACE("drawn outside a watch");
    this->ExpectDrawing(test_case.fails_from == kNever);
    const ScreenWatch quiet;
    EXPECT_FALSE(quiet.SawDrawing());
  }
}

// A real operation that calls its own table again, as a Blt that copies by a read and a write or
// an OutputString that prints a long text in pieces, reaches the real operation at each call, and
// the drawing arrives, during a watch and after it, behind wrappers and in front of them.
TYPED_TEST(ForeignWrapperTest, ARealOperationThatCallsItsOwnTableReachesTheScreenAtEachCall) {
  using Wraps = TypeParam;
  using enum Foreign;
  const struct {
    const char* what;
    std::vector<Foreign> watches;
  } kCases[] = {
      {"no wrapper", {kNothing, kNothing}},
      {"a wrapper left in front across watches", {kWrap, kNothing}},
      {"a wrapper in front of another one", {kWrap, kWrap, kNothing}},
      {"the watch in front of a wrapper after a new mode record", {kWrap, kNewMode, kNothing}},
      {"the watch in front of two wrappers after a new mode record",
       {kWrap, kWrap, kNewMode, kNothing}},
      {"wrapped again after the watch stepped in front",
       {kWrap, kNewMode, kNothing, kWrap, kNothing}},
  };
  for (const auto& test_case : kCases) {
    SCOPED_TRACE(test_case.what);
    this->Restart(Wraps::CallsOwnTable);
    // The calls that the real operation makes pass each wrapper again, inside the first.
    for (WrapperState& wrapper : Wrappers<typename Wraps::Operation>::state) wrapper.most = 2;
    for (const Foreign foreign : test_case.watches) {
      const ScreenWatch watch;
      this->Do(foreign);
      this->ExpectDrawingThroughOwnTable();
      EXPECT_TRUE(watch.SawDrawing());
    }

    SCOPED_TRACE("drawn outside a watch");
    this->ExpectDrawingThroughOwnTable();
  }
}

// Once the watch has stepped in front of a wrapper, after its table got a new mode record, a call
// that comes out of the wrapper is the wrapper handing on, whatever it hands on: other arguments
// than it was given, or a drawing of its own before the one it was given. Each drawing passes the
// wrapper once, and each call that the wrapper makes reaches the real operation once, during a
// watch and after it.
TYPED_TEST(ForeignWrapperTest, AWrapperBehindTheWatchIsPassedOnceWhateverItHandsOn) {
  using Wraps = TypeParam;
  using enum Foreign;
  const struct {
    const char* what;
    HandsOn hands_on;
    std::vector<Foreign> watches;
  } kCases[] = {
      {"other arguments", HandsOn::kChanged, {kWrap, kNewMode, kNothing}},
      {"other arguments, behind a wrapper that hands on what it was given",
       HandsOn::kChanged,
       {kWrap, kWrap, kNewMode, kNothing}},
      {"other arguments, wrapped again after",
       HandsOn::kChanged,
       {kWrap, kNewMode, kNothing, kWrap, kNothing}},
      {"its own drawing first", HandsOn::kOwnFirst, {kWrap, kNewMode, kNothing}},
      {"its own drawing first, wrapped again after",
       HandsOn::kOwnFirst,
       {kWrap, kNewMode, kNothing, kWrap, kNothing}},
  };
  for (const auto& test_case : kCases) {
    SCOPED_TRACE(test_case.what);
    this->Restart();
    Wrappers<typename Wraps::Operation>::state[0].hands_on = test_case.hands_on;
    const int reached = test_case.hands_on == HandsOn::kOwnFirst ? 2 : 1;
    const auto expect_drawing = [&] {
      this->ExpectCalls(1, reached, [&] { EXPECT_EQ(this->Draw(), EFI_SUCCESS); });
    };
    for (const Foreign foreign : test_case.watches) {
      const ScreenWatch watch;
      this->Do(foreign);
      expect_drawing();
      EXPECT_TRUE(watch.SawDrawing());
    }

    SCOPED_TRACE("drawn outside a watch");
    expect_drawing();
  }
}

using TextWrapperTest = ForeignWrapperTest<WrapsOutputString>;

// Behind the watch, a translating wrapper prints its text once, translated, and a wrapper's own
// prefix is printed once; a long text that the output prints in pieces passes the wrapper again
// with each piece, and each reaches the screen.
TEST_F(TextWrapperTest, WhatAWrapperBehindTheWatchHandsOnIsPrintedOnce) {
  using enum Foreign;
  const struct {
    const char* what;
    HandsOn hands_on;
    const char16_t* text;
    std::u16string_view shown;
    int passes;
  } kCases[] = {
      {"a translated text", HandsOn::kChanged, u"abc", u"ABC", 1},
      {"a prefix of its own", HandsOn::kOwnFirst, u"abc", u"> abc", 1},
      {"a translated text printed in pieces", HandsOn::kChanged, WrapsOutputString::kLongText,
       u"BOOT ORDER SAVED", 5},
  };
  for (const auto& test_case : kCases) {
    SCOPED_TRACE(test_case.what);
    Restart(WrapsOutputString::CallsOwnTable);
    WrapperState& wrapper = Wrappers<WrapsOutputString::Operation>::state[0];
    wrapper = {.most = 2, .hands_on = test_case.hands_on};
    const auto expect_shown = [&] {
      const size_t before = machine_.console().transcript().size();
      const int calls = wrapper.calls;
      EXPECT_EQ(table_->OutputString(table_, test_case.text), EFI_SUCCESS);
      EXPECT_EQ(machine_.console().transcript().substr(before), test_case.shown);
      EXPECT_EQ(wrapper.calls - calls, test_case.passes);
    };
    for (const Foreign foreign : {kWrap, kNewMode, kNothing}) {
      const ScreenWatch watch;
      Do(foreign);
      expect_shown();
    }

    SCOPED_TRACE("printed outside a watch");
    expect_shown();
  }
}

// Where the watch never saw the real operation of a table, as in a copy with a mode record of its
// own, it takes a wrapper there for the output's own operation, and a call that the wrapper hands
// on with other arguments for one that the operation makes through its own table: the call goes to
// the wrapper again, and the watch ends that at its bound.
TYPED_TEST(ForeignWrapperTest,
           AWrapperTakenForTheRealOperationThatChangesWhatItHandsOnEndsAtTheBound) {
  using Wraps = TypeParam;
  using enum Foreign;
  this->Restart();
  WrapperState& wrapper = Wrappers<typename Wraps::Operation>::state[0];
  // Far more than the watch allows.
  wrapper = {.most = 100, .hands_on = HandsOn::kChanged};
  for (const Foreign foreign : {kWrap, kCopyApart}) {
    const ScreenWatch watch;
    this->Do(foreign);
    this->ExpectDrawing(foreign == kWrap);
  }

  const ScreenWatch watch;
  const int reached = Wraps::reached;
  const int calls = wrapper.calls;
  EXPECT_EQ(this->Draw(), EFI_UNSUPPORTED);
  EXPECT_EQ(Wraps::reached, reached);
  EXPECT_GT(wrapper.calls - calls, 2) << "handed back to the wrapper";
  EXPECT_LT(wrapper.calls - calls, wrapper.most);
  EXPECT_EQ(CurrentTpl(), TPL_APPLICATION);
  EXPECT_TRUE(watch.SawDrawing());

  wrapper.hands_on = HandsOn::kAsGiven;
  this->ExpectDrawing(false);
}

// A notification that interrupts a drawing and draws on the same output, as a timer that writes
// text may, makes a call of its own, which is no loop.
TYPED_TEST(ForeignWrapperTest, ADrawingThatInterruptsAnotherOnTheSameOutputReachesTheScreenToo) {
  using Wraps = TypeParam;
  this->Restart();
  EFI_STATUS interrupting = EFI_NOT_STARTED;
  auto interruption = Event::Create(TPL_NOTIFY, [&] { interrupting = this->Draw(); });
  ASSERT_TRUE(interruption);
  const ScreenWatch watch;
  Wraps::during = [&] { interruption->Signal(); };
  const int reached = Wraps::reached;
  EXPECT_EQ(this->Draw(), EFI_SUCCESS);
  EXPECT_EQ(interrupting, EFI_SUCCESS);
  EXPECT_EQ(Wraps::reached, reached + 2);
  EXPECT_TRUE(watch.SawDrawing());
}

// A wrapper that raises the TPL before it calls on makes the call that it brings back to the watch
// look like an interruption, so the watch passes it on once more, to the same wrapper, which brings
// it back at the same TPL.
TYPED_TEST(ForeignWrapperTest, ACallThatAWrapperBringsBackAtAHigherTplStillEndsAtTheScreen) {
  using Wraps = TypeParam;
  using enum Foreign;
  this->Restart();
  Wrappers<typename Wraps::Operation>::state[0] = {.most = 2, .raises_to = TPL_NOTIFY};
  for (const Foreign foreign : {kWrap, kNewMode, kNothing}) {
    const ScreenWatch watch;
    this->Do(foreign);
    const int reached = Wraps::reached;
    EXPECT_EQ(this->Draw(), EFI_SUCCESS);
    EXPECT_EQ(Wraps::reached, reached + 1);
  }
  EXPECT_EQ(CurrentTpl(), TPL_APPLICATION);
}

// A graphics output of the test's own, which it can take away and bring back at the same place.
struct SpareOutput {
  static EFI_STATUS EFIAPI Old(Graphics*, EFI_GRAPHICS_OUTPUT_BLT_PIXEL*,
                               EFI_GRAPHICS_OUTPUT_BLT_OPERATION, size_t, size_t, size_t, size_t,
                               size_t, size_t, size_t) {
    return ++old_calls, EFI_SUCCESS;
  }
  // Copies by a read and a write through its own table, as some outputs do.
  static EFI_STATUS EFIAPI New(Graphics* self, EFI_GRAPHICS_OUTPUT_BLT_PIXEL*,
                               EFI_GRAPHICS_OUTPUT_BLT_OPERATION operation, size_t, size_t, size_t,
                               size_t, size_t, size_t, size_t) {
    ++new_calls;
    if (operation != EfiBltVideoToVideo) return EFI_SUCCESS;
    EFI_GRAPHICS_OUTPUT_BLT_PIXEL pixel{};
    self->Blt(self, &pixel, EfiBltVideoToBltBuffer, 0, 0, 0, 0, 1, 1, 0);
    return self->Blt(self, &pixel, EfiBltBufferToVideo, 0, 0, 1, 1, 1, 1, 0);
  }
  static void Fill(Graphics& output) {
    EFI_GRAPHICS_OUTPUT_BLT_PIXEL black{};
    output.Blt(&output, &black, EfiBltVideoFill, 0, 0, 0, 0, 1, 1, 0);
  }
  static EFI_STATUS Copy(Graphics& output) {
    return output.Blt(&output, nullptr, EfiBltVideoToVideo, 0, 0, 1, 1, 1, 1, 0);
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
    // What it calls through its own table is its own too, and never reaches the one that went.
    EXPECT_EQ(SpareOutput::Copy(spare.output), EFI_SUCCESS);
  }
  EXPECT_EQ(SpareOutput::Copy(spare.output), EFI_SUCCESS);
  EXPECT_EQ(SpareOutput::new_calls, 7);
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
