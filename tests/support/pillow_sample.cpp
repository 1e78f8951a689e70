/*
 * Has a Python script, run through the shell, make a picture, and splits its output into pixels
 * and file. The output must begin with one 32-bit colour for each of the width * height pixels;
 * whatever follows them is the file.
 */
#include "tests/support/pillow_sample.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/base/byte_reader.h"
#include "platform/base/format.h"
#include "tests/fake/folders.h"

PillowSample MakePillowSample(std::string_view kind, int width, int height,
                              std::string_view options) {
  const std::string command =
      FormatAscii("/usr/bin/python3 '%a' %a %d %d %a",
                  fake::SourcePath("tests/support/pillow_sample.py"), kind, width, height, options);
  FILE* pipe = popen(command.c_str(), "r");
  Bytes output;
  // The int keeps EOF apart from the byte 0xFF, which a picture file may well contain.
  for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;)
    output.push_back(static_cast<uint8_t>(byte));
  EXPECT_EQ(pclose(pipe), 0) << command;

  ByteReader in{output};
  gfx::Bitmap pixels = *gfx::Bitmap::Create(width, height);
  for (gfx::Pixel& pixel : pixels.Pixels()) pixel = gfx::Premultiply(in.U32());
  return {ToVector(in.Rest()), std::move(pixels)};
}
