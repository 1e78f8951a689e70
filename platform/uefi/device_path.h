// Device paths as values. A DevicePath is always well formed and always ends in an end node.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/uefi/types.h"

// A node's type in the high byte and its subtype in the low one.
enum class NodeKind : uint16_t {
  kPci = 0x0101,
  kPcCard = 0x0102,
  kMemoryMapped = 0x0103,
  kHardwareVendor = 0x0104,
  kController = 0x0105,
  kAcpi = 0x0201,
  kExpandedAcpi = 0x0202,
  kAcpiAdr = 0x0203,
  kAtapi = 0x0301,
  kScsi = 0x0302,
  kFibreChannel = 0x0303,
  kFireWire = 0x0304,
  kUsb = 0x0305,
  kI2o = 0x0306,
  kInfiniBand = 0x0309,
  kMessagingVendor = 0x030A,
  kMacAddress = 0x030B,
  kIpv4 = 0x030C,
  kIpv6 = 0x030D,
  kUart = 0x030E,
  kUsbClass = 0x030F,
  kUsbWwid = 0x0310,
  kLogicalUnit = 0x0311,
  kSata = 0x0312,
  kIscsi = 0x0313,
  kNvme = 0x0317,
  kUri = 0x0318,
  kHardDrive = 0x0401,
  kCdRom = 0x0402,
  kMediaVendor = 0x0403,
  kFilePath = 0x0404,
  kMediaProtocol = 0x0405,
  kFirmwareFile = 0x0406,
  kFirmwareVolume = 0x0407,
  kBbs = 0x0501,
  kLegacyDrive = 0x0509,  // This platform's node for a disk behind the BIOS drive services.
  kEndOfInstance = 0x7F01,
  kEnd = 0x7FFF,
};

enum class NodeType : uint8_t { kHardware = 1, kAcpi, kMessaging, kMedia, kBbs, kEnd = 0x7F };

// One node, borrowed from its path. The payload can be shorter than its kind promises: read it
// with a ByteReader.
struct DevicePathNode {
  NodeKind kind;
  ByteSpan payload;

  NodeType Type() const { return static_cast<NodeType>(static_cast<uint16_t>(kind) >> 8); }
  uint8_t SubType() const { return static_cast<uint8_t>(kind); }
  bool operator==(const DevicePathNode& other) const {
    return kind == other.kind && SameBytes(payload, other.payload);
  }
};

class DevicePath {
 public:
  // A lone end node.
  DevicePath();

  // Takes the bytes up to the first end node. Refuses a path that has none, a node of type 0, and a
  // node that is shorter than its header or longer than the bytes.
  static std::optional<DevicePath> Parse(ByteSpan bytes);
  // The same for a path that the firmware or a driver holds; null is refused.
  static std::optional<DevicePath> Copy(const EFI_DEVICE_PATH_PROTOCOL* path);
  static std::optional<DevicePath> OfHandle(EFI_HANDLE handle);

  const EFI_DEVICE_PATH_PROTOCOL* Get() const {
    return reinterpret_cast<const EFI_DEVICE_PATH_PROTOCOL*>(bytes_.data());
  }
  // With the end node.
  ByteSpan AsBytes() const { return bytes_; }
  bool Empty() const { return bytes_.size() == sizeof(EFI_DEVICE_PATH_PROTOCOL); }

  // Without the end node.
  std::vector<DevicePathNode> Nodes() const&;
  void Nodes() && = delete;
  std::optional<DevicePathNode> Find(NodeKind kind) const&;
  void Find(NodeKind kind) && = delete;
  bool Contains(NodeKind kind) const { return Find(kind).has_value(); }
  bool StartsWith(const DevicePath& prefix) const;
  bool StartsWith(NodeKind kind) const;
  // Without the last node.
  DevicePath Parent() const;

  DevicePath& Append(const DevicePathNode& node);
  DevicePath& Append(NodeKind kind, ByteSpan payload) { return Append({kind, payload}); }
  DevicePath& Append(const DevicePath& tail);
  DevicePath& AppendFile(std::u16string_view file_path);

  bool operator==(const DevicePath&) const = default;

 private:
  Bytes bytes_;
};

// The handle that is closest to the end of a path among those with a protocol.
struct LocatedDevice {
  EFI_HANDLE handle;
  DevicePath remaining;
};
std::optional<LocatedDevice> LocateDevicePath(const EFI_GUID& protocol, const DevicePath& path);

// The path of a file on a device; with a null handle, the file node alone.
DevicePath BuildFilePathDevicePath(EFI_HANDLE device, std::u16string_view file_path);
