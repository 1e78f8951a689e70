// Tells whether anything drew on the screen, or changed its mode, while other code ran.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/uefi/types.h"

// The outermost watch stands in front of the operations that draw or set a mode, of every graphics
// and text output installed, and stays there for good; drawing is counted only while a watch
// lives. Watches nest, and only the outermost one looks for outputs that came or went. Code that
// puts its own operation in front of the watch's still reaches the screen through the watch, so
// its drawing counts. What the watch cannot see: code that took an operation from the table before
// the watch stood there and calls it directly, or puts it in front of the watch's; and an output
// replaced by another at the same place while one watch lives, whose operations are then taken for
// a wrapper of the old one's. Reading the screen, querying modes, colours and the cursor's place
// are not drawing; showing the cursor is.
class ScreenWatch {
 public:
  ScreenWatch();
  ~ScreenWatch();
  ScreenWatch(const ScreenWatch&) = delete;
  ScreenWatch& operator=(const ScreenWatch&) = delete;

  // Also true when a graphics output came or went, or changed its mode by a way that was not
  // watched.
  bool SawDrawing() const;

  struct OutputMode {
    const void* output;
    uint32_t mode;
    uint32_t width;
    uint32_t height;
    bool operator==(const OutputMode&) const = default;
  };

 private:
  uint64_t drawings_at_start_;
  std::vector<OutputMode> modes_at_start_;
};
