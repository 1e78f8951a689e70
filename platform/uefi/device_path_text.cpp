#include "platform/uefi/device_path_text.h"

#include "platform/base/byte_reader.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/uefi/hard_drive_node.h"

namespace {

constexpr size_t kMaxLength = 511;

// An end node of the first EFI generation, which separates the instances of a path.
constexpr NodeType kOldSeparator{0xFF};

std::u16string PartitionText(const HardDriveNode& node) {
  const uint32_t number = node.partition_number;
  const EFI_GUID signature = node.signature;
  switch (node.signature_type) {
    case SignatureType::kMbr: return FormatString(u"HD(Part%d,Sig%08X)", number, signature.data1);
    case SignatureType::kGuid: return FormatString(u"HD(Part%d,Sig%g)", number, signature);
    default:
      return FormatString(u"HD(Part%d,MBRType=%02x,SigType=%02x)", number, node.format,
                          node.signature_type);
  }
}

std::u16string OtherNodeText(const DevicePathNode& node) {
  if (node.Type() == NodeType::kAcpi || node.Type() == NodeType::kEnd) return {};
  if (node.Type() == kOldSeparator) return u"|";
  return FormatString(u"DevicePath(Type %x, SubType %x)", node.Type(), node.SubType());
}

std::u16string NodeText(const DevicePathNode& node, ByteReader& in) {
  switch (node.kind) {
    case NodeKind::kPci: {
      const uint8_t function = in.U8();
      return FormatString(u"PCI(%X|%X)\\", in.U8(), function);
    }
    case NodeKind::kAtapi: {
      const char16_t* channel = in.U8() ? u"Sec" : u"Pri";
      return FormatString(u"ATA(%s,%s)\\", channel, in.U8() ? u"Sl" : u"Ma");
    }
    case NodeKind::kScsi: {
      const uint16_t target = in.U16();
      return FormatString(u"SCSI(%x,%x)\\", target, in.U16());
    }
    case NodeKind::kUsb: {
      const uint8_t port = in.U8();
      return FormatString(u"USB(%x,%x)\\", port, in.U8());
    }
    case NodeKind::kPcCard: return FormatString(u"Pccard(Socket %x)\\", in.U8());
    case NodeKind::kHardwareVendor: return FormatString(u"VenHw(%g)\\", in.Guid());
    case NodeKind::kMessagingVendor: return FormatString(u"VenMsg(%g)\\", in.Guid());
    case NodeKind::kMediaVendor: return FormatString(u"VenMedia(%g)\\", in.Guid());
    case NodeKind::kHardDrive: return PartitionText(in.Read<HardDriveNode>());
    case NodeKind::kCdRom: return FormatString(u"CDROM(Entry%x)\\", in.U32());
    case NodeKind::kFilePath: return Ucs2FromBytes(in.Rest()) + u'\\';
    default: return OtherNodeText(node);
  }
}

}  // namespace

std::optional<std::u16string> DevicePathToDisplayText(const DevicePath& path) {
  std::u16string text;
  for (const DevicePathNode& node : path.Nodes()) {
    ByteReader in{node.payload};
    text += NodeText(node, in);
    if (!in.Ok()) return std::nullopt;
  }
  return text.substr(0, kMaxLength);
}
