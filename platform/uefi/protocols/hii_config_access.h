// What a driver with forms offers the browser: its stored settings and its callback.
#pragma once

#include "platform/uefi/types.h"

enum EFI_BROWSER_ACTION : size_t {
  EFI_BROWSER_ACTION_CHANGING = 0,
  EFI_BROWSER_ACTION_CHANGED = 1,
  EFI_BROWSER_ACTION_RETRIEVE = 2,
  EFI_BROWSER_ACTION_FORM_OPEN = 3,
  EFI_BROWSER_ACTION_FORM_CLOSE = 4,
  EFI_BROWSER_ACTION_SUBMITTED = 5,
  EFI_BROWSER_ACTION_DEFAULT_STANDARD = 0x1000,
  EFI_BROWSER_ACTION_DEFAULT_MANUFACTURING = 0x1001,
};

enum EFI_BROWSER_ACTION_REQUEST : size_t {
  EFI_BROWSER_ACTION_REQUEST_NONE,
  EFI_BROWSER_ACTION_REQUEST_RESET,
  EFI_BROWSER_ACTION_REQUEST_SUBMIT,
  EFI_BROWSER_ACTION_REQUEST_EXIT,
  EFI_BROWSER_ACTION_REQUEST_FORM_SUBMIT_EXIT,
  EFI_BROWSER_ACTION_REQUEST_FORM_DISCARD_EXIT,
  EFI_BROWSER_ACTION_REQUEST_FORM_APPLY,
  EFI_BROWSER_ACTION_REQUEST_FORM_DISCARD,
  EFI_BROWSER_ACTION_REQUEST_RECONNECT,
};

enum EFI_IFR_TYPE : uint8_t {
  EFI_IFR_TYPE_NUM_SIZE_8,
  EFI_IFR_TYPE_NUM_SIZE_16,
  EFI_IFR_TYPE_NUM_SIZE_32,
  EFI_IFR_TYPE_NUM_SIZE_64,
  EFI_IFR_TYPE_BOOLEAN,
  EFI_IFR_TYPE_TIME,
  EFI_IFR_TYPE_DATE,
  EFI_IFR_TYPE_STRING,
  EFI_IFR_TYPE_OTHER,
  EFI_IFR_TYPE_UNDEFINED,
  EFI_IFR_TYPE_ACTION,
  EFI_IFR_TYPE_BUFFER,
  EFI_IFR_TYPE_REF,
};

#pragma pack(push, 1)
struct EFI_HII_TIME {
  uint8_t Hour;
  uint8_t Minute;
  uint8_t Second;
};

struct EFI_HII_DATE {
  uint16_t Year;
  uint8_t Month;
  uint8_t Day;
};

struct EFI_HII_REF {
  uint16_t QuestionId;
  uint16_t FormId;
  EFI_GUID FormSetGuid;
  EFI_STRING_ID DevicePath;
};

union EFI_IFR_TYPE_VALUE {
  EFI_HII_REF ref;  // First, so that `{}` zeroes all of it.
  uint8_t u8;
  uint16_t u16;
  uint32_t u32;
  uint64_t u64;
  bool b;
  EFI_HII_TIME time;
  EFI_HII_DATE date;
  EFI_STRING_ID string;
};
#pragma pack(pop)
static_assert(sizeof(EFI_IFR_TYPE_VALUE) == 22);

struct EFI_HII_CONFIG_ACCESS_PROTOCOL {
  static constexpr EFI_GUID kGuid = "330D4706-F2A0-4E4F-A369-B66FA8D54385"_guid;
  using Self = EFI_HII_CONFIG_ACCESS_PROTOCOL;

  EFI_STATUS(EFIAPI* ExtractConfig)(Self* self, const char16_t* request, const char16_t** progress,
                                    char16_t** results);
  EFI_STATUS(EFIAPI* RouteConfig)(Self* self, const char16_t* configuration,
                                  const char16_t** progress);
  EFI_STATUS(EFIAPI* Callback)(Self* self, EFI_BROWSER_ACTION action, uint16_t question_id,
                               uint8_t type, EFI_IFR_TYPE_VALUE* value,
                               EFI_BROWSER_ACTION_REQUEST* request);
};
static_assert(sizeof(EFI_HII_CONFIG_ACCESS_PROTOCOL) == 24);
