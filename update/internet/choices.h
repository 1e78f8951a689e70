// The two questions that are answered with a tile. The first press of a tile selects it; a second
// press, or "Next", goes on with it.
#pragma once

#include <cstdint>
#include <optional>

namespace update {

enum class UpdateMethod : uint8_t { kStorage, kInternet };
enum class ConnectionChoice : uint8_t { kDhcp, kPppoe, kFixedAddress };

// The dialog stays when `may_go_online` says no. Esc leaves the user with the drives.
UpdateMethod AskUpdateMethod(bool (*may_go_online)());

std::optional<ConnectionChoice> AskConnectionType();

}  // namespace update
