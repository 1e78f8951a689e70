// A toolkit test with the driver's strings and an image source whose every picture is one colour,
// from which a test can tell the picture that is shown.
#pragma once

#include "platform/uefi/protocol.h"
#include "tests/support/toolkit_fixture.h"

namespace toolkit {

class PictureTest : public ToolkitTest {
 public:
  static constexpr gfx::Color ColorOfPicture(uint16_t id) { return gfx::kBlack | id; }

 protected:
  explicit PictureTest(fake::Resolution screen = {1024, 768});

  // The id of the picture on top at that place.
  uint16_t PictureAt(int x, int y) { return static_cast<uint16_t>(PixelAt(x, y)); }
  // The code and the data of each event since the last call; no data counts as -1.
  std::vector<std::pair<int, int>> TakeEvents();

 private:
  ImageSourceProtocol source_;
  InstalledProtocol strings_;
};

}  // namespace toolkit
