// The board's trust in firmware images. An image ends in the signature of all that comes before.
#pragma once

#include "platform/base/bytes.h"
#include "platform/base/status.h"

namespace board {

inline constexpr size_t kSignatureSize = 256;

// The public part of the RSA key that the build has made.
ByteSpan SigningKeyModulus();

bool IsSignedImage(ByteSpan image);

EFI_STATUS InstallImageVerifier();

}  // namespace board
