// Stands in for libFuzzer: feeds a fuzz target each file of a corpus folder once.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
  if (argc != 2) return std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator{argv[1]}) {
    std::printf("%s\n", entry.path().c_str());
    std::ifstream file{entry.path(), std::ios::binary};
    const std::vector<uint8_t> input{std::istreambuf_iterator<char>{file}, {}};
    LLVMFuzzerTestOneInput(input.data(), input.size());
    ++replayed;
  }
  return replayed > 0 ? 0 : 1;
}
