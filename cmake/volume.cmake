# Firmware files, and the volume that collects them. All appear at the top of the build folder.

set(VOLUME_TOOLS ${PROJECT_SOURCE_DIR}/tools/volume)

# add_volume_file(<name> <guid> RAW|DRIVER|APPLICATION <file>
#                 [FREEFORM <subtype guid> <file>] [DEPENDS <target>...])
# Builds <name>.ffs. DEPENDS names the targets that make the files, where those are made elsewhere.
function(add_volume_file name guid kind content)
  cmake_parse_arguments(arg "" "" "FREEFORM;DEPENDS" ${ARGN})
  string(TOLOWER ${kind} kind)
  if(arg_FREEFORM)
    set(freeform_option --freeform ${arg_FREEFORM})
    list(GET arg_FREEFORM 1 freeform_content)
  endif()
  set(file ${PROJECT_BINARY_DIR}/${name}.ffs)
  add_custom_command(
    OUTPUT ${file}
    COMMAND ${PYTHON} -m tools.volume.build file ${file} ${guid} --${kind} ${content}
            ${freeform_option}
    DEPENDS ${content} ${freeform_content} ${arg_DEPENDS} ${VOLUME_TOOLS}/format.py)
  set_property(DIRECTORY APPEND PROPERTY VOLUME_FILES ${file})
endfunction()

# add_volume_pictures(<file name> <guid> <svg file>...)
# A raw file with one BMP picture when the name ends in .bmp, or else with a package of pictures.
function(add_volume_pictures file_name guid)
  set(rendered ${CMAKE_CURRENT_BINARY_DIR}/${file_name})
  add_custom_command(
    OUTPUT ${rendered}
    COMMAND ${PYTHON} -m tools.volume.pictures ${rendered} ${ARGN}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    DEPENDS ${ARGN} ${VOLUME_TOOLS}/pictures.py)
  cmake_path(GET file_name STEM name)
  add_volume_file(${name} ${guid} RAW ${rendered})
endfunction()

# add_volume(<file name>): a volume of all files that this folder has added so far.
function(add_volume file_name)
  get_property(files DIRECTORY PROPERTY VOLUME_FILES)
  add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/${file_name}
    COMMAND ${PYTHON} -m tools.volume.build volume ${PROJECT_BINARY_DIR}/${file_name} ${files}
    DEPENDS ${files})
endfunction()
