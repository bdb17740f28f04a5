#pragma once
// Pictures in the "quite OK image" format, which SDL2_image reads several times faster than
// PNG: the desktop ships its big pictures (the backgrounds, the logo) so, made at build time
// from the PNGs by vortello_pack_picture. Lossless: the pixels are the PNG's.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::sdl {

struct QoiInfo {
  uint32_t width = 0;
  uint32_t height = 0;
  int channels = 0;  // 3: no pixel is transparent; 4: some may be
};

// The header of a QOI file (its first 14 bytes or more); false when it is not one (or too big
// to draw).
bool ReadQoiHeader(const uint8_t* data, size_t size, QoiInfo& info);

// Where each channel of a decoded pixel goes in a 32-bit word (alphaShift < 0: nowhere).
struct PixelLayout {
  int redShift = 16, greenShift = 8, blueShift = 0, alphaShift = 24;
  friend bool operator==(const PixelLayout&, const PixelLayout&) = default;
};

// What decoding found out about the pixels: whether every one is opaque, and the smallest
// rectangle holding every pixel that is not transparent (empty when none).
struct QoiFound {
  bool opaque = true;
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom excluded
};

// Decodes a picture a row at a time, top to bottom, each pixel laid out as `layout` says: a
// picture drawn smaller than its size is scaled as it comes, its full size never held. `data`
// stays the caller's while rows are read.
class QoiRows {
 public:
  QoiRows(const uint8_t* data, size_t size, const QoiInfo& info, PixelLayout layout);
  // The next row into `row` (width pixels); false, with `row` partly written, when the data ends
  // early or is damaged, or every row was read.
  bool Next(uint32_t* row);
  int RowsRead() const { return y_; }
  // What the rows read so far found.
  QoiFound Found() const;

 private:
  const uint8_t* data_;
  size_t at_, end_;
  bool short_;  // too small to hold a header and the end mark
  int width_, height_, y_ = 0;
  PixelLayout layout_;
  bool alphas_;             // a picture of 3 channels has no transparent pixel: nothing to look for
  uint32_t seen_[64] = {};  // colours seen, packed as red | green << 8 | blue << 16 | alpha << 24
  uint32_t r_ = 0, g_ = 0, b_ = 0, a_ = 255, pixel_ = 0;
  int run_ = 0;
  int left_, top_, right_ = -1, bottom_ = -1;
  bool opaque_ = true;
};

// Decodes the whole picture into `out` (rows `pitch` bytes apart), each pixel laid out as
// `layout` says. False, with `out` partly written, when the data ends early or is damaged.
bool DecodeQoi(const uint8_t* data, size_t size, const QoiInfo& info, PixelLayout layout, void* out, int pitch,
               QoiFound& found);

// `rgba` holds width x height pixels, 4 bytes each (red, green, blue, alpha), row after row.
// With `channels` 3 the alpha bytes are left out of the file (they must all be 255).
std::vector<uint8_t> EncodeQoi(const uint8_t* rgba, uint32_t width, uint32_t height, int channels);

}  // namespace platform::sdl
