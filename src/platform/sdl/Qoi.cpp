/*
 * Reads and writes QOI pictures, where each pixel is coded against the one before it or as an
 * index into 64 recently seen colours. ReadQoiHeader must accept the header first, as QoiRows
 * takes its size and channels unchecked. Each call of Next goes on from the colour, run and
 * position the last row left, so rows come strictly in order; DecodeQoi drives it over a whole
 * picture. EncodeQoi keeps its own colour table by the same hash, so that its indices mean the
 * same to the decoder.
 */
#include "platform/sdl/Qoi.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace platform::sdl {

namespace {

struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  friend bool operator==(const Pixel&, const Pixel&) = default;
};

constexpr uint8_t OP_INDEX = 0x00, OP_DIFF = 0x40, OP_LUMA = 0x80, OP_RUN = 0xc0, OP_RGB = 0xfe, OP_RGBA = 0xff;
// A run is stored less one in six bits: 62 gives 0xfd, while 63 and 64 would give 0xfe and 0xff,
// the bytes of OP_RGB and OP_RGBA.
constexpr int MAX_RUN = 62;

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

uint32_t Get32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
         p[3];
}

// Must agree with the hash in QoiRows::Next. Opaque black, for one, gives 255 * 11 = 2805, slot
// 53.
int Slot(const Pixel& p) { return (p.r * 3 + p.g * 5 + p.b * 7 + p.a * 11) % 64; }

constexpr size_t HEADER_SIZE = 14;
constexpr size_t END_SIZE = 8;
// Far beyond any picture of the game; keeps width x height x 4 well inside memory.
constexpr uint32_t MAX_SIDE = 16384;

}  // namespace

bool ReadQoiHeader(const uint8_t* data, size_t size, QoiInfo& info) {
  if (size < HEADER_SIZE || data[0] != 'q' || data[1] != 'o' || data[2] != 'i' || data[3] != 'f') {
    return false;
  }
  // Filled before the limits are checked, so after a false return `info` may hold a size that must
  // not be used.
  info = {Get32(data + 4), Get32(data + 8), data[12]};
  return info.width > 0 && info.height > 0 && info.width <= MAX_SIDE && info.height <= MAX_SIDE &&
         (info.channels == 3 || info.channels == 4);
}

// Reading stops at end_, before the 8-byte end mark. left_ and top_ start past the far edges, so
// the first visible pixel replaces them.
QoiRows::QoiRows(const uint8_t* data, size_t size, const QoiInfo& info, PixelLayout layout)
    : data_(data),
      at_(HEADER_SIZE),
      end_(size >= HEADER_SIZE + END_SIZE ? size - END_SIZE : 0),
      short_(size < HEADER_SIZE + END_SIZE),
      width_(static_cast<int>(info.width)),
      height_(static_cast<int>(info.height)),
      layout_(layout),
      alphas_(info.channels == 4),
      left_(width_),
      top_(height_) {
  // The pixel before the first: opaque black.
  pixel_ = layout.alphaShift >= 0 ? 255u << layout.alphaShift : 0u;
}

bool QoiRows::Next(uint32_t* row) {
  if (short_ || y_ >= height_) return false;
  // The state in locals for the row's loop, written back at its end.
  uint32_t r = r_, g = g_, b = b_, a = a_, pixel = pixel_;
  int run = run_;
  size_t at = at_;
  const size_t end = end_;
  const uint8_t* data = data_;
  auto word = [&] {
    uint32_t w = r << layout_.redShift | g << layout_.greenShift | b << layout_.blueShift;
    return layout_.alphaShift >= 0 ? w | a << layout_.alphaShift : w;
  };
  bool ok = true;
  int rowLeft = width_, rowRight = -1;
  bool opaque = opaque_;
  for (int x = 0; x < width_; ++x) {
    // A run may cross the row's end; what is left of it is kept in run_ for the next row.
    if (run > 0) {
      --run;
    } else {
      if (at >= end) {
        ok = false;
        break;
      }
      uint8_t b1 = data[at++];
      // The two whole-byte codes are tested before the two-bit tags, since their top bits are
      // those of a run.
      if (b1 == OP_RGB) {
        if (end - at < 3) {
          ok = false;
          break;
        }
        r = data[at], g = data[at + 1], b = data[at + 2];
        at += 3;
      } else if (b1 == OP_RGBA) {
        if (end - at < 4) {
          ok = false;
          break;
        }
        r = data[at], g = data[at + 1], b = data[at + 2], a = data[at + 3];
        at += 4;
      } else if ((b1 & 0xc0) == OP_INDEX) {
        // The index tag is 00, so b1 is itself the slot, 0 to 63.
        uint32_t c = seen_[b1];
        r = c & 0xff, g = c >> 8 & 0xff, b = c >> 16 & 0xff, a = c >> 24;
      } else if ((b1 & 0xc0) == OP_DIFF) {
        // Two bits hold -2 to 1. The unsigned sum wraps and the mask brings it back to a byte: 0
        // with a stored 1 becomes 255.
        r = (r + ((b1 >> 4) & 3) - 2) & 0xff;
        g = (g + ((b1 >> 2) & 3) - 2) & 0xff;
        b = (b + (b1 & 3) - 2) & 0xff;
      } else if ((b1 & 0xc0) == OP_LUMA) {
        if (at >= end) {
          ok = false;
          break;
        }
        uint8_t b2 = data[at++];
        // Green's change comes first, and red's and blue's are stored relative to it. Bytes 0xa5
        // 0x79 give green 37 - 32 = 5, red 5 - 8 + 7 = 4 and blue 5 - 8 + 9 = 6.
        uint32_t dg = (b1 & 0x3f) - 32u;
        r = (r + dg - 8 + ((b2 >> 4) & 0x0f)) & 0xff;
        g = (g + dg) & 0xff;
        b = (b + dg - 8 + (b2 & 0x0f)) & 0xff;
      } else {
        // This pixel is the run's first, so the stored count is what remains: 0xc4 means five
        // pixels in all.
        run = b1 & 0x3f;
      }
      seen_[(r * 3 + g * 5 + b * 7 + a * 11) & 63] = r | g << 8 | b << 16 | a << 24;
      pixel = word();
    }
    row[x] = pixel;
    if (alphas_) {
      if (a != 255) opaque = false;
      if (a != 0) {
        rowLeft = std::min(rowLeft, x);
        rowRight = x;
      }
    }
  }
  r_ = r, g_ = g, b_ = b, a_ = a, pixel_ = pixel, run_ = run, at_ = at, opaque_ = opaque;
  if (!ok) {
    // Nothing more is read from damaged data.
    short_ = true;
    return false;
  }
  if (!alphas_) rowLeft = 0, rowRight = width_ - 1;
  // A row with no visible pixel leaves the rectangle as it is.
  if (rowRight >= 0) {
    left_ = std::min(left_, rowLeft);
    right_ = std::max(right_, rowRight);
    top_ = std::min(top_, y_);
    bottom_ = y_;
  }
  ++y_;
  return true;
}

