// Everything that an IFR expression can reach outside itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "forms/expression/value.h"
#include "forms/ifr/opcode.h"
#include "platform/base/guid.h"
#include "platform/base/result.h"
#include "platform/base/status.h"

namespace forms {

// Where a question of another formset is; either part may be zero.
struct FormsetAddress {
  EFI_GUID guid{};
  uint16_t device_path_string = 0;
};

// A field of a variable store.
struct StoreField {
  uint16_t store_id = 0;
  uint16_t offset = 0;
  size_t width = 0;
};

class ExpressionContext {
 public:
  // The question that the expression belongs to.
  virtual uint16_t OwnQuestionId() = 0;
  virtual Result<EXPR_VALUE> ReadQuestionValue(uint16_t question_id) = 0;
  virtual Result<EXPR_VALUE> ReadQuestionValueIn(const FormsetAddress& formset,
                                                 uint16_t question_id) = 0;

  virtual Result<uint64_t> ReadStore(const StoreField& field) = 0;
  virtual EFI_STATUS WriteStore(const StoreField& field, uint64_t value) = 0;

  virtual std::optional<std::u16string> GetText(uint16_t string_id) = 0;
  // The RULE opcode with that id; null when there is none.
  virtual Opcode FindRule(uint8_t rule_id) = 0;

 protected:
  ~ExpressionContext() = default;
};

}  // namespace forms
