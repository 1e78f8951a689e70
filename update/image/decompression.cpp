#include "update/image/decompression.h"

#include <lzma.h>

#include <algorithm>

#include "platform/base/byte_reader.h"
#include "platform/base/scope_exit.h"
#include "platform/runtime/library_guard.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/decompress.h"

namespace update {
namespace {

// More than any flash chip holds.
constexpr size_t kMaxUnpackedSize = 64 << 20;
constexpr size_t kSlice = 64 << 10;

enum CompressionType : uint8_t { kNotCompressed = 0, kStandardCompression = 1 };

Result<PoolBuffer> AllocateUnpacked(uint64_t size) {
  if (size == 0 || size > kMaxUnpackedSize) return EFI_INVALID_PARAMETER;
  return PoolBuffer::Allocate(size);
}

Result<PoolBuffer> StandardDecompress(ByteSpan packed) {
  auto* decoder = LocateProtocol<EFI_DECOMPRESS_PROTOCOL>();
  if (!decoder) return EFI_NOT_FOUND;
  uint32_t size = 0;
  uint32_t scratch_size = 0;
  RETURN_IF_FAILED(decoder->GetInfo(decoder, packed.data(), packed.size(), &size, &scratch_size));
  auto unpacked = AllocateUnpacked(size);
  if (!unpacked) return unpacked;
  const auto scratch = PoolBuffer::Allocate(scratch_size);
  if (!scratch) return scratch.Status();
  RETURN_IF_FAILED(decoder->Decompress(decoder, packed.data(), packed.size(), unpacked->Data(),
                                       size, scratch->Data(), scratch_size));
  return unpacked;
}

template <typename Call>
auto Guarded(Call call) {
  const LibraryGuard guard;
  return call();
}

}  // namespace

Result<PoolBuffer> LzmaUefiDecompress(ByteSpan packed) {
  ByteReader header{packed};
  header.Skip(sizeof(uint8_t) + sizeof(uint32_t));
  const uint64_t size = header.U64();
  if (header.AtEnd()) return EFI_INVALID_PARAMETER;
  auto unpacked = AllocateUnpacked(size);
  if (!unpacked) return unpacked;

  lzma_stream stream{};
  const ScopeExit release = [&] { Guarded([&] { lzma_end(&stream); }); };
  lzma_ret result = Guarded([&] { return lzma_alone_decoder(&stream, 2 * kMaxUnpackedSize); });
  stream.next_in = packed.data();
  stream.avail_in = packed.size();
  stream.next_out = unpacked->Data();
  // The decoder reports an error as soon as it can make no progress.
  while (result == LZMA_OK && stream.total_out < size) {
    stream.avail_out = std::min<uint64_t>(kSlice, size - stream.total_out);
    result = Guarded([&] { return lzma_code(&stream, LZMA_RUN); });
  }
  if ((result != LZMA_OK && result != LZMA_STREAM_END) || stream.total_out != size)
    return EFI_INVALID_PARAMETER;
  return unpacked;
}

Result<PoolBuffer> ExtractCompressedSection(ByteSpan payload) {
  ByteReader in{payload};
  in.Skip(sizeof(uint32_t));  // The unpacked size, which each method also states itself.
  const uint8_t type = in.U8();
  const ByteSpan data = in.Rest();
  if (!in.Ok()) return EFI_INVALID_PARAMETER;
  if (type == kNotCompressed) return PoolBuffer::Copy(data);
  return type == kStandardCompression ? StandardDecompress(data) : LzmaUefiDecompress(data);
}

}  // namespace update
