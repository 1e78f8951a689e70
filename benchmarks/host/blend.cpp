// Times a full-screen blend of ours and of pixman's, on the same translucent pixels.

#include <pixman.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "platform/gfx/raster/blend.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kRounds = 200;

// No pixel is transparent or opaque, so neither side can take a short cut.
std::vector<gfx::Pixel> TranslucentScreen() {
  std::minstd_rand random;
  std::vector<gfx::Pixel> pixels(kWidth * kHeight);
  for (gfx::Pixel& pixel : pixels) {
    pixel = gfx::Premultiply(gfx::WithAlpha(random(), 1 + random() % 254));
  }
  return pixels;
}

pixman_image_t* AsPixmanImage(std::vector<gfx::Pixel>& pixels) {
  return pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, pixels.data(),
                                  kWidth * sizeof(gfx::Pixel));
}

template <typename Work>
double SecondsFor(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
  auto source = TranslucentScreen();
  std::vector<gfx::Pixel> our_screen(source.size(), gfx::kBlack);
  auto their_screen = our_screen;
  pixman_image_t* their_source = AsPixmanImage(source);
  pixman_image_t* their_target = AsPixmanImage(their_screen);

  const auto blend_ours = [&] {
    for (int y = 0; y < kHeight; ++y) {
      gfx::BlendRow(&our_screen[y * kWidth], kWidth, &source[y * kWidth], gfx::kOpaque);
    }
  };
  const auto blend_theirs = [&] {
    pixman_image_composite32(PIXMAN_OP_OVER, their_source, nullptr, their_target, 0, 0, 0, 0, 0, 0,
                             kWidth, kHeight);
  };

  // Taking turns, and the best of each, evens out whatever else the machine is doing.
  double ours = 1;
  double theirs = 1;
  for (int round = 0; round < kRounds; ++round) {
    ours = std::min(ours, SecondsFor(blend_ours));
    theirs = std::min(theirs, SecondsFor(blend_theirs));
  }
  if (our_screen != their_screen) {
    std::fputs("the results differ\n", stderr);
    return 1;
  }
  std::printf("measured ours %g\nmeasured pixman %g\n", ours, theirs);
}
