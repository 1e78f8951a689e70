#include "engine/post/boot_logo_table.h"

#include <algorithm>
#include <memory>

#include "engine/post/graphics_screen.h"
#include "platform/base/instance.h"
#include "platform/image/bmp.h"
#include "platform/uefi/pool.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/acpi_table.h"
#include "resources/build_settings.h"

namespace engine {
namespace {

// Loaders that draw their own picture over the logo do so in this buffer.
constexpr size_t kMinImageBufferSize = 0x400000;
constexpr uint8_t kStatusDisplayed = 0x01;

struct BgrtTable {
  EFI_ACPI_DESCRIPTION_HEADER header;
  uint16_t version;
  uint8_t status;
  uint8_t image_type;  // 0: a BMP file
  uint64_t image_address;
  uint32_t image_x;
  uint32_t image_y;
};
static_assert(sizeof(BgrtTable) == 56);

struct PublishedLogo {
  std::unique_ptr<BgrtTable> boot_logo_table;
  PoolBuffer image;
  size_t boot_logo_table_key = 0;
};

PublishedLogo& Published() { return Instance<PublishedLogo>(); }

// ACPI identifiers are padded with blanks and have no terminator.
void SetIdentifier(std::span<char> field, std::string_view text) {
  std::fill(field.begin(), field.end(), ' ');
  text.copy(field.data(), field.size());
}

void UpdateChecksum(BgrtTable& table) {
  table.header.Checksum = static_cast<uint8_t>(table.header.Checksum - SumBytes(BytesOf(table)));
}

BgrtTable BuildBgrtTable(const PoolBuffer& image, const gfx::Rect& place) {
  BgrtTable table{};
  SetIdentifier(table.header.Signature, "BGRT");
  table.header.Length = sizeof table;
  table.header.Revision = 1;
  SetIdentifier(table.header.OemId, settings::kAcpiOemId);
  SetIdentifier(table.header.OemTableId, settings::kAcpiOemTableId);
  table.header.OemRevision = settings::kAcpiOemRevision;
  table.header.CreatorId =
      FromBytes<uint32_t>(BytesOfElements(std::string_view{settings::kAcpiCreatorId}));
  table.header.CreatorRevision = settings::kAcpiCreatorRevision;
  table.version = 1;
  table.image_address = reinterpret_cast<uintptr_t>(image.Data());
  table.image_x = place.left;
  table.image_y = place.top;
  UpdateChecksum(table);
  return table;
}

Result<PoolBuffer> CaptureLogoBitmap(const gfx::Rect& logo) {
  const auto pixels = CaptureScreen(logo);
  if (!pixels) return EFI_NOT_FOUND;
  auto file = PoolBuffer::Allocate(
      std::max(EncodedBmpSize(*pixels, BmpDepth::k24Bit), kMinImageBufferSize));
  if (file) EncodeBmp(*pixels, BmpDepth::k24Bit, file->Span());
  return file;
}

}  // namespace

void PublishBgrtTable(const gfx::Rect& logo) {
  auto* acpi = LocateProtocol<EFI_ACPI_TABLE_PROTOCOL>();
  if (acpi == nullptr) return;
  auto image = CaptureLogoBitmap(logo);
  if (!image) return;
  auto table = std::make_unique<BgrtTable>(BuildBgrtTable(*image, logo));
  size_t key = 0;
  if (Failed(acpi->InstallAcpiTable(acpi, table.get(), sizeof *table, &key))) return;
  Published() = {std::move(table), std::move(*image), key};
}

void InvalidateBootLogo() {
  PublishedLogo& logo = Published();
  if (!logo.boot_logo_table) return;
  logo.boot_logo_table->status &= ~kStatusDisplayed;
  UpdateChecksum(*logo.boot_logo_table);

  // The ACPI driver holds a copy, which only a new installation changes.
  auto* acpi = LocateProtocol<EFI_ACPI_TABLE_PROTOCOL>();
  if (acpi == nullptr || Failed(acpi->UninstallAcpiTable(acpi, logo.boot_logo_table_key))) return;
  logo.boot_logo_table_key = 0;
  acpi->InstallAcpiTable(acpi, logo.boot_logo_table.get(), sizeof(BgrtTable),
                         &logo.boot_logo_table_key);
}

void RemoveBootLogoTable() {
  PublishedLogo& logo = Published();
  if (!logo.boot_logo_table) return;
  auto* acpi = LocateProtocol<EFI_ACPI_TABLE_PROTOCOL>();
  if (acpi && Succeeded(acpi->UninstallAcpiTable(acpi, logo.boot_logo_table_key))) logo = {};
}

void* BootLogoTable() { return Published().boot_logo_table.get(); }

size_t BootLogoTableKey() { return Published().boot_logo_table_key; }

}  // namespace engine
