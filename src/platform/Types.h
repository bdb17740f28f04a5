#pragma once
// Small value types shared by the engine, the GUI toolkit and every backend: points,
// rectangles, colours, edge offsets, and the handles of loaded resources.

#include <memory>
#include <string>

namespace platform {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

// A screen rectangle: origin at the top left, y growing downwards, in pixels.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Components from 0 to 1.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;
  friend bool operator==(const Color&, const Color&) = default;
};

// Offsets from each side, in pixels: margins, paddings, nine-slice borders.
struct Edges {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  friend bool operator==(const Edges&, const Edges&) = default;
};

// What a backend made of a picture. Shared handles owned by the engine's resource cache.
struct TextureData {
  std::string path;  // the resource path it was loaded by, e.g. "GUI/Textures/plus"
  int width = 0;
  int height = 0;
  std::shared_ptr<void> native;  // the backend's own object; empty on headless
};
using Texture = std::shared_ptr<const TextureData>;

struct FontData {
  std::string path;
  std::shared_ptr<void> native;
};
using Font = std::shared_ptr<const FontData>;

struct ClipData {
  std::string path;
  float seconds = 0.0f;
  std::shared_ptr<void> native;
};
using Clip = std::shared_ptr<const ClipData>;

}  // namespace platform
