#include "engine/legacy/device_names.h"

#include "engine/boot/disk_size.h"
#include "platform/base/byte_reader.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/hardware/hardware.h"
#include "platform/hii/strings.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/block_io.h"
#include "resources/strings/legacy.h"

namespace engine {
namespace {

constexpr size_t kMaxNameLength = 50;

// A number in a node's payload.
struct NodeField {
  uint8_t offset = 0;
  uint8_t size = 0;
};

// The nodes whose text is a format for up to two of their fields.
struct NodeFormat {
  NodeKind kind;
  EFI_STRING_ID format;
  NodeField first;
  NodeField second;
};
constexpr NodeFormat kNodeFormats[] = {
    {NodeKind::kScsi, str::LegacyScsi, {0, 2}, {2, 2}},                   // Target, unit
    {NodeKind::kFibreChannel, str::LegacyFibreChannel, {4, 8}, {12, 8}},  // Name, unit
    {NodeKind::kFireWire, str::LegacyFireWire},
    {NodeKind::kUsb, str::LegacyUsbPort, {0, 1}},             // Port
    {NodeKind::kI2o, str::LegacyI2o, {0, 4}},                 // Target
    {NodeKind::kInfiniBand, str::LegacyInfiniBand, {36, 8}},  // Device
    {NodeKind::kMessagingVendor, str::LegacyVendorDevice},
    {NodeKind::kIpv4, str::LegacyIpv4, {8, 2}},                // Local port
    {NodeKind::kIpv6, str::LegacyIpv6, {32, 2}},               // Local port
    {NodeKind::kUart, str::LegacyUart, {4, 8}},                // Baud rate
    {NodeKind::kLogicalUnit, str::LegacyLogicalUnit, {0, 1}},  // Unit
    {NodeKind::kSata, str::LegacySataPort, {0, 2}},            // Port
    {NodeKind::kIscsi, str::LegacyIscsi, {4, 8}},              // Unit
};

struct DeviceTypeName {
  uint16_t type;
  EFI_STRING_ID name;
};
constexpr DeviceTypeName kDeviceTypeNames[] = {
    {BBS_FLOPPY, str::LegacyFloppy},         {BBS_HARDDISK, str::LegacyHardDisk},
    {BBS_CDROM, str::LegacyCdRom},           {BBS_USB, str::LegacyUsb},
    {BBS_EMBED_NETWORK, str::LegacyNetwork}, {BBS_BEV_DEVICE, str::LegacyBootEntryVector},
};

// By channel and drive.
constexpr EFI_STRING_ID kIdePositions[] = {str::PrimaryMaster, str::PrimarySlave,
                                           str::SecondaryMaster, str::SecondarySlave};

uint64_t ReadField(ByteReader& in, NodeField field) {
  in.Seek(field.offset);
  return FromBytes<uint64_t>(in.Bytes(field.size));
}

// The IDE drives follow the floppy drive in the BBS table, two to a channel.
bool IsSataDrive(size_t bbs_index, std::span<const HDD_INFO> channels) {
  constexpr size_t kSataCapabilitiesWord = 76;
  constexpr uint16_t kSataSpeeds = 0b110;
  if (bbs_index == 0) return false;
  const size_t drive = bbs_index - 1;
  if (drive / 2 >= channels.size()) return false;
  const uint16_t capabilities = channels[drive / 2].IdentifyDrive[drive % 2][kSataCapabilitiesWord];
  return capabilities != UINT16_MAX && (capabilities & kSataSpeeds) != 0;
}

std::optional<std::u16string> DescribeIdeDrive(ByteReader& in, bool is_sata) {
  const size_t channel = in.U8();
  const size_t position = 2 * channel + in.U8();
  if (is_sata) return FormatString(GetLocalizedString(str::LegacySataDrive), position);
  if (position >= std::size(kIdePositions)) return std::nullopt;
  return GetLocalizedString(kIdePositions[position]);
}

std::u16string DescribeMacAddress(ByteReader& in) {
  constexpr size_t kEthernetAddressSize = 6;
  std::string address;
  for (const uint8_t byte : in.Bytes(kEthernetAddressSize)) address += FormatAscii("%02X", byte);
  return FormatString(GetLocalizedString(str::LegacyMacAddress), address);
}

std::u16string DescribeUsbClass(ByteReader& in) {
  constexpr NodeField kDeviceClass{4, 1};
  constexpr uint8_t kPhysicalClass = 5;
  constexpr uint8_t kMassStorageClass = 8;
  const uint64_t device_class = ReadField(in, kDeviceClass);
  EFI_STRING_ID format = str::LegacyUsbClass;
  if (device_class == kPhysicalClass) format = str::LegacyUsbPhysical;
  if (device_class == kMassStorageClass) format = str::LegacyUsbMassStorage;
  return FormatString(GetLocalizedString(format), device_class);
}

std::optional<std::u16string> DescribeNode(NodeKind kind, ByteReader& in, bool is_sata) {
  if (kind == NodeKind::kAtapi) return DescribeIdeDrive(in, is_sata);
  if (kind == NodeKind::kMacAddress) return DescribeMacAddress(in);
  if (kind == NodeKind::kUsbClass) return DescribeUsbClass(in);
  for (const NodeFormat& row : kNodeFormats) {
    if (row.kind != kind) continue;
    return FormatString(GetLocalizedString(row.format), ReadField(in, row.first),
                        ReadField(in, row.second));
  }
  return std::nullopt;
}

// Nothing when the device has none.
std::optional<std::u16string> ReadOwnDescription(const BBS_TABLE& device) {
  constexpr uint64_t kSegmentStep = 16;
  const uint64_t address = device.DescStringSegment * kSegmentStep + device.DescStringOffset;
  if (address == 0) return std::nullopt;
  std::u16string text;
  while (text.size() < kMaxNameLength) {
    const uint8_t character = hardware::ReadMemory<uint8_t>(address + text.size());
    if (character == 0) break;
    text += character;
  }
  return text;
}

std::u16string DescribeByAttachment(const BbsInfo& bbs, size_t bbs_index) {
  const std::optional<DevicePath> path = bbs.PathOf(bbs_index);
  const std::optional<std::u16string> attachment =
      path ? GetLegacyDeviceDescription(*path, bbs_index, bbs.channels) : std::nullopt;

  const BBS_TABLE* device = bbs.Device(bbs_index);
  EFI_STRING_ID type = str::LegacyUnknown;
  for (const DeviceTypeName& row : kDeviceTypeNames) {
    if (device && row.type == device->DeviceType) type = row.name;
  }
  return FormatString(u"%s %s", attachment.value_or(GetLocalizedString(str::LegacyUnknown)),
                      GetLocalizedString(type));
}

// The path of a disk that only the module's own drive services reach, as behind an option ROM.
std::optional<DevicePath> FindLegacyDrivePath(const BBS_TABLE& device) {
  for (EFI_HANDLE handle : LocateHandles<EFI_BLOCK_IO_PROTOCOL>()) {
    std::optional<DevicePath> path = DevicePath::OfHandle(handle);
    const auto node = path ? path->Find(NodeKind::kLegacyDrive) : std::nullopt;
    if (!node) continue;
    ByteReader in{node->payload};
    if (in.U8() == device.Bus && in.U8() == device.Device && in.U8() == device.Function &&
        in.U64() == device.AssignedDriveNumber && in.Ok()) {
      return path;
    }
  }
  return std::nullopt;
}

std::optional<std::u16string> FindSizeText(const BbsInfo& bbs, size_t bbs_index) {
  const BBS_TABLE* device = bbs.Device(bbs_index);
  std::optional<DevicePath> path = bbs.PathOf(bbs_index);
  if (!path && device && device->DeviceType != BBS_CDROM) path = FindLegacyDrivePath(*device);
  return path ? FindDiskSizeText(*path) : std::nullopt;
}

}  // namespace

std::optional<std::u16string> GetLegacyDeviceDescription(const DevicePath& path, size_t bbs_index,
                                                         std::span<const HDD_INFO> channels) {
  const bool is_sata = IsSataDrive(bbs_index, channels);
  std::optional<std::u16string> description;
  for (const DevicePathNode& node : path.Nodes()) {
    ByteReader in{node.payload};
    const std::optional<std::u16string> text = DescribeNode(node.kind, in, is_sata);
    if (text && in.Ok()) description = text->substr(0, kMaxNameLength);
  }
  return description;
}

std::u16string GetLegacyDeviceName(const BbsInfo& bbs, size_t bbs_index) {
  const BBS_TABLE* device = bbs.Device(bbs_index);
  std::optional<std::u16string> name = device ? ReadOwnDescription(*device) : std::nullopt;
  if (!name) name = DescribeByAttachment(bbs, bbs_index).substr(0, kMaxNameLength);

  const std::optional<std::u16string> size = FindSizeText(bbs, bbs_index);
  if (!size) return *name;
  return FormatString(u"%s %s ", WithoutTrailingBlanks(*name), *size).substr(0, kMaxNameLength - 1);
}

}  // namespace engine
