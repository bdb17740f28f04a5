#pragma once
// Scenes by name. A scene is built by its builder, which adds the scene's objects; loading a
// scene destroys every object of the old one except those kept across loads, then builds the
// new one. A load requested during a frame takes effect at the start of the next frame.

#include <functional>
#include <string>
#include <string_view>

#include "engine/Object.h"

namespace engine {

class SceneContent {
 public:
  // Adds an object to the scene being built.
  Object& AddObject(std::string name);
};

class Scenes {
 public:
  using Builder = std::function<void(SceneContent&)>;

  static void Register(std::string name, Builder builder);
  static bool IsRegistered(std::string_view name);
  // Replaces the current scene at the start of the next frame. An unknown name is logged and
  // changes nothing.
  static void Load(std::string_view name);
  // The scene shown now ("" before the first load has taken effect).
  static const std::string& Current();
  // Frames run since the current scene was built; its first frame is 1.
  static long FramesInScene();
};

}  // namespace engine
