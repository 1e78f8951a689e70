// An address by DHCP, which the platform speaks for us.
#pragma once

#include "update/net/base/address.h"

namespace net {

// Asks afresh, whatever the interface had. A failure leaves the record as it was.
EFI_STATUS AcquireDhcpAddress(EFI_HANDLE controller, IpConfigRecord& record);

}  // namespace net
