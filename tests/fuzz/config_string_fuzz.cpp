// A driver's answer to ExtractConfig. A value always has the width that was asked for.

#include <cstdlib>

#include "forms/config/config_string.h"
#include "platform/base/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u16string answer = ToUcs2({reinterpret_cast<const char*>(data), size});
  for (const size_t width : {1, 8, 21}) {
    for (const auto& value : {forms::ParseBufferAnswer(answer, width),
                              forms::ParseNameValueAnswer(answer, u"Mode", width)}) {
      if (value && value->size() != width) std::abort();
    }
  }
  return 0;
}
