#include "gui/toolkit/widgets/text_edit.h"

#include "gui/toolkit/containers/page_container.h"
#include "gui/toolkit/text/text_measure.h"
#include "gui/toolkit/widgets/inline_edit.h"
#include "tests/host/toolkit/widgets/recording_host.h"
#include "tests/support/toolkit_fixture.h"

namespace toolkit {
namespace {

using enum ValueType;
using testing::ElementsAre;

constexpr uint64_t Minus(uint64_t magnitude) { return 0 - magnitude; }

class TextFieldTest : public ToolkitTest {
 protected:
  template <class T = CTextEdit>
  T& AddField(ValueType type, ValueDescriptor limits, Value value, int height = 30) {
    T& field = AddControl<T>(
        Desktop(),
        {{PropWidth, 300}, {PropHeight, height}, {PropFocusable, true}, {PropAutoKeyboard, true}});
    field.SetValueType(type);
    field.SetValue(std::move(limits));
    field.SetDisplayData(std::move(value));
    Focus().SetFocus(&field.GetView());
    return field;
  }

  std::optional<Value> TakeCommit() {
    std::optional<Value> committed;
    for (const ControlEvent& event : std::exchange(events_, {})) {
      if (event.code == EventCode::kActivated) committed = event.data;
    }
    return committed;
  }

  RecordingHost host_;
};

// Fields as on another driver's form, where Enter opens an edit, on a page that moves the focus.
class OpenEditTest : public TextFieldTest {
 protected:
  OpenEditTest()
      : page_{AddControl<CPageContainer>(Desktop(), {{PropWidth, 1024}, {PropHeight, 768}})} {}

  CTextEdit& AddFormField(ValueType type, ValueDescriptor limits, Value value, int y = 0,
                          int width = 300) {
    CTextEdit& field = AddControl<CTextEdit>(*page_.GetChildHost(), {{PropY, y},
                                                                     {PropWidth, width},
                                                                     {PropHeight, 30},
                                                                     {PropFocusable, true},
                                                                     {PropAutoKeyboard, true},
                                                                     {PropEnterOpensEdit, true}});
    field.SetValueType(type);
    field.SetValue(std::move(limits));
    field.SetDisplayData(std::move(value));
    Focus().SetFocus(&field.GetView());
    return field;
  }
  void PressAll(std::initializer_list<fake::Key> keys) {
    for (const fake::Key& key : keys) Press(key);
  }

  CPageContainer& page_;
};

TEST_F(OpenEditTest, FocusKeysStayInTheEditAndMoveItsCaret) {
  const fake::Key kShiftTab{u'\t', EFI_LEFT_SHIFT_PRESSED};
  const struct {
    std::initializer_list<fake::Key> keys;
    std::u16string_view entry;
    size_t caret;
  } cases[] = {
      {{fake::kEnter, SCAN_LEFT, SCAN_LEFT, u'X'}, u"abXcd", 3},
      {{u'x', u'y', SCAN_LEFT, u'Z'}, u"xZy", 2},
      {{fake::kEnter, SCAN_HOME, u'X', SCAN_END, u'Y'}, u"XabcdY", 6},
      {{fake::kEnter, SCAN_RIGHT, u'X'}, u"abcdX", 5},
      {{fake::kEnter, SCAN_LEFT, fake::kBackspace, SCAN_HOME, fake::kBackspace}, u"abd", 0},
      {{u'x', SCAN_UP, SCAN_DOWN, fake::kTab, kShiftTab, SCAN_PAGE_UP, SCAN_PAGE_DOWN}, u"x", 1},
  };
  for (const auto& [keys, entry, caret] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::u16string{entry}));
    CTextEdit& box = AddFormField(kText, TextLimits{0, 10}, u"abcd");
    AddFormField(kText, TextLimits{0, 10}, u"other", 100);
    Focus().SetFocus(&box.GetView());
    PressAll(keys);
    EXPECT_EQ(Focus().GetFocusedView(), &box.GetView());
    EXPECT_TRUE(box.IsEditOpen());
    EXPECT_EQ(box.GetEntry(), entry);
    EXPECT_EQ(box.GetCaret(), caret);
    EXPECT_FALSE(TakeCommit());

