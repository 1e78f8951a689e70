#include <algorithm>
#include <utility>

#include "engine/boot/launch.h"
#include "engine/hooks/hook_table.h"
#include "engine/platform_hooks/signature_lists.h"
#include "engine/run_state.h"
#include "engine/saving/restore_values.h"
#include "engine/saving/save_changes.h"
#include "forms/model/setup_model.h"
#include "forms/values/value_fields.h"
#include "platform/base/byte_writer.h"
#include "platform/base/text.h"
#include "platform/protocols/efi_boot_listener.h"
#include "platform/protocols/os_recovery.h"
#include "platform/protocols/outside_hot_keys.h"
#include "platform/protocols/platform_hash.h"
#include "platform/protocols/post_hotkey.h"
#include "platform/protocols/tpm_information.h"
#include "platform/uefi/configuration_tables.h"
#include "platform/uefi/event.h"
#include "platform/uefi/protocols/simple_text_input.h"
#include "platform/variables/boot_variables.h"
#include "platform/variables/global_variables.h"
#include "platform/variables/platform_variables.h"
#include "resources/build_settings.h"
#include "tests/fake/storage/volume.h"
#include "tests/fake/system/legacy_bios.h"
#include "tests/host/boot/boot_fixture.h"

namespace engine {
namespace {

constexpr VariableId kDb{u"db", "D719B2CB-3D3A-4596-A3BC-DAD00E67656F"_guid};
constexpr VariableId kDbDefault{u"dbDefault", kGlobalVariableGuid};
constexpr uint64_t kPlacedAt = 0xF1000;
constexpr uint32_t kSystemConfiguration = 0xC0010010;

// The platform's drivers on the other side of the hooks.
class Platform : public fake::Service<Platform> {
 public:
  explicit Platform(fake::Machine& machine) {
    Bind<&Platform::Place>(region_.Place);
    Bind<&Platform::Before>(listener_.BeforeBoot);
    Bind<&Platform::After>(listener_.AfterBoot);
    Bind<&Platform::OnSetupEntry>(recovery_.OnSetupEntry);
    Bind<&Platform::IsRecoveryRequested>(recovery_.IsRecoveryRequested);
    Bind<&Platform::GetRecoveryInfo>(recovery_.GetRecoveryInfo);
    Bind<&Platform::Hash>(hash_.Hash);
    Bind<&Platform::PollKeys>(keys_.Poll);
    EFI_HANDLE handle = machine.handles().Install(&region_);
    machine.handles().Install(&listener_, handle);
    machine.handles().Install(&recovery_, handle);
    machine.handles().Install(&hash_, handle);
    machine.handles().Install(&keys_, handle);
  }

  std::vector<Bytes> placed;
  std::string calls;
  int key_polls = 0;
  bool recovery_requested = true;
  Bytes recovery_info;

 private:
  EFI_STATUS Place(const void* data, size_t, size_t size, LEGACY_PLACEMENT* placement) {
    placed.push_back(ToVector(BytesAt(data, size)));
    if (placement) *placement = {kPlacedAt, size};
    return EFI_SUCCESS;
  }
  EFI_STATUS Note(std::string_view call) { return calls += call, EFI_SUCCESS; }
  EFI_STATUS Before() { return Note("before "); }
  EFI_STATUS After() { return Note("after "); }
  EFI_STATUS OnSetupEntry() { return Note("setup "); }
  EFI_STATUS PollKeys(OUTSIDE_HOT_KEYS_PROTOCOL*, uint64_t) { return ++key_polls, EFI_SUCCESS; }
  bool IsRecoveryRequested() { return recovery_requested; }
  EFI_STATUS GetRecoveryInfo(uint8_t* buffer) {
    std::ranges::copy(recovery_info, buffer);
    return EFI_SUCCESS;
  }
  // The "digest" of a 32-byte certificate is the certificate.
  EFI_STATUS Hash(PLATFORM_HASH_PROTOCOL*, const EFI_GUID*, size_t, const uint8_t* const* pieces,
                  const size_t* sizes, uint8_t* digest) {
    CopyBytes({digest, 32}, {pieces[0], sizes[0]});
    return EFI_SUCCESS;
  }

