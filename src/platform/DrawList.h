#pragma once
// What one repaint pass draws: a flat list of a few kinds of commands, in order, back to front.
// The GUI toolkit and the world layer produce it; each backend only draws it.

#include <string>
#include <vector>

#include "platform/Types.h"

namespace platform {

enum class DrawOp {
  Fill,       // rect filled with color
  Image,      // texture stretched into rect, tinted by color
  NineSlice,  // texture into rect, its `slices` edges kept unstretched
  Text,       // one laid-out line of text whose box is rect; color is the text colour
  PushClip,   // from here on, only inside rect (screen space, unrotated)
  PopClip,
};

struct DrawCommand {
  DrawOp op = DrawOp::Fill;
  Rect rect;
  Color color;
  Texture texture;
  Edges slices;
  // Degrees clockwise about pivot (screen pixels): the bottle turns so.
  float rotation = 0.0f;
  Vec2 pivot;
  std::string text;
  Font font;
  int fontSize = 0;
  // The same command: pictures and fonts by identity, the rest by value.
  friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

using DrawList = std::vector<DrawCommand>;

}  // namespace platform
