// The system table with its boot and runtime services, and how an image reaches them.
#pragma once

#include "platform/base/bytes.h"
#include "platform/uefi/types.h"

struct EFI_SIMPLE_TEXT_INPUT_PROTOCOL;
struct EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL;

using EFI_EVENT_NOTIFY = void(EFIAPI*)(EFI_EVENT event, void* context);

inline constexpr uint32_t EVT_TIMER = 0x80000000;
inline constexpr uint32_t EVT_NOTIFY_WAIT = 0x100;
inline constexpr uint32_t EVT_NOTIFY_SIGNAL = 0x200;
inline constexpr uint32_t EVT_SIGNAL_EXIT_BOOT_SERVICES = 0x201;

inline constexpr uint32_t EFI_OPEN_PROTOCOL_BY_HANDLE_PROTOCOL = 0x01;
inline constexpr uint32_t EFI_OPEN_PROTOCOL_GET_PROTOCOL = 0x02;
inline constexpr uint32_t EFI_OPEN_PROTOCOL_TEST_PROTOCOL = 0x04;
inline constexpr uint32_t EFI_OPEN_PROTOCOL_BY_CHILD_CONTROLLER = 0x08;
inline constexpr uint32_t EFI_OPEN_PROTOCOL_BY_DRIVER = 0x10;
inline constexpr uint32_t EFI_OPEN_PROTOCOL_EXCLUSIVE = 0x20;

inline constexpr uint32_t EFI_VARIABLE_NON_VOLATILE = 0x01;
inline constexpr uint32_t EFI_VARIABLE_BOOTSERVICE_ACCESS = 0x02;
inline constexpr uint32_t EFI_VARIABLE_RUNTIME_ACCESS = 0x04;
inline constexpr uint32_t EFI_VARIABLE_TIME_BASED_AUTHENTICATED_WRITE_ACCESS = 0x20;
inline constexpr uint32_t EFI_VARIABLE_APPEND_WRITE = 0x40;

enum EFI_ALLOCATE_TYPE : uint32_t { AllocateAnyPages, AllocateMaxAddress, AllocateAddress };
enum EFI_TIMER_DELAY : uint32_t { TimerCancel, TimerPeriodic, TimerRelative };
enum EFI_INTERFACE_TYPE : uint32_t { EFI_NATIVE_INTERFACE };
enum EFI_LOCATE_SEARCH_TYPE : uint32_t { AllHandles, ByRegisterNotify, ByProtocol };
enum EFI_RESET_TYPE : uint32_t { EfiResetCold, EfiResetWarm, EfiResetShutdown };

struct EFI_MEMORY_DESCRIPTOR {
  EFI_MEMORY_TYPE Type;
  EFI_PHYSICAL_ADDRESS PhysicalStart;
  uint64_t VirtualStart;
  uint64_t NumberOfPages;
  uint64_t Attribute;
};
static_assert(sizeof(EFI_MEMORY_DESCRIPTOR) == 40);

struct EFI_OPEN_PROTOCOL_INFORMATION_ENTRY {
  EFI_HANDLE AgentHandle;
  EFI_HANDLE ControllerHandle;
  uint32_t Attributes;
  uint32_t OpenCount;
};
static_assert(sizeof(EFI_OPEN_PROTOCOL_INFORMATION_ENTRY) == 24);

struct EFI_BOOT_SERVICES {
  EFI_TABLE_HEADER Hdr;

  EFI_TPL(EFIAPI* RaiseTPL)(EFI_TPL tpl);
  void(EFIAPI* RestoreTPL)(EFI_TPL tpl);

  EFI_STATUS(EFIAPI* AllocatePages)(EFI_ALLOCATE_TYPE how, EFI_MEMORY_TYPE type, size_t pages,
                                    EFI_PHYSICAL_ADDRESS* address);
  EFI_STATUS(EFIAPI* FreePages)(EFI_PHYSICAL_ADDRESS address, size_t pages);
  EFI_STATUS(EFIAPI* GetMemoryMap)(size_t* size, EFI_MEMORY_DESCRIPTOR* map, size_t* key,
                                   size_t* descriptor_size, uint32_t* descriptor_version);
  EFI_STATUS(EFIAPI* AllocatePool)(EFI_MEMORY_TYPE type, size_t size, void** buffer);
  EFI_STATUS(EFIAPI* FreePool)(void* buffer);

