#pragma once
// The key of a backend's cache of glyph advances: one code point of one font at one size. The
// whole key is compared, so that two fonts or sizes never share an entry.

#include <cstddef>
#include <functional>
#include <unordered_map>

#include "platform/Types.h"

namespace platform {

struct GlyphKey {
  const void* font = nullptr;  // the loaded font's handle; null for the default font
  int fontSize = 0;
  char32_t codePoint = 0;
  GlyphKey(const Font& f, int size, char32_t c) : font(f.get()), fontSize(size), codePoint(c) {}
  friend bool operator==(const GlyphKey&, const GlyphKey&) = default;
};

struct GlyphKeyHash {
  size_t operator()(const GlyphKey& k) const {
    size_t h = std::hash<const void*>{}(k.font);
    h = h * 1000003u ^ static_cast<size_t>(k.fontSize);
    return h * 1000003u ^ static_cast<size_t>(k.codePoint);
  }
};

// Advances in pixels by glyph.
using AdvanceCache = std::unordered_map<GlyphKey, float, GlyphKeyHash>;

}  // namespace platform
