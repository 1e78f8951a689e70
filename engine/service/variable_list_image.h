// The variable list as other drivers read it: in the form that it has in the compiled setup data.
#pragma once

#include "platform/base/bytes.h"

namespace engine {

// `image` stays at its address unless the list has grown.
void WriteVariableListImage(Bytes& image);

}  // namespace engine
