#pragma once
// What one repaint pass draws: a flat list of a few kinds of commands, in order, back to front.
// The GUI toolkit and the world layer produce it; each backend only draws it.

#include <cstddef>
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

// How many leading commands of `a` and `b` are the same, cut where no clip is open: what a
// backend may keep drawn in a picture of the screen, as the unchanged first layers of a frame.
inline size_t CommonLayers(const DrawList& a, const DrawList& b) {
  size_t common = 0;
  int depth = 0;
  for (size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i) {
    if (a[i].op == DrawOp::PushClip) ++depth;
    if (a[i].op == DrawOp::PopClip && depth > 0) --depth;
    if (depth == 0) common = i + 1;
  }
  return common;
}

}  // namespace platform
