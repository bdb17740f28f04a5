// What the menu's next screens will draw, named while this one shows so that their pictures are
// read and scaled before they open: from the title, the context choice, the player choice's
// avatars, the invitation and the credits; from the context choice, the avatars; from the
// invitation, the video and the editor, and from that video the editor still; from the player
// choice, the game screen; from every sub-menu and window, the title it goes back to.

#include <string>

#include "data/GameSettings.h"
#include "engine/Ads.h"
#include "engine/Coming.h"
#include "menu/MainMenu.h"

namespace {

gui::Rect Within(const gui::Rect& window, const gui::Rect& rect) {
  return {window.x + rect.x, window.y + rect.y, rect.width, rect.height};
}

std::string Avatar(size_t slot) { return std::string(GameSettings::MODEL_SPRITE_PATH) + std::to_string(slot); }

}  // namespace

void MainMenu::NameComingPictures() {
  // The editor as it opens; the styles as the last pass sized them for this screen.
  auto editorPictures = [this] {
    const gui::Rect& editor = insertSentencesWindowRect;
    engine::Coming::Background(gameSkin.box, editor);
    engine::Coming::Background(selectedTabStyle, Within(editor, dareTabRect));
    engine::Coming::Background(rectButtonStyle, Within(editor, truthTabRect));
    engine::Coming::Background(textAreaStyle, Within(editor, newSentenceTextAreaRect));
    engine::Coming::Background(gameSkin.box, Within(editor, sentencesListViewRect));
    engine::Coming::Background(rectButtonStyle, Within(editor, insertNewSentenceBtnRect));
    engine::Coming::Background(rectButtonStyle, Within(editor, exitInsertSentencesRect));
  };
  // While the video that Yes played is on, the editor it opens is all that comes: the title
  // behind it comes back only after the editor.
  if (videoOpensEditor) {
    editorPictures();
    return;
  }
  // The title menu comes back behind every window and sub-menu: its buttons stay ready.
  if (!TitleMenuShown()) {
    for (const gui::Rect& rect : {playRect, customizeRect, audioRect, creditsRect, exitRect}) {
      engine::Coming::Background(plateButtonStyle, rect);
    }
    engine::Coming::Background(rectButtonStyle, moreGamesRect);
    engine::Coming::Background(rectButtonStyle, premiumRect);
  }
  // Play leads to the context choice, then the player choice: their panels and avatars first,
  // the windows after them.
  if (TitleMenuShown()) {
    for (const gui::Rect& rect : {customBtnRect, friendsBtnRect}) engine::Coming::Background(plateButtonStyle, rect);
    for (const gui::Rect& rect : packBtnRect) engine::Coming::Background(plateButtonStyle, rect);
    for (const gui::Rect& rect : {friendsDescriptionRect, customDescriptionRect}) {
      engine::Coming::Background(gameSkin.box, rect);
    }
    for (const gui::Rect& rect : packDescriptionRect) engine::Coming::Background(gameSkin.box, rect);
    engine::Coming::Background(rectButtonStyle, addOursBtnRect);
    engine::Coming::Background(BottomRowStyle(backBtnRect, backBtnLabel), backBtnRect);
  }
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
    editorPictures();
  }
  if (showInsertSentencesWindow) {
    // Save leaves the field at rest, under a pointer still over the button.
    const gui::Rect& editor = insertSentencesWindowRect;
    engine::Coming::Background(textAreaStyle, Within(editor, newSentenceTextAreaRect));
    gui::Style pressed = rectButtonStyle;
    pressed.normal.background = pressed.hover.background;
    engine::Coming::Background(pressed, Within(editor, insertNewSentenceBtnRect));
  }
  if (showChoosePeopleMenuButtons && !showPlayerNamesWindow && nameGamePictures) nameGamePictures();
}
