// MainMenu: the player choice's Everyone once switch, and the names on the players' tiles.
// Without names nothing is drawn on the tiles.

#include <string>

#include "data/GameSettings.h"
#include "engine/Screen.h"
#include "gui/Gui.h"
#include "menu/MainMenu.h"
#include "shell/NameFit.h"
#include "shell/WidthBand.h"

namespace {

// Of the tile's side: the name's plate over the bottom of the tile.
constexpr float PLATE_TOP = 0.74f;
constexpr float PLATE_HEIGHT = 0.26f;

}  // namespace

gui::Rect MainMenu::EveryoneOnceRect() const {
  if (IsPortrait(engine::Screen::Width(), engine::Screen::Height())) {
    // Upright, the bottom row is full: a row of its own just above it, as wide as the row.
    float right = nextBtnRect.x + nextBtnRect.width;
    float gap = 0.25f * backBtnRect.height;
    return {backBtnRect.x, backBtnRect.y - gap - backBtnRect.height, right - backBtnRect.x, backBtnRect.height};
  }
  // In the bottom band, between Back and Names, as tall as they are.
  float backRight = backBtnRect.x + backBtnRect.width;
  float gap = 0.05f * (playerNamesBtnRect.x - backRight);
  float x = backRight + gap;
  return {x, backBtnRect.y, playerNamesBtnRect.x - gap - x, backBtnRect.height};
}

void MainMenu::EveryoneOnceSwitch() {
  bool on = GameSettings::LoadEveryoneOnce();
  gui::Style style = rectButtonStyle;
  // On, the switch keeps the pressed look.
  if (on) style.normal = style.hover = style.active;
  if (FitButton(EveryoneOnceRect(), everyoneOnceBtnLabel, style)) {
    PlayClip(AudioManager::BUTTON_SOUND);
    GameSettings::SaveEveryoneOnce(!on);
  }
}

void MainMenu::TileNames() {
  if (!gui::IsRepaint()) return;
  GameSettings::PlayerNames names = GameSettings::LoadPlayerNames();
  gui::Style plate = gameLabelStyle;
  plate.normal.background = gameSkin.box.normal.background;
  plate.border = gameSkin.box.border;
  plate.padding = {4, 4, 0, 0};
  plate.alignment = gui::Anchor::MiddleCenter;
  plate.wordWrap = false;
  plate.clipping = true;
  for (size_t i = 0; i < names.size() && i < avatarBtnRect.size(); ++i) {
    if (names[i].empty()) continue;
    const gui::Rect& a = avatarBtnRect[i];
    gui::Rect room{a.x, a.y + PLATE_TOP * a.height, a.width, PLATE_HEIGHT * a.height};
    // The name fits inside the plate's padding, so that its ends are never clipped.
    float inside = room.width - static_cast<float>(plate.padding.left + plate.padding.right);
    FittedName fitted = FitName(names[i], plate, {room.x, room.y, inside, room.height});
    gui::Label(room, fitted.text, fitted.style);
  }
}
