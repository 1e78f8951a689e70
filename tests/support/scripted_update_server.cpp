/*
 * Answers the network card's DNS queries and HTTP requests from memory. Every DNS query resolves
 * to kAddress, and Respond looks up the requested path in `files`, which Offer fills with an index
 * and an archive. The request callback points to this object, so it has to stay in place while the
 * card may call it.
 */
#include "tests/support/scripted_update_server.h"

#include <zlib.h>

#include "platform/base/text.h"

namespace fake {

Bytes DnsAnswer(ByteSpan query, const EFI_IPv4_ADDRESS& address) {
  ByteWriter out;
  // The first two bytes tie the answer to its query. What follows the 12-byte header is repeated
  // as the question, so the query must hold one question and nothing after it.
  out.Append(query.first(2)).BigU16(0x8180).BigU16(1).BigU16(1).BigU32(0).Append(query.subspan(12));
  // 0xC00C is a compressed name: a pointer to offset 12, where the question's name starts.
  return out.BigU16(0xC00C).BigU16(1).BigU16(1).BigU32(60).BigU16(4).Write(address).Take();
}

std::string ZipOf(std::string_view name, ByteSpan data) {
  uLongf size = compressBound(data.size());
  Bytes stream(size);
  compress2(stream.data(), &size, data.data(), data.size(), Z_BEST_SPEED);
  // The frame is a 2-byte header and a 4-byte checksum, hence 6 bytes less.
  const ByteSpan deflated = ByteSpan{stream}.subspan(2, size - 6);  // Without zlib's own frame.

  ByteWriter out;
  out.Ascii("PK\3\4").U16(20).U16(0).U16(Z_DEFLATED).U32(0).U32(crc32(0, data.data(), data.size()));
  out.U32(deflated.size())
      .U32(data.size())
      .U16(name.size())
      .U16(4)
      .Ascii(name)
      .U32(0)
      .Append(deflated);
  return {out.View().begin(), out.View().end()};
}

ScriptedUpdateServer::ScriptedUpdateServer(NetworkCard& card) {
  card.dhcp_delay = 1s;
  card.on_datagram = [](const EFI_IPv4_ADDRESS&, ByteSpan query) {
    return DnsAnswer(query, kAddress);
  };
  card.on_request = [this](const std::string& request) { return Respond(request); };
}

void ScriptedUpdateServer::Offer(int version, std::string archive) {
  // The index spells kArchivePath with backslashes; the two must be changed together.
  files[kIndexPath] = "<version> " + std::to_string(version) +
                      "\r\n<release-date> 1/2/2027\r\n<path> \\FW\\NEW.zip\r\n";
  files[kArchivePath] = std::move(archive);
}

NetworkCard::Response ScriptedUpdateServer::Respond(const std::string& request) {
  requests.push_back(request);
  std::string text = "HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno";
  // The path is the second word, as in "GET /FW/NEW.zip HTTP/1.1".
  if (const auto file = files.find(std::string{Split(request, " ").at(1)}); file != files.end()) {
    text = "HTTP/1.1 200 OK\r\nServer: scripted\r\ncontent-length: " +
           std::to_string(file->second.size()) + "\r\n\r\n" + file->second;
  }
  NetworkCard::Response response;
  // At 1400, a text of 3000 bytes becomes 1400, 1400 and 200. A segment_size of 0 would never get
  // to the end.
  for (size_t at = 0; at < text.size(); at += segment_size)
    response.segments.push_back(text.substr(at, segment_size));
  // The response is already split, so a test can drop, cut or reorder single segments.
  tamper(response);
  return response;
}

}  // namespace fake
