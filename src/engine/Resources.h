#pragma once
// The resource loader: pictures, fonts and sounds by resource path ("GUI/Textures/plus"),
// looked up under assets/ by the backend. Each path is loaded once and shared. A path that
// is not found gives an empty handle, which draws or plays nothing, and one log line.

#include <string_view>

#include "platform/Types.h"

namespace engine {

class Resources {
 public:
  static platform::Texture LoadTexture(std::string_view path);
  static platform::Font LoadFont(std::string_view path);
  static platform::Clip LoadClip(std::string_view path);
  // The font of every text that names none: each installed backend is given it.
  static constexpr std::string_view DEFAULT_FONT = "GUI/Fonts/RobotoBold";
  static platform::Font DefaultFont() { return LoadFont(DEFAULT_FONT); }
  // Forgets every handle (a new backend makes its own).
  static void Clear();
};

}  // namespace engine
