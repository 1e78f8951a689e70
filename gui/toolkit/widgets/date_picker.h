// A picker of day, month and year.

#pragma once

#include "gui/toolkit/widgets/picker.h"

namespace toolkit {

// Adapts CPicker to a date through private overrides that work on the fields and the EFI_TIME
// passed to them; it adds no state of its own.
class CDatePicker : public CPicker {
 public:
  using Base = CPicker;

  explicit CDatePicker(CView& parent);

 private:
  Fields ReadFields(const EFI_TIME& time) const override;
  void WriteFields(const Fields& fields, EFI_TIME& time) const override;
  FieldRange RangeOf(size_t field, const Fields& fields) const override;
  void Reconcile(Fields& fields) const override;
};

}  // namespace toolkit
