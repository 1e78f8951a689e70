#include "tests/support/driver_machine.h"

#include <algorithm>

#include "board/forms/setup_forms.h"
#include "board/image.h"
#include "driver/driver.h"
#include "forms/model/compiled_records.h"
#include "platform/base/byte_writer.h"
#include "platform/image/bmp.h"
#include "platform/variables/global_variables.h"
#include "tests/fake/folders.h"

namespace fake {
namespace {

constexpr VariableId kTimeoutVariable{u"Timeout", kSetupGuid};
constexpr VariableId kPasswordVariable{u"ORVZELSetup", kSetupGuid};

// The section's GUID comes first, then the data as the build made it.
Bytes SetupDataSection() {
  const Bytes data = ReadHostFile(BuildPath("generated/board/setup_data.bin"));
  return ByteWriter{}.Guid(forms::compiled::kSectionGuid).Append(data).Take();
}

// The slot starts out zeroed, so short texts are padded with zeros; longer ones are cut at its
// size, with no terminator.
PasswordSlot SlotOf(std::u16string_view password) {
  PasswordSlot slot{};
  password.copy(slot.data(), slot.size());
  return slot;
}

}  // namespace

DriverMachine::DriverMachine(MachineOptions options) : Machine{std::move(options)} {
  firmware().main().AddSection(kImageFile, {EFI_SECTION_FREEFORM_SUBTYPE_GUID, SetupDataSection()});
  board::SetBoardImage(image());
  board::CreateSetupVariables();
}

// Reads, changes and writes back one record under its present attributes. The variable must exist,
// as value() throws otherwise.
template <typename Record, typename Change>
void DriverMachine::ChangeVariable(const VariableId& id, Change change) {
  Record record = variables().Get<Record>(id).value();
  change(record);
  variables().Set(id, BytesOf(record), variables().AttributesOf(id));
}

void DriverMachine::SetTimeout(uint16_t seconds) {
  variables().Set(kTimeoutVariable, BytesOf(seconds));
}

void DriverMachine::EraseTimeout() { variables().Erase(kTimeoutVariable); }

void DriverMachine::SetSetupByte(uint8_t SetupVariable::* field, uint8_t value) {
  ChangeVariable<SetupVariable>(kSetupVariable, [&](auto& setup) { setup.*field = value; });
}

void DriverMachine::SetLogoMode(LogoMode mode) {
  ChangeVariable<PasswordVariable>(kPasswordVariable, [&](auto& value) { value.logo_mode = mode; });
}

void DriverMachine::SetPasswords(std::u16string_view user, std::u16string_view administrator) {
  ChangeVariable<PasswordVariable>(kPasswordVariable, [&](auto& value) {
    value.user = SlotOf(user);
    value.administrator = SlotOf(administrator);
  });
}

void DriverMachine::ResizePasswordVariable(size_t size) {
  Bytes value = variables().Get(kPasswordVariable).value();
  value.resize(size);
  variables().Set(kPasswordVariable, value, variables().AttributesOf(kPasswordVariable));
}

void DriverMachine::SetPicture(const EFI_GUID& file, int width, int height, uint32_t color) {
  gfx::Bitmap picture = gfx::Bitmap::Create(width, height).value();
  // Forces full opacity: 0x336699 becomes 0xFF336699.
  std::ranges::fill(picture.Pixels(), color | 0xFF000000);
  Bytes bmp(EncodedBmpSize(picture, BmpDepth::k24Bit));
  EncodeBmp(picture, BmpDepth::k24Bit, bmp);
  // The old file goes first, so that the new picture is the only one under this GUID.
  firmware().main().Remove(file);
  firmware().main().AddSection(file, {EFI_SECTION_RAW, std::move(bmp)});
}

Bytes DriverMachine::AddBootOption(uint16_t number, Loader loader, uint32_t attributes) {
  const auto entry = [this, number, loader](EFI_HANDLE) {
    booted_.push_back(number);
    if (loader == Loader::kTakesOver) Halt();
    return EFI_LOAD_ERROR;
  };
  // Each number has its own file: option 3 gets data1 0xB0070003.
  const EFI_GUID file{.data1 = 0xB0070000U + number};
  firmware().main().AddSection(file, {EFI_SECTION_PE32, images().Add({entry})});

  const std::u16string name = OptionVariableName(u"Boot", number);
  const Bytes option = SerializeLoadOption(
      {.attributes = attributes, .description = name, .path = firmware().main().PathOf(file)});
  variables().Set({name, kGlobalVariableGuid}, option);
  // A missing BootOrder counts as empty. With 1 stored, adding 2 gives the bytes 01 00 02 00. A
  // number added twice is listed twice.
  const Bytes order = variables().Get(kBootOrderVariable).value_or(Bytes{});
  variables().Set(kBootOrderVariable, ByteWriter{}.Append(order).U16(number).View());
  return option;
}

EFI_STATUS DriverMachine::LoadDriver() {
  return Call([this] { return driver::Main(image()); });
}

// Only after the driver is loaded, since the pointer is dereferenced unchecked.
POST_SCREEN_SERVICES_PROTOCOL& DriverMachine::services() {
  return *handles().Find<POST_SCREEN_SERVICES_PROTOCOL>();
}

void DriverMachine::StartPost(engine::FrontEnd* setup) {
  // Clears the result of an earlier phase. It stays empty until RunPostAndBoot() returns.
  post_result_.reset();
  Start([this, setup] {
    if (!handles().Find<POST_SCREEN_SERVICES_PROTOCOL>()) driver::Main(image());
    // Connected after the driver is loaded and before the phase begins. Only the pointer is kept
    // here, so the front end must outlive the phase.
    engine::ConnectFrontEnd(setup);
    post_result_ = services().RunPostAndBoot();
  });
}

}  // namespace fake
