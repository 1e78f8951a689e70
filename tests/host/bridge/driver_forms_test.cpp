// The forms of other drivers on the screen: values, callbacks, timers and forms that change.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "board/forms/setup_forms.h"
#include "board/sample_driver/sample_driver.h"
#include "forms/config/config_access.h"
#include "forms/model/setup_model.h"
#include "forms/model/variable.h"
#include "forms/values/value_cache.h"
#include "gui/setup/advanced/advanced_mode.h"
#include "gui/setup/bridge/show_page.h"
#include "gui/setup/input/function_keys.h"
#include "gui/toolkit/runtime/application.h"
#include "gui/toolkit/widgets/combo_box.h"
#include "gui/toolkit/widgets/list_box.h"
#include "gui/toolkit/widgets/switch.h"
#include "gui/toolkit/widgets/text_edit.h"
#include "platform/base/format.h"
#include "platform/hii/hii_protocols.h"
#include "platform/hii/strings.h"
#include "platform/protocols/input_panel.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/form_browser.h"
#include "platform/uefi/protocols/graphics_output.h"
#include "platform/uefi/protocols/hii_config_access.h"
#include "platform/uefi/protocols/simple_text_output.h"
#include "platform/uefi/tables.h"
#include "tests/formsets/edits.h"
#include "tests/formsets/handover.h"
#include "tests/formsets/rows.h"
#include "tests/support/form_drivers.h"
#include "tests/support/setup_machine.h"

namespace setup {
namespace {

using namespace std::chrono_literals;
using rows_formset::RowsStore;
using testing::ElementsAre;

constexpr VariableId kRowsVariable{RowsStore::kName, RowsStore::kGuid};

class DriverFormsTest : public testing::Test {
 protected:
  void OpenFormset(std::u16string_view title) {
    machine_.OpenTab(u"Advanced");
    machine_.OpenRow(u"Driver Settings");
    machine_.OpenRow(title);
  }
  // The formset arrives while setup runs. With `access`, a driver of its own answers for it.
  EFI_HII_HANDLE InstallForms(ByteSpan package_list, EFI_HII_CONFIG_ACCESS_PROTOCOL* access) {
    EFI_HII_HANDLE handle = nullptr;
    machine_.Call([&] {
      EFI_HANDLE driver = nullptr;
      if (access != nullptr) {
        BootServices().InstallProtocolInterface(&driver, &EFI_HII_CONFIG_ACCESS_PROTOCOL::kGuid,
                                                EFI_NATIVE_INTERFACE, access);
      }
      return HiiDatabase()->NewPackageList(
          HiiDatabase(), reinterpret_cast<const EFI_HII_PACKAGE_LIST_HEADER*>(package_list.data()),
          driver, &handle);
    });
    machine_.Settle();
    return handle;
  }
  void OpenRows(const RowsStore& stored, EFI_HII_CONFIG_ACCESS_PROTOCOL* access = nullptr) {
    machine_.variables().Set(kRowsVariable, BytesOf(stored));
    machine_.EnterSetup();
    InstallForms(rows_formset::PackageList(), access);
    OpenFormset(u"Rows");
  }
  RowsStore Save() {
    machine_.OpenTab(u"Exit");
    machine_.OpenRow(u"Save Changes");
    machine_.ClickText(u"Ok");
    return *machine_.variables().Get<RowsStore>(kRowsVariable);
  }
  std::u16string RowText(std::u16string_view prompt) {
    machine_.FocusRow(prompt);
    return machine_.FocusedText();
  }

