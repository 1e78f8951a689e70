#include "tests/fake/system/path_to_text.h"

#include "platform/base/byte_reader.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "tests/fake/machine.h"

namespace fake {
namespace {

std::u16string NodeToText(const DevicePathNode& node) {
  ByteReader in{node.payload};
  switch (node.kind) {
    case NodeKind::kAcpi: in.U32(); return FormatString(u"PciRoot(0x%X)", in.U32());
    case NodeKind::kPci: {
      const uint8_t function = in.U8();
      return FormatString(u"Pci(0x%X,0x%X)", in.U8(), function);
    }
    case NodeKind::kUsb: {
      const uint8_t port = in.U8();
      return FormatString(u"USB(0x%X,0x%X)", port, in.U8());
    }
    case NodeKind::kSata: {
      const uint16_t port = in.U16();
      const uint16_t multiplier = in.U16();
      return FormatString(u"Sata(0x%X,0x%X,0x%X)", port, multiplier, in.U16());
    }
    case NodeKind::kHardDrive: {
      const uint32_t number = in.U32();
      const uint64_t start = in.U64();
      const uint64_t size = in.U64();
      return FormatString(u"HD(%d,GPT,%G,0x%lX,0x%lX)", number, in.Guid(), start, size);
    }
    case NodeKind::kHardwareVendor: return FormatString(u"VenHw(%G)", in.Guid());
    case NodeKind::kFirmwareVolume: return FormatString(u"Fv(%G)", in.Guid());
    case NodeKind::kFirmwareFile: return FormatString(u"FvFile(%G)", in.Guid());
    case NodeKind::kFilePath: return Ucs2FromBytes(node.payload);
    default:
      std::u16string text =
          FormatString(u"Path(%d,%d,", static_cast<uint8_t>(node.Type()), node.SubType());
      for (const uint8_t byte : node.payload) text += FormatString(u"%02X", byte);
      return text + u")";
  }
}

}  // namespace

std::u16string PathToText(const DevicePath& path) {
  std::u16string text;
  for (const DevicePathNode& node : path.Nodes()) {
    if (!text.empty()) text += u'/';
    text += NodeToText(node);
  }
  return text;
}

void PathToTextService::PowerOn() {
  Bind<&PathToTextService::ConvertNode>(protocol_.ConvertDeviceNodeToText);
  Bind<&PathToTextService::ConvertPath>(protocol_.ConvertDevicePathToText);
  machine().handles().Install(&protocol_);
}

char16_t* PathToTextService::ConvertNode(const EFI_DEVICE_PATH_PROTOCOL* node, bool, bool) {
  if (!node) return nullptr;
  const auto kind = static_cast<NodeKind>(node->Type << 8 | node->SubType);
  const ByteSpan bytes = BytesAt(node, FromBytes<uint16_t>(node->Length));
  return machine().pool().Copy(NodeToText({kind, bytes.subspan(sizeof *node)}));
}

char16_t* PathToTextService::ConvertPath(const EFI_DEVICE_PATH_PROTOCOL* path, bool, bool) {
  const auto copy = DevicePath::Copy(path);
  return copy ? machine().pool().Copy(PathToText(*copy)) : nullptr;
}

}  // namespace fake