  LEGACY_REGION_PLACEMENT_PROTOCOL region_{};
  EFI_BOOT_LISTENER_PROTOCOL listener_{};
  OS_RECOVERY_PROTOCOL recovery_{};
  PLATFORM_HASH_PROTOCOL hash_{};
  OUTSIDE_HOT_KEYS_PROTOCOL keys_{};
};

Bytes CertificateList(ByteSpan certificate, std::optional<uint32_t> signature_size = {}) {
  const uint32_t size = sizeof(EFI_GUID) + certificate.size();
  ByteWriter out;
  out.Guid(EFI_CERT_X509_GUID).U32(28 + size).U32(0).U32(signature_size.value_or(size));
  return out.Guid(kSetupGuid).Append(certificate).Take();
}

Bytes operator+(const Bytes& a, const Bytes& b) { return ByteWriter{}.Append(a).Append(b).Take(); }

class PlatformHooksTest : public BootFixture {
 protected:
  static Bytes Slice(const Bytes& bytes, size_t first, size_t last) {
    return {bytes.begin() + first, bytes.begin() + last + 1};
  }
  Bytes StoredSetup(size_t first, size_t last) {
    return Slice(*variables().Get(kSetupVariable), first, last);
  }
  static Bytes CachedSetup(size_t first, size_t last) {
    return Slice(forms::CopyCachedValue(forms::kSetupIndex), first, last);
  }

