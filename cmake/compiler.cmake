# How the sources are compiled: for the firmware, or for the host under the sanitizers.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# Only the distribution's interpreter sees the distribution's Python packages.
set(PYTHON ${CMAKE_COMMAND} -E env PYTHONPATH=${PROJECT_SOURCE_DIR} /usr/bin/python3)
set(GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# Thin archives only list their members, which makes relinking after a small change quick.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

include_directories(${PROJECT_SOURCE_DIR} ${GENERATED_DIR})
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -g1
                    -fno-exceptions -fno-rtti -ffunction-sections -fdata-sections)
add_link_options(LINKER:--gc-sections)

if(FIRMWARE_BUILD)
  add_compile_definitions(FIRMWARE_BUILD NDEBUG)
  # The timer interrupt runs on our stack, hence no red zone; nothing unwinds; there is one thread.
  add_compile_options(-O2 -fpie -mno-red-zone -fno-stack-protector -fno-threadsafe-statics
                      -fno-asynchronous-unwind-tables -fno-math-errno -fvisibility=hidden
                      -Wstack-usage=16384)
  # With this optimisation level, g++ 12 raises these inside the standard library's own code.
  add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread
                      -Wno-array-bounds -Wno-maybe-uninitialized -Wno-free-nonheap-object)
  set(CMAKE_CXX_LINK_EXECUTABLE "<CMAKE_CXX_COMPILER> -nostdlib -static-pie <LINK_FLAGS> \
<OBJECTS> -o <TARGET> -Wl,--start-group <LINK_LIBRARIES> -lgcc -Wl,--end-group")
else()
  # Firmware records are packed, and the processor takes unaligned accesses.
  set(SANITIZERS -fsanitize=address,undefined -fno-sanitize=alignment,function
                 -fno-sanitize-recover=all)
  add_compile_options(${SANITIZERS} -Wno-missing-designated-field-initializers)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${SANITIZERS} -fuse-ld=mold)
  if(FUZZING)
    add_compile_options(-O1 -fsanitize=fuzzer-no-link)
  endif()
endif()
