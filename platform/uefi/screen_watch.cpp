#include "platform/uefi/screen_watch.h"

#include <algorithm>

#include "platform/base/instance.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/graphics_output.h"
#include "platform/uefi/protocols/simple_text_output.h"
#include "platform/uefi/tables.h"

namespace {

using Graphics = EFI_GRAPHICS_OUTPUT_PROTOCOL;
using Text = EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL;

// An output that a watch has stood in front of, and the operations that it had before.
template <typename Output>
struct Watched {
  Output* output;
  Output original;
};

struct Watching {
  int depth = 0;
  uint64_t drawings = 0;
  // Kept when the watch ends: code that took an operation from the table while the watch stood in
  // front of it still reaches the real one.
  std::vector<Watched<Graphics>> graphics;
  std::vector<Watched<Text>> texts;
};

std::vector<Watched<Graphics>>& WatchedList(const Graphics*) {
  return Instance<Watching>().graphics;
}
std::vector<Watched<Text>>& WatchedList(const Text*) { return Instance<Watching>().texts; }

// Noted when the watch first stands in front of the output.
template <typename Output>
Output& OriginalOf(Output* output) {
  auto& list = WatchedList(output);
  auto entry = std::ranges::find(list, output, &Watched<Output>::output);
  if (entry == list.end()) entry = list.insert(list.end(), {output, {}});
  return entry->original;
}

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

// Each operation that the watch stands in front of, with the real one noted for it and the one
// that the watch puts in its place.
template <typename Visit>
void ForEachOperation(Graphics& output, Graphics& original, Visit visit) {
  visit(output.SetMode, original.SetMode, WatchedSetMode);
  visit(output.Blt, original.Blt, WatchedBlt);
}

template <typename Visit>
void ForEachOperation(Text& output, Text& original, Visit visit) {
  visit(output.Reset, original.Reset, WatchedReset);
  visit(output.OutputString, original.OutputString, WatchedOutputString);
  visit(output.SetMode, original.SetMode, WatchedTextSetMode);
  visit(output.ClearScreen, original.ClearScreen, WatchedClearScreen);
  visit(output.EnableCursor, original.EnableCursor, WatchedEnableCursor);
}

// An operation that is already the watch's keeps the real one that was noted for it.
template <typename Output>
void StepIn(Output& output) {
  ForEachOperation(output, OriginalOf(&output), [](auto& operation, auto& original, auto watched) {
    if (operation == watched) return;
    original = operation;
    operation = watched;
  });
}

// Whoever has stepped in front of the watch since keeps its place, and still reaches the real
// operation through the watch.
template <typename Output>
void StepBack(Output& output) {
  ForEachOperation(output, OriginalOf(&output),
                   [](auto& operation, const auto& original, auto watched) {
                     if (operation == watched) operation = original;
                   });
}

// Those that are installed now: an output that has gone is never touched again.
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
  for (Graphics* const output : Outputs<Graphics>()) StepIn(*output);
  for (Text* const output : TextOutputs()) StepIn(*output);
}

ScreenWatch::~ScreenWatch() {
  if (--Instance<Watching>().depth != 0) return;
  for (Graphics* const output : Outputs<Graphics>()) StepBack(*output);
  for (Text* const output : TextOutputs()) StepBack(*output);
}

bool ScreenWatch::SawDrawing() const {
  return Instance<Watching>().drawings != drawings_at_start_ || GraphicsModes() != modes_at_start_;
}
