// The dialog that sets the real-time clock. Its fields follow the clock until one is edited.
#pragma once

namespace setup {

void OpenDateTimeDialog();

}  // namespace setup
