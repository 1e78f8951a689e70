// The network client's diagnostics, which go to whoever listens to the platform's status codes.
#pragma once

#include "platform/base/format.h"
#include "platform/base/status.h"
#include "platform/uefi/protocols/network_types.h"

namespace net {

EFI_STATUS NetDebugPrintVa(std::string_view format,
                           std::initializer_list<FormatArgument> arguments);

// A text that fills the trace buffer is cut and marked. Never pass a password.
template <typename... Arguments>
EFI_STATUS NetDebugPrint(std::string_view format, const Arguments&... arguments) {
  return NetDebugPrintVa(format, {FormatArgument{arguments}...});
}

// Gives the status back, having traced it if it is a failure. The format may have one "%r".
EFI_STATUS TraceFailure(EFI_STATUS status, std::string_view format);

// Traces why something from outside is not accepted. Always false.
template <typename... Arguments>
bool Refuse(std::string_view format, const Arguments&... arguments) {
  NetDebugPrint(format, arguments...);
  return false;
}

std::string HexDump(ByteSpan bytes);

}  // namespace net
