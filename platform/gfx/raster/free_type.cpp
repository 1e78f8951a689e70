#include "platform/gfx/raster/free_type.h"

#include "platform/base/instance.h"
#include "platform/runtime/library_guard.h"

namespace gfx {
namespace {

void CloseLibrary(FT_Library library) {
  const LibraryGuard guard;
  FT_Done_FreeType(library);
}

struct LibraryHolder {
  LibraryHolder() {
    const LibraryGuard guard;
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened) == FT_Err_Ok) library.reset(opened, CloseLibrary);
  }

  FreeTypeLibrary library;
};

}  // namespace

const FreeTypeLibrary& FreeType() { return Instance<LibraryHolder>().library; }

}  // namespace gfx
