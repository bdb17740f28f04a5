#pragma once
// This frame's input, as the backend delivered it.

#include <vector>

#include "platform/Input.h"

namespace engine {

class Input {
 public:
  // True in the one frame in which the device's back key came up.
  static bool BackReleased();
  static const std::vector<platform::InputEvent>& Events();
};

}  // namespace engine
