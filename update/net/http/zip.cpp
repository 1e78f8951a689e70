#include "update/net/http/zip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>

#include "platform/base/byte_reader.h"
#include "platform/runtime/library_guard.h"
#include "update/net/base/trace.h"

namespace net {
namespace {

struct [[gnu::packed]] LocalFileHeader {
  uint32_t signature;
  uint16_t version_needed;
  uint16_t flags;
  uint16_t method;
  uint16_t time;
  uint16_t date;
  uint32_t crc32;
  uint32_t compressed_size;
  uint32_t uncompressed_size;
  uint16_t name_length;
  uint16_t extra_length;
};
static_assert(sizeof(LocalFileHeader) == 30);

constexpr size_t kBestDeflateRatio = 1032;
constexpr size_t kSliceSize = size_t{256} << 10;

// True when the data is one whole raw DEFLATE stream that fills the output exactly.
bool Inflate(ByteSpan data, MutableByteSpan output) {
  z_stream stream{.next_in = data.data(),
                  .avail_in = static_cast<uInt>(data.size()),
                  .next_out = output.data()};
  const auto guarded = [](auto call) {
    const LibraryGuard guard;
    return call();
  };
  int result = guarded([&] { return inflateInit2(&stream, -MAX_WBITS); });
  while (result == Z_OK) {
    stream.avail_out = std::min(kSliceSize, output.size() - stream.total_out);
    result = guarded([&] { return inflate(&stream, Z_NO_FLUSH); });
  }
  guarded([&] { return inflateEnd(&stream); });
  return result == Z_STREAM_END && stream.total_out == output.size();
}

}  // namespace

Result<ZipEntry> UnzipRom(ByteSpan archive) {
  ByteReader in{archive};
  const auto header = in.Read<LocalFileHeader>();
  const ByteSpan name = in.Bytes(header.name_length);
  in.Skip(header.extra_length);
  const ByteSpan data = in.Bytes(header.compressed_size);
  const size_t size = header.uncompressed_size;
  if (!in.Ok() || size == 0 || size > data.size() * kBestDeflateRatio) return EFI_BAD_BUFFER_SIZE;

  auto output = PoolBuffer::Allocate(size);
  if (!output) return output.Status();
  if (!Inflate(data, output->Span())) return EFI_CRC_ERROR;

  uint32_t crc32 = 0;
  RETURN_IF_FAILED(BootServices().CalculateCrc32(output->Data(), size, &crc32));
  if (const uint32_t expected = header.crc32; crc32 != expected) {
    NetDebugPrint("Check CRC32 error: %x != %x\n", crc32, expected);
    return EFI_CRC_ERROR;
  }
  return ZipEntry{AsciiFromBytes(name), *std::move(output)};
}

}  // namespace net
