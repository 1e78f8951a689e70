#include "engine/boot/option_records.h"

#include <algorithm>
#include <utility>

#include "forms/model/variable.h"
#include "platform/base/instance.h"
#include "platform/variables/boot_variables.h"
#include "platform/variables/global_variables.h"

namespace engine {
namespace {

struct LoadOptionLists {
  LoadOptionList boot{.prefix = u"Boot",
                      .order_variable = kBootOrderVariable,
                      .count_variable = kBootManagerVariable,
                      .order_index = forms::kBootOrderIndex,
                      .count_index = forms::kBootOptionCountIndex};
  LoadOptionList driver{.prefix = u"Driver",
                        .order_variable = kDriverOrderVariable,
                        .count_variable = kDriverManagerVariable,
                        .order_index = forms::kDriverOrderIndex,
                        .count_index = forms::kDriverOptionCountIndex};
};

}  // namespace

bool IsLegacyPath(const DevicePath& path) { return path.StartsWith(NodeKind::kBbs); }

bool BOOT_OPTION::IsLegacy() const { return IsLegacyPath(path); }

uint16_t BOOT_OPTION::LegacyDeviceType() const {
  return IsLegacy() ? FromBytes<uint16_t>(path.Nodes().front().payload) : 0;
}

const BOOT_OPTION* LoadOptionList::Find(uint16_t number) const {
  for (const BOOT_OPTION& record : records) {
    if (record.number == number) return &record;
  }
  return nullptr;
}

BOOT_OPTION* LoadOptionList::Find(uint16_t number) {
  return const_cast<BOOT_OPTION*>(std::as_const(*this).Find(number));
}

bool LoadOptionList::IsHidden(uint16_t number) const {
  const BOOT_OPTION* record = Find(number);
  return record && record->IsHidden();
}

void LoadOptionList::Delete(uint16_t number) {
  BOOT_OPTION* record = Find(number);
  if (!record) return;
  const size_t position = record - records.data();
  deleted.push_back({position, std::move(*record)});
  records.erase(records.begin() + position);
}

void LoadOptionList::RestoreDeleted() {
  for (; !deleted.empty(); deleted.pop_back()) {
    auto& [position, record] = deleted.back();
    records.insert(records.begin() + std::min(position, records.size()), std::move(record));
  }
}

LoadOptionList& BootOptions() { return Instance<LoadOptionLists>().boot; }
LoadOptionList& DriverOptions() { return Instance<LoadOptionLists>().driver; }

}  // namespace engine
