/*
 * Runs the drivers found in the main volume and in volumes published while the machine is on.
 * Dispatch repeatedly asks for one driver whose dependency expression holds, loads and starts it,
 * and looks again until a pass finds none. ProcessFirmwareVolume adds volumes to that search, and
 * the set of dispatched names keeps a driver from running twice between power-ons.
 */
#include "tests/fake/storage/firmware_volumes.h"

#include <algorithm>

#include "platform/base/byte_reader.h"
#include "tests/fake/core/violation.h"
#include "tests/fake/machine.h"

namespace fake {
namespace {

// The values count up from 2, so kAnd is 3 and kEnd is 8. They are compared with bytes from the
// file, so the order matters.
enum DependencyOpcode : uint8_t { kPush = 2, kAnd, kOr, kNot, kTrue, kFalse, kEnd };

}  // namespace

void FirmwareVolumes::PowerOn() {
  published_.clear();
  // Forgetting the names lets the drivers start again after each power-on.
  dispatched_.clear();
  main_.PowerOn();
  Bind<&FirmwareVolumes::Dispatch>(services_.Dispatch);
  Bind<&FirmwareVolumes::ProcessFirmwareVolume>(services_.ProcessFirmwareVolume);
  if (machine().Offers(services_.kGuid)) {
    machine().system().InstallConfigurationTable(&services_.kGuid, &services_);
  }
}

void FirmwareVolumes::Flash(ByteSpan image) {
  auto files = ParseFirmwareVolume(image);
  if (!files) return ReportViolation("a corrupt firmware volume");
  for (FirmwareFile& file : *files) main_.Add(std::move(file));
}

EFI_STATUS FirmwareVolumes::Dispatch() {
  EFI_STATUS status = EFI_NOT_FOUND;
  // One driver at a time, starting over from the main volume, because a started driver may install
  // the protocol another one waits for.
  const auto dispatch_one = [this](const FirmwareVolume& each) { return DispatchOneFrom(each); };
  while (dispatch_one(main_) || std::ranges::any_of(published_, dispatch_one)) status = EFI_SUCCESS;
  return status;
}

EFI_STATUS FirmwareVolumes::ProcessFirmwareVolume(const void* image, size_t size,
                                                  EFI_HANDLE* handle) {
  auto files = ParseFirmwareVolume(BytesAt(image, size));
  if (!files) return EFI_VOLUME_CORRUPTED;
  FirmwareVolume& volume = published_.emplace_back(machine(), std::move(*files));
  volume.PowerOn();
  *handle = volume.handle();
  return EFI_SUCCESS;
}

bool FirmwareVolumes::DispatchOneFrom(const FirmwareVolume& volume) {
  for (const FirmwareFile& file : volume.files()) {
    if (file.type != EFI_FV_FILETYPE_DRIVER || !DependenciesMet(file)) continue;
    // Recorded before loading, so a driver that fails to load is not tried again. A name found in
    // two volumes runs once.
    if (!dispatched_.insert(file.name).second) continue;
    Images& images = machine().images();
    EFI_HANDLE image = nullptr;
    const DevicePath path = volume.PathOf(file.name);
    if (Succeeded(images.LoadImage(false, machine().image(), path.Get(), nullptr, 0, &image))) {
      images.StartImage(image, nullptr, nullptr);
    }
    // Returns at once instead of going on with the loop, since the driver may have changed the
    // volume's files.
    return true;
  }
  return false;
}

// Evaluates a postfix expression. Push A, push B, and, end gives false when A is installed and B
// is not. A file without an expression has no dependencies to wait for.
bool FirmwareVolumes::DependenciesMet(const FirmwareFile& file) const {
  const Section* expression = file.Find(EFI_SECTION_DXE_DEPEX);
  if (!expression) return true;
  std::vector<bool> stack;
  const auto pop = [&stack] {
    // On an empty stack the index wraps to a huge value, which at() rejects before pop_back is
    // reached.
    const bool top = stack.at(stack.size() - 1);
    stack.pop_back();
    return top;
  };
  for (ByteReader in{expression->data};;) {
    const uint8_t opcode = in.U8();
    if (opcode == kEnd) return pop();
    if (opcode == kPush) {
      stack.push_back(!machine().handles().With(in.Guid()).empty());
    } else if (opcode == kAnd || opcode == kOr) {
      // Both operands are popped before combining, because short-circuiting could leave one on the
      // stack.
      const bool right = pop();
      const bool left = pop();
      stack.push_back(opcode == kAnd ? left && right : left || right);
    } else if (opcode == kNot) {
      stack.push_back(!pop());
    } else if (opcode == kTrue || opcode == kFalse) {
      stack.push_back(opcode == kTrue);
    } else {
      ReportViolation("a malformed dependency expression");
      return false;
    }
  }
}

}  // namespace fake
