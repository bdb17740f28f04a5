// GameGUI: the portrait layout, for a screen taller than wide. The ring stands at the top, as
// wide as the screen allows; below it one column: the turn card's row (the chosen player's
// name), the sentence box, Dare and Truth side by side, and Exit at the bottom, under the thumb.
// The ring is made smaller where the column would not fit under a full-width one (16:9).

#include <algorithm>

#include "engine/Screen.h"
#include "game/GameGUI.h"
#include "shell/Column.h"

namespace {

// Shares of the screen's height: the rows of the column and the gap between them.
constexpr float CARD_ROW = 0.065f;
constexpr float BOX_ROW = 0.2f;
constexpr float BUTTON_ROW = 0.085f;
constexpr float EXIT_ROW = 0.075f;
constexpr float GAP = 0.01f;
constexpr float ROWS = CARD_ROW + BOX_ROW + BUTTON_ROW + EXIT_ROW + 4.0f * GAP;
constexpr float MARGIN = 0.03f;        // of the width, around the ring and the column
constexpr float AVATAR_SHARE = 0.17f;  // the avatars' side, of the ring's diameter
// The bottle's half side, of the room inside the avatars: as in landscape, a gap between them.
constexpr float BOTTLE_SHARE = 0.92f;
constexpr float NAME_ROOM = 0.7f;  // the chosen player's name, of the column's width
constexpr float EXIT_WIDTH = 0.5f;

}  // namespace

void GameGUI::PortraitRects() {
  auto w = static_cast<float>(engine::Screen::Width());
  auto h = static_cast<float>(engine::Screen::Height());
  float margin = MARGIN * w;
  float ring = std::max(0.0f, std::min(w - 2.0f * margin, h - 2.0f * margin - ROWS * h - GAP * h));
  ringAvatarSide = AVATAR_SHARE * ring;
  ringRadius = 0.5f * (ring - ringAvatarSide);
  // Whole pixels: the bottle turns about the point its square is centred on.
  ringCentre = {static_cast<float>(engine::Screen::Width() / 2),
                static_cast<float>(static_cast<int>(margin + 0.5f * ring))};
  float bottle = 2.0f * BOTTLE_SHARE * (ringRadius - 0.5f * ringAvatarSide);
  bottleRect = {ringCentre.x - 0.5f * bottle, ringCentre.y - 0.5f * bottle, bottle, bottle};

  float top = margin + ring + GAP * h;
  Column column({margin, top, w - 2.0f * margin, h - top - margin}, GAP * h);
  // The turn card's row: today the chosen player's name.
  chosenPlayerNameRect = column.Row(CARD_ROW * h, NAME_ROOM * (w - 2.0f * margin));
  // What the rows leave goes to the box, under the ring of a screen taller than 16:9.
  float spare = column.Left() - (BOX_ROW + BUTTON_ROW + EXIT_ROW + 2.0f * GAP) * h;
  sentenceBoxRect = column.Row(BOX_ROW * h + std::max(0.0f, spare));
  std::vector<gui::Rect> buttons = column.Cells(BUTTON_ROW * h, 2);
  dareRect = buttons[0];
  truthRect = buttons[1];
  exitRect = column.Row(EXIT_ROW * h, EXIT_WIDTH * (w - 2.0f * margin));
}
