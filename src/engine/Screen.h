#pragma once
// The screen size in pixels, read once at the start of each frame.

namespace engine {

class Screen {
 public:
  static int Width();
  static int Height();
  // Pixels per CSS pixel on a touch screen; 0 on a screen that is not one.
  static float TouchDensity();
};

}  // namespace engine
