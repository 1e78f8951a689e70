// A driver of another vendor, loaded from the board's volume beside setup. It serves one buffer
// store in one of the ways that real drivers do and that have misled form browsers before, chosen
// by the PeerBehaviour variable. What it keeps in its own variable is what a test reads back.

#include <algorithm>
#include <string>
#include <string_view>

#include "board/qemu/serial_log.h"
#include "platform/base/instance.h"
#include "platform/base/text.h"
#include "platform/hii/config_hex.h"
#include "platform/hii/hii_protocols.h"
#include "platform/hii/strings.h"
#include "platform/runtime/image_main.h"
#include "platform/uefi/device_path.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/form_browser.h"
#include "platform/uefi/protocols/hii_config_access.h"
#include "platform/uefi/variable.h"
#include "tests/formsets/peer.h"

namespace {

using board::LogLine;
using peer_formset::PeerStore;

// The value is read as a raw byte from a variable, so the order is part of the contract with
// whoever writes it: 0 is kPlain, 1 kLate, 2 kNormalising and 3 kReadBack. New ways belong at the
// end.
enum class Behaviour : uint8_t {
  kPlain,
  // Can answer only once a form of its formset has been opened.
  kLate,
  // Keeps a name that it is given in capitals.
  kNormalising,
  // Answers from what the browser holds of its store.
  kReadBack,
};

// Not the store's own name, so that the browser cannot reach the values around the driver.
constexpr VariableId kSettings{u"PeerSettings", PeerStore::kGuid};
// Read once, in Install. A change takes effect when the driver is next loaded.
constexpr VariableId kBehaviour{u"PeerBehaviour", PeerStore::kGuid};

// The one state that the protocol functions share. The firmware is given pointers to path and
// access, so the object must stay at its address while the protocols are installed.
struct Driver {
  Behaviour behaviour = Behaviour::kPlain;
  bool has_seen_form_open = false;
  EFI_HII_HANDLE forms = nullptr;
  DevicePath path = DevicePath{}.Append(NodeKind::kHardwareVendor, BytesOf(PeerStore::kGuid));
  EFI_HII_CONFIG_ACCESS_PROTOCOL access{};
  InstalledProtocol installed_path;
  InstalledProtocol installed_access;
};

Driver& GetDriver() { return Instance<Driver>(); }

// Until something has been stored, the formset's default values stand in.
PeerStore ReadSettings() {
  return ReadVariable<PeerStore>(kSettings).ValueOr(FromBytes<PeerStore>(PeerStore::kDefault));
}

// A label that fills its array has no terminator. find then gives npos and substr takes the whole
// array, so nothing is read past its end.
std::u16string NameOf(const PeerStore& settings) {
  const std::u16string_view label{settings.label, std::size(settings.label)};
  return std::u16string{label.substr(0, label.find(u'\0'))};
}

// The attempt is logged with its status even when the write fails, and the caller gets the same
// status.
EFI_STATUS WriteSettings(const PeerStore& settings, std::string_view why) {
  const EFI_STATUS status = WriteVariable(kSettings, kStored, BytesOf(settings));
  LogLine("peer driver stores name=%s number=%d (%a): %r", NameOf(settings),
          static_cast<int>(settings.number), why, status);
  return status;
}

// The name stands in hex in a configuration string. The & on both sides makes the match exact, so
// a longer name that merely begins with the same digits is not taken for ours.
bool NamesOurStore(std::u16string_view text) {
  return text.find(u"&NAME=" + StringToConfigHex(PeerStore::kName) + u'&') != text.npos;
}

// The browser's copy of the store, in place of the driver's own.
Result<PeerStore> AskBrowser(std::u16string_view request) {
  auto* const browser = LocateProtocol<EFI_FORM_BROWSER2_PROTOCOL>();
  if (browser == nullptr) return EFI_NOT_FOUND;
  // 256 characters, passed on as a size of 512 bytes. c_str() below ends at the first null and so
  // drops the unused rest.
  std::u16string held(256, u'\0');
  size_t size = held.size() * sizeof(char16_t);
  RETURN_IF_FAILED(browser->BrowserCallback(browser, &size, held.data(), true, &PeerStore::kGuid,
                                            PeerStore::kName));
  // ConfigToBlock needs the header in front of the values. From
  // GUID=..&NAME=..&PATH=..&OFFSET=0&WIDTH=2 the part before &OFFSET= is kept; a request without
  // an offset is kept whole.
  const std::u16string configuration =
      std::u16string{request.substr(0, request.find(u"&OFFSET="))} + u'&' + held.c_str();
  // The block starts as the driver's own values, so bytes that the browser's text doesn't mention
  // keep them. size is set anew because it now counts the block, not the text.
  PeerStore settings = ReadSettings();
  size = sizeof settings;
  const char16_t* progress = nullptr;
  RETURN_IF_FAILED(HiiConfigRouting()->ConfigToBlock(HiiConfigRouting(), configuration.c_str(),
                                                     MutableBytesOf(settings).data(), &size,
                                                     &progress));
  return settings;
}

EFI_STATUS EFIAPI ExtractConfig(EFI_HII_CONFIG_ACCESS_PROTOCOL* /*self*/, const char16_t* request,
                                const char16_t** progress, char16_t** results) {
  if (progress == nullptr || results == nullptr) return EFI_INVALID_PARAMETER;
  *progress = request;
  const std::u16string_view text = ViewOf(request);
  if (!NamesOurStore(text)) return EFI_NOT_FOUND;
  const Driver& driver = GetDriver();
  // The flag is set by Callback at the first FORM_OPEN. Until then a late driver refuses, with
  // progress at the start of the request.
  if (driver.behaviour == Behaviour::kLate && !driver.has_seen_form_open) {
    LogLine("peer driver cannot answer yet");
    return EFI_NOT_FOUND;
  }
  PeerStore settings = ReadSettings();
  if (driver.behaviour == Behaviour::kReadBack) {
    const auto held = AskBrowser(text);
    LogLine("peer driver asked the browser: %r", held.Status());
    // Before the browser holds anything, the driver answers for itself.
    if (held) settings = *held;
  }
  LogLine("peer driver answers name=%s number=%d", NameOf(settings),
          static_cast<int>(settings.number));
  // BlockToConfig allocates the results, which the caller has to free, and moves progress on to
  // where it stopped.
  return HiiConfigRouting()->BlockToConfig(HiiConfigRouting(), request, BytesOf(settings).data(),
                                           sizeof settings, results, progress);
}

EFI_STATUS EFIAPI RouteConfig(EFI_HII_CONFIG_ACCESS_PROTOCOL* /*self*/,
                              const char16_t* configuration, const char16_t** progress) {
  if (configuration == nullptr || progress == nullptr) return EFI_INVALID_PARAMETER;
  *progress = configuration;
  if (!NamesOurStore(configuration)) return EFI_NOT_FOUND;
  // Starts from the stored values because a configuration may name just some of the bytes; the
  // others must survive the write. If the parsing fails, nothing is written.
  PeerStore settings = ReadSettings();
  size_t size = sizeof settings;
  RETURN_IF_FAILED(HiiConfigRouting()->ConfigToBlock(
      HiiConfigRouting(), configuration, MutableBytesOf(settings).data(), &size, progress));
  return WriteSettings(settings, "routed");
}

// The browser hands over a string's id, not its text, so the text is looked up in the driver's own
// package list.
EFI_STATUS KeepNameInCapitals(EFI_STRING_ID string) {
  const std::u16string typed = GetLocalizedString(GetDriver().forms, string);
  PeerStore settings = ReadSettings();
  // Clears the old name first. Without this, "Ann" typed over "Robert" would be kept as "ANNert".
  std::fill(std::begin(settings.label), std::end(settings.label), u'\0');
  // Longer input is cut to the label's size. A name of exactly that size has no terminator, which
  // NameOf allows for.
  for (size_t at = 0; at < typed.size() && at < std::size(settings.label); ++at) {
    const char16_t c = typed[at];
    // Changes a to z alone: b becomes B, while digits and accented letters stay as they are.
    settings.label[at] = c >= u'a' && c <= u'z' ? c - u'a' + u'A' : c;
  }
  return WriteSettings(settings, "in capitals");
}

EFI_STATUS EFIAPI Callback(EFI_HII_CONFIG_ACCESS_PROTOCOL* /*self*/, EFI_BROWSER_ACTION action,
                           uint16_t question, uint8_t /*type*/, EFI_IFR_TYPE_VALUE* value,
                           EFI_BROWSER_ACTION_REQUEST* /*request*/) {
  Driver& driver = GetDriver();
  // Taken note of in each behaviour, though only kLate depends on it. The log line comes just the
  // first time.
  if (action == EFI_BROWSER_ACTION_FORM_OPEN) {
    if (!driver.has_seen_form_open) LogLine("peer driver has seen its form open");
    driver.has_seen_form_open = true;
    return EFI_SUCCESS;
  }
  if (action == EFI_BROWSER_ACTION_CHANGED && question == peer_formset::kNameQuestion &&
      driver.behaviour == Behaviour::kNormalising && value != nullptr) {
    return KeepNameInCapitals(value->string);
  }
  // Tells the browser that the driver has nothing to do for this action, so it goes on as usual.
  return EFI_UNSUPPORTED;
}

// The order matters. The HII protocols come first because the protocol functions use them, and the
// forms come last, so that their driver handle can already answer when a browser finds them.
EFI_STATUS Install() {
  RETURN_IF_FAILED(LocateHiiProtocols());
  Driver& driver = GetDriver();
  driver.behaviour = ReadVariable<Behaviour>(kBehaviour).ValueOr(Behaviour::kPlain);
  // Filled in before it is installed, since it can be called from that moment on.
  driver.access = {ExtractConfig, RouteConfig, Callback};
  auto path =
      InstalledProtocol::Install(nullptr, EFI_DEVICE_PATH_PROTOCOL::kGuid, driver.path.Get());
  if (!path) return path.Status();
  driver.installed_path = std::move(*path);
  // Goes onto the handle that the device path has just created. The package list names the same
  // handle, and that is how a browser gets from the forms to these functions.
  auto access = InstalledProtocol::Install(driver.installed_path.Handle(), &driver.access);
  if (!access) return access.Status();
  driver.installed_access = std::move(*access);
  const auto* list =
      reinterpret_cast<const EFI_HII_PACKAGE_LIST_HEADER*>(peer_formset::PackageList().data());
  return HiiDatabase()->NewPackageList(HiiDatabase(), list, driver.installed_path.Handle(),
                                       &driver.forms);
}

}  // namespace

EFI_STATUS ImageMain(EFI_HANDLE) {
  const EFI_STATUS status = Install();
  LogLine("peer driver installed (behaviour %d): %r", static_cast<int>(GetDriver().behaviour),
          status);
  return status;
}
