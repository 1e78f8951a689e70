#include "board/programs/demo/boot_graphics.h"

#include "platform/base/format.h"
#include "platform/uefi/configuration_tables.h"
#include "platform/uefi/protocols/acpi_table.h"
#include "platform/uefi/tables.h"

namespace {

struct [[gnu::packed]] RootPointer {
  uint8_t first_revision[20];
  uint32_t length;
  const EFI_ACPI_DESCRIPTION_HEADER* table_list;
};

struct [[gnu::packed]] BmpStart {
  uint8_t headers[18];
  int32_t width;
  int32_t height;
};

struct [[gnu::packed]] BootGraphicsTable {
  EFI_ACPI_DESCRIPTION_HEADER header;
  uint16_t version;
  uint8_t status;
  uint8_t image_type;
  const BmpStart* image;
  uint32_t x;
  uint32_t y;
};
static_assert(sizeof(BootGraphicsTable) == 56);

const BootGraphicsTable* FindTable() {
  const auto* root = static_cast<const RootPointer*>(GetConfigurationTable(kAcpi20TableGuid));
  if (!root) return nullptr;
  const ByteSpan list = BytesAt(root->table_list, root->table_list->Length);
  for (const auto* table :
       ElementsFromBytes<const BootGraphicsTable*>(list.subspan(sizeof *root->table_list))) {
    if (std::string_view{table->header.Signature, sizeof table->header.Signature} == "BGRT")
      return table;
  }
  return nullptr;
}

}  // namespace

std::u16string DescribeBootGraphics() {
  const BootGraphicsTable* table = FindTable();
  if (!table) return u"No BGRT: the logo was not handed over";
  return FormatString(u"BGRT: logo at (%d, %d), %d x %d, status %d, bytes sum to %d", +table->x,
                      +table->y, +table->image->width, +table->image->height, table->status,
                      SumBytes(BytesOf(*table)));
}
