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

// A table of an output that the watch has stood in front of, and the operations that it found
// there: those it passes every call on to, for good. `real.Mode` is the table's mode record: a
// table at this place with another record belongs to another output, and one at another place
// with this record is a copy of this one.
template <typename Output>
struct Noted {
  Output* table;
  Output real;
};

struct Watching {
  int depth = 0;
  uint64_t drawings = 0;
  // Kept when an output goes, as it may come back with the watch or a wrapper in its table.
  std::vector<Noted<Graphics>> graphics;
  std::vector<Noted<Text>> texts;
};

std::vector<Noted<Graphics>>& NotesOf(const Graphics*) { return Instance<Watching>().graphics; }
std::vector<Noted<Text>>& NotesOf(const Text*) { return Instance<Watching>().texts; }

// What was noted for this table: at its place with its mode record, else for a table with its
// mode record at another place (it has been copied there), else, for a table that holds the
// watch's own operation, at its place (its mode record has changed).
template <typename Output>
Noted<Output>* Find(const Output& table, bool holds_watch) {
  auto& notes = NotesOf(&table);
  const auto first = [&notes](auto matches) -> Noted<Output>* {
    const auto found = std::ranges::find_if(notes, matches);
    return found == notes.end() ? nullptr : &*found;
  };
  const auto at_place = [&](const Noted<Output>& noted) { return noted.table == &table; };
  const auto same_mode = [&](const Noted<Output>& noted) { return noted.real.Mode == table.Mode; };
  if (auto* const noted =
          first([&](const auto& noted) { return at_place(noted) && same_mode(noted); })) {
    return noted;
  }
  if (table.Mode != nullptr) {
    if (auto* const noted = first(same_mode)) return noted;
  }
  return holds_watch ? first(at_place) : nullptr;
}

// Only the watch's own operations call this, so `self` is a table that the watch stood in front
// of, or a copy of one.
template <typename Output, typename Operation, typename... Arguments>
EFI_STATUS Forward(Output* self, Operation Output::* operation, Arguments... arguments) {
  const Noted<Output>* const noted = Find(*self, true);
  if (noted == nullptr || noted->real.*operation == nullptr) return EFI_UNSUPPORTED;
  return (noted->real.*operation)(self, arguments...);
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

template <typename Output>
bool HoldsWatch(const Output& table) {
  bool holds = false;
  ForEachOperation(
      &table, [&](auto operation, auto watched) { holds = holds || table.*operation == watched; });
  return holds;
}

// The watch stands in front of an output once, and stays: whoever steps in front of it later
// reaches the real operation through the watch, and may leave its own in the table, also while the
// output is away. The watch steps in again only where the table holds the very operation that it
// noted, so no call passes it twice, and it never takes its own operation for a real one.
template <typename Output>
void StepIn(Output& table) {
  auto& notes = NotesOf(&table);
  Noted<Output>* noted = Find(table, HoldsWatch(table));
  if (noted == nullptr || noted->table != &table) {
    // New here, or copied here: whatever was noted at this place was another output's.
    Output real = noted != nullptr ? noted->real : Output{};
    std::erase_if(notes, [&](const Noted<Output>& old) { return old.table == &table; });
    noted = &notes.emplace_back(Noted<Output>{&table, real});
  }
  noted->real.Mode = table.Mode;

  ForEachOperation(&table, [&](auto operation, auto watched) {
    const auto found = table.*operation;
    if (found == nullptr || found == watched) return;
    auto& real = noted->real.*operation;
    if (real == nullptr) real = found;
    if (found == real) table.*operation = watched;
  });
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

// An output that has gone is never touched, as its memory may have been freed.
template <typename Output>
void StandInFront(const std::vector<Output*>& installed) {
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
ScreenWatch::~ScreenWatch() { --Instance<Watching>().depth; }

bool ScreenWatch::SawDrawing() const {
  return Instance<Watching>().drawings != drawings_at_start_ || GraphicsModes() != modes_at_start_;
}
