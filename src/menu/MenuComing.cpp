// What the menu's next screens will draw, named while this one shows so that their pictures are
// read and scaled before they open: from the title, the invitation, the credits and the avatars
// of the player choice; from the invitation, the video and the editor; from the player choice, the
// game screen.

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
  // Play leads to the player choice: its avatars first, the windows after them.
  if (TitleMenuShown() || showChooseContextMenuButtons) {
    for (size_t i = 0; i < MAX_PLAYERS && i < avatarBtnRect.size(); ++i) {
      engine::Coming::Content(gameSkin.Custom(AVATAR_SLOT), avatarBtnRect[i], Avatar(i));
    }
  }
  if (TitleMenuShown()) {
    engine::Coming::Background(gameSkin.window, goToInsertSentencesWindowRect);
    engine::Coming::Background(gameSkin.box, Within(goToInsertSentencesWindowRect, goToInsertSentencesBoxRect));
    engine::Coming::Background(gameSkin.window, creditsWindowRect);
    engine::Coming::Background(gameSkin.box, Within(creditsWindowRect, creditsBoxRect));
  }
  if (showGoToInsertSentencesWindow) {
    // Yes plays the rewarded video, then opens the editor.
    engine::Ads::NameComingPictures();
    const gui::Rect& editor = insertSentencesWindowRect;
    engine::Coming::Background(gameSkin.box, editor);
    // The styles as the last pass sized them for this screen.
    engine::Coming::Background(selectedTabStyle, Within(editor, dareTabRect));
    engine::Coming::Background(rectButtonStyle, Within(editor, truthTabRect));
    engine::Coming::Background(textAreaStyle, Within(editor, newSentenceTextAreaRect));
    engine::Coming::Background(gameSkin.box, Within(editor, sentencesListViewRect));
    engine::Coming::Background(rectButtonStyle, Within(editor, insertNewSentenceBtnRect));
    engine::Coming::Background(rectButtonStyle, Within(editor, exitInsertSentencesRect));
  }
  if (showChoosePeopleMenuButtons && !showPlayerNamesWindow && nameGamePictures) nameGamePictures();
}
