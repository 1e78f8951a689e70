// The tool that wipes a solid-state drive with the drive's own erase command.
#pragma once

namespace setup {

// It opens for its form action, and by itself after the restart that thaws a frozen drive.
void RegisterSecureErase();

}  // namespace setup
