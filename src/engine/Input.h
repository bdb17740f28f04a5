#pragma once
// This frame's input, as the backend delivered it.

#include <optional>
#include <string>
#include <vector>

#include "platform/Input.h"

namespace engine {

class Input {
 public:
  // True in the one frame in which the device's back key came up.
  static bool BackReleased();
  static const std::vector<platform::InputEvent>& Events();
  // What was last shared with the game (a dropped file, a link it was opened with) and not
  // taken yet; taking it empties the box.
  static std::optional<std::string> TakeShared();
};

}  // namespace engine
