// Tells the secure-boot pages where the keys in each database come from.
#pragma once

namespace engine {

// Writes SecureVarPresent and shows it in the open forms. Does neither when a database is damaged.
void CheckSecureBootKeys();

}  // namespace engine
