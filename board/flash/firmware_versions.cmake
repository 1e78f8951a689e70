# Two versions of the firmware: board.fv, which the board is built with, and the newer UPDATE.CAP,
# which is signed with a key that this build makes for itself.

set(signing_key ${PROJECT_BINARY_DIR}/test_signing_key.pem)
set(public_key ${GENERATED_DIR}/board/public_key.bin)
add_custom_command(OUTPUT ${signing_key} ${public_key}
                   COMMAND ${PYTHON} -m tools.volume.capsule key ${signing_key} ${public_key})
embed_file(board board::SigningKeyModulus ${public_key})

get_property(common_files DIRECTORY PROPERTY VOLUME_FILES)

# add_firmware_version(<volume name> <setup image name> [<setting>=<value>...])
function(add_firmware_version volume setup)
  set(flasher ${setup}_flasher)
  add_uefi_image(${flasher} DRIVER SOURCES programs/flasher/main.cpp USES board)
  if(FIRMWARE_BUILD)
    set(identity ${GENERATED_DIR}/board/${setup}_identity.bin)
    add_custom_command(OUTPUT ${identity}
                       COMMAND ${PYTHON} -m tools.volume.capsule identity ${identity} ${ARGN}
                       DEPENDS ${PROJECT_SOURCE_DIR}/resources/build_settings.toml)
    embed_file(${flasher}_elf board::FirmwareIdentityRecord ${identity})
  endif()

  set_property(DIRECTORY PROPERTY VOLUME_FILES ${common_files})
  add_volume_file(${flasher} 97AF1D95-203C-42DE-8D6B-D13EB7E5A55A
                  DRIVER ${PROJECT_BINARY_DIR}/${flasher}.efi DEPENDS ${flasher}_efi)
  add_volume_file(${setup} 5D2C8E71-3B94-4A6F-8E05-C7A1F4D96B32
                  DRIVER ${PROJECT_BINARY_DIR}/${setup}.efi
                  FREEFORM FE612B72-203C-47B1-8560-A66D946EB371 ${GENERATED_DIR}/board/setup_data.bin
                  DEPENDS ${setup}_efi board_forms_files)
  add_volume(${volume})
endfunction()

add_firmware_version(board.fv setup)

# The same driver, linked with other settings.
set(newer firmware_version_major=14 firmware_version_minor=01 firmware_date=12/24/2026)
compile_settings(${GENERATED_DIR}/board/newer_settings ${newer})
add_uefi_image(newer_setup DRIVER USES driver
               SOURCES ${PROJECT_SOURCE_DIR}/driver/image_main.cpp ${GENERATED_DIR}/board/newer_settings.cpp)
add_firmware_version(newer.fv newer_setup ${newer})

add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/UPDATE.CAP
  COMMAND ${PYTHON} -m tools.volume.capsule sign ${signing_key} ${PROJECT_BINARY_DIR}/newer.fv
          ${PROJECT_BINARY_DIR}/UPDATE.CAP
  DEPENDS ${signing_key} ${PROJECT_BINARY_DIR}/newer.fv ${VOLUME_TOOLS}/capsule.py)
