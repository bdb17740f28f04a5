#pragma once
// The scene's camera. The game is drawn by the GUI in screen pixels; the camera frames the
// world layer behind it: the scene's background picture covers the screen at the camera's
// design size, and shrinks or grows as the orthographic size grows or shrinks from it.

#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Camera : public Component {
 public:
  Camera(float orthographicSize, std::string background)
      : orthographicSize(orthographicSize), background(std::move(background)), designSize_(orthographicSize) {}

  // The scene's main camera: the first camera among the objects alive, or nullptr.
  static Camera* Main();

  float orthographicSize;
  // Resource path of the picture drawn behind the GUI; empty for none.
  std::string background;
  // The backgrounds of the scenes this one leads to, read ahead while its screen is still.
  std::vector<std::string> comingBackgrounds;
  float DesignSize() const { return designSize_; }

 private:
  float designSize_;
};

}  // namespace engine
