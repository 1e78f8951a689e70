// The record that a save keeps until it is read back. Whatever is accepted must read the same once
// it is written again.

#include <cstdlib>

#include "gui/setup/saving/save_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto record = setup::ParseSaveRecord({data, size});
  if (!record) return 0;
  const Bytes bytes = setup::SaveRecordBytes(*record);
  const auto again = setup::ParseSaveRecord(bytes);
  if (!again || setup::SaveRecordBytes(*again) != bytes) std::abort();
  return 0;
}
