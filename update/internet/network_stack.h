// The platform starts its network drivers only when two of its settings say so.
#pragma once

namespace update {

// True when they are on. Otherwise it offers to switch them on, which resets the machine into the
// flash tool.
bool EnsureNetworkStack();

}  // namespace update
