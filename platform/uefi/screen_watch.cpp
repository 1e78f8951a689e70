#include "platform/uefi/screen_watch.h"

#include <algorithm>
#include <utility>

#include "platform/base/instance.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/graphics_output.h"
#include "platform/uefi/protocols/simple_text_output.h"
#include "platform/uefi/tables.h"

namespace {

using Graphics = EFI_GRAPHICS_OUTPUT_PROTOCOL;
using Text = EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL;

// An output that the watch stands in front of, and the operations that it found there.
template <typename Output>
struct Watched {
  Output* output;
  Output original;
};

struct Watching {
  int depth = 0;
  uint64_t drawings = 0;
  std::vector<Watched<Graphics>> graphics;
  std::vector<Watched<Text>> texts;
  // Outputs that were no longer installed when a watch looked. One may come back at its old place
  // with the watch's operations still in its table, which then still lead to the real ones.
  std::vector<Watched<Graphics>> gone_graphics;
  std::vector<Watched<Text>> gone_texts;
};

std::vector<Watched<Graphics>>& WatchedList(const Graphics*) {
  return Instance<Watching>().graphics;
}
std::vector<Watched<Text>>& WatchedList(const Text*) { return Instance<Watching>().texts; }
std::vector<Watched<Graphics>>& GoneList(const Graphics*) {
  return Instance<Watching>().gone_graphics;
}
std::vector<Watched<Text>>& GoneList(const Text*) { return Instance<Watching>().gone_texts; }

template <typename Output, typename Operation, typename... Arguments>
EFI_STATUS Forward(Output* self, Operation Output::* operation, Arguments... arguments) {
  auto& list = WatchedList(self);
  const auto entry = std::ranges::find(list, self, &Watched<Output>::output);
  if (entry == list.end() || entry->original.*operation == nullptr) return EFI_UNSUPPORTED;
  return (entry->original.*operation)(self, arguments...);
}

void NoteDrawing() {
  Watching& watching = Instance<Watching>();
  if (watching.depth != 0) ++watching.drawings;
}

EFI_STATUS EFIAPI WatchedSetMode(Graphics* self, uint32_t mode) {
  NoteDrawing();
  return Forward(self, &Graphics::SetMode, mode);
}

EFI_STATUS EFIAPI WatchedBlt(Graphics* self, EFI_GRAPHICS_OUTPUT_BLT_PIXEL* buffer,
                             EFI_GRAPHICS_OUTPUT_BLT_OPERATION operation, size_t source_x,
                             size_t source_y, size_t destination_x, size_t destination_y,
                             size_t width, size_t height, size_t bytes_per_row) {
  if (operation != EfiBltVideoToBltBuffer) NoteDrawing();
  return Forward(self, &Graphics::Blt, buffer, operation, source_x, source_y, destination_x,
                 destination_y, width, height, bytes_per_row);
}

EFI_STATUS EFIAPI WatchedReset(Text* self, bool extended_verification) {
  NoteDrawing();
  return Forward(self, &Text::Reset, extended_verification);
}

EFI_STATUS EFIAPI WatchedOutputString(Text* self, const char16_t* text) {
  NoteDrawing();
  return Forward(self, &Text::OutputString, text);
}

EFI_STATUS EFIAPI WatchedTextSetMode(Text* self, size_t mode) {
  NoteDrawing();
  return Forward(self, &Text::SetMode, mode);
}

EFI_STATUS EFIAPI WatchedClearScreen(Text* self) {
  NoteDrawing();
  return Forward(self, &Text::ClearScreen);
}

// A hidden cursor is taken off the screen by whoever shows it next, so only showing it draws.
EFI_STATUS EFIAPI WatchedEnableCursor(Text* self, bool visible) {
  if (visible) NoteDrawing();
  return Forward(self, &Text::EnableCursor, visible);
}

// Each operation that the watch stands in front of, with the one that it puts in its place.
template <typename Visit>
void ForEachOperation(const Graphics*, Visit visit) {
  visit(&Graphics::SetMode, WatchedSetMode);
  visit(&Graphics::Blt, WatchedBlt);
}

template <typename Visit>
void ForEachOperation(const Text*, Visit visit) {
  visit(&Text::Reset, WatchedReset);
  visit(&Text::OutputString, WatchedOutputString);
  visit(&Text::SetMode, WatchedTextSetMode);
  visit(&Text::ClearScreen, WatchedClearScreen);
  visit(&Text::EnableCursor, WatchedEnableCursor);
}

// The watch stands in front of an output once, and stays: whoever steps in front of it later
// reaches the real operation through the watch, and may leave its own in the table. The watch steps
// in again only where the table holds the very operation that it noted, so no call passes it twice.
template <typename Output>
void StepIn(Output& output) {
  auto& list = WatchedList(&output);
  if (const auto entry = std::ranges::find(list, &output, &Watched<Output>::output);
      entry != list.end()) {
    ForEachOperation(&output, [&](auto operation, auto watched) {
      const auto noted = entry->original.*operation;
      if (noted != nullptr && output.*operation == noted) output.*operation = watched;
    });
    return;
  }

  auto& gone = GoneList(&output);
  const auto earlier = std::ranges::find(gone, &output, &Watched<Output>::output);
  Watched<Output> noted{&output, {}};
  ForEachOperation(&output, [&](auto operation, auto watched) {
    if (output.*operation != watched) {
      noted.original.*operation = std::exchange(output.*operation, watched);
    } else if (earlier != gone.end()) {
      // Only an output that the watch stood in front of holds its operation: this one has come
      // back, and its real operation is the one noted for it then.
      noted.original.*operation = earlier->original.*operation;
    }
  });
  if (earlier != gone.end()) gone.erase(earlier);
  list.push_back(noted);
}

// Those that are installed now.
template <typename Output>
std::vector<Output*> Outputs() {
  std::vector<Output*> outputs;
  for (const EFI_HANDLE handle : LocateHandles<Output>()) {
    if (Output* const output = HandleProtocol<Output>(handle)) outputs.push_back(output);
  }
  return outputs;
}

// The consoles of the system table need not be on any handle.
std::vector<Text*> TextOutputs() {
  std::vector<Text*> outputs = Outputs<Text>();
  for (Text* const console : {SystemTable().ConOut, SystemTable().StdErr}) {
    if (console != nullptr && std::ranges::find(outputs, console) == outputs.end()) {
      outputs.push_back(console);
    }
  }
  return outputs;
}

// An output that has gone is never touched again, as its memory may have been freed; another one
// may come at the same place, and what was noted for the old one is not its.
template <typename Output>
void ForgetGone(const std::vector<Output*>& installed) {
  auto& gone = GoneList(static_cast<const Output*>(nullptr));
  std::erase_if(
      WatchedList(static_cast<const Output*>(nullptr)), [&](const Watched<Output>& entry) {
        if (std::ranges::find(installed, entry.output) != installed.end()) return false;
        std::erase_if(gone, [&](const Watched<Output>& old) { return old.output == entry.output; });
        gone.push_back(entry);
        return true;
      });
}

template <typename Output>
void StandInFront(const std::vector<Output*>& installed) {
  ForgetGone(installed);
  for (Output* const output : installed) StepIn(*output);
}

std::vector<ScreenWatch::OutputMode> GraphicsModes() {
  std::vector<ScreenWatch::OutputMode> modes;
  for (const Graphics* const output : Outputs<Graphics>()) {
    const EFI_GRAPHICS_OUTPUT_PROTOCOL_MODE* const mode = output->Mode;
    const EFI_GRAPHICS_OUTPUT_MODE_INFORMATION* const info = mode ? mode->Info : nullptr;
    modes.push_back({output, mode ? mode->Mode : 0, info ? info->HorizontalResolution : 0,
                     info ? info->VerticalResolution : 0});
  }
  return modes;
}

}  // namespace

ScreenWatch::ScreenWatch()
    : drawings_at_start_{Instance<Watching>().drawings}, modes_at_start_{GraphicsModes()} {
  if (Instance<Watching>().depth++ != 0) return;
  StandInFront(Outputs<Graphics>());
  StandInFront(TextOutputs());
}

// The watch stays in front of the outputs, for whoever stepped in front of it meanwhile.
ScreenWatch::~ScreenWatch() {
  if (--Instance<Watching>().depth != 0) return;
  ForgetGone(Outputs<Graphics>());
  ForgetGone(TextOutputs());
}

bool ScreenWatch::SawDrawing() const {
  return Instance<Watching>().drawings != drawings_at_start_ || GraphicsModes() != modes_at_start_;
}
