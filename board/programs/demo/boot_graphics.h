// Looks for the boot logo's ACPI table as an operating system would.
#pragma once

#include <string>

// One line, such as "BGRT: logo at (672, 196), 576 x 432, status 0, bytes sum to 0".
std::u16string DescribeBootGraphics();
