/*
 * Decides whether an image carries a valid signature: it hashes everything before the last 256
 * bytes, recovers the signed digest from those bytes with the board's public key, and compares the
 * two. The same check is published as a protocol for other code.
 */
#include "board/flash/signature.h"

#include <bearssl/bearssl_rsa.h>

#include <algorithm>
#include <array>

#include "board/image.h"
#include "platform/protocols/image_verifier.h"
#include "platform/runtime/library_guard.h"

namespace board {
namespace {

using Digest = std::array<uint8_t, br_sha256_SIZE>;

// Takes the guard anew for each slice instead of holding it for the whole input. 150000 bytes are
// hashed as 65536, 65536 and 18928.
Digest Sha256(ByteSpan data) {
  constexpr size_t kSlice = 64 << 10;
  br_sha256_context hash;
  for (size_t done = 0;; done += kSlice) {
    const LibraryGuard guard;
    if (done == 0) br_sha256_init(&hash);
    br_sha256_update(&hash, data.data() + done, std::min(kSlice, data.size() - done));
    if (data.size() - done > kSlice) continue;
    Digest digest;
    br_sha256_out(&hash, digest.data());
    return digest;
  }
}

EFI_STATUS EFIAPI Verify(const void* image, size_t size) {
  return IsSignedImage(BytesAt(image, size)) ? EFI_SUCCESS : EFI_SECURITY_VIOLATION;
}

}  // namespace

bool IsSignedImage(ByteSpan image) {
  // Also keeps the subtraction below from wrapping.
  if (image.size() <= kSignatureSize) return false;
  const Digest actual = Sha256(image.first(image.size() - kSignatureSize));

  // The key structure wants pointers to mutable bytes, hence the copy.
  Bytes modulus = ToVector(SigningKeyModulus());
  uint8_t exponent[] = {0x01, 0x00, 0x01};
  const br_rsa_public_key key{modulus.data(), modulus.size(), exponent, sizeof exponent};
  Digest signed_digest{};
  const LibraryGuard guard;
  // The library checks the padding and extracts the digest, but leaves comparing it to the caller,
  // so both conditions are needed.
  return br_rsa_i31_pkcs1_vrfy(image.last(kSignatureSize).data(), kSignatureSize,
                               BR_HASH_OID_SHA256, signed_digest.size(), &key,
                               signed_digest.data()) &&
         signed_digest == actual;
}

EFI_STATUS InstallImageVerifier() {
  static constexpr IMAGE_VERIFIER_PROTOCOL kVerifier{Verify};
  return Publish(kVerifier);
}

}  // namespace board
