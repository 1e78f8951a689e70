// Every call into FreeType, libpng, zlib, liblzma or BearSSL needs one of these in scope.
//
// Those libraries are the distribution's ordinary builds. They keep data below the stack pointer,
// where a timer interrupt would overwrite it, and they read a stack canary through FS. The guard
// masks interrupts and gives FS a block to point at. Timers stand still meanwhile, so feed large
// inputs in slices, each under a guard of its own. Guards nest.
#pragma once

#include <cstdint>

class [[nodiscard]] LibraryGuard {
 public:
  LibraryGuard();
  LibraryGuard(const LibraryGuard&) = delete;
  LibraryGuard& operator=(const LibraryGuard&) = delete;
  ~LibraryGuard();

 private:
  [[maybe_unused]] bool interrupts_were_enabled_ = false;
  [[maybe_unused]] uint64_t previous_fs_base_ = 0;
};

#ifndef FIRMWARE_BUILD
// An operating system already provides what the libraries expect.
inline LibraryGuard::LibraryGuard() {}
inline LibraryGuard::~LibraryGuard() {}
#endif
