#include "forms/model/setup_model.h"

#include <utility>

#include "forms/host.h"
#include "forms/model/compiled_records.h"
#include "platform/base/byte_reader.h"
#include "platform/base/instance.h"
#include "platform/uefi/device_path.h"
#include "platform/uefi/pool.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/firmware_volume2.h"
#include "platform/uefi/protocols/loaded_image.h"
#include "platform/uefi/protocols/simple_text_output.h"

namespace forms {
namespace {

constexpr size_t kVariableLimit = 300;
constexpr size_t kControlLimit = 0xFFFE;
constexpr size_t kLimitReportSeconds = 20;
constexpr uint16_t kChangeMarkerStoreId = 0xF017;

struct Model {
  SetupData compiled;
  std::deque<SETUP_PAGE> pages;
  std::deque<SETUP_VARIABLE> variables;
  std::vector<FORMSET_KEY> formset_keys;
};

Result<SetupData> ReadSetupData(EFI_FIRMWARE_VOLUME2_PROTOCOL& volume, const EFI_GUID& file) {
  for (size_t instance = 0;; ++instance) {
    void* buffer = nullptr;
    size_t size = 0;
    uint32_t authentication = 0;
    const EFI_STATUS status = volume.ReadSection(&volume, &file, EFI_SECTION_FREEFORM_SUBTYPE_GUID,
                                                 instance, &buffer, &size, &authentication);
    const PoolBuffer section{buffer, size};
    if (Failed(status)) return status;
    ByteReader in{section.Span()};
    if (in.Guid() == compiled::kSectionGuid) return ParseSetupData(in.Rest());
  }
}

template <typename Predicate>
std::optional<uint32_t> FindVariableIf(Predicate matches) {
  for (uint32_t index = 0; index < VariableList().size(); ++index) {
    if (matches(VariableList()[index])) return index;
  }
  return std::nullopt;
}

}  // namespace

EFI_STATUS LoadSetupData(EFI_HANDLE image) {
  const auto* loaded = HandleProtocol<EFI_LOADED_IMAGE_PROTOCOL>(image);
  if (!loaded) return EFI_UNSUPPORTED;
  auto* volume = HandleProtocol<EFI_FIRMWARE_VOLUME2_PROTOCOL>(loaded->DeviceHandle);
  if (!volume) return EFI_UNSUPPORTED;
  const DevicePath path = DevicePath::Copy(loaded->FilePath).value_or(DevicePath{});
  const auto file = path.Find(NodeKind::kFirmwareFile);
  if (!file) return EFI_NOT_FOUND;

  auto data = ReadSetupData(*volume, FromBytes<EFI_GUID>(file->payload));
  if (!data) return data.Status();
  IndexSetupData(*std::move(data));
  return EFI_SUCCESS;
}

void IndexSetupData(SetupData data) {
  Instance<Model>().compiled = std::move(data);
  RestoreCompiledLists();
}

const SetupData& CompiledSetupData() { return Instance<Model>().compiled; }

SCREEN_TEXTS& ScreenTexts() { return Instance<Model>().compiled.screen_texts; }

std::deque<SETUP_PAGE>& PageList() { return Instance<Model>().pages; }

std::deque<SETUP_VARIABLE>& VariableList() { return Instance<Model>().variables; }

std::vector<FORMSET_KEY>& FormsetKeyList() { return Instance<Model>().formset_keys; }

void RestoreCompiledLists() {
  const SetupData& compiled = CompiledSetupData();
  PageList().assign(compiled.pages.begin(), compiled.pages.end());
  VariableList().assign(compiled.variables.begin(), compiled.variables.end());
  FormsetKeyList() = compiled.formset_keys;
}

uint16_t AppendPage(SETUP_PAGE page) {
  const auto index = static_cast<uint16_t>(PageList().size());
  if (PageList().emplace_back(std::move(page)).controls.size() >= kControlLimit) {
    ReportSetupLimit(u"Reached ZEL Maximum supported Controls");
  }
  return index;
}

uint32_t AppendVariable(SETUP_VARIABLE variable) {
  const auto index = static_cast<uint32_t>(VariableList().size());
  VariableList().push_back(std::move(variable));
  if (VariableList().size() >= kVariableLimit) {
    ReportSetupLimit(u"Reached ZEL Maximum supported variables");
  }
  return index;
}

uint16_t FindOrAddFormsetKey(const FORMSET_KEY& key) {
  std::vector<FORMSET_KEY>& keys = FormsetKeyList();
  size_t index = 0;
  while (index < keys.size() && keys[index] != key) ++index;
  if (index == keys.size()) keys.push_back(key);
  return static_cast<uint16_t>(index);
}

SETUP_PAGE* GetPageByIndex(size_t index) {
  return index < PageList().size() ? &PageList()[index] : nullptr;
}

SETUP_VARIABLE* GetVariableRecord(size_t index) {
  return index < VariableList().size() ? &VariableList()[index] : nullptr;
}

const SPECIAL_ITEM* FindSpecialItem(const EFI_GUID& variable_guid) {
  for (const SPECIAL_ITEM& item : CompiledSetupData().special_items) {
    if (item.variable_guid == variable_guid) return &item;
  }
  return nullptr;
}

const FORMSET_KEY& FormsetKeyOf(const SETUP_PAGE& page) {
  static constexpr FORMSET_KEY kNoKey;
  return page.formset_key < FormsetKeyList().size() ? FormsetKeyList()[page.formset_key] : kNoKey;
}

std::optional<uint32_t> FindVariable(std::u16string_view name, const EFI_GUID& guid) {
  return FindVariableIf([&](const SETUP_VARIABLE& variable) {
    return variable.guid == guid && variable.name == name;
  });
}

std::optional<uint32_t> FindChangeMarkerVariable() {
  return FindVariableIf(
      [](const SETUP_VARIABLE& variable) { return variable.store_id == kChangeMarkerStoreId; });
}

EFI_STATUS ReportSetupLimit(const std::u16string& message) {
  const EFI_STATUS status =
      GetHost().ShowInfoBox(u" Unrecoverable Error", message, kLimitReportSeconds);
  auto* console = SystemTable().ConOut;
  if (status != EFI_SUCCESS && console) console->OutputString(console, message.c_str());
  return status;
}

}  // namespace forms