    Press(fake::kEnter);
    EXPECT_EQ(TakeCommit().value().Text(), entry);
    // Closed, the arrows move the focus again.
    Press(SCAN_DOWN);
    EXPECT_NE(Focus().GetFocusedView(), &box.GetView());
  }
}

TEST_F(OpenEditTest, TheCaretStaysInSightOfALongEntry) {
  CTextEdit& box = AddFormField(kText, TextLimits{0, 40}, u"abcdefghijklmnopqrstuvwxyz", 0, 80);
  const CTextLabel& label = box.GetLabel();
  const auto expect_caret_in_sight = [&](std::u16string_view at) {
    const std::u16string_view shown = label.GetText();
    EXPECT_LE(TextMeasureRun(shown, label.GetFont()), label.GetTextWidth());
    ASSERT_LE(label.GetCaretIndex(), shown.size());
    EXPECT_TRUE(shown.substr(label.GetCaretIndex()).starts_with(at))
        << testing::PrintToString(std::u16string{shown}) << " at " << label.GetCaretIndex();
  };
  Press(fake::kEnter);
  EXPECT_TRUE(label.GetText().ends_with(u"z"));
  expect_caret_in_sight(u"");
  Press(SCAN_HOME);
  EXPECT_TRUE(label.GetText().starts_with(u"a"));
  expect_caret_in_sight(u"a");
  PressAll({SCAN_RIGHT, SCAN_RIGHT, SCAN_RIGHT, u'-'});
  expect_caret_in_sight(u"d");
  for (int i = 0; i < 12; ++i) Press(SCAN_RIGHT);
  expect_caret_in_sight(u"p");
  Press(SCAN_END);
  expect_caret_in_sight(u"");
  EXPECT_EQ(box.GetEntry(), u"abc-defghijklmnopqrstuvwxyz");
}

TEST_F(OpenEditTest, PlusAndMinusStepTheTypedNumber) {
  const struct {
    std::initializer_list<fake::Key> keys;
    std::u16string_view entry;
  } cases[] = {
      {{u'1', u'2', u'+'}, u"13"},
      {{u'1', u'2', u'-', u'-'}, u"10"},
      {{fake::kEnter, u'+'}, u"1001"},
      {{u'2', u'0', u'0', u'0', u'+'}, u"2000"},
      {{u'5', u'-'}, u"5"},
  };
  for (const auto& [keys, entry] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::u16string{entry}));
    CTextEdit& box = AddFormField(kUint16, NumberLimits{5, 2000, 1}, 1000);
    PressAll(keys);
    EXPECT_TRUE(box.IsEditOpen());
    EXPECT_EQ(box.GetLabel().GetText(), entry);
    EXPECT_FALSE(TakeCommit());
    Press(fake::kEnter);
    EXPECT_EQ(TakeCommit().value().Number(), std::stoul(Utf8(entry)));
  }
  // With no edit open, '+' steps the stored value as ever.
  CTextEdit& box = AddFormField(kUint16, NumberLimits{5, 2000, 1}, 1000);
  Type(u"+");
  EXPECT_EQ(TakeCommit().value().Number(), 1001);
  EXPECT_FALSE(box.IsEditOpen());
}

