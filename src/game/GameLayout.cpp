// GameGUI: the rectangles, fractions of the current screen recomputed every frame, and the two
// styles, fresh copies of the skin's made in every GUI pass and sized by the width band.

#include "engine/Screen.h"
#include "game/GameGUI.h"
#include "shell/WidthBand.h"

namespace {

// Inside a name plate: room for its rounded ends.
constexpr gui::Edges NAME_PADDING = {6, 6, 1, 1};

}  // namespace

void GameGUI::SpriteRectPositionAndSize() {
  int wi = engine::Screen::Width();
  int hi = engine::Screen::Height();
  if (IsPortrait(wi, hi)) {
    PortraitRects();
    ThumbTargets();
    return;
  }
  Background(false);
  auto w = static_cast<float>(wi);
  auto h = static_cast<float>(hi);
  exitRect = {0.84f * w, 0.005f * h, 0.15f * w, 0.1f * h};
  dareRect = {0.005f * w, 0.825f * h, 0.2f * w, 0.15f * h};
  truthRect = {0.795f * w, 0.825f * h, 0.2f * w, 0.15f * h};
  sentenceBoxRect = {0.005f * w, 0.795f * h, 0.99f * w, 0.2f * h};
  // Mostly above the box, so that it covers no line of the sentence; between Dare and Truth.
  chosenPlayerNameRect = {0.3f * w, sentenceBoxRect.y - 0.065f * h, 0.4f * w, 0.085f * h};
  // Centred on the integer halves, the pivot the bottle turns about.
  float side = 0.6f * h;
  bottleRect = {static_cast<float>(wi / 2) - side * 0.5f, static_cast<float>(hi / 2) - side * 0.5f, side, side};
  ThumbTargets();
}

void GameGUI::ThumbTargets() {
  for (gui::Rect* rect : {&exitRect, &dareRect, &truthRect}) *rect = ThumbRect(*rect);
}

void GameGUI::CustomStyles() {
  rectButtonStyle = gameSkin.Custom(BUTTON_SLOT);
  gameLabelStyle = gameSkin.Custom(LABEL_SLOT);
  if (const WidthBand* band = BandOf(engine::Screen::Width(), engine::Screen::Height())) {
    SizeButton(rectButtonStyle, *band);
    gameLabelStyle.fontSize = band->labelFont;
  }
  ThumbSized(rectButtonStyle);
  ThumbSized(gameLabelStyle);

  playerNameStyle = gameLabelStyle;
  playerNameStyle.normal.background = gameSkin.box.normal.background;
  playerNameStyle.border = gameSkin.box.border;
  playerNameStyle.padding = NAME_PADDING;
  playerNameStyle.margin = {};
  playerNameStyle.alignment = gui::Anchor::MiddleCenter;
  playerNameStyle.wordWrap = false;
  playerNameStyle.clipping = true;
}
