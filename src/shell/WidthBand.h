#pragma once
// The screens' width bands: below 800 pixels, 800 to 1279, and from 1280, where the skins' own
// sizes stay. The game screen and the menu size their buttons and texts from this one table.

#include <algorithm>
#include <cmath>

#include "engine/Screen.h"
#include "gui/Style.h"

struct WidthBand {
  int buttonFont;
  gui::Edges border, margin, padding;  // of the buttons
  int labelFont;
};

// Below 800, and from 800 to 1279 pixels wide. The bottom border of the middle band is 3.
inline constexpr WidthBand SMALL_BAND = {21, {2, 2, 2, 2}, {2, 2, 2, 2}, {2, 2, 1, 1}, 17};
inline constexpr WidthBand MEDIUM_BAND = {34, {4, 4, 4, 3}, {3, 3, 3, 3}, {4, 4, 2, 2}, 29};
inline constexpr int MEDIUM_BAND_WIDTH = 800;
inline constexpr int LARGE_BAND_WIDTH = 1280;

// The band of a screen `width` pixels wide; null from LARGE_BAND_WIDTH, where the skin's sizes stay.
inline const WidthBand* BandOf(int width) {
  if (width >= LARGE_BAND_WIDTH) return nullptr;
  return width < MEDIUM_BAND_WIDTH ? &SMALL_BAND : &MEDIUM_BAND;
}

// A screen taller than wide takes the screens' portrait layouts; the landscape ones are the
// fractions of the screen that the game was first laid out with.
inline bool IsPortrait(int width, int height) { return height > width; }

// The band of a screen: by its width on a landscape screen, by its height on a portrait one, so
// that a phone held upright draws its texts as large as the same phone held sideways.
inline const WidthBand* BandOf(int width, int height) { return BandOf(IsPortrait(width, height) ? height : width); }

// A button style sized for `band`.
inline void SizeButton(gui::Style& style, const WidthBand& band) {
  style.fontSize = band.buttonFont;
  style.border = band.border;
  style.margin = band.margin;
  style.padding = band.padding;
}

// On a touch screen, what a thumb needs: no text under 16 CSS pixels and no control that takes a
// tap under 48 x 48. Both are 0 on a screen that is not a touch screen, which keeps its sizes.
inline constexpr float THUMB_TEXT = 16.0f;
inline constexpr float THUMB_TARGET = 48.0f;
inline int ThumbText() { return static_cast<int>(std::ceil(THUMB_TEXT * engine::Screen::TouchDensity())); }
inline float ThumbTarget() { return THUMB_TARGET * engine::Screen::TouchDensity(); }

// `style`'s text at least as large as a thumb's screen asks.
inline void ThumbSized(gui::Style& style) {
  if (int least = ThumbText(); least > 0)
    style.fontSize = std::max(style.fontSize > 0 ? style.fontSize : gui::DEFAULT_FONT_SIZE, least);
}

// `rect` grown about its centre to a thumb's target on a touch screen, kept inside the screen.
inline gui::Rect ThumbRect(gui::Rect rect) {
  float least = ThumbTarget();
  if (least <= 0.0f) return rect;
  auto grow = [least](float& at, float& side, float screen) {
    if (side >= least) return;
    at = std::clamp(at - 0.5f * (least - side), 0.0f, std::max(0.0f, screen - least));
    side = least;
  };
  grow(rect.x, rect.width, static_cast<float>(engine::Screen::Width()));
  grow(rect.y, rect.height, static_cast<float>(engine::Screen::Height()));
  return rect;
}
