#include "forms/ifr/forms_package.h"

#include <algorithm>

namespace forms {
namespace {

constexpr size_t kPackageHeaderSize = 4;
constexpr size_t kPackageLengthSize = 3;
constexpr uint8_t kFormsPackageType = 0x02;

constexpr uint8_t kExtendOpClass = 3;
constexpr uint8_t kExtendOpSubclass = 4;

// The shortest that an opcode may be. Those not listed need no more than their header, or read
// missing fields as zero to no harm.
size_t MinimumSize(Op op) {
  switch (op) {
    case Op::kFormSet: return sizeof(EFI_IFR_FORM_SET);
    case Op::kForm: return sizeof(EFI_IFR_FORM);
    case Op::kFormMap: return sizeof(EFI_IFR_FORM_MAP) + sizeof(EFI_IFR_FORM_MAP_METHOD);
    case Op::kVarStore: return sizeof(EFI_IFR_VARSTORE);
    case Op::kVarStoreNameValue: return sizeof(EFI_IFR_VARSTORE_NAME_VALUE);
    case Op::kVarStoreEfi:  // Early ones end after the attributes.
      return offsetof(EFI_IFR_VARSTORE_EFI, Size);
    case Op::kSubtitle:
    case Op::kText:
    case Op::kResetButton: return sizeof(EFI_IFR_STATEMENT);
    case Op::kOneOfOption: return sizeof(EFI_IFR_ONE_OF_OPTION);
    case Op::kDefault: return sizeof(EFI_IFR_DEFAULT);
    default: return IsQuestion(op) ? sizeof(EFI_IFR_QUESTION) : sizeof(EFI_IFR_OP_HEADER);
  }
}

bool IsWellFormed(Opcode opcode) {
  if (opcode.Size() < MinimumSize(opcode.Code())) return false;
  if (opcode.Code() == Op::kEnd) return !opcode.HasScope();
  if (opcode.Code() == Op::kFormSet || IsForm(opcode.Code())) return opcode.HasScope();
  return true;
}

FORMSET_KEY ReadKey(Opcode formset) {
  FORMSET_KEY key{.guid = formset.As<EFI_IFR_FORM_SET>().Guid};
  for (Opcode opcode = formset.Next(); opcode.Code() != Op::kEnd; opcode = opcode.NextSibling()) {
    if (opcode.Code() != Op::kGuid) continue;
    const auto extension = opcode.As<EFI_IFR_GUID_CLASS>();
    if (extension.ExtendOpCode == kExtendOpClass) key.formset_class = extension.Class;
    if (extension.ExtendOpCode == kExtendOpSubclass) key.subclass = extension.Class;
  }
  return key;
}

}  // namespace

std::optional<FormsPackage> FormsPackage::Parse(ByteSpan bytes) {
  if (bytes.size() < kPackageHeaderSize || bytes[kPackageLengthSize] != kFormsPackageType) {
    return std::nullopt;
  }
  const size_t length = FromBytes<uint64_t>(bytes.first(kPackageLengthSize));
  if (length > bytes.size()) return std::nullopt;

  FormsPackage package;
  package.bytes_ = std::make_shared<const Bytes>(bytes.begin(), bytes.begin() + length);
  const Opcode formset = package.Formset();
  if (formset.Code() != Op::kFormSet || !IsWellFormed(formset)) return std::nullopt;
  if (!formset.ScopeEnd()) return std::nullopt;
  for (const Opcode opcode : formset.Scope()) {
    if (!IsWellFormed(opcode)) return std::nullopt;
    if (IsForm(opcode.Code())) package.form_ids_.push_back(opcode.As<EFI_IFR_FORM>().FormId);
  }
  std::sort(package.form_ids_.begin(), package.form_ids_.end());
  package.key_ = ReadKey(formset);
  return package;
}

Opcode FormsPackage::Formset() const { return OpcodeAt(kPackageHeaderSize); }

Opcode FormsPackage::OpcodeAt(size_t offset) const {
  if (offset < kPackageHeaderSize || offset >= bytes_->size()) return {};
  return Opcode::At(ByteSpan{*bytes_}.subspan(offset));
}

bool FormsPackage::HasClassGuid(const EFI_GUID& guid) const {
  const auto classes = ElementsFromBytes<EFI_GUID>(Formset().Tail<EFI_IFR_FORM_SET>());
  return std::find(classes.begin(), classes.end(), guid) != classes.end();
}

bool FormsPackage::HasForm(uint16_t form_id) const {
  return std::binary_search(form_ids_.begin(), form_ids_.end(), form_id);
}

}  // namespace forms
