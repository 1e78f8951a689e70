#include "update/net/base/trace.h"

#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/status_code.h"

namespace net {
namespace {

constexpr size_t kBufferSize = 2008;
constexpr char kOverflowMark[] = "... DEBUG BUFFER OVERFLOW!!!\n";
constexpr uint32_t kUnspecifiedSoftware = 0x03000000;

}  // namespace

EFI_STATUS NetDebugPrintVa(std::string_view format,
                           std::initializer_list<FormatArgument> arguments) {
  auto* protocol = LocateProtocol<EFI_STATUS_CODE_PROTOCOL>();
  if (!protocol) return EFI_NOT_FOUND;

  char text[kBufferSize];
  if (CopyText(text, ToAscii(FormatStringVa(ToUcs2(format), arguments))) == kBufferSize - 1) {
    CopyText(std::span{text}.last(sizeof kOverflowMark), kOverflowMark);
  }
  using Record = EFI_STATUS_CODE_STRING_DATA;
  constexpr uint16_t kHeaderSize = sizeof(EFI_STATUS_CODE_DATA);
  const Record record{.DataHeader = {kHeaderSize, sizeof(Record) - kHeaderSize, Record::kType},
                      .StringType = Record::kAscii,
                      .String = text};
  return protocol->ReportStatusCode(EFI_DEBUG_CODE, kUnspecifiedSoftware, 0, nullptr,
                                    &record.DataHeader);
}

EFI_STATUS TraceFailure(EFI_STATUS status, std::string_view format) {
  if (Failed(status)) NetDebugPrint(format, status);
  return status;
}

std::string HexDump(ByteSpan bytes) {
  std::string text;
  for (const uint8_t byte : bytes) text += FormatAscii("%x ", byte);
  return text;
}

}  // namespace net