QoiFound QoiRows::Found() const {
  // The kept edges are inclusive, hence the + 1: a lone pixel at (3, 5) gives 3, 5, 4, 6.
  return right_ < 0 ? QoiFound{opaque_, 0, 0, 0, 0} : QoiFound{opaque_, left_, top_, right_ + 1, bottom_ + 1};
}

bool DecodeQoi(const uint8_t* data, size_t size, const QoiInfo& info, PixelLayout layout, void* out, int pitch,
               QoiFound& found) {
  QoiRows rows(data, size, info, layout);
  for (uint32_t y = 0; y < info.height; ++y) {
    // The offset is computed at pointer width, so large pictures do not overflow an int.
    if (!rows.Next(reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out) + static_cast<ptrdiff_t>(y) * pitch))) {
      return false;
    }
  }
  found = rows.Found();
  return true;
}

std::vector<uint8_t> EncodeQoi(const uint8_t* rgba, uint32_t width, uint32_t height, int channels) {
  std::vector<uint8_t> out = {'q', 'o', 'i', 'f'};
  Put32(out, width);
  Put32(out, height);
  out.push_back(static_cast<uint8_t>(channels));
  out.push_back(0);  // sRGB with linear alpha
  std::array<Pixel, 64> seen{};
  // Pixel's default alpha is 255, but the decoder's table starts all zero. Without this, a first
  // opaque black after another colour would be written as index 53 and decoded as transparent.
  for (Pixel& p : seen) p.a = 0;
  Pixel previous;
  int run = 0;
  size_t count = static_cast<size_t>(width) * height;
  for (size_t i = 0; i < count; ++i) {
    Pixel p{rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2], rgba[i * 4 + 3]};
    if (p == previous) {
      // Also written out at the last pixel, as no differing pixel follows to end the run.
      if (++run == MAX_RUN || i + 1 == count) {
        out.push_back(static_cast<uint8_t>(OP_RUN | (run - 1)));
        run = 0;
      }
      continue;
    }
    // The pending run repeats the previous colour, so it must go out before this pixel's code.
    if (run > 0) {
      out.push_back(static_cast<uint8_t>(OP_RUN | (run - 1)));
      run = 0;
    }
    int slot = Slot(p);
    if (seen[static_cast<size_t>(slot)] == p) {
      out.push_back(static_cast<uint8_t>(OP_INDEX | slot));
    } else {
      seen[static_cast<size_t>(slot)] = p;
      // The difference codes and OP_RGB carry no alpha; the decoder keeps the previous one.
      if (p.a == previous.a) {
        // Differences wrap around, as the decoder adds them modulo 256.
        auto diff = [](uint8_t now, uint8_t before) { return static_cast<int8_t>(static_cast<uint8_t>(now - before)); };
        int dr = diff(p.r, previous.r), dg = diff(p.g, previous.g), db = diff(p.b, previous.b);
        int drg = dr - dg, dbg = db - dg;
        if (dr >= -2 && dr <= 1 && dg >= -2 && dg <= 1 && db >= -2 && db <= 1) {
          // Each difference is stored plus 2: -1, 0, 1 gives 0x40 | 1 << 4 | 2 << 2 | 3 = 0x5b.
          out.push_back(static_cast<uint8_t>(OP_DIFF | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2)));
        } else if (dg >= -32 && dg <= 31 && drg >= -8 && drg <= 7 && dbg >= -8 && dbg <= 7) {
          out.push_back(static_cast<uint8_t>(OP_LUMA | (dg + 32)));
          out.push_back(static_cast<uint8_t>((drg + 8) << 4 | (dbg + 8)));
        } else {
          out.insert(out.end(), {OP_RGB, p.r, p.g, p.b});
        }
      } else {
        out.insert(out.end(), {OP_RGBA, p.r, p.g, p.b, p.a});
      }
    }
    previous = p;
  }
  out.insert(out.end(), {0, 0, 0, 0, 0, 0, 0, 1});
  return out;
}

}  // namespace platform::sdl
