// Makes failed expectations readable. Include it in every test, so that all agree on how these
// types are printed.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "platform/base/guid.h"
#include "platform/base/status.h"

class DevicePath;

void PrintTo(EFI_STATUS status, std::ostream* out);
void PrintTo(const EFI_GUID& guid, std::ostream* out);
void PrintTo(const DevicePath& path, std::ostream* out);

// GoogleTest prints UCS-2 strings itself, but with everything beyond ASCII escaped. This is for
// messages and for its matchers of narrow strings: EXPECT_THAT(Utf8(text), HasSubstr("Boot")).
std::string Utf8(std::u16string_view text);
