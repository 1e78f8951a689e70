# The distribution's static libraries. Calls into them need a LibraryGuard.

add_library(third_party INTERFACE)

find_path(FREETYPE_INCLUDE_DIR ft2build.h PATH_SUFFIXES freetype2 REQUIRED)
target_include_directories(third_party SYSTEM INTERFACE ${FREETYPE_INCLUDE_DIR})

foreach(name freetype brotlidec brotlicommon png16 z lzma bearssl)
  find_library(${name}_ARCHIVE lib${name}.a REQUIRED)
  target_link_libraries(third_party INTERFACE ${${name}_ARCHIVE})
endforeach()
