#include "tests/fake/system/collation.h"

#include <fnmatch.h>

#include "platform/base/text.h"
#include "tests/fake/machine.h"

namespace fake {

void Collation::PowerOn() {
  protocol_.Bind<&Collation::StriColl>(protocol_.StriColl);
  protocol_.Bind<&Collation::MetaiMatch>(protocol_.MetaiMatch);
  protocol_.Bind<&Collation::StrLwr>(protocol_.StrLwr);
  protocol_.Bind<&Collation::StrUpr>(protocol_.StrUpr);
  protocol_.SupportedLanguages = "en";
  machine().handles().Install(protocol_.get());
  machine().handles().Install(protocol_.kOlderGuid, protocol_.get());
}

intptr_t Collation::StriColl(const char16_t* a, const char16_t* b) {
  return ToUpper(a).compare(ToUpper(b));
}

bool Collation::MetaiMatch(const char16_t* text, const char16_t* pattern) {
  return fnmatch(ToAscii(pattern).c_str(), ToAscii(text).c_str(), FNM_NOESCAPE | FNM_CASEFOLD) == 0;
}

void Collation::StrLwr(char16_t* text) {
  for (; *text; ++text) *text = ToLower(*text);
}

void Collation::StrUpr(char16_t* text) {
  for (; *text; ++text) *text = ToUpper(*text);
}

}  // namespace fake
