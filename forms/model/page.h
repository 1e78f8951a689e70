// A settings page: one IFR form and its controls.
#pragma once

#include <cstdint>
#include <vector>

#include "forms/model/control.h"
#include "platform/base/guid.h"
#include "platform/uefi/types.h"

namespace forms {

// Names a formset independently of the handle under which it is installed.
struct FORMSET_KEY {
  bool operator==(const FORMSET_KEY&) const = default;

  EFI_GUID guid{};
  uint16_t formset_class = 0;
  uint16_t subclass = 0;
};

struct PageFlags {
  bool not_listed = false;  // Left out when the pages below a parent are listed.
  bool modal = false;
  bool dynamic = false;            // The top page of a formset parsed at run time.
  bool standard_form_map = false;  // Made from a FORM_MAP that offers the standard method.
};

// The top menu, whose controls are its entries. As a parent it stands for "top level".
inline constexpr uint16_t kRootPage = 0;

struct SETUP_PAGE {
  bool IsBound() const { return handle != nullptr && !removed; }

  EFI_HII_HANDLE handle = nullptr;  // Null while not bound, and always for the root page.
  bool removed = false;             // Its package went away and may yet be added again.
  uint16_t formset_key = 0;         // Index into FormsetKeyList().
  uint16_t form_id = 0;
  uint16_t title = 0;
  uint16_t page_id = 0;  // The page's position in PageList().
  uint16_t parent_id = kRootPage;
  PageFlags flags;
  std::vector<SETUP_CONTROL> controls;  // In display order.
};

}  // namespace forms
