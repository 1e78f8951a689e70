#include "engine/passwords/setup_passwords.h"

#include <bearssl/bearssl_hmac.h>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/hooks/hook_table.h"
#include "forms/binding/binding.h"
#include "forms/model/variable.h"
#include "forms/questions/callbacks.h"
#include "forms/values/defaults.h"
#include "forms/values/value_cache.h"
#include "platform/base/scope_exit.h"
#include "platform/base/secret.h"
#include "platform/base/text.h"
#include "platform/runtime/library_guard.h"
#include "resources/build_settings.h"

namespace engine {
namespace {

using Digest = std::array<uint8_t, br_sha256_SIZE>;

Digest KeyedDigest(uint8_t block_number, ByteSpan message) {
  const LibraryGuard guard;
  br_hmac_key_context key;
  br_hmac_key_init(&key, &br_sha256_vtable, settings::kPasswordKey.data(),
                   settings::kPasswordKey.size());
  br_hmac_context hmac;
  br_hmac_init(&hmac, &key, 0);
  br_hmac_update(&hmac, &block_number, sizeof block_number);
  br_hmac_update(&hmac, message.data(), message.size());
  Digest digest;
  br_hmac_out(&hmac, digest.data());
  Wipe(MutableBytesOf(hmac));
  return digest;
}

bool IsSet(const PasswordSlot& slot) { return !IsAllZero(BytesOf(slot)); }

void MakeUpperCase(MutableByteSpan ucs2) {
  for (; ucs2.size() >= sizeof(char16_t); ucs2 = ucs2.subspan(sizeof(char16_t))) {
    CopyBytes(ucs2, BytesOf(ToUpper(FromBytes<char16_t>(ucs2))));
  }
}

}  // namespace

PasswordVariable ReadPasswordVariable() {
  Bytes value = forms::CopyCachedValue(forms::kPasswordIndex);
  if (value.size() < sizeof(PasswordVariable)) {
    Bytes stored = forms::ReadVariableValue(forms::kPasswordIndex);
    if (stored.size() > value.size()) value = std::move(stored);
  }
  // A variable of another length still holds its slots: a stray byte more or less must not
  // switch a password off. Only a slot that is missing or cut short reads as empty.
  PasswordVariable variable = FromBytes<PasswordVariable>(value);
  const auto holds = [&](size_t offset, size_t size) { return value.size() >= offset + size; };
  if (!holds(offsetof(PasswordVariable, user), sizeof variable.user)) variable.user = {};
  if (!holds(offsetof(PasswordVariable, administrator), sizeof variable.administrator)) {
    variable.administrator = {};
  }
  return variable;
}

InstalledPasswords GetInstalledPasswords() {
  const PasswordVariable stored = ReadPasswordVariable();
  return {.user = IsSet(stored.user), .administrator = IsSet(stored.administrator)};
}

void EncodePassword(MutableByteSpan password) {
  if (password.size() < sizeof(char16_t) || IsAllZero(password)) return;
  MakeUpperCase(password);
  Bytes encoded;
  for (uint8_t block = 1; encoded.size() < password.size(); ++block) {
    const Digest digest = KeyedDigest(block, password);
    encoded.insert(encoded.end(), digest.begin(), digest.end());
  }
  CopyBytes(password, encoded);
  // A first character of zero would read as "no password".
  if (FromBytes<char16_t>(password) == 0) password[0] = 1;
}

Bytes EncodePasswordCopy(std::u16string_view password, size_t size) {
  Bytes stored(size);
  CopyBytes(stored, BytesOfElements(password));
  RunHook(HOOK_ENCODE_PASSWORD, MutableByteSpan{stored});
  return stored;
}

AccessLevel MatchPassword(std::u16string_view password) {
  const auto encoded = FromBytes<PasswordSlot>(EncodePasswordCopy(password, sizeof(PasswordSlot)));
  PasswordSlot plain{};
  const ScopeExit wipe = [&] { Wipe(MutableBytesOf(plain)); };
  password.copy(plain.data(), plain.size());
  MakeUpperCase(MutableBytesOf(plain));

  const auto opens = [&](const PasswordSlot& slot) {
    return IsSet(slot) && (slot == encoded || slot == plain);
  };
  const PasswordVariable stored = ReadPasswordVariable();
  if (opens(stored.administrator)) return AccessLevel::kFull;
  if (!opens(stored.user)) return AccessLevel::kNone;
  return IsSet(stored.administrator) ? AccessLevel::kUser : AccessLevel::kFull;
}

EFI_STATUS SetAccessLevel(AccessLevel level) {
  SetPasswordEntered(level);
  if (level == AccessLevel::kNone) return EFI_SUCCESS;
  const uint8_t limited = level == AccessLevel::kUser ? 1 : 0;
  return WriteVariable(kSystemAccessVariable, kVolatile, BytesOf(limited));
}

EFI_STATUS InitPasswordVariable() {
  const ScopeExit free_snapshot = forms::FreeValueSnapshot;
  RETURN_IF_FAILED(forms::BindSetupPages());
  RETURN_IF_FAILED(forms::PrepareDefaultCaches());
  RETURN_IF_FAILED(forms::LoadValueCache(&forms::StdDefaultValues()));
  // As setup does: what a driver hands over as its forms open would be lost to a later load.
  forms::CallbackAllControls(forms::BrowserAction::kFormOpen);
  forms::CallbackAllControls(forms::BrowserAction::kRetrieve);
  if (forms::ReadVariableValue(forms::kPasswordIndex).size() >= sizeof(PasswordVariable))
    return EFI_SUCCESS;

  const auto value = FromBytes<PasswordVariable>(forms::CopyCachedValue(forms::kPasswordIndex));
  RETURN_IF_FAILED(forms::WriteVariableValue(forms::kPasswordIndex, BytesOf(value)));
  for (forms::ValueCache* defaults : {&forms::StdDefaultValues(), &forms::MfgDefaultValues()}) {
    if (forms::kPasswordIndex < defaults->size())
      (*defaults)[forms::kPasswordIndex] = ToVector(BytesOf(value));
  }
  return EFI_SUCCESS;
}

}  // namespace engine
