// The form compiler's output, as the browser's own parser and evaluator understand it.

#include "board/forms/setup_forms.h"
#include "forms/binding/binding.h"
#include "forms/binding/form_changes.h"
#include "forms/questions/conditions.h"
#include "forms/questions/options.h"
#include "forms/values/defaults.h"
#include "forms/values/value_fields.h"
#include "platform/hii/strings.h"
#include "tests/formsets/showcase.h"
#include "tests/host/model/model_test.h"

namespace forms {
namespace {

using showcase_formset::ShowcaseStore;
using showcase_formset::ShowcaseStoredStore;

// The formset arrives while setup runs. It has no driver, so only its UEFI variable can be read.
class CompiledFormsetTest : public ModelTest {
 protected:
  void Install() {
    ASSERT_EQ(board::InstallSetupForms(), EFI_SUCCESS);
    ASSERT_EQ(BindSetupPages(), EFI_SUCCESS);
    ASSERT_EQ(PrepareDefaultCaches(), EFI_SUCCESS);
    ASSERT_EQ(LoadValueCache(&StdDefaultValues()), EFI_SUCCESS);
    machine_.hii().Add(*fake::PackageList::Parse(showcase_formset::PackageList()));
    ApplyPendingFormChanges();
  }

  static const SETUP_CONTROL& Control(std::u16string_view prompt) {
    for (const SETUP_PAGE& page : PageList()) {
      for (const SETUP_CONTROL& control : page.controls) {
        if (page.IsBound() && GetLocalizedString(page.handle, control.prompt) == prompt) {
          return control;
        }
      }
    }
    ADD_FAILURE() << "no control " << Utf8(prompt);
    return PageList().front().controls.front();
  }

  static uint32_t Buffer() { return Control(u"Mode").variable_index; }
};

TEST_F(CompiledFormsetTest, NewVariableWithoutAValueStartsAtItsDefaults) {
  Install();
  Bytes value = CopyCachedValue(Buffer());
  EXPECT_EQ(value, ToVector(ShowcaseStore::kDefault));
  EXPECT_EQ(value, StdDefaultValues()[Buffer()]);

  const auto factory = FromBytes<ShowcaseStore>(MfgDefaultValues()[Buffer()]);
  EXPECT_EQ(std::tuple(factory.mode, factory.enabled, +factory.offset), std::tuple(0, 0, 3));
  EXPECT_EQ(*GetValueNumber(Control(u"Named number").variable_index, 0, 2), 0x1234u);
  EXPECT_EQ(*GetValueNumber(Control(u"Level").variable_index, 2, 1), 6u);
}

TEST_F(CompiledFormsetTest, NewVariableKeepsItsStoredValue) {
  machine_.variables().Set({ShowcaseStoredStore::kName, ShowcaseStoredStore::kGuid},
                           Bytes{1, 2, 3, 4});
  Install();
  const uint32_t index = Control(u"Level").variable_index;
  EXPECT_EQ(CopyCachedValue(index), (Bytes{1, 2, 3, 4}));
  EXPECT_EQ(StdDefaultValues()[index], (Bytes{1, 2, 6, 4}));
}

TEST_F(CompiledFormsetTest, ConditionsMeanWhatTheSourceSays) {
  using enum ConditionResult;
  Install();
  const auto states = [] {
    return std::tuple(EvaluateControlCondition(Control(u"Offset")),
                      EvaluateControlCondition(Control(u"Mask")),
                      EvaluateControlCondition(Control(u"Doubled")),
                      GetOptionList(Control(u"Mode")).options.size(), CheckNoSubmit());
  };
  EXPECT_EQ(states(), std::tuple(kShown, kShown, kShown, 3u, false));

  const ShowcaseStore edited{.mode = 7, .enabled = 0, .offset = 4};
  SetValueField(Buffer(), 0, BytesOf(edited));
  EXPECT_EQ(states(), std::tuple(kGreyed, kSuppressed, kSuppressed, 2u, true));
}

}  // namespace
}  // namespace forms
