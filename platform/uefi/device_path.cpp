#include "platform/uefi/device_path.h"

#include "platform/base/byte_reader.h"
#include "platform/base/byte_writer.h"
#include "platform/uefi/protocol.h"

namespace {

constexpr size_t kHeaderSize = sizeof(EFI_DEVICE_PATH_PROTOCOL);
constexpr size_t kMaxPayloadSize = UINT16_MAX - kHeaderSize;
constexpr uint8_t kEndNode[] = {0x7F, 0xFF, kHeaderSize, 0};

DevicePathNode ReadNode(ByteReader& in) {
  const auto kind = static_cast<NodeKind>(in.BigU16());
  const uint16_t length = in.U16();
  if (length < kHeaderSize) in.Fail();
  const DevicePathNode node{kind, in.Bytes(length - kHeaderSize)};
  if (node.Type() == NodeType{0}) in.Fail();
  return node;
}

}  // namespace

DevicePath::DevicePath() : bytes_{ToVector(kEndNode)} {}

std::optional<DevicePath> DevicePath::Parse(ByteSpan bytes) {
  DevicePath path;
  for (ByteReader in{bytes};;) {
    const DevicePathNode node = ReadNode(in);
    if (!in.Ok()) return std::nullopt;
    if (node.kind == NodeKind::kEnd) return path;
    path.Append(node);
  }
}

std::optional<DevicePath> DevicePath::Copy(const EFI_DEVICE_PATH_PROTOCOL* path) {
  if (!path) return std::nullopt;
  // Nothing but the nodes themselves says how long such a path is.
  const auto* start = reinterpret_cast<const uint8_t*>(path);
  for (size_t size = 0;;) {
    ByteReader header{{start + size, kHeaderSize}};
    const DevicePathNode node{static_cast<NodeKind>(header.BigU16()), {}};
    const uint16_t length = header.U16();
    if (node.Type() == NodeType{0} || length < kHeaderSize) return std::nullopt;
    size += length;
    if (node.kind == NodeKind::kEnd) return Parse({start, size});
  }
}

std::optional<DevicePath> DevicePath::OfHandle(EFI_HANDLE handle) {
  return Copy(HandleProtocol<EFI_DEVICE_PATH_PROTOCOL>(handle));
}

std::vector<DevicePathNode> DevicePath::Nodes() const& {
  std::vector<DevicePathNode> nodes;
  for (ByteReader in{bytes_}; in.Remaining() > kHeaderSize;) nodes.push_back(ReadNode(in));
  return nodes;
}

std::optional<DevicePathNode> DevicePath::Find(NodeKind kind) const& {
  for (const DevicePathNode& node : Nodes()) {
    if (node.kind == kind) return node;
  }
  return std::nullopt;
}

bool DevicePath::StartsWith(const DevicePath& prefix) const {
  const size_t size = prefix.bytes_.size() - kHeaderSize;
  return size < bytes_.size() && SameBytes(AsBytes().first(size), prefix.AsBytes().first(size));
}

bool DevicePath::StartsWith(NodeKind kind) const {
  ByteReader in{bytes_};
  return ReadNode(in).kind == kind;
}

DevicePath DevicePath::Parent() const {
  const std::vector<DevicePathNode> nodes = Nodes();
  DevicePath parent;
  for (size_t i = 0; i + 1 < nodes.size(); ++i) parent.Append(nodes[i]);
  return parent;
}

DevicePath& DevicePath::Append(const DevicePathNode& node) {
  const ByteSpan payload = node.payload.first(std::min(node.payload.size(), kMaxPayloadSize));
  ByteWriter out;
  out.BigU16(static_cast<uint16_t>(node.kind)).U16(kHeaderSize + payload.size()).Append(payload);
  bytes_.insert(bytes_.end() - kHeaderSize, out.View().begin(), out.View().end());
  return *this;
}

DevicePath& DevicePath::Append(const DevicePath& tail) {
  bytes_ =
      ByteWriter{}.Append(AsBytes().first(bytes_.size() - kHeaderSize)).Append(tail.bytes_).Take();
  return *this;
}

DevicePath& DevicePath::AppendFile(std::u16string_view file_path) {
  return Append(NodeKind::kFilePath, ByteWriter{}.TerminatedUcs2(file_path).View());
}

std::optional<LocatedDevice> LocateDevicePath(const EFI_GUID& protocol, const DevicePath& path) {
  const EFI_DEVICE_PATH_PROTOCOL* remaining = path.Get();
  EFI_HANDLE handle = nullptr;
  if (Failed(BootServices().LocateDevicePath(&protocol, &remaining, &handle))) return std::nullopt;
  return LocatedDevice{handle, DevicePath::Copy(remaining).value_or(DevicePath{})};
}

DevicePath BuildFilePathDevicePath(EFI_HANDLE device, std::u16string_view file_path) {
  DevicePath path;
  if (device) path = DevicePath::OfHandle(device).value_or(DevicePath{});
  return path.AppendFile(file_path);
}
