// The end for a program that cannot go on, such as one that has run out of memory.
#pragma once

// Prints the reason and traps, so that the firmware's exception report holds the address.
[[noreturn]] void Panic(const char16_t* reason);
