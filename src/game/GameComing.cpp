// GameGUI: what the game screen draws at its first frame, named for the screen before it so that
// its pictures are read and scaled before it opens (engine/Coming.h).

#include <algorithm>
#include <string>

#include "data/GameSettings.h"
#include "engine/Coming.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "game/GameGUI.h"
#include "shell/WidthBand.h"

// Named by the player choice alone, the screen before the game: the other menu screens, further
// from it, leave its memory to what they lead to.
constexpr const char* GAME_BACKGROUND = "Backgrounds/game";

void GameGUI::NameComingPictures(const gui::Skin& skin) {
  std::string mask = GameSettings::LoadPlayerSlots();
  std::string circles[] = {std::string(GameSettings::TEXTURE_PATH) + "blueCircle",
                           std::string(GameSettings::TEXTURE_PATH) + "yellowCircle"};
  std::string bottle = std::string(GameSettings::MODEL_SPRITE_PATH) + "bottle";
  // Upright, the ring's place comes from the portrait layout, which also frames the camera:
  // only the pictures are read.
  if (IsPortrait(engine::Screen::Width(), engine::Screen::Height())) {
    for (size_t i = 0; i < mask.size(); ++i) {
      if (mask[i] == 'Y') engine::Coming::Picture(std::string(GameSettings::MODEL_SPRITE_PATH) + std::to_string(i));
    }
    for (const std::string& path : circles) engine::Coming::Picture(path);
    engine::Coming::Picture(bottle);
    engine::Coming::SceneBackground(GAME_BACKGROUND);
    return;
  }
  GameGUI game;
  game.LandscapeRects();
  game.peopleNumber = static_cast<int32_t>(std::count(mask.begin(), mask.end(), 'Y'));
  int32_t k = 0;
  for (size_t i = 0; i < mask.size() && k < game.peopleNumber; ++i) {
    if (mask[i] != 'Y') continue;
    gui::Rect rect = game.RingRect(k++);
    // Every disc and avatar has the ring's size: one of each kind is enough.
    if (k == 1) {
      for (const std::string& path : circles) engine::Coming::Picture(path, rect);
    }
    engine::Coming::Picture(std::string(GameSettings::MODEL_SPRITE_PATH) + std::to_string(i), rect);
  }
  engine::Coming::Picture(bottle, game.bottleRect);
  engine::Coming::Background(skin.Custom(TAP_AREA_SLOT), game.bottleRect);
  engine::Coming::Background(skin.box, game.sentenceBoxRect);
  engine::Coming::SceneBackground(GAME_BACKGROUND);
}