TEST_F(OpenEditTest, LeavingSubmitsAndARefusedNumberKeepsTheEditAndTheFocus) {
  CTextEdit& other = AddFormField(kText, TextLimits{0, 10}, u"other", 100);
  CTextEdit& box = AddFormField(kUint16, NumberLimits{100, 2000, 1}, 1000);
  EXPECT_TRUE(SubmitOpenEdit()) << "nothing is open";

  Type(u"50");
  Click(other.GetView());
  EXPECT_EQ(host_.range_errors, 1);
  EXPECT_EQ(Focus().GetFocusedView(), &box.GetView());
  EXPECT_TRUE(box.IsEditOpen());
  EXPECT_EQ(box.GetEntry(), u"50");
  EXPECT_FALSE(SubmitOpenEdit());
  EXPECT_EQ(host_.range_errors, 2);
  EXPECT_FALSE(TakeCommit());

  Type(u"0");
  Click(other.GetView());
  EXPECT_EQ(TakeCommit().value().Number(), 500);
  EXPECT_EQ(Focus().GetFocusedView(), &other.GetView());
  EXPECT_FALSE(box.IsEditOpen());

  Focus().SetFocus(&box.GetView());
  Type(u"700");
  EXPECT_TRUE(SubmitOpenEdit());
  EXPECT_EQ(TakeCommit().value().Number(), 700);
}

TEST_F(OpenEditTest, ATextShorterThanItsLimitIsToldAndKeptButTheStoredOneIsNotJudged) {
  const fake::Key kBackspace = fake::kBackspace;
  const struct {
    std::initializer_list<fake::Key> keys;
    bool by_leaving;
    std::u16string_view entry;  // Still open with it when the text is refused, else as stored.
    bool refused;
  } cases[] = {
      {{u'a', u'b', u'c'}, false, u"abc", true},
      {{u'a', u'b', u'c'}, true, u"abc", true},
      {{fake::kEnter, kBackspace}, false, u"x", true},
      {{fake::kEnter, kBackspace, kBackspace}, false, u"", true},
      {{fake::kEnter}, false, u"xy", false},
      {{fake::kEnter, SCAN_END, u'z', kBackspace}, false, u"xy", false},
      // As when the focus goes, leaving with an emptied entry gives the edit up.
      {{fake::kEnter, kBackspace, kBackspace}, true, u"xy", false},
  };
  for (const auto& [keys, by_leaving, entry, refused] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::u16string{entry}) + (by_leaving ? " left" : ""));
    host_.short_texts.clear();
    CTextEdit& box = AddFormField(kText, TextLimits{4, 10}, u"xy");
    PressAll(keys);
    if (by_leaving) {
      EXPECT_EQ(SubmitOpenEdit(), !refused);
    } else {
      Press(fake::kEnter);
    }
    EXPECT_EQ(host_.short_texts, refused ? std::vector<size_t>{4} : std::vector<size_t>{});
    EXPECT_EQ(box.IsEditOpen(), refused);
    EXPECT_EQ(box.GetEntry(), entry);
    EXPECT_EQ(Focus().GetFocusedView(), &box.GetView());
    EXPECT_FALSE(TakeCommit());
  }
  CTextEdit& box = AddFormField(kText, TextLimits{4, 10}, u"xy");
  Type(u"abc\rd\r");
  EXPECT_EQ(TakeCommit().value().Text(), u"abcd");
  EXPECT_FALSE(box.IsEditOpen());
}

TEST_F(OpenEditTest, AHeldEditOutlastsTheLossOfTheFocus) {
  CTextEdit& box = AddFormField(kText, TextLimits{0, 10}, u"abcd");
  PressAll({u'x', u'y', SCAN_LEFT});
  {
    const HoldOpenEdit hold;
    Focus().DropFocus(box.GetView());
    Focus().SetFocus(&box.GetView());
  }
  EXPECT_TRUE(box.IsEditOpen());
  EXPECT_EQ(box.GetEntry(), u"xy");
  EXPECT_EQ(box.GetCaret(), 1);
  EXPECT_FALSE(TakeCommit());

  // Without the focus back, it ends as leaving the box ends it.
  {
    const HoldOpenEdit hold;
    Focus().DropFocus(box.GetView());
    EXPECT_TRUE(box.IsEditOpen());
  }
  EXPECT_FALSE(box.IsEditOpen());
  EXPECT_EQ(TakeCommit().value().Text(), u"xy");
}

