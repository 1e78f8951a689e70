// What an operating system can store for the boot manager. The input is taken as a Boot####, a
// Key####, an order and a LegacyDevOrder in turn.

#include <cstdlib>

#include "engine/boot/key_options.h"
#include "engine/boot/option_order.h"
#include "engine/legacy/device_order.h"
#include "platform/uefi/device_path_text.h"

namespace {

void Require(bool condition) {
  // Aborting makes the fuzzer record the input, and unlike assert it also works in builds with
  // NDEBUG.
  if (!condition) std::abort();
}

void ReadAsLoadOption(ByteSpan bytes) {
  const std::optional<LoadOption> option = ParseLoadOption(bytes);
  if (!option) return;
  static_cast<void>(DevicePathToDisplayText(option->path));
  static_cast<void>(engine::BOOT_OPTION{*option}.LegacyDeviceType());
  // Refusing the input is fine, but an accepted option must parse again after being serialized,
  // with the same path and optional data.
  const std::optional<LoadOption> again = ParseLoadOption(SerializeLoadOption(*option));
  Require(again && again->path == option->path && again->optional_data == option->optional_data);
}

void ReadAsOrder(ByteSpan bytes) {
  engine::LoadOptionList list;
  list.records = {{{}, 0}, {{0}, 1}, {{LOAD_OPTION_HIDDEN}, 2}, {{}, 3}};
  const OptionOrder order = ResolvePlaceholders(list, ElementsFromBytes<uint16_t>(bytes));
  // The size and the loop work together: with four records and four entries, each number can be
  // listed only once, whatever the input holds.
  Require(order.size() == list.records.size());
  for (const auto& record : list.records) Require(engine::IsListed(order, record.number));
}

void ReadAsLegacyGroups(ByteSpan bytes) {
  Bytes image;
  for (const engine::LegacyGroup& group : engine::ParseLegacyGroups(bytes).groups) {
    WriteLegacyGroup(image, group.offset, group);
  }
  // Each group is written back at its own offset, so the result must equal the start of the input.
  // The size is tested first because first() must not be asked for more bytes than there are.
  Require(image.size() <= bytes.size() && SameBytes(image, bytes.first(image.size())));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ByteSpan bytes{data, size};
  ReadAsLoadOption(bytes);
  static_cast<void>(engine::ParseKeyOption(bytes));
  ReadAsOrder(bytes);
  ReadAsLegacyGroups(bytes);
  return 0;
}
