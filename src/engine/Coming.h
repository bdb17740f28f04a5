#pragma once
// What the screens shown next will draw, named by the screen shown now, so that the backend can
// read and scale those pictures while this one is still and the next screen's first frame is
// not late. Named anew every frame (in a component's OnFrame), the most likely first: the
// backend makes them ready in that order, as far as its memory for them goes.

#include <string_view>

#include "gui/Style.h"

namespace engine {

class Coming {
 public:
  // A picture by resource path, drawn whole at `rect` in screen pixels; an empty rectangle only
  // reads it.
  static void Picture(std::string_view path, gui::Rect rect = {});
  // A picture drawn as the content of a control of `style` at `rect` (an avatar's button).
  static void Content(const gui::Style& style, gui::Rect rect, std::string_view path);
  // The background of `style` as a box, button or window of `rect` (screen pixels) draws it.
  static void Background(const gui::Style& style, gui::Rect rect);
  // The picture `path` as the scene's camera draws its background: the next scene's, framed alike.
  static void SceneBackground(std::string_view path);
};

}  // namespace engine
