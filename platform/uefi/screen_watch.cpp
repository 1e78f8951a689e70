#include "platform/uefi/screen_watch.h"

#include <algorithm>
#include <tuple>

#include "platform/base/instance.h"
#include "platform/uefi/event.h"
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
// with this record is a copy of this one. Yet a wrapper left in front of the watch's operations
// looks like another output's own when the table gets a new record in place; `former` keeps what
// was noted at this place before, for a call that such a wrapper brings back to the watch.
template <typename Output>
struct Noted {
  Output* table;
  EFI_HANDLE handle;  // Where the table was found; none for a console that is on no handle.
  Output real;
  Output former;
};

// A table of an output, and where it is installed.
template <typename Output>
struct Installed {
  EFI_HANDLE handle;
  Output* table;
};

// What the watch passed a call on to.
enum class PassedTo {
  // The operation that it found in the table, taken for the output's own.
  kReal,
  // One that it found there after the table's new mode record, where another was noted before: a
  // wrapper in front of the watch's operations, which hands back to the watch what it passes on.
  kWrapper,
  // The operation noted before that record, for a call that such a wrapper handed on.
  kFormer,
};

// A call that the watch is passing on. These records live on the stack of the calls that they
// stand for, the innermost first; a notification that interrupts a call adds its own and takes it
// off again before the interrupted call goes on.
struct InFlight {
  const void* slot;  // The operation's place in the table that the call came through.
  EFI_TPL tpl;
  // What the watch passed on, as a tuple of the slot's operation's arguments on the stack of the
  // call: a place in a table holds one kind of operation.
  const void* arguments;
  PassedTo passed_to;
  // This call, or the one that it is part of, has been counted as drawing.
  bool counted;
  const InFlight* outer;
};

// An output's own operation calls its table a level or two deep, and each level passes the watch
// twice where the watch has stepped in front of a wrapper that leads back to it. A wrapper that
// the watch takes for the output's own operation, and that hands on other arguments than it was
// given, looks like one more such level, each time: this many calls through one slot at one TPL
// stop it long before the small stack runs out.
constexpr int kMostInFlightThroughSlot = 16;