  EFI_STATUS(EFIAPI* CreateEvent)(uint32_t type, EFI_TPL tpl, EFI_EVENT_NOTIFY notify,
                                  void* context, EFI_EVENT* event);
  EFI_STATUS(EFIAPI* SetTimer)(EFI_EVENT event, EFI_TIMER_DELAY type, uint64_t hundreds_of_ns);
  EFI_STATUS(EFIAPI* WaitForEvent)(size_t count, EFI_EVENT* events, size_t* index);
  EFI_STATUS(EFIAPI* SignalEvent)(EFI_EVENT event);
  EFI_STATUS(EFIAPI* CloseEvent)(EFI_EVENT event);
  EFI_STATUS(EFIAPI* CheckEvent)(EFI_EVENT event);

  EFI_STATUS(EFIAPI* InstallProtocolInterface)(EFI_HANDLE* handle, const EFI_GUID* protocol,
                                               EFI_INTERFACE_TYPE type, void* interface);
  EFI_STATUS(EFIAPI* ReinstallProtocolInterface)(EFI_HANDLE handle, const EFI_GUID* protocol,
                                                 void* old_interface, void* new_interface);
  EFI_STATUS(EFIAPI* UninstallProtocolInterface)(EFI_HANDLE handle, const EFI_GUID* protocol,
                                                 void* interface);
  EFI_STATUS(EFIAPI* HandleProtocol)(EFI_HANDLE handle, const EFI_GUID* protocol, void** interface);
  void* Reserved;
  EFI_STATUS(EFIAPI* RegisterProtocolNotify)(const EFI_GUID* protocol, EFI_EVENT event,
                                             void** registration);
  EFI_STATUS(EFIAPI* LocateHandle)(EFI_LOCATE_SEARCH_TYPE how, const EFI_GUID* protocol, void* key,
                                   size_t* size, EFI_HANDLE* handles);
  EFI_STATUS(EFIAPI* LocateDevicePath)(const EFI_GUID* protocol,
                                       const EFI_DEVICE_PATH_PROTOCOL** path, EFI_HANDLE* device);
  EFI_STATUS(EFIAPI* InstallConfigurationTable)(const EFI_GUID* guid, void* table);

  EFI_STATUS(EFIAPI* LoadImage)(bool boot_policy, EFI_HANDLE parent,
                                const EFI_DEVICE_PATH_PROTOCOL* path, const void* source,
                                size_t source_size, EFI_HANDLE* image);
  EFI_STATUS(EFIAPI* StartImage)(EFI_HANDLE image, size_t* exit_data_size, char16_t** exit_data);
  EFI_STATUS(EFIAPI* Exit)(EFI_HANDLE image, EFI_STATUS status, size_t exit_data_size,
                           char16_t* exit_data);
  EFI_STATUS(EFIAPI* UnloadImage)(EFI_HANDLE image);
  EFI_STATUS(EFIAPI* ExitBootServices)(EFI_HANDLE image, size_t map_key);

  EFI_STATUS(EFIAPI* GetNextMonotonicCount)(uint64_t* count);
  EFI_STATUS(EFIAPI* Stall)(size_t microseconds);
  EFI_STATUS(EFIAPI* SetWatchdogTimer)(size_t seconds, uint64_t code, size_t data_size,
                                       const char16_t* data);

  EFI_STATUS(EFIAPI* ConnectController)(EFI_HANDLE controller, EFI_HANDLE* drivers,
                                        const EFI_DEVICE_PATH_PROTOCOL* remaining, bool recursive);
  EFI_STATUS(EFIAPI* DisconnectController)(EFI_HANDLE controller, EFI_HANDLE driver,
                                           EFI_HANDLE child);

  EFI_STATUS(EFIAPI* OpenProtocol)(EFI_HANDLE handle, const EFI_GUID* protocol, void** interface,
                                   EFI_HANDLE agent, EFI_HANDLE controller, uint32_t attributes);
  EFI_STATUS(EFIAPI* CloseProtocol)(EFI_HANDLE handle, const EFI_GUID* protocol, EFI_HANDLE agent,
                                    EFI_HANDLE controller);
  EFI_STATUS(EFIAPI* OpenProtocolInformation)(EFI_HANDLE handle, const EFI_GUID* protocol,
                                              EFI_OPEN_PROTOCOL_INFORMATION_ENTRY** entries,
                                              size_t* count);

  EFI_STATUS(EFIAPI* ProtocolsPerHandle)(EFI_HANDLE handle, EFI_GUID*** protocols, size_t* count);
  EFI_STATUS(EFIAPI* LocateHandleBuffer)(EFI_LOCATE_SEARCH_TYPE how, const EFI_GUID* protocol,
                                         void* key, size_t* count, EFI_HANDLE** handles);
  EFI_STATUS(EFIAPI* LocateProtocol)(const EFI_GUID* protocol, void* registration,
                                     void** interface);
  EFI_STATUS(EFIAPI* InstallMultipleProtocolInterfaces)(EFI_HANDLE* handle, ...);
  EFI_STATUS(EFIAPI* UninstallMultipleProtocolInterfaces)(EFI_HANDLE handle, ...);

