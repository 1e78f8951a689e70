#include "platform/image/jpeg/markers.h"

#include <algorithm>
#include <numeric>

#include "platform/base/byte_reader.h"

namespace jpeg {
namespace {

constexpr uint8_t kBaselineFrame = 0xc0;
constexpr uint8_t kHuffmanTables = 0xc4;
constexpr uint8_t kStartOfScan = 0xda;
constexpr uint8_t kQuantizationTables = 0xdb;
constexpr uint8_t kRestartInterval = 0xdd;
constexpr uint8_t kFirstApplication = 0xe0;

constexpr int kMaxHuffmanSegments = 4;
constexpr int kMaxQuantizationSegments = 2;
constexpr uint8_t kComponentCount = 3;
constexpr uint8_t kSampledOnce = 0x11;
constexpr uint8_t kSampledTwoByTwo = 0x22;
constexpr uint8_t kJfifMark[] = {'J', 'F', 'I', 'F', 0};

// A table's first byte has its kind in the high half and its number in the low one.
struct TableId {
  explicit TableId(uint8_t byte) : kind{byte / 16U}, number{byte % 16U} {}

  unsigned kind;
  unsigned number;
};

// What the frame and the scan name each component by.
struct Component {
  uint8_t id;
  uint8_t parameters;  // Of the frame: its sampling. Of the scan: its Huffman tables.
};

// Which quantization table, and in the scan which DC and AC Huffman table, each component uses.
constexpr uint8_t kLumaTables = 0x00;
constexpr uint8_t kChromaTables = 0x11;
constexpr std::array<uint8_t, kComponentCount> kQuantizationTableOf = {0, 1, 1};
constexpr std::array<uint8_t, kComponentCount> kHuffmanTablesOf = {kLumaTables, kChromaTables,
                                                                   kChromaTables};

bool ReadFrameHeader(ByteReader in, Frame& frame) {
  in.Skip(1);  // The precision.
  frame.height = in.BigU16();
  frame.width = in.BigU16();
  if (in.U8() != kComponentCount) return false;
  std::array<Component, kComponentCount> components;
  for (size_t i = 0; i < kComponentCount; ++i) {
    components[i] = {.id = in.U8(), .parameters = in.U8()};
    if (in.U8() != kQuantizationTableOf[i]) return false;
    frame.component_ids[i] = components[i].id;
  }
  const auto [luma, blue, red] = components;
  frame.luma_blocks_per_side = luma.parameters == kSampledTwoByTwo ? 2 : 1;
  return in.Ok() && (luma.parameters == kSampledOnce || luma.parameters == kSampledTwoByTwo) &&
         blue.parameters == kSampledOnce && red.parameters == kSampledOnce;
}

// The scan has to interleave the three components in the frame's order, with the tables that the
// decoder gives them.
bool ReadScanHeader(ByteReader in, const Frame& frame) {
  if (in.U8() != kComponentCount) return false;
  for (size_t i = 0; i < kComponentCount; ++i) {
    const Component component{.id = in.U8(), .parameters = in.U8()};
    if (component.id != frame.component_ids[i] || component.parameters != kHuffmanTablesOf[i]) {
      return false;
    }
  }
  return in.Ok();
}

bool ReadQuantizationTables(ByteReader in, Frame& frame) {
  while (!in.AtEnd()) {
    const TableId id{in.U8()};
    const bool has_byte_values = id.kind == 0;
    const ByteSpan values = in.Bytes(has_byte_values ? kBlockSize : 2 * kBlockSize);
    if (has_byte_values && id.number < frame.tables.size()) {
      frame.tables[id.number].quantization = values;
    }
  }
  return in.Ok();
}

bool ReadHuffmanTables(ByteReader in, Frame& frame) {
  while (!in.AtEnd()) {
    const TableId id{in.U8()};
    const ByteSpan counts = in.Bytes(HuffmanTable::kMaxCodeLength);
    const ByteSpan symbols = in.Bytes(std::accumulate(counts.begin(), counts.end(), size_t{0}));
    if (id.kind > 1 || id.number >= frame.tables.size()) continue;
    ComponentTables& tables = frame.tables[id.number];
    (id.kind == 0 ? tables.dc : tables.ac) = {counts, symbols};
  }
  return in.Ok();
}

bool ReadSegment(uint8_t marker, ByteReader in, Frame& frame) {
  switch (marker) {
    case kBaselineFrame: return ReadFrameHeader(in, frame);
    case kQuantizationTables: return ReadQuantizationTables(in, frame);
    case kHuffmanTables: return ReadHuffmanTables(in, frame);
    case kRestartInterval: frame.restart_interval = in.BigU16(); return in.Ok();
    case kFirstApplication:
      frame.is_jfif |= SameBytes(in.Bytes(sizeof kJfifMark), kJfifMark);
      return true;
    default:
      // Application data and comments can be skipped; the rest belongs to other kinds of JPEG.
      return IsRestartMarker(marker) || (marker > kFirstApplication && marker != kMarkerPrefix);
  }
}

bool IsComplete(const Frame& frame) {
  const auto has_all = [](const ComponentTables& tables) {
    return !tables.quantization.empty() && !tables.dc.counts.empty() && !tables.ac.counts.empty();
  };
  return frame.luma_blocks_per_side != 0 &&
         std::all_of(frame.tables.begin(), frame.tables.end(), has_all);
}

}  // namespace

std::optional<Frame> ParseJpegMarkers(ByteSpan file) {
  ByteReader in{file};
  if (in.U8() != kMarkerPrefix || in.U8() != kStartOfImage) return std::nullopt;

  Frame frame;
  int huffman_segments = 0;
  int quantization_segments = 0;
  while (in.U8() == kMarkerPrefix) {
    const uint8_t marker = in.U8();
    if (marker == kStartOfImage) continue;
    const uint16_t length = in.BigU16();  // It counts itself.
    if (length < sizeof length) break;
    const ByteReader segment{in.Bytes(length - sizeof length)};
    if (!in.Ok()) break;
    if (marker == kStartOfScan) {
      frame.scan = in.Rest();
      return IsComplete(frame) && ReadScanHeader(segment, frame) ? std::optional{frame}
                                                                 : std::nullopt;
    }
    if (marker == kHuffmanTables && ++huffman_segments > kMaxHuffmanSegments) break;
    if (marker == kQuantizationTables && ++quantization_segments > kMaxQuantizationSegments) break;
    if (!ReadSegment(marker, segment, frame)) break;
  }
  return std::nullopt;
}

}  // namespace jpeg
