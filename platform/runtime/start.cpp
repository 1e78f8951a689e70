// The entry point of every image: makes C++ work, runs ImageMain, and cleans up before an unload.

#include <span>

#include "platform/base/instance.h"
#include "platform/runtime/image_main.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/loaded_image.h"

namespace {

// The link leaves only relocations that add the load address, and the loader does not know them.
struct Relocation {
  uint64_t offset;
  uint64_t info;
  uint64_t addend;
};

using Constructor = void (*)();

struct Destructor {
  void (*destroy)(void* object);
  void* object;
  Destructor* older;
};

constinit Destructor* youngest_destructor = nullptr;

}  // namespace

// Defined by image.ld. Hidden, so that reaching them needs no relocation.
#pragma GCC visibility push(hidden)
extern "C" uint8_t image_base[];
extern "C" const Relocation relocations_begin[], relocations_end[];
extern "C" const Constructor constructors_begin[], constructors_end[];
#pragma GCC visibility pop

namespace {

void Relocate() {
  const auto base = reinterpret_cast<uint64_t>(image_base);
  for (const Relocation* it = relocations_begin; it != relocations_end; ++it) {
    *reinterpret_cast<uint64_t*>(base + it->offset) = base + it->addend;
  }
  asm volatile("" ::: "memory");
}

bool IsProgram(EFI_HANDLE image) {
  const auto* loaded = HandleProtocol<EFI_LOADED_IMAGE_PROTOCOL>(image);
  return loaded && loaded->ImageCodeType == EfiLoaderCode;
}

void RunDestructors() {
  DestroyInstances();
  while (const Destructor* destructor = youngest_destructor) {
    youngest_destructor = destructor->older;
    destructor->destroy(destructor->object);
    delete destructor;
  }
}

}  // namespace

extern "C" {

constinit void* __dso_handle = nullptr;

int __cxa_atexit(void (*destroy)(void*), void* object, void*) {
  youngest_destructor = new Destructor{destroy, object, youngest_destructor};
  return 0;
}

EFI_STATUS EFIAPI ImageStart(EFI_HANDLE image, EFI_SYSTEM_TABLE* system_table) {
  Relocate();
  AttachFirmware(system_table);
  for (const Constructor construct : std::span{constructors_begin, constructors_end}) construct();

  const EFI_STATUS status = ImageMain(image);
  if (Failed(status) || IsProgram(image)) RunDestructors();
  return status;
}

}  // extern "C"
