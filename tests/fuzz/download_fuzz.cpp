// What a web server sends: the head of a response, the update index and the archive.

#include "platform/base/text.h"
#include "tests/fake/machine.h"
#include "update/net/http/message.h"
#include "update/net/http/update_index.h"
#include "update/net/http/usb_copy.h"
#include "update/net/http/zip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fake::Machine machine;
  const std::string_view text{reinterpret_cast<const char*>(data), size};
  static_cast<void>(net::ParseResponseHead(text));
  static_cast<void>(net::BuildGetRequest("host", net::DownloadPath(net::AnalyzeIdx(text))));
  if (const auto entry = net::UnzipRom({data, size})) net::PlainFileName(ToUcs2(entry->name));
  return 0;
}
