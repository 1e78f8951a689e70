#include "tests/fake/core/violation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#endif

namespace fake {

void ReportViolation(std::string_view what) { ADD_FAILURE() << "firmware misuse: " << what; }

void ReportFatalViolation(std::string_view what) {
  ReportViolation(what);
  std::fflush(stdout);
#if __has_feature(address_sanitizer)
  __sanitizer_print_stack_trace();
#endif
  std::abort();
}

}  // namespace fake
