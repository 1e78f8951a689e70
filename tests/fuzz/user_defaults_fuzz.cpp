// The stored user defaults. Whatever is accepted must survive being written and read again.

#include <cstdlib>

#include "forms/values/user_defaults_blob.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto entries = forms::ParseUserDefaults({data, size});
  if (entries && forms::ParseUserDefaults(forms::SerializeUserDefaults(*entries)) != entries) {
    std::abort();
  }
  return 0;
}
