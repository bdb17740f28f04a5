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
  // Forgets every handle (a new backend makes its own).
  static void Clear();
};

}  // namespace engine
