// Tells whether anything drew on the screen, or changed its mode, while other code ran.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/uefi/types.h"

// The outermost watch stands in front of the operations that draw or set a mode, of every graphics
// and text output installed, and stays there for good; drawing is counted only while a watch
// lives, once for each call that comes from outside, with all that it leads to. Watches nest, and
// only the outermost one looks for outputs that came. The watch keeps the real operations that it
// found in each table, also after the output has gone, so wherever other code puts its own
// operation in front of the watch's, and however outputs go and come back, each call that a
// wrapper hands on reaches the real operation once; so does each call that a real operation makes
// through its own table again, at every level. A table is known by its place and its mode record;
// a copy at another place with the same mode record is the same output.
// A wrapper in front of the watch's operations looks like an output's own once its table has a new
// mode record, in place or in a copy, and the watch steps in front of it. A new record in place is
// the output's own while the table is still installed where the watch found it; at the place of
// an output that has gone, it is another output's. A call that reaches the watch while it passes
// one on through the same table and operation, and at that one's TPL, came from what the watch
// passed that one on to. Out of a wrapper that the watch stepped in front of,
// it is that wrapper handing on, whatever it hands on (a translated text, a clipped rectangle, a
// prefix of its own), and goes to the operation that the watch noted at that place before the
// latest new record. Out of the output's own operation it is that operation calling its own table,
// as a Blt that copies by a read and a write, or an OutputString that prints a long text in pieces,
// and passes each wrapper again; only with the very arguments that the watch passed on does it lead
// back to the watch, as a wrapper taken for the output's own would, and fail. The watch never
// loops, and a call passes a wrapper once, or twice if the wrapper raises the TPL before it calls
// on. A call at a higher TPL interrupted the first and is its own. A fixed number of calls through
// one operation of a table may be in flight at one TPL, enough for a real operation's own levels,
// and one more fails, so that nothing calls round without end.
// What the watch cannot see:
// - code that took an operation from a table before the watch stood there, and calls it directly
//   or from a wrapper that it puts in the table;
// - an output that takes over the mode record of one watched before it (or its place, both
//   without a mode record): its own operations are taken for wrappers in front of the watch's;
// - a console on no handle that comes at the place of one that has gone, with a mode record of its
//   own: it looks like that one with a wrapper in front, and what its operations call through its
//   own table goes to the operations of the one that went;
// - a table whose real operation it no longer knows, as a copy with a mode record of its own, or
//   one that got a new mode record twice with a wrapper in front each time: drawing there fails,
//   and a wrapper there that hands on other arguments than it was given, or draws first through
//   what it found, is taken for the output's own operation and passed again, up to the bound.
// Reading the screen, querying modes, colours and the cursor's place are not drawing; showing the
// cursor is.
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
