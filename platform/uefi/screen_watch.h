// Tells whether anything drew on the screen, or changed its mode, while other code ran.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/uefi/types.h"

// While a watch lives, it stands in front of the operations that draw or set a mode, of every
// graphics output and every text output; it steps back when it ends. Watches nest, and only the
// outermost one steps in. Reading the screen, querying modes, colours and the cursor's place are
// not drawing; showing the cursor is.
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