struct Watching {
  int depth = 0;
  uint64_t drawings = 0;
  const InFlight* innermost = nullptr;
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

// The innermost call in flight through this slot, if this call came out of it. A notification
// runs only above the TPL of the code that it interrupts, so a call through the same slot at that
// call's TPL (or below) came from what the watch passed that call on to: a wrapper that brings it
// back, or the real operation calling its own table again.
const InFlight* Enclosing(const InFlight* innermost, const void* slot, EFI_TPL tpl) {
  for (const InFlight* call = innermost; call != nullptr; call = call->outer) {
    if (call->slot == slot) return tpl <= call->tpl ? call : nullptr;
  }
  return nullptr;
}

int InFlightThrough(const InFlight* innermost, const void* slot, EFI_TPL tpl) {
  int calls = 0;
  for (const InFlight* call = innermost; call != nullptr; call = call->outer) {
    if (call->slot == slot && call->tpl == tpl) ++calls;
  }
  return calls;
}

template <typename Operation>
struct Route {
  Operation operation;  // None where the call fails.
  PassedTo passed_to;
};

// Where a call goes, by what the watch passed on the call that it came out of, if any. Out of a
// wrapper in front of which the watch stepped, it is that wrapper handing on, whatever it hands
// on, and goes to what was noted at this place before, once. Out of an operation taken for the
// output's own, or the one noted before, it is that operation calling its own table, unless it
// has the very arguments that the watch passed on: then it leads back to the watch as only a
// wrapper does, and nothing else is known to pass it to.
template <typename Output, typename Operation, typename Passed>
Route<Operation> RouteOf(const Noted<Output>& noted, Operation Output::* operation,
                         const InFlight* enclosing, const Passed& passed) {
  const Operation real = noted.real.*operation;
  const Operation former = noted.former.*operation;
  const bool stepped_in_front = real != nullptr && former != nullptr && former != real;
  const Route<Operation> own{real, stepped_in_front ? PassedTo::kWrapper : PassedTo::kReal};
  if (enclosing == nullptr) return own;
  if (enclosing->passed_to == PassedTo::kWrapper) {
    return {stepped_in_front ? former : nullptr, PassedTo::kFormer};
  }
  if (*static_cast<const Passed*>(enclosing->arguments) != passed) return own;
  return {};
}

// Only the watch's own operations call this, so `self` is a table that the watch stood in front
// of, or a copy of one.
template <typename Output, typename Operation, typename... Arguments>
EFI_STATUS Forward(bool draws, Output* self, Operation Output::* operation,
                   Arguments... arguments) {
  using Passed = std::tuple<Arguments...>;
  // Read first: going back to this TPL lets waiting notifications run, and they may note tables.
  const EFI_TPL tpl = CurrentTpl();
  Watching& watching = Instance<Watching>();
  const void* const slot = &(self->*operation);
  if (InFlightThrough(watching.innermost, slot, tpl) == kMostInFlightThroughSlot) {
    return EFI_UNSUPPORTED;
  }
  const InFlight* const enclosing = Enclosing(watching.innermost, slot, tpl);
  // A call is counted when it first comes, and what it leads to is part of it.
  const bool part_of_counted = enclosing != nullptr && enclosing->counted;
  const bool counts = draws && !part_of_counted && watching.depth != 0;
  if (counts) ++watching.drawings;

  const Noted<Output>* const noted = Find(*self, true);
  if (noted == nullptr) return EFI_UNSUPPORTED;
  const Passed passed{arguments...};
  const Route<Operation> route = RouteOf(*noted, operation, enclosing, passed);
  if (route.operation == nullptr) return EFI_UNSUPPORTED;

  const InFlight call{
      slot, tpl, &passed, route.passed_to, part_of_counted || counts, watching.innermost};
  watching.innermost = &call;
  const EFI_STATUS status = route.operation(self, arguments...);
  watching.innermost = call.outer;
  return status;
}

EFI_STATUS EFIAPI WatchedSetMode(Graphics* self, uint32_t mode) {
  return Forward(true, self, &Graphics::SetMode, mode);
}

EFI_STATUS EFIAPI WatchedBlt(Graphics* self, EFI_GRAPHICS_OUTPUT_BLT_PIXEL* buffer,
                             EFI_GRAPHICS_OUTPUT_BLT_OPERATION operation, size_t source_x,
                             size_t source_y, size_t destination_x, size_t destination_y,
                             size_t width, size_t height, size_t bytes_per_row) {
  return Forward(operation != EfiBltVideoToBltBuffer, self, &Graphics::Blt, buffer, operation,
                 source_x, source_y, destination_x, destination_y, width, height, bytes_per_row);
}

EFI_STATUS EFIAPI WatchedReset(Text* self, bool extended_verification) {
  return Forward(true, self, &Text::Reset, extended_verification);
}

EFI_STATUS EFIAPI WatchedOutputString(Text* self, const char16_t* text) {
  return Forward(true, self, &Text::OutputString, text);
}

EFI_STATUS EFIAPI WatchedTextSetMode(Text* self, size_t mode) {
  return Forward(true, self, &Text::SetMode, mode);
}

EFI_STATUS EFIAPI WatchedClearScreen(Text* self) { return Forward(true, self, &Text::ClearScreen); }

// A hidden cursor is taken off the screen by whoever shows it next, so only showing it draws.
EFI_STATUS EFIAPI WatchedEnableCursor(Text* self, bool visible) {
  return Forward(visible, self, &Text::EnableCursor, visible);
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

// Whether the table that was noted on `handle` is still there: then a new mode record at its place
// is its own, and no other output's that came where it was.
template <typename Output>
bool IsStillOn(EFI_HANDLE handle, const Output& table) {
  return handle == nullptr || HandleProtocol<Output>(handle) == &table;
}

// The watch stands in front of an output once, and stays: whoever steps in front of it later
// reaches the real operation through the watch, and may leave its own in the table, also while the
// output is away. The watch steps in again only where the table holds the very operation that it
// noted, so no call passes it twice, and it never takes its own operation for a real one.
template <typename Output>
void StepIn(const Installed<Output>& installed) {
  Output& table = *installed.table;
  auto& notes = NotesOf(&table);
  Noted<Output>* noted = Find(table, HoldsWatch(table));
  if (noted == nullptr || noted->table != &table) {
    // New here, or copied here: whatever was noted at this place was another output's, or this
    // one's before a new mode record, with a wrapper in front that the watch cannot tell from a
    // real operation.
    Noted<Output> fresh{&table, installed.handle, noted != nullptr ? noted->real : Output{}, {}};
    const auto old = std::ranges::find(notes, &table, &Noted<Output>::table);
    if (old != notes.end()) {
      if (IsStillOn(old->handle, table)) fresh.former = old->real;
      notes.erase(old);
    }
    noted = &notes.emplace_back(fresh);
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
std::vector<Installed<Output>> Outputs() {
  std::vector<Installed<Output>> outputs;
  for (const EFI_HANDLE handle : LocateHandles<Output>()) {
    if (Output* const output = HandleProtocol<Output>(handle)) outputs.push_back({handle, output});
  }
  return outputs;
}

// The consoles of the system table need not be on any handle.
std::vector<Installed<Text>> TextOutputs() {
  std::vector<Installed<Text>> outputs = Outputs<Text>();
  for (Text* const console : {SystemTable().ConOut, SystemTable().StdErr}) {
    if (console != nullptr &&
        std::ranges::find(outputs, console, &Installed<Text>::table) == outputs.end()) {
      outputs.push_back({nullptr, console});
    }
  }
  return outputs;
}

// An output that has gone is never touched, as its memory may have been freed.
template <typename Output>
void StandInFront(const std::vector<Installed<Output>>& installed) {
  for (const Installed<Output>& output : installed) StepIn(output);
}

std::vector<ScreenWatch::OutputMode> GraphicsModes() {
  std::vector<ScreenWatch::OutputMode> modes;
  for (const auto& [handle, output] : Outputs<Graphics>()) {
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