  fake::SetupMachine machine_;
};

TEST_F(DriverFormsTest, NumbersKeepTheirSignAndWidth) {
  OpenRows({.offset = 0xFFFE, .mask = 0xAB00000000});
  EXPECT_EQ(RowText(u"Offset"), u"Offset | -2");
  EXPECT_EQ(RowText(u"Mask"), u"Mask | AB00000000");
  machine_.FocusRow(u"Offset");
  machine_.Type(u"\b300");
  machine_.ClickText(u"Mask");  // Leaving a field enters it.
  EXPECT_EQ(machine_.FocusedText(), u"Mask | AB00000000");
  machine_.Enter(u"Mask", u"1234567890AB");
  const RowsStore saved = Save();
  EXPECT_EQ(static_cast<int16_t>(saved.offset), -300);
  EXPECT_EQ(uint64_t{saved.mask}, 0x1234567890ABu);
}

TEST_F(DriverFormsTest, AValueThatIsNoOptionIsRepairedInItsFullWidthUnlessItIsHidden) {
  OpenRows({.wide = 0x7777'0000, .hidden = 9});
  EXPECT_EQ(RowText(u"Wide"), u"Wide | Large");
  const RowsStore saved = Save();
  EXPECT_EQ(uint32_t{saved.wide}, 0x2'0002u);
  EXPECT_EQ(saved.hidden, 9);
}

// A driver that answers a change with a popup of its own on the text console, as many do.
EFI_STATUS EFIAPI DrawOverTheScreen(EFI_HII_CONFIG_ACCESS_PROTOCOL* /*self*/,
                                    EFI_BROWSER_ACTION action, uint16_t question, uint8_t /*type*/,
                                    EFI_IFR_TYPE_VALUE* /*value*/,
                                    EFI_BROWSER_ACTION_REQUEST* /*request*/) {
  if (action != EFI_BROWSER_ACTION_CHANGING || question != rows_formset::kOrderQuestion) {
    return EFI_UNSUPPORTED;
  }
  auto* const output = LocateProtocol<EFI_GRAPHICS_OUTPUT_PROTOCOL>();
  EFI_GRAPHICS_OUTPUT_BLT_PIXEL black{};
  output->Blt(output, &black, EfiBltVideoFill, 0, 0, 0, 0, 1024, 300, 0);
  SystemTable().ConOut->EnableCursor(SystemTable().ConOut, true);
  return EFI_SUCCESS;
}

TEST_F(DriverFormsTest, AnOrderedListMovesItsEntriesInTheirOwnWidthAndTheScreenComesBack) {
  static EFI_HII_CONFIG_ACCESS_PROTOCOL access{.Callback = DrawOverTheScreen};
  OpenRows({.order = {2, 0x300, 1, 0}}, &access);
  EXPECT_EQ(RowText(u"Order"), u"Order | East | South | North");

  machine_.Press(SCAN_DOWN);
  machine_.Type(u"+");
  machine_.Settle();
  EXPECT_EQ(machine_.PixelsUnlikeSetupsPicture(), 0u);
  EXPECT_FALSE(machine_.console().mode().CursorVisible);
  EXPECT_EQ(machine_.FocusedText(), u"Order | South | East | North");

  machine_.Type(u"--");
  const RowsStore saved = Save();
  EXPECT_EQ((std::vector<uint16_t>{std::begin(saved.order), std::end(saved.order)}),
            (std::vector<uint16_t>{2, 1, 0x300, 0}));
}

// A driver whose change runs code that the test chooses, as a popup or a progress note would.
struct ForeignChange {
  static EFI_STATUS EFIAPI Callback(EFI_HII_CONFIG_ACCESS_PROTOCOL* /*self*/,
                                    EFI_BROWSER_ACTION action, uint16_t question, uint8_t /*type*/,
                                    EFI_IFR_TYPE_VALUE* /*value*/,
                                    EFI_BROWSER_ACTION_REQUEST* /*request*/) {
    if (action != EFI_BROWSER_ACTION_CHANGING || question != rows_formset::kOrderQuestion) {
      return EFI_UNSUPPORTED;
    }
    if (auto run = std::exchange(code, nullptr)) run();
    return EFI_SUCCESS;
  }

  static inline std::function<void()> code;
  static inline EFI_HII_CONFIG_ACCESS_PROTOCOL access{.Callback = Callback};
};

// The order's '+' calls the driver, which runs ForeignChange::code while it has the screen.
void StepOrderWithForeignCode(fake::SetupMachine& machine) {
  machine.FocusRow(u"Order");
  machine.Press(SCAN_DOWN);
  machine.Type(u"+");
  machine.Settle();
}

void DrawAPopup() {
  auto* const output = LocateProtocol<EFI_GRAPHICS_OUTPUT_PROTOCOL>();
  EFI_GRAPHICS_OUTPUT_BLT_PIXEL grey{0x80, 0x80, 0x80, 0};
  output->Blt(output, &grey, EfiBltVideoFill, 0, 0, 300, 250, 400, 200, 0);
}

TEST_F(DriverFormsTest, AClickIntoADriversPopupIsNotReplayedOnSetupAndThePointerStaysThere) {
  OpenRows({.order = {2, 0x300, 1, 0}}, &ForeignChange::access);
  const gfx::Rect wide = machine_.Find(u"Large")->place;
  const gfx::Point click{(wide.left + wide.right) / 2, (wide.top + wide.bottom) / 2};
  // The popup reads only keys, so the click waits in the pointer's queue until it is over.
  ForeignChange::code = [this, click] {
    DrawAPopup();
    machine_.pointer().MoveTo(click.x, click.y);
    machine_.pointer().SetCode(PointerStateCode::kLeftButton);
    machine_.pointer().SetCode(PointerStateCode::kNeutral);
  };
  StepOrderWithForeignCode(machine_);
  EXPECT_EQ(ForeignChange::code, nullptr);
  EXPECT_FALSE(machine_.Shows(u"Small")) << "the click has opened Wide's list";
  EXPECT_EQ(machine_.FocusedText(), u"Order | South | East | North");
  EXPECT_EQ(toolkit::CApplication::GetInstance().GetPointerPosition(), click);
  EXPECT_EQ(machine_.PixelsUnlikeSetupsPicture(), 0u);
}

// A driver's popup reads its own keys; those typed after it, however close together, are setup's.
TEST_F(DriverFormsTest, KeysTypedRightAfterADriversPopupAreAllHandledInOrder) {
  OpenRows({.order = {2, 0x300, 1, 0}}, &ForeignChange::access);
  ForeignChange::code = [this] {
    DrawAPopup();
    machine_.keyboard().Strike(SCAN_UP);
    machine_.keyboard().Strike(fake::kEnter);
  };
  StepOrderWithForeignCode(machine_);
  ASSERT_EQ(ForeignChange::code, nullptr);
  EXPECT_EQ(machine_.keyboard().waiting_keys(), 0u);
  EXPECT_EQ(machine_.FocusedText(), u"Wide | Large") << "the Up moved the focus";
  EXPECT_TRUE(machine_.Shows(u"Small")) << "the Enter opened Wide's list";
}

// Only what drew on the screen or changed its mode has setup paint all of its picture again.
TEST_F(DriverFormsTest, TheWholeScreenIsRepaintedAfterADriverCallOnlyWhenTheDriverDrew) {
  using Graphics = EFI_GRAPHICS_OUTPUT_PROTOCOL;
  const auto text = [] { return SystemTable().ConOut; };
  const auto graphics = [] { return LocateProtocol<Graphics>(); };
  const struct {
    const char* what;
    std::function<void()> code;
    bool repaints;
  } kCases[] = {
      {"draws a box", DrawAPopup, true},
      {"writes text", [&] { text()->OutputString(text(), u"Reset keys? [Yes] [No]"); }, true},
      {"clears the text screen", [&] { text()->ClearScreen(text()); }, true},
      {"shows the cursor", [&] { text()->EnableCursor(text(), true); }, true},
      {"sets the same mode", [&] { graphics()->SetMode(graphics(), graphics()->Mode->Mode); },
       true},
      {"does nothing", [] {}, false},
      {"reads the screen, colours and modes",
       [&] {
         EFI_GRAPHICS_OUTPUT_BLT_PIXEL pixel{};
         graphics()->Blt(graphics(), &pixel, EfiBltVideoToBltBuffer, 5, 5, 0, 0, 1, 1, 0);
         text()->SetAttribute(text(), EFI_WHITE);
         size_t columns = 0, rows = 0;
         text()->QueryMode(text(), 0, &columns, &rows);
         text()->EnableCursor(text(), false);
       },
       false},
  };
  OpenRows({.order = {2, 0x300, 1, 0}}, &ForeignChange::access);
  machine_.FocusRow(u"Order");
  machine_.Press(SCAN_DOWN);
  const size_t screen =
      machine_.display().resolution().width * machine_.display().resolution().height;
  bool up = true;
  for (const auto& change : kCases) {
    SCOPED_TRACE(change.what);
    ForeignChange::code = change.code;
    machine_.Settle();
    machine_.display().ResetCounters();
    machine_.Type(std::exchange(up, !up) ? u"+" : u"-");
    machine_.Settle();
    ASSERT_EQ(ForeignChange::code, nullptr);
    EXPECT_EQ(machine_.display().blt_pixels() >= screen, change.repaints);
    EXPECT_EQ(machine_.PixelsUnlikeSetupsPicture(), 0u);
    EXPECT_FALSE(machine_.console().mode().CursorVisible);
  }
}

// Counts the reads of the variables that hold the stores of a formset, and passes every read on.
struct CountedStoreReads {
  explicit CountedStoreReads(EFI_HII_HANDLE forms) {
    for (const forms::SETUP_VARIABLE& variable : forms::VariableList()) {
      if (variable.handle == forms && !variable.flags.cache_only) {
        stores.push_back({variable.name, variable.guid});
      }
    }
    reads = 0;
    original = std::exchange(RuntimeServices().GetVariable, Count);
  }
  ~CountedStoreReads() { RuntimeServices().GetVariable = original; }

  static EFI_STATUS EFIAPI Count(const char16_t* name, const EFI_GUID* guid, uint32_t* attributes,
                                 size_t* size, void* data) {
    if (std::ranges::find(stores, std::pair{std::u16string{name}, *guid}) != stores.end()) ++reads;
    return original(name, guid, attributes, size, data);
  }

  static inline std::vector<std::pair<std::u16string, EFI_GUID>> stores;
  static inline int reads = 0;
  static inline decltype(EFI_RUNTIME_SERVICES::GetVariable) original = nullptr;
};

TEST_F(DriverFormsTest, ATimedRefreshRepaintsOnlyTheReadingsThatChangedAndReadsNoStoreAgain) {
  machine_.EnterSetup();
  machine_.OpenTab(u"Monitor");
  const std::u16string first = RowText(u"CPU Temperature");
  machine_.Settle();
  machine_.display().ResetCounters();
  const CountedStoreReads reads{board::SetupFormsHandle()};
  ASSERT_FALSE(CountedStoreReads::stores.empty());
  for (int second = 0; second < 30 && machine_.FocusedText() == first; ++second) {
    machine_.RunFor(1s);
  }
  ASSERT_NE(machine_.FocusedText(), first);
  const size_t screen =
      machine_.display().resolution().width * machine_.display().resolution().height;
  EXPECT_LT(machine_.display().blt_pixels(), screen / 10);
  EXPECT_EQ(CountedStoreReads::reads, 0);
}

// Every driver paints over the screen while it stores what it is handed, as some do.
struct DrawingStores {
  using Self = EFI_HII_CONFIG_ACCESS_PROTOCOL;

  DrawingStores() {
    for (const EFI_HANDLE handle : LocateHandles<Self>()) {
      Self* const access = HandleProtocol<Self>(handle);
      originals.emplace_back(access, std::exchange(access->RouteConfig, Route));
    }
  }
  ~DrawingStores() {
    for (const auto& [access, original] : originals) access->RouteConfig = original;
  }

  static EFI_STATUS EFIAPI Route(Self* self, const char16_t* configuration,
                                 const char16_t** progress) {
    DrawOverTheScreen(nullptr, EFI_BROWSER_ACTION_CHANGING, rows_formset::kOrderQuestion, 0,
                      nullptr, nullptr);
    for (const auto& [access, original] : originals) {
      if (access == self) return original(self, configuration, progress);
    }
    return EFI_NOT_FOUND;
  }

  static inline std::vector<std::pair<Self*, decltype(Self::RouteConfig)>> originals;
};

TEST_F(DriverFormsTest, TheScreenComesBackAfterADriverHasStoredItsForm) {
  machine_.EnterSetup();
  OpenFormset(u"TAVO Cache Card");
  machine_.Choose(u"Cache Mode", u"Off");
  const DrawingStores drawing;
  machine_.OpenTab(u"Exit");
  machine_.OpenRow(u"Save Changes");
  machine_.ClickText(u"Ok");
  machine_.Settle();
  EXPECT_EQ(machine_.PixelsUnlikeSetupsPicture(), 0u);
  EXPECT_FALSE(machine_.console().mode().CursorVisible);
}

TEST_F(DriverFormsTest, ARowWithARefreshPeriodFollowsItsStorageAndLeavesTypingAlone) {
  OpenRows({.counter = 41});
  machine_.FocusRow(u"Offset");
  machine_.Type(u"\b12");
  machine_.variables().Set(kRowsVariable, BytesOf(RowsStore{.counter = 8765}));
  EXPECT_TRUE(machine_.WaitForText(u"8765", 3s));
  EXPECT_EQ(machine_.FocusedText(), u"Offset | 12");
}

TEST_F(DriverFormsTest, TheCardAnswersEditsAddsAFormAndGoesAway) {
  machine_.EnterSetup();
  OpenFormset(u"TAVO Cache Card");
  machine_.Choose(u"Cache Mode", u"Off");
  machine_.Press(SCAN_DOWN);
  EXPECT_EQ(machine_.FocusedText(), u"Activity Light | On Access") << "two rows are greyed";

  machine_.FocusRow(u"Flush Cache");
  EXPECT_EQ(machine_.Find(u"48")->text, u"48");
  machine_.Press(fake::kEnter);
  EXPECT_EQ(machine_.Find(u"0")->text, u"0");
  machine_.OpenRow(u"Undo Changes");
  EXPECT_EQ(RowText(u"Cache Mode"), u"Cache Mode | Write-Through");

  machine_.OpenRow(u"Run Self Test");
  machine_.Settle();
  machine_.OpenRow(u"Self Test Results");
  EXPECT_TRUE(machine_.Shows(u"Advanced\\Driver Settings\\TAVO Cache Card\\Self Test Results"));

  machine_.Call([] { board::RemoveSampleDriver(); });
  machine_.Settle();
  EXPECT_TRUE(machine_.Shows(u"Advanced\\Driver Settings"));
  EXPECT_FALSE(machine_.Shows(u"TAVO Cache Card"));
}

TEST_F(DriverFormsTest, TheMonitorTabsReadingsAreLiveAndAreNoEdits) {
  machine_.EnterSetup();
  machine_.OpenTab(u"Monitor");
  const std::u16string first = RowText(u"CPU Temperature");
  EXPECT_TRUE(first.ends_with(u"°C")) << Utf8(first);
  const Bytes settings = forms::CopyCachedValue(forms::kSetupIndex);
  for (int second = 0; second < 30 && machine_.FocusedText() == first; ++second) {
    machine_.RunFor(1s);
  }
  EXPECT_NE(machine_.FocusedText(), first);
  EXPECT_EQ(forms::CopyCachedValue(forms::kSetupIndex), settings);
}

// Counts the calls of a driver's form callback, and passes them on.
struct CountedCallbacks {
  using Self = EFI_HII_CONFIG_ACCESS_PROTOCOL;

  explicit CountedCallbacks(EFI_HII_HANDLE forms) {
    const auto driver = forms::GetDriverHandle(forms);
    access = driver ? HandleProtocol<Self>(*driver) : nullptr;
    if (access) original = std::exchange(access->Callback, Count);
  }
  ~CountedCallbacks() {
    if (access) access->Callback = original;
  }

  static EFI_STATUS EFIAPI Count(Self* self, EFI_BROWSER_ACTION action, uint16_t question,
                                 uint8_t type, EFI_IFR_TYPE_VALUE* value,
                                 EFI_BROWSER_ACTION_REQUEST* request) {
    ++calls;
    return original(self, action, question, type, value, request);
  }

  static inline int calls = 0;
  static inline decltype(Self::Callback) original = nullptr;
  Self* access = nullptr;
};

TEST_F(DriverFormsTest, AnOpenListHoldsTheRefreshBackUntilItCloses) {
  machine_.EnterSetup();
  machine_.OpenTab(u"Monitor");
  const CountedCallbacks board{board::SetupFormsHandle()};
  ASSERT_TRUE(board.access);
  machine_.FocusRow(u"CPU Temperature");
  machine_.Press(fake::kEnter);
  machine_.Press(SCAN_DOWN);
  const auto highlighted_row = [] {
    const PageNode* const node = FocusedNode();
    const auto* const combo = node ? node->WidgetAs<toolkit::CComboBox>() : nullptr;
    const toolkit::CListBox* const list = combo ? combo->GetList() : nullptr;
    return list ? std::optional{list->GetFocusedRow()} : std::nullopt;
  };
  ASSERT_EQ(highlighted_row(), 1);

  const int before = CountedCallbacks::calls;
  machine_.RunFor(5s);
  EXPECT_EQ(CountedCallbacks::calls, before) << "the driver was called under the list";
  EXPECT_EQ(highlighted_row(), 1);

  machine_.Press(SCAN_ESC);
  ASSERT_EQ(highlighted_row(), std::nullopt);
  machine_.RunFor(5s);
  EXPECT_GT(CountedCallbacks::calls, before);
}

TEST_F(DriverFormsTest, AHotKeyRunsOnceAndOnlyF12ReachesBehindADialog) {
  static int runs;
  runs = 0;
  machine_.EnterSetup();
  for (const uint16_t key : {SCAN_F4, SCAN_F12}) RegisterFunctionKey(key, [] { ++runs; });
  for (const auto* row : {u"System Language", u"Asset Tag", u"Security"}) {
    machine_.FocusRow(row);
    machine_.Press(SCAN_F4);
    EXPECT_EQ(std::exchange(runs, 0), 1) << Utf8(row);
  }
  machine_.Press(fake::Key{SCAN_F4, EFI_LEFT_SHIFT_PRESSED});
  machine_.Press(SCAN_F1);
  machine_.Press(SCAN_F4);
  EXPECT_EQ(runs, 0);
  machine_.Press(SCAN_F12);
  if (machine_.Find(u"Ok")) machine_.Press(SCAN_ESC);  // There is no drive for the screenshot.
  EXPECT_EQ(runs, 1);
}

TEST_F(DriverFormsTest, EnteringAFormsetAgainShowsWhatItsDriverHoldsNow) {
  OpenRows({.offset = 3});
  EXPECT_EQ(RowText(u"Offset"), u"Offset | 3");
  machine_.Press(SCAN_ESC);
  ASSERT_TRUE(machine_.Shows(u"Advanced\\Driver Settings"));
  machine_.variables().Set(kRowsVariable, BytesOf(RowsStore{.offset = 7}));
  machine_.OpenRow(u"Rows");
  EXPECT_EQ(RowText(u"Offset"), u"Offset | 7");
}

// Fills in its level through the browser's copy as its form opens, as some drivers do with what
// they find out only then; its own copy does not have it.
struct HandingOverDriver {
  using Self = EFI_HII_CONFIG_ACCESS_PROTOCOL;
  using Store = handover_formset::HandoverStore;

  static EFI_STATUS EFIAPI Extract(Self* /*self*/, const char16_t* request,
                                   const char16_t** progress, char16_t** results) {
    return fake::AnswerFromStore(BytesOf(stored), request, progress, results);
  }
  static EFI_STATUS EFIAPI Route(Self* /*self*/, const char16_t* configuration,
                                 const char16_t** progress) {
    return fake::TakeIntoStore(MutableBytesOf(stored), configuration, progress);
  }
  static EFI_STATUS EFIAPI Callback(Self* /*self*/, EFI_BROWSER_ACTION action,
                                    uint16_t /*question*/, uint8_t /*type*/,
                                    EFI_IFR_TYPE_VALUE* /*value*/,
                                    EFI_BROWSER_ACTION_REQUEST* /*request*/) {
    if (action != EFI_BROWSER_ACTION_FORM_OPEN) return EFI_UNSUPPORTED;
    auto* const browser = LocateProtocol<EFI_FORM_BROWSER2_PROTOCOL>();
    std::u16string level = u"OFFSET=0&WIDTH=1&VALUE=07";
    size_t size = (level.size() + 1) * sizeof(char16_t);
    return browser->BrowserCallback(browser, &size, level.data(), false, &Store::kGuid,
                                    Store::kName);
  }

  static EFI_STATUS Install() {
    static Self access{Extract, Route, Callback};
    return fake::InstallFormsDriver(access, Store::kGuid, handover_formset::PackageList());
  }

  static inline Store stored;
};

TEST_F(DriverFormsTest, WhatADriverHandsOverAsItsFormOpensOutlastsTheLoadingOfValues) {
  HandingOverDriver::stored = {.level = 1, .count = 2};
  machine_.Boot();
  ASSERT_EQ(machine_.Call(HandingOverDriver::Install), EFI_SUCCESS);
  machine_.Press(SCAN_DELETE);
  machine_.WaitForSetup();
  OpenFormset(u"Handover");
  EXPECT_EQ(RowText(u"Level"), u"Level | 7");
  EXPECT_EQ(RowText(u"Count"), u"Count | 2");
}

// ---- How a driver hears of an edit

using edits_formset::EditsStore;
constexpr VariableId kEditsVariable{EditsStore::kName, EditsStore::kGuid};

// What a driver is told of a change, with the value as text.
struct Heard {
  EFI_BROWSER_ACTION action;
  uint16_t question;
  std::u16string value;

  bool operator==(const Heard&) const = default;
  friend void PrintTo(const Heard& heard, std::ostream* out) {
    *out << "{" << heard.action << ", " << heard.question << ", " << Utf8(heard.value) << "}";
  }
};

Heard Changing(uint16_t question, std::u16string value) {
  return {EFI_BROWSER_ACTION_CHANGING, question, std::move(value)};
}
Heard Changed(uint16_t question, std::u16string value) {
  return {EFI_BROWSER_ACTION_CHANGED, question, std::move(value)};
}

// Hears every change, and refuses one value of each question while it is changing. A network
// driver refuses an address only once it has changed, and so does this one with a few values. Like
// a boot driver, it tells of a name that it refuses, or of one that it takes, in a popup of its
// own.
struct JudgingDriver {
  static bool Refuses(EFI_BROWSER_ACTION action, uint16_t question, std::u16string_view value) {
    using namespace edits_formset;
    if (action == EFI_BROWSER_ACTION_CHANGED) {
      return (question == kNameQuestion && value == u"late") ||
             (question == kTimeoutQuestion && value == u"8888");
    }
    return (question == kNameQuestion && (value == u"refused" || value == u"/x")) ||
           (question == kTimeoutQuestion && value == u"7777") ||
           (question == kModeQuestion && value == u"2") ||
           (question == kSwitchQuestion && value == u"1");
  }
  static bool TellsOf(EFI_BROWSER_ACTION action, uint16_t question, std::u16string_view value) {
    return action == EFI_BROWSER_ACTION_CHANGING && question == edits_formset::kNameQuestion &&
           (value == u"/x" || value == u"noted");
  }

  static EFI_STATUS EFIAPI Callback(EFI_HII_CONFIG_ACCESS_PROTOCOL* /*self*/,
                                    EFI_BROWSER_ACTION action, uint16_t question, uint8_t type,
                                    EFI_IFR_TYPE_VALUE* value,
                                    EFI_BROWSER_ACTION_REQUEST* /*request*/) {
    if (action != EFI_BROWSER_ACTION_CHANGING && action != EFI_BROWSER_ACTION_CHANGED) {
      return EFI_UNSUPPORTED;
    }
    std::u16string text = type == EFI_IFR_TYPE_STRING ? GetLocalizedString(forms, value->string)
                                                      : FormatString(u"%ld", value->u64);
    const bool refused = Refuses(action, question, text);
    if (TellsOf(action, question, text)) {
      SystemTable().ConOut->OutputString(SystemTable().ConOut, u"Unsupported name!");
    }
    heard.push_back({action, question, std::move(text)});
    return refused ? EFI_INVALID_PARAMETER : EFI_SUCCESS;
  }

  static inline EFI_HII_HANDLE forms = nullptr;
  static inline std::vector<Heard> heard;
  static inline EFI_HII_CONFIG_ACCESS_PROTOCOL access{.Callback = Callback};
};

class DriverEditsTest : public DriverFormsTest {
 protected:
  void OpenEdits(std::u16string_view name, uint16_t timeout) {
    EditsStore stored{.timeout = timeout};
    std::ranges::copy(name, stored.label);
    machine_.variables().Set(kEditsVariable, BytesOf(stored));
    machine_.EnterSetup();
    JudgingDriver::forms = InstallForms(edits_formset::PackageList(), &JudgingDriver::access);
    OpenFormset(u"Judged Edits");
    JudgingDriver::heard.clear();
  }
  EditsStore Saved() {
    machine_.OpenTab(u"Exit");
    machine_.OpenRow(u"Save Changes");
    machine_.ClickText(u"Ok");
    return *machine_.variables().Get<EditsStore>(kEditsVariable);
  }
  static std::vector<Heard> TakeHeard() { return std::exchange(JudgingDriver::heard, {}); }
};

TEST_F(DriverEditsTest, EnterOpensAnEditThatTheNextEnterSubmits) {
  using edits_formset::kNameQuestion;
  OpenEdits(u"iqn.a", 1000);
  machine_.FocusRow(u"Name");
  machine_.Press(fake::kEnter);
  EXPECT_THAT(TakeHeard(), ElementsAre());
  EXPECT_EQ(machine_.FocusedText(), u"Name | iqn.a");

  machine_.Type(u"iqn.b\r");
  EXPECT_THAT(TakeHeard(),
              ElementsAre(Changing(kNameQuestion, u"iqn.b"), Changed(kNameQuestion, u"iqn.b")));
  // Submitting what is there already needs no driver.
  machine_.Type(u"\r\r");
  machine_.Type(u"\b\b\b\b\biqn.b\r");
  machine_.FocusRow(u"Timeout");
  machine_.Type(u"\r1000\r");
  EXPECT_THAT(TakeHeard(), ElementsAre());
  EXPECT_EQ(std::u16string{Saved().label}, u"iqn.b");
}

TEST_F(DriverEditsTest, EscCancelsAnOpenEditAndStaysOnTheForm) {
  OpenEdits(u"iqn.a", 1000);
  for (const std::u16string_view keys : {u"\r", u"iqn.b", u"\riqn.b", u"\b\b"}) {
    SCOPED_TRACE(Utf8(keys));
    machine_.FocusRow(u"Name");
    machine_.Type(keys);
    machine_.Press(SCAN_ESC);
    EXPECT_EQ(machine_.FocusedText(), u"Name | iqn.a");
    machine_.Press(SCAN_DOWN);
    EXPECT_TRUE(machine_.Shows(u"Timeout"));
  }
  machine_.FocusRow(u"Name");
  machine_.Type(u"iqn.c");
  machine_.Press(SCAN_ESC);
  machine_.Press(SCAN_ESC);
  machine_.Settle();
  EXPECT_FALSE(machine_.Find(u"Timeout")) << "Esc with no edit open leaves the form";
  EXPECT_THAT(TakeHeard(), ElementsAre());
  EXPECT_EQ(std::u16string{Saved().label}, u"iqn.a");
}

TEST_F(DriverEditsTest, TheKeysThatMoveTheFocusEditAtTheCaretInAnOpenEdit) {
  using edits_formset::kNameQuestion;
  OpenEdits(u"iqn.a", 1000);
  machine_.FocusRow(u"Name");
  machine_.Type(u"iqn.b");
  machine_.Press(
      {SCAN_LEFT, SCAN_DOWN, fake::kTab, SCAN_UP, SCAN_PAGE_DOWN, SCAN_RIGHT, SCAN_LEFT});
  machine_.Type(u"X");
  EXPECT_EQ(machine_.FocusedText(), u"Name | iqn.Xb");
  EXPECT_TRUE(machine_.Shows(u"Timeout")) << "Left would have left the tab";
  EXPECT_THAT(TakeHeard(), ElementsAre());

  machine_.Press({SCAN_HOME, fake::kBackspace, SCAN_END, fake::kBackspace, fake::kEnter});
  EXPECT_THAT(TakeHeard(),
              ElementsAre(Changing(kNameQuestion, u"iqn.X"), Changed(kNameQuestion, u"iqn.X")));
  machine_.Press(SCAN_DOWN);
  EXPECT_EQ(machine_.FocusedText(), u"Timeout | 1000");
}

TEST_F(DriverEditsTest, AClickOrACommandElsewhereSubmitsAnOpenEditUnlessItIsOutOfRange) {
  using namespace edits_formset;
  OpenEdits(u"iqn.a", 1000);
  machine_.FocusRow(u"Timeout");
  machine_.Type(u"50000");
  const std::function<void()> ways_out[] = {
      [&] { machine_.ClickText(u"Name"); },
      [&] { machine_.Press(SCAN_F10); },
      [&] { machine_.Press(SCAN_F7); },
  };
  for (const auto& leave : ways_out) {
    leave();
    EXPECT_TRUE(machine_.Shows(u"Invalid Input Range"));
    machine_.Press(fake::kEnter);
    machine_.Settle();
    EXPECT_FALSE(machine_.Find(u"Save & reset"));
    EXPECT_EQ(machine_.FocusedText(), u"Timeout | 50000") << "still open, to be mended";
  }
  EXPECT_THAT(TakeHeard(), ElementsAre());

  machine_.Type(u"\b\b\b0");
  machine_.ClickText(u"Name");
  EXPECT_THAT(TakeHeard(),
              ElementsAre(Changing(kTimeoutQuestion, u"500"), Changed(kTimeoutQuestion, u"500")));
  EXPECT_EQ(machine_.FocusedText(), u"Name | iqn.a");
  machine_.Type(u"iqn.c");
  machine_.Press(SCAN_F10);
  EXPECT_THAT(TakeHeard(),
              ElementsAre(Changing(kNameQuestion, u"iqn.c"), Changed(kNameQuestion, u"iqn.c")));
  EXPECT_TRUE(machine_.Shows(u"Save & reset"));
  machine_.Press(SCAN_ESC);
  machine_.Settle();
  machine_.FocusRow(u"Name");
  machine_.Type(u"iqn.d");
  machine_.Press(SCAN_F7);
  EXPECT_THAT(TakeHeard(),
              ElementsAre(Changing(kNameQuestion, u"iqn.d"), Changed(kNameQuestion, u"iqn.d")));
  EXPECT_FALSE(machine_.Find(u"Timeout"));
}

const toolkit::CTextEdit* FocusedEdit() {
  const PageNode* const node = FocusedNode();
  const auto* const edit = node ? node->WidgetAs<toolkit::CTextEdit>() : nullptr;
  return edit && edit->IsEditOpen() ? edit : nullptr;
}

// The entry that is still open in the focused box, if any.
std::optional<std::u16string> OpenEntry() {
  const auto* const edit = FocusedEdit();
  return edit ? std::optional{std::u16string{edit->GetEntry()}} : std::nullopt;
}

// A text that setup refuses, with a message of its own, or a text or number that the driver
// refuses. Enter keeps it open only where setup refused it.
TEST_F(DriverEditsTest, ARefusedEntryStaysOpenAsTypedHoweverTheFormIsLeft) {
  using namespace edits_formset;
  const std::function<void()> ways_out[] = {
      [&] { machine_.ClickText(u"Timeout"); },
      [&] { machine_.ClickText(u"LumoMode(F7)"); },
      [&] { machine_.ClickText(u"Quorlet(F3)"); },
      [&] { machine_.Press(SCAN_F3); },
      [&] { machine_.Press(SCAN_F6); },
      [&] { machine_.Press(SCAN_F7); },
      [&] { machine_.Press(SCAN_F10); },
      [&] { machine_.Press(SCAN_F11); },
      [&] { machine_.Press(fake::kEnter); },
  };
  enum Refuser { kSetup, kDriverWhileChanging, kDriverOnceChanged };
  const struct {
    const char* refusal;
    Refuser by;
    uint16_t question;
    std::u16string_view row, typed, back, mended;
  } kCases[] = {
      {"too short", kSetup, kDescriptionQuestion, u"Description", u"abcde", u"Description",
       u"abcdef"},
      {"by the driver", kDriverWhileChanging, kNameQuestion, u"Name", u"refused", u"Name | iqn.a",
       u"iqn.b"},
      {"by the driver once changed", kDriverOnceChanged, kNameQuestion, u"Name", u"late",
       u"Name | iqn.a", u"iqn.b"},
      {"by the driver, in its own popup", kDriverWhileChanging, kNameQuestion, u"Name", u"/x",
       u"Name | iqn.a", u"iqn.b"},
      {"a number, by the driver", kDriverWhileChanging, kTimeoutQuestion, u"Timeout", u"7777",
       u"Timeout | 1000", u"500"},
  };
  const auto stored = [](const EditsStore& saved, uint16_t question) -> std::u16string {
    if (question == kTimeoutQuestion) return FormatString(u"%d", saved.timeout);
    return question == kNameQuestion ? saved.label : saved.description;
  };
  for (const auto& [refusal, by, question, row, typed, back, mended] : kCases) {
    SCOPED_TRACE(refusal);
    std::vector<Heard> heard;
    if (by != kSetup) heard.push_back(Changing(question, std::u16string{typed}));
    if (by == kDriverOnceChanged) heard.push_back(Changed(question, std::u16string{typed}));
    const std::u16string_view told =
        by == kSetup ? u"The text is too short. The minimum length is 6." : u"";
    OpenEdits(u"iqn.a", 1000);
    machine_.FocusRow(row);
    machine_.Type(typed);
    // Enter on what the driver refused ends the edit, and the row shows the former value.
    const size_t ways = std::size(ways_out) - (by == kSetup ? 0 : 1);
    for (size_t way = 0; way < ways; ++way) {
      SCOPED_TRACE(way);
      ways_out[way]();
      if (!told.empty()) {
        EXPECT_TRUE(machine_.Shows(told));
        machine_.Press(fake::kEnter);
      }
      machine_.Settle();
      if (!told.empty()) EXPECT_FALSE(machine_.Find(told));
      EXPECT_EQ(OpenEntry(), typed) << "still open, as typed, and nothing else happened";
      EXPECT_EQ(FocusedEdit() ? FocusedEdit()->GetCaret() : 0, typed.size());
      EXPECT_EQ(TakeHeard(), heard);
      EXPECT_EQ(machine_.PixelsUnlikeSetupsPicture(), 0u);
    }

    machine_.Press(SCAN_ESC);
    EXPECT_EQ(OpenEntry(), std::nullopt);
    EXPECT_EQ(machine_.FocusedText(), back);
    machine_.Type(mended);
    machine_.Press(fake::kEnter);
    EXPECT_THAT(TakeHeard(), ElementsAre(Changing(question, std::u16string{mended}),
                                         Changed(question, std::u16string{mended})));
    EXPECT_EQ(stored(Saved(), question), mended);
  }
}

// The driver took the value, but the user is to read what it said first.
TEST_F(DriverEditsTest, APopupOfTheDriversOwnAboutAValueKeepsTheKeyThatSubmittedItFromActing) {
  using edits_formset::kNameQuestion;
  OpenEdits(u"iqn.a", 1000);
  machine_.FocusRow(u"Name");
  machine_.Type(u"noted");
  machine_.Press(SCAN_F3);
  machine_.Settle();
  EXPECT_THAT(TakeHeard(),
              ElementsAre(Changing(kNameQuestion, u"noted"), Changed(kNameQuestion, u"noted")));
  EXPECT_FALSE(machine_.Find(u"Setup Tree Map"));
  EXPECT_EQ(OpenEntry(), u"noted");

  machine_.Press(SCAN_F3);
  EXPECT_TRUE(machine_.Shows(u"Setup Tree Map"));
  EXPECT_THAT(TakeHeard(), ElementsAre()) << "the driver holds it already";
  machine_.Press(SCAN_ESC);
  machine_.Settle();
  EXPECT_EQ(machine_.FocusedText(), u"Name | noted");
}

TEST_F(DriverEditsTest, TheOnScreenKeyboardTypesIntoAnOpenEditAndSubmitsNothing) {
  using edits_formset::kNameQuestion;
  OpenEdits(u"iqn.a", 1000);
  machine_.FocusRow(u"Name");
  machine_.Type(u"iqn.b");
  machine_.ClickText(u"iqn.b");
  auto* panel = LocateProtocol<InputPanelProtocol>();
  ASSERT_TRUE(panel && panel->IsShown);
  uint32_t x = 0;
  uint32_t y = 0;
  panel->GetPosition(panel, 0, &y, &x);
  machine_.Click(x + 20, y + 20 + 36);  // The first key of the second row.
  machine_.Click(x + 100, y - 5);       // The band it is dragged by.
  machine_.Settle();

  const auto* const edit = FocusedNode()->WidgetAs<toolkit::CTextEdit>();
  ASSERT_TRUE(edit);
  EXPECT_TRUE(edit->IsEditOpen());
  EXPECT_EQ(edit->GetEntry(), u"iqn.bq");
  EXPECT_THAT(TakeHeard(), ElementsAre());
  machine_.Press(fake::kEnter);
  EXPECT_THAT(TakeHeard(),
              ElementsAre(Changing(kNameQuestion, u"iqn.bq"), Changed(kNameQuestion, u"iqn.bq")));
}

// Takes a new name at once and rebuilds its form around it, as a network driver does.
struct RebuildingDriver {
  static EFI_STATUS EFIAPI Callback(EFI_HII_CONFIG_ACCESS_PROTOCOL* /*self*/,
                                    EFI_BROWSER_ACTION action, uint16_t question, uint8_t /*type*/,
                                    EFI_IFR_TYPE_VALUE* /*value*/,
                                    EFI_BROWSER_ACTION_REQUEST* /*request*/) {
    if (action != EFI_BROWSER_ACTION_CHANGED || question != edits_formset::kNameQuestion) {
      return EFI_UNSUPPORTED;
    }
    ++rebuilds;
    return HiiDatabase()->UpdatePackageList(
        HiiDatabase(), forms,
        reinterpret_cast<const EFI_HII_PACKAGE_LIST_HEADER*>(edits_formset::PackageList().data()));
  }

  static inline EFI_HII_HANDLE forms = nullptr;
  static inline int rebuilds = 0;
  static inline EFI_HII_CONFIG_ACCESS_PROTOCOL access{.Callback = Callback};
};

// The tab drawn as the chosen one.
std::u16string LitTab() {
  for (const ShownText& shown : ShownTextsIn(*TabRow().View())) {
    for (const toolkit::CView* view = shown.view; view != nullptr; view = view->GetParent()) {
      if (view->GetSelected()) return shown.text;
    }
  }
  return {};
}

// The driver rebuilds its form for a new name, not for a new timeout.
TEST_F(DriverFormsTest, APageLeftFromAnOpenEditComesBackWithTheFocusOnItsRowAsTheDriverLeftIt) {
  const auto press = [](EFI_SCAN_CODE key) {
    return [key](fake::SetupMachine& machine) { machine.Press(key); };
  };
  const auto click = [](fake::SetupMachine& machine) { machine.ClickText(u"Quorlet(F3)"); };
  const struct {
    const char* way;
    std::u16string_view row;
    std::function<void(fake::SetupMachine&)> leave;
    std::u16string_view shown;
    std::u16string_view back;
    std::u16string_view next;
    int rebuilds;
  } kCases[] = {
      {"F3", u"Name", press(SCAN_F3), u"Setup Tree Map", u"Name | iqn.b", u"Timeout | 1000", 1},
      {"F6", u"Name", press(SCAN_F6), u"Vanta Control", u"Name | iqn.b", u"Timeout | 1000", 1},
      {"the top bar", u"Name", click, u"Setup Tree Map", u"Name | iqn.b", u"Timeout | 1000", 1},
      {"the top bar, the form kept", u"Timeout", click, u"Setup Tree Map", u"Timeout | 1009",
       u"Mode | Auto", 0},
  };
  for (const auto& [way, row, leave, shown, back, next, rebuilds] : kCases) {
    SCOPED_TRACE(way);
    EditsStore stored{.timeout = 1000};
    std::ranges::copy(std::u16string_view{u"iqn.a"}, stored.label);
    machine_.variables().Set(kEditsVariable, BytesOf(stored));
    machine_.EnterSetup();
    RebuildingDriver::forms = InstallForms(edits_formset::PackageList(), &RebuildingDriver::access);
    OpenFormset(u"Judged Edits");
    RebuildingDriver::rebuilds = 0;
    machine_.FocusRow(row);
    machine_.Press({fake::kEnter, fake::kBackspace});
    machine_.Type(row == u"Name" ? u"b" : u"9");
    leave(machine_);
    machine_.Settle();
    EXPECT_EQ(RebuildingDriver::rebuilds, rebuilds);
    EXPECT_TRUE(machine_.Shows(shown));
    machine_.Press(SCAN_ESC);
    machine_.Settle();
    EXPECT_EQ(LitTab(), u"Advanced");
    EXPECT_EQ(machine_.FocusedText(), back);
    machine_.Press(SCAN_DOWN);
    EXPECT_EQ(machine_.FocusedText(), next) << "the key went to a page not shown";
  }
}

TEST_F(DriverEditsTest, AScreenshotLeavesAnOpenEditAsItWas) {
  using edits_formset::kNameQuestion;
  fake::Volume& stick = machine_.Add<fake::Volume>(fake::UsbPath(1));
  OpenEdits(u"iqn.a", 1000);
  machine_.FocusRow(u"Name");
  machine_.Type(u"iqn.b");
  machine_.Press({SCAN_LEFT, SCAN_F12});
  EXPECT_TRUE(machine_.Shows(u"Please select the USB flash drive"));
  machine_.Press(fake::kEnter);
  EXPECT_TRUE(machine_.Shows(u"Screen Capture Successfully"));
  machine_.Press(fake::kEnter);
  machine_.Settle();
  EXPECT_EQ(stick.List().size(), 1u);

  const auto* const edit = FocusedNode()->WidgetAs<toolkit::CTextEdit>();
  ASSERT_TRUE(edit);
  EXPECT_TRUE(edit->IsEditOpen());
  EXPECT_EQ(edit->GetEntry(), u"iqn.b");
  EXPECT_EQ(edit->GetCaret(), 4u);
  EXPECT_THAT(TakeHeard(), ElementsAre());
  machine_.Type(u"X\r");
  EXPECT_THAT(TakeHeard(),
              ElementsAre(Changing(kNameQuestion, u"iqn.Xb"), Changed(kNameQuestion, u"iqn.Xb")));
}

TEST_F(DriverEditsTest, ARangeIsCheckedOnTheNumberSubmittedNotOnTheOneStored) {
  using edits_formset::kTimeoutQuestion;
  OpenEdits(u"", 50);
  machine_.FocusRow(u"Timeout");
  for (int enter = 0; enter < 2; ++enter) {
    machine_.Press(fake::kEnter);
    EXPECT_FALSE(machine_.Find(u"Invalid Input Range"));
    EXPECT_EQ(machine_.FocusedText(), u"Timeout | 50");
  }

  machine_.Type(u"50000\r");
  EXPECT_TRUE(machine_.Shows(u"Invalid Input Range"));
  machine_.Press(fake::kEnter);
  machine_.Settle();
  EXPECT_FALSE(machine_.Find(u"Invalid Input Range"));
  EXPECT_THAT(TakeHeard(), ElementsAre());

  machine_.Enter(u"Timeout", u"300");
  EXPECT_THAT(TakeHeard(),
              ElementsAre(Changing(kTimeoutQuestion, u"300"), Changed(kTimeoutQuestion, u"300")));
  EXPECT_EQ(Saved().timeout, 300);
}

TEST_F(DriverEditsTest, AValueThatTheDriverRefusesIsNotTakenAndTheFormerOneIsShown) {
  using namespace edits_formset;
  OpenEdits(u"iqn.a", 1000);
  machine_.Enter(u"Name", u"refused");
  machine_.Enter(u"Timeout", u"7777");
  machine_.Choose(u"Mode", u"Strict");
  machine_.OpenRow(u"Switch");
  EXPECT_THAT(TakeHeard(),
              ElementsAre(Changing(kNameQuestion, u"refused"), Changing(kTimeoutQuestion, u"7777"),
                          Changing(kModeQuestion, u"2"), Changing(kSwitchQuestion, u"1")));
  machine_.Enter(u"Name", u"late");
  machine_.Enter(u"Timeout", u"8888");
  EXPECT_THAT(TakeHeard(),
              ElementsAre(Changing(kNameQuestion, u"late"), Changed(kNameQuestion, u"late"),
                          Changing(kTimeoutQuestion, u"8888"), Changed(kTimeoutQuestion, u"8888")));
  EXPECT_EQ(RowText(u"Name"), u"Name | iqn.a");
  EXPECT_EQ(RowText(u"Timeout"), u"Timeout | 1000");
  EXPECT_EQ(RowText(u"Mode"), u"Mode | Auto");
  machine_.FocusRow(u"Switch");
  const auto* const switch_widget = FocusedNode()->WidgetAs<toolkit::CSwitch>();
  ASSERT_TRUE(switch_widget);
  EXPECT_FALSE(switch_widget->IsOn());
  const EditsStore saved = Saved();
  EXPECT_EQ(std::u16string{saved.label}, u"iqn.a");
  EXPECT_EQ(saved.timeout, 1000);
  EXPECT_EQ(saved.mode, 0);
  EXPECT_EQ(saved.enabled, 0);
}

}  // namespace
}  // namespace setup
