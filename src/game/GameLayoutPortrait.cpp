// GameGUI: the portrait layout, for a screen taller than wide. The ring stands at the top, on
// the rug of the portrait background; below it one column: the turn card's row (the picked
// player), the sentence box, Dare and Truth side by side, and Exit at the bottom, under
// the thumb. A screen much squarer than a phone's keeps the landscape background and a ring as
// wide as the column leaves room for.

#include <algorithm>

#include "engine/Camera.h"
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
constexpr float NAME_ROOM = 0.7f;  // the turn card's row, of the column's width
constexpr float EXIT_WIDTH = 0.5f;

// The portrait background (assets/art/backgrounds.py): its size and its rug's centre and radius,
// in its pixels. The ring sits on the rug, as the landscape ring does on the landscape rug.
constexpr float PICTURE_W = 1080.0f, PICTURE_H = 1920.0f;
constexpr float RUG_X = 540.0f, RUG_Y = 460.0f, RUG_R = 410.0f;
constexpr float RING_ON_RUG = 0.86f;    // the avatars' centres, of the rug's radius
constexpr float AVATAR_ON_RUG = 0.35f;  // the avatars' side, of the rug's radius
constexpr const char* PORTRAIT_SUFFIX = "_portrait";

}  // namespace

bool GameGUI::RingOnTheRug() {
  auto w = static_cast<float>(engine::Screen::Width());
  auto h = static_cast<float>(engine::Screen::Height());
  // Where the background lands: covering the screen, centred (the engine's DrawWorld).
  float scale = std::max(w / PICTURE_W, h / PICTURE_H);
  gui::Vec2 rug{0.5f * (w - PICTURE_W * scale) + RUG_X * scale, 0.5f * (h - PICTURE_H * scale) + RUG_Y * scale};
  float radius = RING_ON_RUG * RUG_R * scale;
  float side = AVATAR_ON_RUG * RUG_R * scale;
  float reach = radius + 0.5f * side;
  float bottom = rug.y + reach + GAP * h;
  // A screen much squarer than a phone's puts the rug off the top or leaves the column no room.
  if (rug.y - reach < 0.0f || rug.x - reach < 0.0f || rug.x + reach > w || bottom + ROWS * h > h - MARGIN * w) {
    return false;
  }
  ringAvatarSide = side;
  ringRadius = radius;
  ringCentre = {static_cast<float>(engine::Screen::Width() / 2), static_cast<float>(static_cast<int>(rug.y))};
  return true;
}

void GameGUI::PortraitRects() {
  auto w = static_cast<float>(engine::Screen::Width());
  auto h = static_cast<float>(engine::Screen::Height());
  float margin = MARGIN * w;
  bool onTheRug = RingOnTheRug();
  Background(onTheRug);
  if (!onTheRug) {
    float ring = std::max(0.0f, std::min(w - 2.0f * margin, h - 2.0f * margin - ROWS * h - GAP * h));
    ringAvatarSide = AVATAR_SHARE * ring;
    ringRadius = 0.5f * (ring - ringAvatarSide);
    // Whole pixels: the bottle turns about the point its square is centred on.
    ringCentre = {static_cast<float>(engine::Screen::Width() / 2),
                  static_cast<float>(static_cast<int>(margin + 0.5f * ring))};
  }
  float bottle = 2.0f * BOTTLE_SHARE * (ringRadius - 0.5f * ringAvatarSide);
  bottleRect = {ringCentre.x - 0.5f * bottle, ringCentre.y - 0.5f * bottle, bottle, bottle};

  float top = ringCentre.y + ringRadius + 0.5f * ringAvatarSide + GAP * h;
  Column column({margin, top, w - 2.0f * margin, h - top - margin}, GAP * h);
  // The turn card's row, between the ring and the box.
  turnCardRowRect = column.Row(CARD_ROW * h, NAME_ROOM * (w - 2.0f * margin));
  // What the rows leave goes to the box, under the ring of a screen taller than 16:9.
  float spare = column.Left() - (BOX_ROW + BUTTON_ROW + EXIT_ROW + 2.0f * GAP) * h;
  sentenceBoxRect = column.Row(BOX_ROW * h + std::max(0.0f, spare));
  std::vector<gui::Rect> buttons = column.Cells(BUTTON_ROW * h, 2);
  dareRect = buttons[0];
  truthRect = buttons[1];
  exitRect = column.Row(EXIT_ROW * h, EXIT_WIDTH * (w - 2.0f * margin));
}

void GameGUI::Background(bool portrait) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  if (sceneBackground.empty()) sceneBackground = camera->background;
  camera->background = portrait && !sceneBackground.empty() ? sceneBackground + PORTRAIT_SUFFIX : sceneBackground;
}
