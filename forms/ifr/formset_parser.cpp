#include "forms/ifr/formset_parser.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "forms/ifr/form_parser.h"
#include "forms/ifr/question.h"
#include "forms/model/setup_model.h"

namespace forms {
namespace {

constexpr EFI_GUID kPlatformSetupFormset = "93039971-8545-4B04-B45E-32EB8326040E"_guid;
constexpr EFI_GUID kDriverHealthFormset = "F22FC20C-8CF4-45EB-8E06-AD4E50B95DD3"_guid;
constexpr EFI_GUID kUserCredentialFormset = "337F4407-5AEE-4B83-B2A7-4EADCA3088CD"_guid;
constexpr EFI_GUID kStandardFormMethod = "3BD2F4EC-E524-46E4-A9D8-510117425562"_guid;

bool IsOfClass(const FormsPackage& package, const EFI_GUID& guid) {
  return package.Key().guid == guid || package.HasClassGuid(guid);
}

// The id of each form's page; empty when the ids would run out.
std::vector<uint16_t> ChoosePageIds(const FormMap& form_map, EFI_HII_HANDLE handle) {
  std::unordered_map<uint16_t, uint16_t> removed_pages;  // By form id.
  for (const SETUP_PAGE& page : PageList()) {
    if (page.removed && page.handle == handle) removed_pages[page.form_id] = page.page_id;
  }
  std::vector<uint16_t> page_ids;
  size_t next_id = PageList().size();
  for (const FormMap::Form& form : form_map.Forms()) {
    const auto place = removed_pages.extract(form.opcode.As<EFI_IFR_FORM>().FormId);
    if (!place && next_id >= kNoPage) return {};
    page_ids.push_back(place ? place.mapped() : static_cast<uint16_t>(next_id++));
  }
  return page_ids;
}

void ReadTitle(Opcode form, SETUP_PAGE& page) {
  if (form.Code() == Op::kForm) {
    page.title = GetTitleToken(form);
    return;
  }
  const auto methods = ElementsFromBytes<EFI_IFR_FORM_MAP_METHOD>(form.Tail<EFI_IFR_FORM_MAP>());
  const auto standard = std::find_if(methods.begin(), methods.end(), [](const auto& method) {
    return EFI_GUID{method.MethodIdentifier} == kStandardFormMethod;
  });
  page.flags.standard_form_map = standard != methods.end();
  page.title = (standard != methods.end() ? *standard : methods.front()).MethodTitle;
}

void PresentTopPage(const FormsPackage& package, const TopPagePolicy& policy, SETUP_PAGE& page) {
  // These two are reached from pages of their own, not from any list.
  const bool is_special =
      IsOfClass(package, kDriverHealthFormset) || IsOfClass(package, kUserCredentialFormset);
  page.title = GetTitleToken(package.Formset());
  if (!policy.for_send_form) {
    page.flags.not_listed = true;
    page.flags.dynamic = !is_special;
  } else if (policy.wanted_formset) {
    page.flags.not_listed = *policy.wanted_formset != package.Key().guid;
  } else {
    page.flags.not_listed = is_special;
  }
}

void PlacePage(SETUP_PAGE page, bool is_top_page) {
  SETUP_PAGE* const removed = GetPageByIndex(page.page_id);
  if (removed == nullptr) {
    AppendPage(std::move(page));
    return;
  }
  // The way back from an updated formset stays the way by which the user came.
  if (is_top_page && removed->parent_id != page.page_id) {
    const SETUP_PAGE* const parent = GetPageByIndex(removed->parent_id);
    if (parent != nullptr && parent->handle != page.handle) page.parent_id = parent->page_id;
  }
  *removed = std::move(page);
}

}  // namespace

bool IsCompiledFormset(const EFI_GUID& guid) {
  const std::vector<FORMSET_KEY>& keys = CompiledSetupData().formset_keys;
  return std::any_of(keys.begin(), keys.end(),
                     [&](const FORMSET_KEY& key) { return key.guid == guid; });
}

EFI_STATUS ParseFormset(const FormsPackage& package, EFI_HII_HANDLE handle,
                        const TopPagePolicy& policy) {
  if (!package.HasClassGuid(kPlatformSetupFormset) && !package.HasClassGuid(kDriverHealthFormset)) {
    return EFI_ABORTED;
  }
  const FormMap form_map{package.Formset()};
  if (form_map.Forms().empty()) return EFI_ABORTED;
  const std::vector<uint16_t> page_ids = ChoosePageIds(form_map, handle);
  if (page_ids.empty()) return EFI_OUT_OF_RESOURCES;

  VarstoreMap stores{package.Formset(), handle};
  const FormsetContext context{package, form_map, page_ids, stores};
  const uint16_t key = FindOrAddFormsetKey(package.Key());
  for (size_t position = 0; position < page_ids.size(); ++position) {
    const FormMap::Form& form = form_map.Forms()[position];
    const bool is_top_page = position == 0;
    SETUP_PAGE page{.handle = handle,
                    .formset_key = key,
                    .form_id = form.opcode.As<EFI_IFR_FORM>().FormId,
                    .page_id = page_ids[position],
                    .parent_id = is_top_page ? kRootPage : page_ids[form.parent]};
    ReadTitle(form.opcode, page);
    if (is_top_page && !IsCompiledFormset(package.Key().guid))
      PresentTopPage(package, policy, page);
    ParseFormControls(form, context, page);
    PlacePage(std::move(page), is_top_page);
  }
  const bool is_health = IsOfClass(package, kDriverHealthFormset) && !policy.for_send_form;
  return is_health ? EFI_ABORTED : EFI_SUCCESS;
}

}  // namespace forms
