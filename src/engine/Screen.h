#pragma once
// The screen size in pixels, read once at the start of each frame.

namespace engine {

class Screen {
 public:
  static int Width();
  static int Height();
};

}  // namespace engine
