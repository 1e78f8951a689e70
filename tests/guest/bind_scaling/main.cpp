// Measures how long binding takes for a formset of 500 questions and for one of 5,000.

#include <algorithm>

#include "benchmarks/guest_report.h"
#include "forms/binding/binding.h"
#include "forms/binding/formset_table.h"
#include "forms/model/setup_model.h"
#include "platform/hii/hii_protocols.h"
#include "platform/runtime/image_main.h"
#include "tests/support/bare_setup_data.h"
#include "tests/support/fake_forms_host.h"
#include "tests/support/ifr_builder.h"

namespace {

constexpr EFI_GUID kGuid = "6E2A94C1-0B7D-4F58-A3C6-D1854B9E72F0"_guid;
constexpr uint16_t kQuestionsPerForm = 20;
constexpr int kRuns = 15;

// Each form links to the next, and all but its first question depend on that one.
Bytes MakeFormset(uint16_t questions) {
  using namespace ifr;
  Items items{VarStore(1, kGuid, "Values", questions)};
  for (uint16_t first = 0; first < questions; first += kQuestionsPerForm) {
    const uint16_t form = first / kQuestionsPerForm + 1;
    Items controls{Ref({}, form + 1), Checkbox({uint16_t(first + 1), 1, first})};
    for (uint16_t n = first + 1; n < first + kQuestionsPerForm; ++n) {
      const Bytes question =
          OneOf({uint16_t(n + 1), 1, n},
                {ifr::Option(0, forms::EFI_IFR_OPTION_DEFAULT), ifr::Option(1), ifr::Option(2)});
      controls.push_back(SuppressIf(EqIdVal(first + 1, 0), {question}));
    }
    items.push_back(Form(form, controls));
  }
  return Formset(kGuid, items);
}

void Measure(std::string_view name, uint16_t questions) {
  const Bytes list = ifr::PackageList(kGuid, {MakeFormset(questions)});
  EFI_HII_HANDLE handle = nullptr;
  HiiDatabase()->NewPackageList(HiiDatabase(), ifr::AsPackageList(list), nullptr, &handle);
  // The firmware's own formsets would add the same time to both figures and flatter the ratio.
  forms::ActiveSendForm() = {.handles = {handle}};

  // The fastest run is the one that the host disturbed least.
  uint64_t fastest = UINT64_MAX;
  for (int run = 0; run < kRuns; ++run) {
    forms::UnbindSetupPages();
    const uint64_t start = hardware::ReadTimeStamp();
    forms::BindSetupPages();
    fastest = std::min(fastest, hardware::ReadTimeStamp() - start);
  }
  if (forms::PageList().size() == size_t{1} + questions / kQuestionsPerForm) {
    ReportMeasurement(name, fastest);
  }
  HiiDatabase()->RemovePackageList(HiiDatabase(), handle);
}

}  // namespace

EFI_STATUS ImageMain(EFI_HANDLE) {
  const FakeFormsHost host;
  forms::IndexSetupData(BareSetupData());
  Measure("bind-500", 500);
  Measure("bind-5000", 5000);
  FinishMeasurements();
}
