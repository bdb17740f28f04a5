// GameGUI: the rectangles, fractions of the current screen recomputed every frame, and the two
// styles, fresh copies of the skin's made in every GUI pass and sized by the width band.

#include <algorithm>

#include "engine/Screen.h"
#include "game/GameGUI.h"
#include "gui/Gui.h"
#include "shell/WidthBand.h"

namespace {

// Inside a name plate: room for its rounded ends.
constexpr gui::Edges NAME_PADDING = {6, 6, 1, 1};
// The countdown's font, of the screen's height.
constexpr float TIMER_FONT = 0.085f;
// Upright, of the button row's height.
constexpr float TIMER_IN_ROW = 0.6f;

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
  LandscapeRects();
  ThumbTargets();
}

void GameGUI::LandscapeRects() {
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
  TurnStyles();
}

void GameGUI::TurnStyles() {
  // The name on the turn card: the sentence's font on the card's background, left of its room.
  turnCardStyle = playerNameStyle;
  turnCardStyle.normal.background = nullptr;
  turnCardStyle.padding = {};
  turnCardStyle.alignment = gui::Anchor::MiddleLeft;
  // Another one and the idle timer: the buttons' look at the label's smaller size.
  smallButtonStyle = rectButtonStyle;
  smallButtonStyle.fontSize = std::max(gui::DEFAULT_FONT_SIZE / 2, gameLabelStyle.fontSize * 3 / 4);
  smallButtonStyle.margin = {};
  ThumbSized(smallButtonStyle);
  // The countdown, large enough to read across a table.
  timerStyle = smallButtonStyle;
  timerStyle.fontSize = static_cast<int>(TIMER_FONT * static_cast<float>(engine::Screen::Height()));
  // Upright, the countdown stands in Dare's cell of the button row.
  if (IsPortrait(engine::Screen::Width(), engine::Screen::Height())) {
    timerStyle.fontSize = std::min(timerStyle.fontSize, static_cast<int>(TIMER_IN_ROW * dareRect.height));
  }
}