  Platform platform_{machine_};
};

TEST_F(PlatformHooksTest, TheFirstSaveTurnsTheCsmOffForSecureBoot) {
  machine_.SetSetupByte(&SetupVariable::boot_device_filter, 2);
  machine_.SetSetupByte(&SetupVariable::network_boot_policy, 0);
  machine_.SetSetupByte(&SetupVariable::csm_state, kCsmOn);
  variables().Set(kUpdateCountVariable, BytesOf(uint32_t{41}));
  variables().Set(kVgaNotFoundVariable, Bytes{1});
  StoreWords(kDefaultBootOrderVariable, {1});
  EnterSetup();
  EXPECT_FALSE(variables().Contains(kVgaNotFoundVariable));
  const uint32_t secure_boot = *forms::FindVariable(u"SecureBootSetup", kSecureBootFormsGuid);

  forms::SetValueNumber(secure_boot, 0, 1, 1);
  ASSERT_EQ(SaveChanges(), EFI_SUCCESS);
  EXPECT_THAT(StoredSetup(432, 433), ElementsAre(0, 2));
  EXPECT_THAT(StoredSetup(438, 442), ElementsAre(0, 5, 5, 2, 5));
  EXPECT_EQ(variables().Get<uint32_t>(kUpdateCountVariable), 42);
  EXPECT_TRUE(variables().Contains(kDefaultBootOrderVariable));

  forms::SetValueNumber(secure_boot, 0, 1, 0);
  ASSERT_EQ(SaveChanges(), EFI_SUCCESS);
  EXPECT_THAT(StoredSetup(433, 433), ElementsAre(2));
}

TEST_F(PlatformHooksTest, TheUsersChoiceBeatsAForcedCsmWhichBeatsSecureBoot) {
  machine_.SetSetupByte(&SetupVariable::csm_choice, kCsmOff);
  machine_.SetSetupByte(&SetupVariable::boot_device_filter, 2);
  variables().Set(kSecureBootSetupVariable, Bytes{1});
  variables().Set(kForceCsmVariable, Bytes{1});
  StoreWords(kDefaultBootOrderVariable, {1});
  EnterSetup();
  ASSERT_EQ(SaveChanges(), EFI_SUCCESS);
  EXPECT_THAT(StoredSetup(433, 433), ElementsAre(kCsmOff));
  EXPECT_THAT(StoredSetup(438, 438), ElementsAre(2));

  RunHook(HOOK_SETUP_ENTERED);
  forms::SetValueNumber(forms::kSetupIndex, 432, 1, 0);
  ASSERT_EQ(SaveChanges(), EFI_SUCCESS);
  EXPECT_THAT(StoredSetup(433, 433), ElementsAre(kCsmOn));
  EXPECT_FALSE(variables().Contains(kDefaultBootOrderVariable));
}

TEST_F(PlatformHooksTest, EachKeyDatabaseIsComparedWithItsDefault) {
  const Bytes factory = CertificateList(Bytes(32, 1));
  const Bytes own = CertificateList(Bytes(40, 2));
  Bytes marked;
  for (const std::string_view hex = settings::kSecondMarkedCertificate; marked.size() < 32;) {
    marked.push_back(*HexDigitValue(hex[2 * marked.size()]) << 4 |
                     *HexDigitValue(hex[2 * marked.size() + 1]));
  }
  constexpr int kNotWritten = -1;
  const struct {
    Bytes db, db_default;
    int status;
  } cases[] = {
      {factory, factory, 2},
      {factory + own, factory, 3},
      {own + factory, factory, 3},
      {own, factory, 1},
      {own + factory, factory + own, 1},
      {factory + CertificateList(marked), factory, 4},
      {factory + CertificateList(Bytes(32), 0), factory, kNotWritten},
      {CertificateList(Bytes(32), 15), factory, kNotWritten},
      {CertificateList(Bytes(32), 49), factory, kNotWritten},
      {Bytes(27), factory, kNotWritten},
  };
  EnterSetup();
  const uint32_t shown = *forms::FindVariable(u"SecureVarPresent", kSecureBootFormsGuid);

  for (const auto& [db, db_default, status] : cases) {
    SCOPED_TRACE(testing::PrintToString(db));
    variables().Erase(kSecureVarPresentVariable);
    variables().Set(kDb, db);
    variables().Set(kDbDefault, db_default);
    ASSERT_EQ(LoadPreviousValues(), EFI_SUCCESS);
    if (status == kNotWritten) {
      EXPECT_FALSE(variables().Contains(kSecureVarPresentVariable));
      continue;
    }
    EXPECT_THAT(*variables().Get(kSecureVarPresentVariable), ElementsAre(0, 0, 0, status, 0, 0));
    EXPECT_THAT(forms::CopyCachedValue(shown), ElementsAre(0, 0, 0, status, 0, 0));
  }
}

TEST_F(PlatformHooksTest, LoadingDefaultsMirrorsTheTpm) {
  TPM_INFORMATION_PROTOCOL tpm{.supported_pcr_banks = 0x1A};
  for (uint8_t i = 0; i < std::size(tpm.items); ++i) tpm.items[i] = 100 + i;
  machine_.handles().Install(&tpm);
  machine_.SetSetupByte(&SetupVariable::tpm_selected, 1);
  variables().Set(kPcrBitmapVariable, Bytes{0x03, 0xFF});
  EnterSetup();

  LoadDefaultValues(forms::StdDefaultValues());
  EXPECT_THAT(CachedSetup(9, 12), ElementsAre(104, 109, 110, 111));
  EXPECT_THAT(CachedSetup(14, 20), ElementsAre(112, 113, 108, 103, 1, 114, 119));
  EXPECT_THAT(CachedSetup(25, 25), ElementsAre(123));
  EXPECT_THAT(CachedSetup(28, 37), ElementsAre(1, 2, 0, 0, 0, 0, 2, 0, 8, 1));
}

TEST_F(PlatformHooksTest, AnEfiBootPlacesTableCopiesAndALegacyBootClearsTheRootPointer) {
  Bytes root_pointer(36, 'R');
  Bytes smbios(31, 'S');
  BootServices().InstallConfigurationTable(&kAcpi20TableGuid, root_pointer.data());
  BootServices().InstallConfigurationTable(&kSmbiosTableGuid, smbios.data());
  fake::Chipset& chips = machine_.chipset();
  chips.Set(HardwareSpace::kMsr, kSystemConfiguration, 0x600, 8);
  chips.Set(HardwareSpace::kMsr, 0x26E, 0x0505, 8);
  machine_.Add<fake::LegacyBios>();
  machine_.AddBootOption(1, Loader::kFails);
  StoreBootOption(2, {.path = fake::LegacyBios::OptionPath(BBS_HARDDISK)});
  variables().Set(kLastBootVariable, Bytes{1});
  Enumerate();

  BootOptionByNumber(1);
  EXPECT_THAT(platform_.placed, ElementsAre(root_pointer, Bytes{'I', 'F', 'E', '$', 0}, smbios));
  EXPECT_EQ(platform_.calls, "before after ");
  variables().Set(kNoLegacyTablesVariable, Bytes{1});
  BootOptionByNumber(1);
  EXPECT_EQ(platform_.placed.size(), 3);

  machine_.SetSetupByte(&SetupVariable::csm_state, kCsmOff);
  BootOptionByNumber(2);
  EXPECT_THAT(chips.WritesTo(HardwareSpace::kMemory, kPlacedAt), IsEmpty());
  EXPECT_FALSE(variables().Contains(kLastBootVariable));

  machine_.SetSetupByte(&SetupVariable::csm_state, kCsmOn);
  BootOptionByNumber(2);
  EXPECT_EQ(chips.Get(HardwareSpace::kMemory, kPlacedAt), 0);
  EXPECT_EQ(chips.Get(HardwareSpace::kMemory, kPlacedAt + 33), 0xFF000000);
  EXPECT_THAT(chips.WritesTo(HardwareSpace::kMsr, 0x26E), ElementsAre(0x1818181818181818, 0x0505));
  EXPECT_THAT(chips.WritesTo(HardwareSpace::kMsr, kSystemConfiguration),
              ElementsAre(0xC0600, 0x600, 0xC0600, 0x600));
}

TEST_F(PlatformHooksTest, TheRecoveryLoaderStartsOnRequestAndOnlyFromAFixedDisk) {
  std::string started;
  for (const auto& [path, name] :
       {std::pair{fake::UsbPath(1), "stick"}, {fake::SataPath(0), "disk"}}) {
    const auto entry = [&started, name](EFI_HANDLE) { return started += name, EFI_SUCCESS; };
    machine_.Add<fake::Volume>(path).AddFile(u"\\EFI\\Rescue\\Boot\\bootmgfw.efi",
                                             machine_.images().Add({entry}));
  }
  Enumerate();
  const auto boot_with = [&](uint8_t status, std::u16string_view folder, bool requested) {
    started.clear();
    platform_.recovery_info = ByteWriter{}.U8(status).Ucs2(folder).Take();
    platform_.recovery_requested = requested;
    RunHook(HOOK_BEFORE_EFI_BOOT);
    return started;
  };

  EXPECT_EQ(boot_with(1, u"Rescue", true), "disk");
  EXPECT_EQ(boot_with(1, u"Rescue", false), "");
  EXPECT_EQ(boot_with(0, u"Rescue", true), "");
  EXPECT_EQ(boot_with(1, std::u16string(511, u'x'), true), "");
}

constexpr EFI_GUID kConsoleInputReady = "1BB13967-8B24-411B-9828-18D285A9CC4D"_guid;

TEST_F(PlatformHooksTest, OtherDriversCanPollTheHotKeysAndLearnOfSetup) {
  int console_ready = 0;
  const auto listener = Event::InGroup(kConsoleInputReady, TPL_CALLBACK, [&] { ++console_ready; });
  Enumerate();
  EXPECT_EQ(console_ready, 1);
  const auto* keys = machine_.handles().Find<POST_HOTKEY_PROTOCOL>();
  ASSERT_TRUE(keys);
  keys->StopPostKeyPoll();
  platform_.key_polls = 0;
  machine_.RunFor(std::chrono::seconds{2});

  uint8_t setup = 0;
  uint32_t flow = 0;
  EXPECT_EQ(keys->PollPostHotKeys(&setup, &flow), EFI_NOT_READY);
  EXPECT_EQ(platform_.key_polls, 1);
  machine_.Press(SCAN_DELETE);
  EXPECT_EQ(keys->PollPostHotKeys(&setup, &flow), EFI_SUCCESS);
  EXPECT_EQ(setup, 1);

  RunHook(HOOK_SETUP_ENTRY_PREPARE);
  EXPECT_EQ(platform_.calls, "setup ");
  RunHook(HOOK_BOOT_MENU_CHOSEN);
  EXPECT_EQ(variables().Get<uint32_t>(kBbsPopupCalledVariable), 0x55AA55AA);
}

TEST_F(PlatformHooksTest, ConsoleInputIsAnnouncedOnceTheSystemTableHasIt) {
  int console_ready = 0;
  const auto listener = Event::InGroup(kConsoleInputReady, TPL_CALLBACK, [&] { ++console_ready; });
  auto* keyboard = std::exchange(machine_.system_table().ConIn, nullptr);
  Enumerate();

  // The console driver installs its input first and fills in the system table later.
  EFI_SIMPLE_TEXT_INPUT_PROTOCOL console = *keyboard;
  machine_.handles().Install(&console);
  machine_.RunFor(std::chrono::seconds{1});
  EXPECT_EQ(console_ready, 0);
  machine_.system_table().ConIn = &console;
  machine_.RunFor(std::chrono::seconds{1});
  EXPECT_EQ(console_ready, 1);

  RunHook(HOOK_POST_TEXT_MODE);
  EFI_SIMPLE_TEXT_INPUT_PROTOCOL second = *keyboard;
  machine_.handles().Install(&second);
  machine_.RunFor(std::chrono::seconds{1});
  EXPECT_EQ(console_ready, 1);
}

}  // namespace
}  // namespace engine
