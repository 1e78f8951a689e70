// Reading keys from the console. The waits poll, because prompts also run inside notifications,
// where WaitForEvent is refused.
#pragma once

#include "platform/base/result.h"
#include "platform/input/key_record.h"

// What becomes of the keys that wait behind the one that is read.
enum class QueuedKeys { kKeep, kDiscard };

// The next key of the console's VendorKeyProtocol. EFI_NOT_READY when none is waiting; a mere
// change of the modifiers counts as none.
Result<KEY_RECORD> ReadVendorKey(QueuedKeys queued);

// As ReadVendorKey, but a console without that protocol is read through its extended text input,
// whose queue is always kept.
Result<KEY_RECORD> ReadKey(QueuedKeys queued = QueuedKeys::kDiscard);

// As ReadKey, waiting up to 50 ms for a key to come.
Result<KEY_RECORD> ReadKeyWithTimeout();

// Blocks until a key comes. Keys typed ahead stay queued.
KEY_RECORD WaitForKey();

// Drops the keys that were typed ahead.
void ResetConsoleInput();

// Reads and drops keys until none has come for a moment, a second at most. A keyboard hands over
// what it holds a key at a time, so a queue that looks empty may not be, and a reset of the
// console does not reach what the keyboard itself still holds.
void DiscardTypedAheadKeys();
