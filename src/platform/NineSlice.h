#pragma once
// The nine pieces of a nine-slice picture: corners drawn at their size, edges stretched one
// way, the middle both ways. Every backend draws the same pieces. The edges never take more
// than the target has, so a small button keeps whole (if smaller) corners.

#include <algorithm>
#include <array>

#include "platform/Types.h"

namespace platform {

struct SlicePiece {
  Rect source;  // in the picture's pixels
  Rect dest;    // on the screen
};

// The pieces with some area, in reading order; `count` of them are set.
struct SlicePieces {
  std::array<SlicePiece, 9> pieces;
  int count = 0;
};

inline SlicePieces NineSlicePieces(float textureWidth, float textureHeight, const Edges& slices, const Rect& dest) {
  float l = static_cast<float>(slices.left), r = static_cast<float>(slices.right);
  float t = static_cast<float>(slices.top), b = static_cast<float>(slices.bottom);
  float shrinkX = std::min(1.0f, dest.width / std::max(1.0f, l + r));
  float shrinkY = std::min(1.0f, dest.height / std::max(1.0f, t + b));
  float dl = l * shrinkX, dr = r * shrinkX, dt = t * shrinkY, db = b * shrinkY;
  const float sx[4] = {0, l, textureWidth - r, textureWidth};
  const float sy[4] = {0, t, textureHeight - b, textureHeight};
  const float dx[4] = {dest.x, dest.x + dl, dest.x + dest.width - dr, dest.x + dest.width};
  const float dy[4] = {dest.y, dest.y + dt, dest.y + dest.height - db, dest.y + dest.height};
  SlicePieces out;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      Rect source{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
      if (source.width <= 0 || source.height <= 0) continue;
      out.pieces[static_cast<size_t>(out.count++)] = {source,
                                                      {dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]}};
    }
  }
  return out;
}

}  // namespace platform
