// What the board says on the text POST screen.
#pragma once

namespace board {

// Lists the disks that can boot and the keys that work. Under the logo, the driver keeps the lines
// until Tab is pressed.
void ShowPostMessages();

}  // namespace board
