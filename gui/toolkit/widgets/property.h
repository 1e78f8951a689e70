// A control's look and place as data, so that a screen can be a table:
//
//   constexpr LayoutProperty kOkButton[] = {
//       {PropX, 480}, {PropWidth, 120}, {PropTextColor, theme::kText}, {PropDrawBorder, true},
//   };
//   button.ApplyProperties(ScaleProperties(kOkButton));

#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "gui/toolkit/base/class_tag.h"
#include "gui/toolkit/widgets/property_id.h"
#include "platform/base/guid.h"
#include "platform/gfx/color.h"

namespace toolkit {

// A number, flag, colour or enumerator; a GUID; a text; or the address of a record. A text or
// record is not copied. Each reader gives zero or nothing when the value is of another kind.
// NOLINTBEGIN(google-explicit-constructor)
class PropertyValue {
 public:
  template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
  constexpr PropertyValue(T number) : content_{static_cast<int64_t>(number)} {}
  constexpr PropertyValue(const EFI_GUID& guid) : content_{guid} {}
  constexpr PropertyValue(const char16_t* text) : content_{std::u16string_view{text}} {}
  template <class T>
    requires std::is_class_v<T>
  constexpr PropertyValue(const T* record) : content_{RecordAddress{record, &kRecordTag<T>}} {}

  // As an integer or enumeration type.
  template <class T>
  constexpr T As() const {
    return static_cast<T>(Read<int64_t>());
  }
  constexpr int Int() const { return As<int>(); }
  constexpr bool Flag() const { return As<bool>(); }
  constexpr gfx::Color Color() const { return As<gfx::Color>(); }
  constexpr uint16_t Id() const { return As<uint16_t>(); }
  constexpr EFI_GUID Guid() const { return Read<EFI_GUID>(); }
  constexpr std::u16string_view Text() const { return Read<std::u16string_view>(); }
  template <class T>
  const T* Record() const {
    const auto record = Read<RecordAddress>();
    return record.type == &kRecordTag<T> ? static_cast<const T*>(record.address) : nullptr;
  }

 private:
  struct RecordAddress {
    const void* address;
    const ClassTag* type;
  };

  template <class T>
  static constexpr ClassTag kRecordTag{};

  template <class T>
  constexpr T Read() const {
    const T* stored = std::get_if<T>(&content_);
    return stored ? *stored : T{};
  }

  std::variant<int64_t, EFI_GUID, std::u16string_view, RecordAddress> content_;
};
// NOLINTEND(google-explicit-constructor)

struct LayoutProperty {
  PropertyId id;
  PropertyValue value;
};

// Applied in order.
using PropertyList = std::span<const LayoutProperty>;

// Turns the positions, sizes and font sizes of a table from design units into pixels.
std::vector<LayoutProperty> ScaleProperties(PropertyList properties);

}  // namespace toolkit
