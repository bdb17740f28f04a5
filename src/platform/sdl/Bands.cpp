#include "platform/sdl/Bands.h"

#include <algorithm>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// Two picture rows weighed (WHOLE - f) : f, byte by byte, into `down` (4 a pixel): kept whole,
// as the stretch weighs across before it rounds. No weighed sum of a byte reaches 15 bits.
void Down(const uint32_t* r0, const uint32_t* r1, uint32_t f, int width, uint16_t* down) {
  int c = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128(), top = _mm_set1_epi16(static_cast<short>(WHOLE - f)),
                bottom = _mm_set1_epi16(static_cast<short>(f));
  for (; c + 4 <= width; c += 4) {
    __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r0 + c));
    __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r1 + c));
    __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), top),
                               _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), bottom));
    __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), top),
                               _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), bottom));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(down + 4 * c), lo);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(down + 4 * c + 8), hi);
  }
#endif
  for (; c < width; ++c) {
    for (int k = 0; k < 4; ++k) {
      down[4 * c + k] =
          static_cast<uint16_t>(((r0[c] >> (8 * k)) & 0xff) * (WHOLE - f) + ((r1[c] >> (8 * k)) & 0xff) * f);
    }
  }
}

// Columns c and c + 1 of a row weighed down, weighed across (WHOLE - f) : f and rounded down
// once for both weighings.
inline uint32_t Across(const uint16_t* down, size_t c, uint32_t f) {
  const uint16_t* left = down + 4 * c;
#ifdef __SSE2__
  __m128i pairs = _mm_unpacklo_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(left)),
                                     _mm_loadl_epi64(reinterpret_cast<const __m128i*>(left + 4)));
  auto g = static_cast<short>(WHOLE - f), h = static_cast<short>(f);
  __m128i sums = _mm_srli_epi32(_mm_madd_epi16(pairs, _mm_set_epi16(h, g, h, g, h, g, h, g)), 2 * FRACTION_BITS);
  sums = _mm_packs_epi32(sums, sums);
  return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sums, sums)));
#else
  uint32_t out = 0;
  for (int k = 0; k < 4; ++k) out |= ((left[k] * (WHOLE - f) + left[k + 4] * f) >> (2 * FRACTION_BITS)) << (8 * k);
  return out;
#endif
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
  // A destination row's picture columns weighed down, byte by byte.
  std::vector<uint16_t> weighed(static_cast<size_t>(width) * 4);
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
    Down(r0, r1, f, width, weighed.data());
    auto* o = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out) + static_cast<ptrdiff_t>(i) * pitch);
    int j = 0;
    // Beyond the first or last pair of columns, the nearest column alone.
    for (; j < across.before; ++j) o[j] = Across(weighed.data(), 0, 0);
    int64_t a = across.start + across.before * across.step;
    for (int end = toWidth - across.after; j < end; ++j, a += across.step) {
      o[j] = Across(weighed.data(), static_cast<size_t>(a >> 16), Fraction(a));
    }
    for (; j < toWidth; ++j) o[j] = Across(weighed.data(), static_cast<size_t>(width - 2), WHOLE);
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
