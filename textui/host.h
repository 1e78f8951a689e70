// What the text dialogs need from the engine above them.
#pragma once

#include <cstdint>

#include "platform/input/action_code.h"
#include "platform/input/key_record.h"

namespace textui {

// UEFI attribute halves; a foreground and a background are ORed together for drawing.
struct ColorScheme {
  uint8_t text_background = 0;
  uint8_t text_foreground = 0;
  uint8_t popup_foreground = 0;
  uint8_t popup_background = 0;
};

class Host {
 public:
  enum class Phase { kPost, kSetup, kBooting };

  virtual Phase CurrentPhase() = 0;
  virtual ACTION_CODE MapKeyToAction(const KEY_RECORD& key) = 0;
  virtual ColorScheme GetColorScheme() = 0;
  virtual void ClearGraphicsScreen() = 0;
  // An entry field got a key that it cannot take.
  virtual void OnInputLimit() = 0;

 protected:
  ~Host() = default;
};

// A host must be connected before any dialog is shown.
void ConnectHost(Host& host);
Host& GetHost();

}  // namespace textui
