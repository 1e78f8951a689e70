// What the update over the internet has to say once it has tried to connect.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace update {

enum class NetworkResult : uint8_t { kConnectionFailed, kFileNotFound, kUpToDate };

void ShowNetworkResult(NetworkResult result);

// Asks whether to fetch the file. `download` runs while the question is still on the screen.
void OfferDownload(const std::u16string& file_name, const std::function<void()>& download);

}  // namespace update
