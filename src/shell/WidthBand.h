#pragma once
// The screens' width bands: below 800 pixels, 800 to 1279, and from 1280, where the skins' own
// sizes stay. The game screen and the menu size their buttons and texts from this one table.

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
