#include "platform/sdl/Bands.h"

#include <algorithm>
#include <vector>

namespace platform::sdl {

namespace {

// SDL's linear stretch works in 16.16 fixed point and weighs neighbours in 1/128ths.
constexpr int FRACTION_BITS = 7;
constexpr uint32_t WHOLE = 1u << FRACTION_BITS;
constexpr int64_t ONE = int64_t{1} << 16;

// Where each destination pixel along one side reads: the first source position and the step, in
// fixed point, and how many at each end lie beyond the source's first or last pair of pixels.
struct Steps {
  int64_t start = 0, step = 0;
  int before = 0, after = 0;
};

Steps StepsFor(int from, int to) {
  Steps s;
  s.step = static_cast<int64_t>((static_cast<uint32_t>(from) << 16) / static_cast<uint32_t>(to));
  // The first destination pixel's centre in source coordinates, rounded as SDL rounds it, back to
  // its pixel's origin.
  s.start = ((s.step * (ONE / 2) + 0x8000) >> 16) - ONE / 2;
  int64_t at = s.start;
  for (int i = 0; i < to; ++i, at += s.step) {
    if (at < 0) {
      ++s.before;
    } else if ((at >> 16) > from - 2) {
      ++s.after;
    }
  }
  return s;
}

uint32_t Fraction(int64_t at) { return static_cast<uint32_t>(at >> (16 - FRACTION_BITS)) & (WHOLE - 1); }

// A pixel's bytes 0 and 2 (or, shifted by 8, 1 and 3) in 32-bit lanes, where they are weighed.
inline uint64_t Lanes(uint32_t c) { return (c & 0xffu) | static_cast<uint64_t>((c >> 16) & 0xffu) << 32; }

// Two rows weighed (WHOLE - f) : f, byte by byte, both lanes at once; kept whole, as the stretch
// weighs across before it rounds.
inline uint64_t Down(uint64_t top, uint64_t bottom, uint32_t f) { return top * (WHOLE - f) + bottom * f; }

// Two columns weighed down the same way, rounded down once for both weighings.
inline uint32_t Across(const uint64_t* even, const uint64_t* odd, size_t c, uint32_t f) {
  uint64_t e = (even[c] * (WHOLE - f) + even[c + 1] * f) >> (2 * FRACTION_BITS);
  uint64_t o = (odd[c] * (WHOLE - f) + odd[c + 1] * f) >> (2 * FRACTION_BITS);
  return static_cast<uint32_t>((e & 0xff) | (o & 0xff) << 8 | (e >> 32 & 0xff) << 16 | (o >> 32 & 0xff) << 24);
}

}  // namespace

bool ScaleRows(int pictureWidth, int x, int y, int width, int height, const std::function<bool(uint32_t*)>& next,
               int toWidth, int toHeight, void* out, int pitch) {
  if (width < 2 || height < 2 || toWidth < 1 || toHeight < 1 || toWidth > width || toHeight > height || x < 0 ||
      y < 0 || x + width > pictureWidth) {
    return false;
  }
  Steps across = StepsFor(width, toWidth), down = StepsFor(height, toHeight);
  auto columns = static_cast<size_t>(pictureWidth);
  // The two picture rows a destination row is made from, by the parity of their number.
  std::vector<uint32_t> rows(columns * 2);
  // A destination row's picture columns weighed down, bytes 0 and 2 and bytes 1 and 3.
  std::vector<uint64_t> even(static_cast<size_t>(width)), odd(static_cast<size_t>(width));
  int read = 0;  // picture rows read so far
  auto slot = [&](int row) { return rows.data() + columns * static_cast<size_t>(row & 1); };
  auto readTo = [&](int row) {
    for (; read <= row; ++read) {
      if (!next(slot(read))) return false;
    }
    return true;
  };
  int64_t at = down.start;
  for (int i = 0; i < toHeight; ++i, at += down.step) {
    // Beyond the first or last pair of rows, the nearest row alone.
    bool inside = i >= down.before && i < toHeight - down.after;
    int index = inside ? static_cast<int>(at >> 16) : (i < down.before ? 0 : height - 1);
    uint32_t f = inside ? Fraction(at) : 0;
    if (!readTo(y + index + (inside ? 1 : 0))) return false;
    const uint32_t* r0 = slot(y + index) + x;
    const uint32_t* r1 = inside ? slot(y + index + 1) + x : r0;
    for (int c = 0; c < width; ++c) {
      even[static_cast<size_t>(c)] = Down(Lanes(r0[c]), Lanes(r1[c]), f);
      odd[static_cast<size_t>(c)] = Down(Lanes(r0[c] >> 8), Lanes(r1[c] >> 8), f);
    }
    auto* o = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out) + static_cast<ptrdiff_t>(i) * pitch);
    int j = 0;
    // Beyond the first or last pair of columns, the nearest column alone.
    for (; j < across.before; ++j) o[j] = Across(even.data(), odd.data(), 0, 0);
    int64_t a = across.start + across.before * across.step;
    for (int end = toWidth - across.after; j < end; ++j, a += across.step) {
      o[j] = Across(even.data(), odd.data(), static_cast<size_t>(a >> 16), Fraction(a));
    }
    for (; j < toWidth; ++j) o[j] = Across(even.data(), odd.data(), static_cast<size_t>(width - 2), WHOLE);
  }
  return readTo(y + height - 1);
}

bool ScaleQoi(const uint8_t* data, size_t size, const QoiInfo& info, PixelLayout layout, const ScaledPiece& piece,
              void* out, int pitch, QoiFound& found) {
  if (piece.y + piece.height > static_cast<int>(info.height)) return false;
  QoiRows rows(data, size, info, layout);
  bool scaled = ScaleRows(
      static_cast<int>(info.width), piece.x, piece.y, piece.width, piece.height,
      [&rows](uint32_t* row) { return rows.Next(row); }, piece.toWidth, piece.toHeight, out, pitch);
  // The rest is read too: a picture damaged past the piece is no more drawn than one damaged in it.
  std::vector<uint32_t> rest(scaled ? info.width : 0);
  while (scaled && rows.RowsRead() < static_cast<int>(info.height)) scaled = rows.Next(rest.data());
  if (!scaled) return false;
  found = rows.Found();
  return true;
}

bool AllOpaque(const void* pixels, int width, int height, int pitch, uint32_t alphaMask) {
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels) + y * pitch);
    if (!std::all_of(row, row + width, [alphaMask](uint32_t p) { return (p & alphaMask) == alphaMask; })) return false;
  }
  return true;
}

}  // namespace platform::sdl
