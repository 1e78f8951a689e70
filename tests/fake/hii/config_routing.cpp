#include "tests/fake/hii/config_routing.h"

#include "platform/base/text.h"
#include "tests/fake/hii/config_text.h"
#include "tests/fake/machine.h"

namespace fake {
namespace {

// The first of the strings that `text` joins, which is taken off it.
std::u16string TakeFirstConfig(const char16_t*& text) {
  const std::u16string_view all{text};
  const size_t next = all.find(u"&GUID=");
  text += next == all.npos ? all.size() : next + 1;
  return std::u16string{all.substr(0, next)};
}

}  // namespace

void ConfigRouting::PowerOn() {
  protocol_.Bind<&ConfigRouting::ExtractConfig>(protocol_.ExtractConfig);
  protocol_.Bind<&ConfigRouting::ExportConfig>(protocol_.ExportConfig);
  protocol_.Bind<&ConfigRouting::RouteConfig>(protocol_.RouteConfig);
  protocol_.Bind<&ConfigRouting::BlockToConfig>(protocol_.BlockToConfig);
  protocol_.Bind<&ConfigRouting::ConfigToBlock>(protocol_.ConfigToBlock);
  machine().handles().Install(protocol_.get());
}

EFI_STATUS ConfigRouting::ExtractConfig(const char16_t* request, const char16_t** progress,
                                        char16_t** results) {
  if (!request || !progress || !results) return EFI_INVALID_PARAMETER;
  *results = nullptr;
  std::u16string answers;
  do {
    *progress = request;
    const std::u16string one = TakeFirstConfig(request);
    EFI_HII_CONFIG_ACCESS_PROTOCOL* owner = nullptr;
    RETURN_IF_FAILED(FindOwner(one, owner));
    RETURN_IF_FAILED(Extract(*owner, one.c_str(), answers));
  } while (*request);
  *progress = request;
  return Deliver(answers, results);
}

EFI_STATUS ConfigRouting::ExportConfig(char16_t** results) {
  if (!results) return EFI_INVALID_PARAMETER;
  std::u16string answers;
  for (EFI_HANDLE handle : machine().handles().With(EFI_HII_CONFIG_ACCESS_PROTOCOL::kGuid)) {
    Extract(*machine().handles().Find<EFI_HII_CONFIG_ACCESS_PROTOCOL>(handle), nullptr, answers);
  }
  return Deliver(answers, results);
}

EFI_STATUS ConfigRouting::RouteConfig(const char16_t* configuration, const char16_t** progress) {
  if (!configuration || !progress) return EFI_INVALID_PARAMETER;
  do {
    *progress = configuration;
    const std::u16string one = TakeFirstConfig(configuration);
    EFI_HII_CONFIG_ACCESS_PROTOCOL* owner = nullptr;
    RETURN_IF_FAILED(FindOwner(one, owner));
    const char16_t* owner_progress = nullptr;
    RETURN_IF_FAILED(owner->RouteConfig(owner, one.c_str(), &owner_progress));
  } while (*configuration);
  *progress = configuration;
  return EFI_SUCCESS;
}

EFI_STATUS ConfigRouting::BlockToConfig(const char16_t* request, const uint8_t* block,
                                        size_t block_size, char16_t** configuration,
                                        const char16_t** progress) {
  if (!request || !block || !configuration || !progress) return EFI_INVALID_PARAMETER;
  *progress = request;
  *configuration = nullptr;
  std::u16string results;
  RETURN_IF_FAILED(BlockToConfigText(request, {block, block_size}, results));
  *progress += ViewOf(request).size();
  return Deliver(results, configuration);
}

EFI_STATUS ConfigRouting::ConfigToBlock(const char16_t* configuration, uint8_t* block,
                                        size_t* block_size, const char16_t** progress) {
  if (!configuration || !block_size || !progress) return EFI_INVALID_PARAMETER;
  *progress = configuration;
  // What follows the first string are the values of its default stores.
  const std::u16string current = TakeFirstConfig(configuration);
  size_t needed = 0;
  const EFI_STATUS status = ConfigTextToBlock(current, {block, block ? *block_size : 0}, needed);
  if (status == EFI_BUFFER_TOO_SMALL) *block_size = needed;
  if (Failed(status)) return block ? status : EFI_INVALID_PARAMETER;
  // On success the size becomes the index of the last byte that was written.
  *block_size = needed - 1;
  *progress += ViewOf(*progress).size();
  return EFI_SUCCESS;
}

EFI_STATUS ConfigRouting::FindOwner(std::u16string_view text,
                                    EFI_HII_CONFIG_ACCESS_PROTOCOL*& owner) {
  const auto path = PathOfConfig(text);
  if (!path) return EFI_INVALID_PARAMETER;
  for (EFI_HANDLE handle : machine().handles().With(EFI_HII_CONFIG_ACCESS_PROTOCOL::kGuid)) {
    if (DevicePath::OfHandle(handle) != path) continue;
    owner = machine().handles().Find<EFI_HII_CONFIG_ACCESS_PROTOCOL>(handle);
    return EFI_SUCCESS;
  }
  return EFI_NOT_FOUND;
}

EFI_STATUS ConfigRouting::Extract(EFI_HII_CONFIG_ACCESS_PROTOCOL& owner, const char16_t* request,
                                  std::u16string& answers) {
  const char16_t* progress = nullptr;
  char16_t* answer = nullptr;
  RETURN_IF_FAILED(owner.ExtractConfig(&owner, request, &progress, &answer));
  if (!answers.empty()) answers += u'&';
  answers += answer;
  return BootServices().FreePool(answer);
}

EFI_STATUS ConfigRouting::Deliver(std::u16string_view text, char16_t** results) {
  *results = machine().pool().Copy(text);
  return *results ? EFI_SUCCESS : EFI_OUT_OF_RESOURCES;
}

}  // namespace fake