TEST_F(TextFieldTest, NumbersAreJudgedByValueAndAlignedToTheStep) {
  constexpr NumberLimits kSigned{Minus(100), 5, 0, Radix::kSignedDecimal};
  const struct {
    ValueType type;
    NumberLimits limits;
    std::u16string_view keys;
    std::optional<uint64_t> committed;
    std::u16string shown;
  } cases[] = {
      {kUint8, {3, 50, 5}, u"17\r", 13, u"13"},
      {kUint8, {3, 50, 5}, u"18\r", 18, u"18"},
      {kUint8, {3, 50, 5}, u"51\r", {}, u"3"},
      {kUint8, {3, 50, 5}, u"\b\r", {}, u"3"},
      {kUint8, {0, 255, 1, Radix::kHexadecimal}, u"fgf\r", 255, u"FF"},
      {kUint8, {0, 200, 1}, u"x\r", 3, u"3"},
      {kUint8, {0, 0, 1}, u"0\r", 0, u"0"},
      {kUint8, {0, 200, 1}, u"259\r", {}, u"3"},
      {kInt8, kSigned, u"4\r", 4, u"4"},
      {kInt8, kSigned, u"6\r", {}, u"3"},
      {kUint64, {0, UINT64_MAX, 1}, u"18446744073709551615\r", UINT64_MAX, u"18446744073709551615"},
      {kUint64, {0, UINT64_MAX, 1}, u"18446744073709551616\r", {}, u"3"},
      {kInt64,
       {uint64_t{1} << 63, INT64_MAX, 1, Radix::kSignedDecimal},
       u"19223372036854775807\r",
       {},
       u"3"},
      {kUint8, {3, 10, 5}, u"++", 8, u"8"},
      {kUint8, {3, 10, 5}, u"-", 3, u"3"},
      {kInt8, {Minus(7), 5, 5, Radix::kSignedDecimal}, u"---", Minus(7), u"-7"},
  };
  for (const auto& [type, limits, keys, committed, shown] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::u16string{keys}));
    host_.range_errors = 0;
    CTextEdit& box = AddField(type, limits, 3);
    Type(keys);
    const auto value = TakeCommit();
    EXPECT_EQ(value ? std::optional{value->Number()} : std::nullopt, committed);
    EXPECT_EQ(host_.range_errors, committed ? 0 : 1);
    EXPECT_EQ(box.GetLabel().GetText(), shown);
  }
}

TEST_F(TextFieldTest, TextKeepsToItsLengthAndIsCommittedOnLeaving) {
  CTextEdit& box = AddField(kText, TextLimits{2, 4}, u"far too long");
  Type(u"a\r");
  EXPECT_FALSE(TakeCommit());
  EXPECT_EQ(box.GetEntry(), u"far ");

  Click(box.GetView());
  EXPECT_EQ(host_.panel, InputPanelKind::kText);
  Type(u"a bcdef");
  Click({600, 600});
  EXPECT_EQ(TakeCommit().value().Text(), u"a bc");
  EXPECT_FALSE(host_.panel);
}

TEST_F(TextFieldTest, PasswordIsMaskedAndFilteredByTheCallback) {
  CTextEdit& box = AddField(kPassword, TextLimits{0, 8}, u"");
  box.SetEventCallback([this](ControlItem*, ControlEvent& event) {
    if (event.character == u'x') event.character = ControlEvent::kDropCharacter;
    events_.push_back(event);
  });
  Type(u"ax +bc\b\r");
  EXPECT_EQ(box.GetLabel().GetText(), u"***");
  EXPECT_FALSE(TakeCommit());

  box.SetReportsPassword(true);
  Type(u"\r");
  EXPECT_EQ(TakeCommit().value().Text(), u"a+b");
}

