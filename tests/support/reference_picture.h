// Compares what a test has drawn with a picture that someone has looked at.

#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "platform/gfx/bitmap.h"

// The reference is tests/references/<name>.png. When it differs or is missing, the picture is left
// beside it as <name>.actual.png; to accept that, rename it, or run with UPDATE_PICTURES=1.
testing::AssertionResult MatchesReference(const gfx::Bitmap& picture, std::string_view name);

// Fails at the first pixel with a channel that is more than `tolerance` off.
testing::AssertionResult SamePixels(const gfx::Bitmap& actual, const gfx::Bitmap& expected,
                                    int tolerance = 0);

// For looking at a picture while writing a test.
void WritePng(const gfx::Bitmap& picture, const std::filesystem::path& path);
