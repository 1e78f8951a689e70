// The defaults stores "StdDefaults" and "MfgDefaults".

#include "forms/values/nvar_store.h"
#include "platform/variables/setup_variable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto value = forms::NvarGetVariable({data, size}, kSetupVariable.name, kSetupVariable.guid);
  // The copy reads the whole value, so a range that leaves the input is touched here and not just
  // returned.
  if (value) static_cast<void>(ToVector(*value));
  return 0;
}
