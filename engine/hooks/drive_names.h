// Tells the user on which drive a boot option's partition lies.
#pragma once

namespace engine {

// Appends the port and the model of the drive, or that it is missing, to the description of every
// option whose path starts at a partition.
void DecorateBootOptionNames();

}  // namespace engine
