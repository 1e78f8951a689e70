#include "engine/service/variable_list_image.h"

#include "forms/model/compiled_records.h"
#include "forms/model/setup_model.h"
#include "platform/base/byte_writer.h"
#include "platform/base/text.h"

namespace engine {
namespace {

using Record = forms::compiled::Variable;

Record ToRecord(const forms::SETUP_VARIABLE& variable) {
  Record record{};
  record.guid = variable.guid;
  CopyText(record.name, variable.name);
  record.attributes = variable.attributes;
  record.store_id = variable.store_id;
  record.not_saved = variable.flags.not_saved;
  record.cache_only = variable.flags.cache_only;
  record.efi_store = variable.flags.efi_store;
  record.name_value = variable.flags.name_value;
  record.handle = reinterpret_cast<uintptr_t>(variable.handle);
  record.size = variable.size;
  return record;
}

}  // namespace

void WriteVariableListImage(Bytes& image) {
  const auto& variables = forms::VariableList();
  const size_t first_record = AlignUp(sizeof(uint32_t) * (1 + variables.size()), alignof(Record));

  ByteWriter out;
  out.U32(variables.size());
  for (size_t i = 0; i < variables.size(); ++i) out.U32(first_record + i * sizeof(Record));
  out.Append(Bytes(first_record - out.View().size()));
  for (const forms::SETUP_VARIABLE& variable : variables) out.Append(BytesOf(ToRecord(variable)));
  image.assign(out.View().begin(), out.View().end());
}

}  // namespace engine
