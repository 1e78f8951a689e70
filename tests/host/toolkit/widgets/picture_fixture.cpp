#include "tests/host/toolkit/widgets/picture_fixture.h"

#include "platform/gfx/canvas.h"
#include "platform/hii/strings.h"
#include "platform/image/bmp.h"
#include "resources/string_package.h"

namespace toolkit {
namespace {

EFI_STATUS EFIAPI GetImage(const EFI_GUID* /*package*/, uint16_t id, const void** data,
                           size_t* size) {
  gfx::Bitmap bitmap = *gfx::Bitmap::Create(2, 2);
  gfx::Canvas{bitmap}.Clear(PictureTest::ColorOfPicture(id));
  static Bytes file;
  file.resize(EncodedBmpSize(bitmap, BmpDepth::k24Bit));
  EncodeBmp(bitmap, BmpDepth::k24Bit, file);
  *data = file.data();
  *size = file.size();
  return EFI_SUCCESS;
}

}  // namespace

PictureTest::PictureTest(fake::Resolution screen)
    : ToolkitTest{screen},
      source_{.GetImage = GetImage},
      strings_{*resources::PublishStringPackage(machine_.image())} {
  machine_.handles().Install(&source_);
  EXPECT_EQ(RegisterEngineStrings(machine_.image()), EFI_SUCCESS);
}

std::vector<std::pair<int, int>> PictureTest::TakeEvents() {
  std::vector<std::pair<int, int>> events;
  for (const ControlEvent& event : std::exchange(events_, {})) {
    events.emplace_back(static_cast<int>(event.code),
                        event.data.IsEmpty() ? -1 : static_cast<int>(event.data.Number()));
  }
  return events;
}

}  // namespace toolkit