TEST_F(TextFieldTest, PlusAndMinusAreTypedIntoTextAndStepOnlyNumbers) {
  std::vector<std::pair<std::u16string, uint64_t>> commits;
  const auto record = [&](ControlItem*, ControlEvent& event) {
    if (event.code != EventCode::kActivated) return;
    commits.emplace_back(event.data.IsText() ? event.data.Text() : u"#", TextEditStepFlags());
  };
  AddField(kText, TextLimits{0, 40}, u"").SetEventCallback(record);
  Type(u"iqn.2026-12.org+x:host-1\r");
  AddField(kUint8, NumberLimits{0, 9, 1}, 5).SetEventCallback(record);
  Type(u"+-");
  EXPECT_THAT(commits, ElementsAre(std::pair{std::u16string{u"iqn.2026-12.org+x:host-1"}, 0},
                                   std::pair{std::u16string{u"#"}, kTextEditSteppedUp},
                                   std::pair{std::u16string{u"#"}, kTextEditSteppedDown}));
  EXPECT_EQ(TextEditStepFlags(), 0);
}

TEST_F(TextFieldTest, CallbackMayChangeOrRemoveTheBox) {
  CTextEdit& box = AddField(kUint8, NumberLimits{0, 99, 1}, 1);
  box.SetEventCallback([&](ControlItem*, ControlEvent& event) {
    if (event.code == EventCode::kActivated) box.SetDisplayData(42);
  });
  Type(u"7\r");
  EXPECT_EQ(box.GetLabel().GetText(), u"42");

  box.SetEventCallback([&](ControlItem*, ControlEvent&) { box.GetView().RemoveFromParent(); });
  Type(u"+");
  EXPECT_EQ(Desktop().GetFirstChild(), nullptr);

  CTextEdit& without_value = AddField(kPassword, TextLimits{0, 8}, {});
  Type(u"a+\b\r");
  EXPECT_EQ(without_value.GetEntry(), u"");
}

TEST_F(TextFieldTest, InlineEditEditsAtTheCaretAndCommitsOnLeaving) {
  auto& edit = AddField<CInlineEdit>(kText, TextLimits{0, 40}, u"a", 500);
  Click({200, 400});
  Type(u"b\rcd");
  Press(SCAN_UP);
  Press(SCAN_LEFT);
  Type(u"\bX");
  Focus().DropFocus(edit.GetView());
  EXPECT_EQ(edit.GetDisplayData().Text(), u"Xb\ncd");

  Click({200, 400});
  Type(u"\b\b\b\b\b");
  Focus().DropFocus(edit.GetView());
  EXPECT_EQ(edit.GetDisplayData().Text(), u"Xb\ncd");
}

TEST_F(TextFieldTest, InlineEditKeepsItsNumberUnlessTheEntryIsOne) {
  const struct {
    Radix radix;
    std::u16string_view keys;
    uint64_t kept;
  } cases[] = {
      {Radix::kHexadecimal, u"\b\bA", 0xA},
      {Radix::kHexadecimal, u"\bG", 0x20},
      {Radix::kHexadecimal, u"\b\b", 0x20},
      {Radix::kUnsignedDecimal, u"\b\b7", 7},
  };
  for (const auto& [radix, keys, kept] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::u16string{keys}));
    auto& edit = AddField<CInlineEdit>(kUint8, NumberLimits{0, 0xFF, 1, radix}, 0x20, 100);
    Click({290, 90});
    Type(keys);
    Focus().DropFocus(edit.GetView());
    EXPECT_EQ(edit.GetDisplayData().Number(), kept);
  }
}

TEST_F(TextFieldTest, InlineEditRefusesATenthLine) {
  auto& edit = AddField<CInlineEdit>(kText, TextLimits{0, 40}, u"", 500);
  Type(u"1\r2\r3\r4\r5\r6\r7\r8\r9");
  EXPECT_EQ(host_.line_warnings, 0);
  Type(u"\r");
  EXPECT_EQ(host_.line_warnings, 1);
  EXPECT_TRUE(edit.GetLabel().GetText().ends_with(u'9'));
}

}  // namespace
}  // namespace toolkit
