// Reader of variable store images in the NVAR record format, such as "StdDefaults".
#pragma once

#include <optional>
#include <string_view>

#include "platform/base/bytes.h"
#include "platform/base/guid.h"

namespace forms {

// The variable's data within `store`, from the last intact record of its update chain. Damaged
// records count as absent.
std::optional<ByteSpan> NvarGetVariable(ByteSpan store, std::u16string_view name,
                                        const EFI_GUID& guid);

}  // namespace forms
