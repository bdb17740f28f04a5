// GameGUI: the rectangles, fractions of the current screen recomputed every frame, and the two
// styles, fresh copies of the skin's made in every GUI pass and sized by the width band.

#include "engine/Screen.h"
#include "game/GameGUI.h"
#include "shell/WidthBand.h"

void GameGUI::SpriteRectPositionAndSize() {
  int wi = engine::Screen::Width();
  int hi = engine::Screen::Height();
  auto w = static_cast<float>(wi);
  auto h = static_cast<float>(hi);
  exitRect = {0.84f * w, 0.005f * h, 0.15f * w, 0.1f * h};
  dareRect = {0.005f * w, 0.825f * h, 0.2f * w, 0.15f * h};
  truthRect = {0.795f * w, 0.825f * h, 0.2f * w, 0.15f * h};
  sentenceBoxRect = {0.005f * w, 0.795f * h, 0.99f * w, 0.2f * h};
  // Centred on the integer halves, the pivot the bottle turns about.
  float side = 0.6f * h;
  bottleRect = {static_cast<float>(wi / 2) - side * 0.5f, static_cast<float>(hi / 2) - side * 0.5f, side, side};
}

void GameGUI::CustomStyles() {
  rectButtonStyle = gameSkin.Custom(BUTTON_SLOT);
  gameLabelStyle = gameSkin.Custom(LABEL_SLOT);
  const WidthBand* band = BandOf(engine::Screen::Width());
  if (!band) return;
  SizeButton(rectButtonStyle, *band);
  gameLabelStyle.fontSize = band->labelFont;
}
