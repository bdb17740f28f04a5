// What the menu's next screens will draw, named while this one shows so that their pictures are
// read and scaled before they open: from the title, the invitation, the credits and the avatars
// of the player choice; from the invitation, the editor; from the player choice, the players'
// avatars, which the game screen draws at its own sizes.

#include <string>

#include "data/GameSettings.h"
#include "engine/Coming.h"
#include "menu/MainMenu.h"

namespace {

gui::Rect Within(const gui::Rect& window, const gui::Rect& rect) {
  return {window.x + rect.x, window.y + rect.y, rect.width, rect.height};
}

std::string Avatar(size_t slot) { return std::string(GameSettings::MODEL_SPRITE_PATH) + std::to_string(slot); }

}  // namespace

void MainMenu::NameComingPictures() {
  if (TitleMenuShown()) {
    engine::Coming::Background(gameSkin.window, goToInsertSentencesWindowRect);
    engine::Coming::Background(gameSkin.box, Within(goToInsertSentencesWindowRect, goToInsertSentencesBoxRect));
    engine::Coming::Background(gameSkin.window, creditsWindowRect);
    engine::Coming::Background(gameSkin.box, Within(creditsWindowRect, creditsBoxRect));
  }
  if (TitleMenuShown() || showChooseContextMenuButtons) {
    for (size_t i = 0; i < MAX_PLAYERS; ++i) engine::Coming::Picture(Avatar(i));
  }
  if (showGoToInsertSentencesWindow) engine::Coming::Background(gameSkin.box, insertSentencesWindowRect);
  if (showChoosePeopleMenuButtons && !showPlayerNamesWindow) {
    std::string mask = GameSettings::LoadPlayerSlots();
    for (size_t i = 0; i < MAX_PLAYERS && i < mask.size(); ++i) {
      if (mask[i] == 'Y') engine::Coming::Picture(Avatar(i));
    }
  }
}
