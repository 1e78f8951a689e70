# The kinds of target that the project is made of.

# Everything that has to be generated before any source can be compiled depends on this.
add_custom_target(generated_headers)

# add_folder(<target> <folder> [EXCEPT <path prefix>...] [USES <target>...])
# A static library of all sources below a folder. Paths are relative to the project's root.
function(add_folder target folder)
  cmake_parse_arguments(arg "" "" "EXCEPT;USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
       ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  foreach(prefix ${arg_EXCEPT})
    list(FILTER sources EXCLUDE REGEX "^${prefix}")
  endforeach()
  list(TRANSFORM sources PREPEND ${PROJECT_SOURCE_DIR}/)
  if(NOT sources)
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${arg_USES})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC ${arg_USES})
  add_dependencies(${target} generated_headers)
endfunction()

# embed_file(<target> <function> <file>)
# Defines `ByteSpan <function>()`, which gives the file's bytes. The name may have a namespace.
function(embed_file target function file)
  string(MAKE_C_IDENTIFIER ${function} symbol)
  string(REGEX MATCH "^(.*)::(.*)$" qualified ${function})
  set(definition "ByteSpan ${function}() { return {${symbol}_begin, ${symbol}_end}; }")
  if(qualified)
    string(REPLACE ${function} ${CMAKE_MATCH_2} definition "${definition}")
    set(definition "namespace ${CMAKE_MATCH_1} { ${definition} }")
  endif()
  set(source ${GENERATED_DIR}/embedded/${target}_${symbol}.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/embedded_file.cpp.in ${source} @ONLY)
  # A compiler cache cannot see what the assembler reads, so the source also includes its digest.
  add_custom_command(
    OUTPUT ${source}.h
    COMMAND sha256sum ${file} | sed -E "s/^([0-9a-f]+).*/static_assert(true, \"\\1\");/" > ${source}.h
    DEPENDS ${file}
    VERBATIM)
  target_sources(${target} PRIVATE ${source} ${source}.h)
endfunction()

# add_uefi_image(<name> DRIVER|PROGRAM SOURCES <file>... [USES <target>...])
# Builds <name>.efi, and <name>.elf with its symbols, at the top of the build folder. The target is
# <name>_efi. One of the sources defines ImageMain.
# On the host the image is only a line of text, by which the fake firmware recognises it.
function(add_uefi_image name)
  if(NOT FIRMWARE_BUILD)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.efi CONTENT "Stands for ${name}.efi")
    add_custom_target(${name}_efi)
    return()
  endif()

  cmake_parse_arguments(arg "DRIVER;PROGRAM" "" "SOURCES;USES" ${ARGN})
  set(script ${PROJECT_SOURCE_DIR}/platform/runtime/image.ld)
  add_executable(${name}_elf ${arg_SOURCES})
  set_target_properties(${name}_elf PROPERTIES OUTPUT_NAME ${name}.elf LINK_DEPENDS ${script}
                                               RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  target_link_libraries(${name}_elf PRIVATE ${arg_USES} runtime)
  target_link_options(${name}_elf PRIVATE -T${script} -Wl,--no-dynamic-linker,--build-id=none
                      -Wl,-z,norelro,-z,noexecstack,--no-warn-rwx-segments)
  add_dependencies(${name}_elf generated_headers)

  set(format efi-app-x86_64)
  if(arg_DRIVER)
    set(format efi-bsdrv-x86_64)
  endif()
  set(image ${PROJECT_BINARY_DIR}/${name}.efi)
  add_custom_command(
    OUTPUT ${image}
    COMMAND objcopy --strip-all -j .text -j .data -j .rela -j .reloc --target ${format}
            $<TARGET_FILE:${name}_elf> ${image}
    DEPENDS ${name}_elf)
  add_custom_target(${name}_efi ALL DEPENDS ${image})
endfunction()

# add_formset(<target> <source> <header> <namespace> [SETUP_DATA <file>])
# A library with the compiled formset of a form source (see tools/form_compiler/README.md). Code
# includes it as <header>. The source may import the files beside it. Each <language>.po of the
# calling folder translates it.
function(add_formset target source header namespace)
  cmake_parse_arguments(arg "" "SETUP_DATA" "" ${ARGN})
  cmake_path(ABSOLUTE_PATH source)
  cmake_path(GET source PARENT_PATH folder)
  file(GLOB scripts CONFIGURE_DEPENDS ${folder}/*.py ${PROJECT_SOURCE_DIR}/tools/form_compiler/*.py)
  file(GLOB translations CONFIGURE_DEPENDS *.po)
  string(REGEX REPLACE "\\.h$" "" stem ${GENERATED_DIR}/${header})
  if(arg_SETUP_DATA)
    set(setup_data_option --setup-data ${arg_SETUP_DATA})
  endif()
  add_custom_command(
    OUTPUT ${stem}.h ${stem}.hii ${stem}.pot ${arg_SETUP_DATA}
    COMMAND ${PYTHON} -m tools.form_compiler ${source} ${stem} --namespace ${namespace}
            ${setup_data_option} --translations ${translations}
    DEPENDS ${scripts} ${translations} ${PROJECT_SOURCE_DIR}/tools/hii_strings.py)
  add_custom_target(${target}_files DEPENDS ${stem}.h ${arg_SETUP_DATA})
  add_dependencies(generated_headers ${target}_files)

  add_library(${target} STATIC)
  add_dependencies(${target} ${target}_files)
  embed_file(${target} ${namespace}::PackageList ${stem}.hii)
endfunction()
