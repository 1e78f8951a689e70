// The text of configuration requests and answers for one setup variable.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/guid.h"
#include "platform/base/result.h"

namespace forms {

std::u16string BuildConfigHeader(const EFI_GUID& guid, std::u16string_view name,
                                 ByteSpan device_path);

// Appends "&OFFSET=...&WIDTH=...".
void AppendOffsetWidth(std::u16string& text, size_t offset, size_t width);

// The value in a driver's answer, cut or zero-extended to `width` bytes. EFI_NOT_FOUND when the
// answer lacks one of the keys that it must have.
Result<Bytes> ParseBufferAnswer(std::u16string_view answer, size_t width);
Result<Bytes> ParseNameValueAnswer(std::u16string_view answer, std::u16string_view name,
                                   size_t width);

// The names under which `answer`, the whole configuration of a driver, holds values with the GUID
// and the path of `header`, in the order met and each once.
std::vector<std::u16string> FindConfigNames(std::u16string_view answer, std::u16string_view header);

}  // namespace forms