  EFI_STATUS(EFIAPI* CalculateCrc32)(const void* data, size_t size, uint32_t* crc);
  void(EFIAPI* CopyMem)(void* to, const void* from, size_t size);
  void(EFIAPI* SetMem)(void* buffer, size_t size, uint8_t value);
  EFI_STATUS(EFIAPI* CreateEventEx)(uint32_t type, EFI_TPL tpl, EFI_EVENT_NOTIFY notify,
                                    void* context, const EFI_GUID* group, EFI_EVENT* event);
};
static_assert(sizeof(EFI_BOOT_SERVICES) == 376);
static_assert(offsetof(EFI_BOOT_SERVICES, LocateProtocol) == 320);

struct EFI_RUNTIME_SERVICES {
  EFI_TABLE_HEADER Hdr;

  EFI_STATUS(EFIAPI* GetTime)(EFI_TIME* time, void* capabilities);
  EFI_STATUS(EFIAPI* SetTime)(const EFI_TIME* time);
  EFI_STATUS(EFIAPI* GetWakeupTime)(bool* enabled, bool* pending, EFI_TIME* time);
  EFI_STATUS(EFIAPI* SetWakeupTime)(bool enable, const EFI_TIME* time);

  void* SetVirtualAddressMap;
  void* ConvertPointer;

  EFI_STATUS(EFIAPI* GetVariable)(const char16_t* name, const EFI_GUID* vendor,
                                  uint32_t* attributes, size_t* size, void* data);
  EFI_STATUS(EFIAPI* GetNextVariableName)(size_t* name_size, char16_t* name, EFI_GUID* vendor);
  EFI_STATUS(EFIAPI* SetVariable)(const char16_t* name, const EFI_GUID* vendor, uint32_t attributes,
                                  size_t size, const void* data);

  EFI_STATUS(EFIAPI* GetNextHighMonotonicCount)(uint32_t* count);
  void(EFIAPI* ResetSystem)(EFI_RESET_TYPE type, EFI_STATUS status, size_t data_size,
                            const void* data);

  void* UpdateCapsule;
  void* QueryCapsuleCapabilities;
  EFI_STATUS(EFIAPI* QueryVariableInfo)(uint32_t attributes, uint64_t* store_size,
                                        uint64_t* remaining, uint64_t* max_variable_size);
};
static_assert(sizeof(EFI_RUNTIME_SERVICES) == 136);

struct EFI_CONFIGURATION_TABLE {
  EFI_GUID VendorGuid;
  void* VendorTable;
};
static_assert(sizeof(EFI_CONFIGURATION_TABLE) == 24);

struct EFI_SYSTEM_TABLE {
  EFI_TABLE_HEADER Hdr;
  const char16_t* FirmwareVendor;
  uint32_t FirmwareRevision;
  EFI_HANDLE ConsoleInHandle;
  EFI_SIMPLE_TEXT_INPUT_PROTOCOL* ConIn;
  EFI_HANDLE ConsoleOutHandle;
  EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL* ConOut;
  EFI_HANDLE StandardErrorHandle;
  EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL* StdErr;
  EFI_RUNTIME_SERVICES* RuntimeServices;
  EFI_BOOT_SERVICES* BootServices;
  size_t NumberOfTableEntries;
  EFI_CONFIGURATION_TABLE* ConfigurationTable;
};
static_assert(sizeof(EFI_SYSTEM_TABLE) == 120);

// Called once by whoever starts the program: the image entry, or the fake firmware on the host.
void AttachFirmware(EFI_SYSTEM_TABLE* system_table);

EFI_SYSTEM_TABLE& SystemTable();
inline EFI_BOOT_SERVICES& BootServices() { return *SystemTable().BootServices; }
inline EFI_RUNTIME_SERVICES& RuntimeServices() { return *SystemTable().RuntimeServices; }

// The setup driver's image handle, kept by its entry. Other programs pass their own handle around,
// because on the host they share this library with the driver.
EFI_HANDLE DriverImage();
void SetDriverImage(EFI_HANDLE image);

// Null when the system table lists no such table.
void* GetConfigurationTable(const EFI_GUID& guid);

// Whoever changes a field of a table must make its checksum right again.
void UpdateTableChecksum(EFI_TABLE_HEADER& header);

// The firmware's CRC32, as boot options, hot keys and tables hold it.
uint32_t Crc32(ByteSpan bytes);
