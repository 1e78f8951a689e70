// The key databases of secure boot.

#include <cstdlib>

#include "engine/platform_hooks/signature_lists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto lists = engine::ValidateSignatureLists({data, size});
  if (!lists) return 0;
  for (const engine::SignatureList& list : *lists) {
    const ByteSpan signature = list.first_signature;
    // A signature may end exactly where the input ends, but its list must begin before that point.
    if (list.offset >= size || signature.data() + signature.size() > data + size) std::abort();
  }
  return 0;
}
