// The hexadecimal forms in which configuration strings carry names, paths and values. Other drivers
// read these strings, so byte order and letter case are part of the format.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/bytes.h"
#include "platform/base/status.h"

// The hexadecimal digits that a text begins with.
std::u16string_view LeadingHexDigits(std::u16string_view text);

// The leading digits as a number, least significant byte first: "1234&" is 34 12.
Bytes HexStringToBufferReversed(std::u16string_view text);

// The same into a buffer. `size` becomes the size needed, also with EFI_BUFFER_TOO_SMALL.
EFI_STATUS HexStringToBufferReversed(MutableByteSpan buffer, size_t& size,
                                     std::u16string_view text);

// Each whole group of four leading digits as a character: "0041004d" is "AM".
std::u16string ConfigHexToString(std::u16string_view text);

// Upper case, last byte first: 01 A2 is "A201".
std::u16string BufferToHexStringReversed(ByteSpan data);

// Upper case: up to eight bytes as a number, longer data as UCS-2 text.
std::u16string BufferToHexString(ByteSpan data);

// Lower case, four digits for each character: "Name" is "004e0061006d0065".
std::u16string StringToConfigHex(std::u16string_view text);

// Lower case, in memory order: 0A 1B is "0a1b".
std::u16string BufferToConfigHex(ByteSpan data);
