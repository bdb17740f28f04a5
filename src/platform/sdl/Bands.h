#pragma once
// A big picture drawn small, scaled as its rows are decoded: the full-size pixels never exist,
// only two of its rows at a time. The result is the software renderer's own linear scaling of
// the whole picture, bit for bit, so that a picture scaled so looks as one scaled by SDL.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/sdl/Qoi.h"

namespace platform::sdl {

// Scales the piece (x, y, width, height) of a picture `pictureWidth` wide, whose rows `next`
// gives top to bottom (each call fills the next one, 4 bytes a pixel, false when there is none),
// to toWidth x toHeight pixels into `out` (rows `pitch` bytes apart), as SDL's linear stretch
// does. Reads the rows down to the piece's last; false when `next` failed (`out` is then partly
// written) or the sizes cannot be scaled so: a side of the piece under 2, or drawn larger than
// the piece (the stretch weighs an enlarged picture otherwise).
bool ScaleRows(int pictureWidth, int x, int y, int width, int height, const std::function<bool(uint32_t*)>& next,
               int toWidth, int toHeight, void* out, int pitch);

// A QOI picture, or a piece of it, scaled as above from its file's bytes; `found` is what the
// whole picture's decoding found. Every row is read, so that a damaged end is found: false when
// the data is damaged or ends early.
struct ScaledPiece {
  int x = 0, y = 0, width = 0, height = 0;
  int toWidth = 0, toHeight = 0;
};
bool ScaleQoi(const uint8_t* data, size_t size, const QoiInfo& info, PixelLayout layout, const ScaledPiece& piece,
              void* out, int pitch, QoiFound& found);

// Whether every pixel of width x height (rows `pitch` bytes apart) has all of `alphaMask` set.
bool AllOpaque(const void* pixels, int width, int height, int pitch, uint32_t alphaMask);

}  // namespace platform::sdl
