// The forms for what a connection needs beyond its type. Each gives nothing for "Back", and keeps
// what was typed for as long as it lives.
#pragma once

#include "gui/setup/dialogs/dialog.h"
#include "update/net/update_connection.h"

namespace update {

class PppoeForm {
 public:
  PppoeForm();
  std::optional<net::ConnectionType> Ask();

 private:
  setup::Dialog box_;
};

class FixedAddressForm {
 public:
  FixedAddressForm();
  std::optional<net::ConnectionType> Ask();

 private:
  setup::Dialog box_;
};

}  // namespace update
