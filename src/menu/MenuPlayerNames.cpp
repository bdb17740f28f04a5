// MainMenu: the players' names window, opened from the player choice. Each player who is in
// gets a row: the avatar and a text area for the name. Done writes the twelve names in one
// save; a save the store refuses keeps the window open with what was typed, to try again.
// A player toggled out keeps the name of the slot for when they come back. Enter and Tab move
// to the next name; Enter on the last one is Done.

#include <algorithm>
#include <optional>
#include <string>

#include "data/GameSettings.h"
#include "engine/Resources.h"
#include "gui/Gui.h"
#include "menu/MainMenu.h"

namespace {

std::string AvatarPath(size_t slot) { return std::string(GameSettings::MODEL_SPRITE_PATH) + std::to_string(slot); }

// The control name of row k's text area, for moving the focus to it.
std::string NameAreaControl(size_t row) { return "player name " + std::to_string(row); }

// What a name's text area never takes: the separator and line breaks.
constexpr char NOT_IN_A_NAME[] = {GameSettings::PLAYER_NAME_SEPARATOR, '\n', '\r', '\0'};

}  // namespace

void MainMenu::OpenNamesWindow() {
  playerNames = GameSettings::LoadPlayerNames();
  playerNamesUnread = GameSettings::PlayerNamesUnread();
  playerNamesNotSaved = false;
  playerNamesPageRow = 0;
  showPlayerNamesWindow = true;
  PlayerNamesSpriteRectPositionAndSize();
  ThumbTargets();
}

void MainMenu::RereadNames(GameSettings::PlayerNames& names) {
  if (!playerNamesUnread) return;
  GameSettings::PlayerNames stored = GameSettings::LoadPlayerNames();
  // Still unreadable: the save below is refused and says so.
  if (GameSettings::PlayerNamesUnread()) return;
  playerNamesUnread = false;
  // Read at last: the slots left empty keep the stored names rather than erase them.
  for (size_t slot = 0; slot < names.size(); ++slot) {
    if (names[slot].empty()) names[slot] = playerNames[slot] = stored[slot];
  }
}

void MainMenu::ShowNameRow(size_t row) {
  gui::FocusControl(NameAreaControl(row));
  // Its page at once, so that the row is drawn in this frame's passes and takes the focus.
  playerNamesPageRow = row;
  PlayerNamesSpriteRectPositionAndSize();
  ThumbTargets();
}

void MainMenu::CloseNamesWindow() {
  showPlayerNamesWindow = false;
  playerNamesNotSaved = false;
  gui::FocusControl("");
}

void MainMenu::PlayerNamesWindow(int id) {
  (void)id;
  FitLabel(playerNamesLabelRect, playerNamesLabel, gameLabelStyle);

  platform::Texture disc = engine::Resources::LoadTexture(std::string(GameSettings::TEXTURE_PATH) + "blueCircle");
  std::string mask = GameSettings::LoadPlayerSlots();
  size_t rows = 0;
  for (size_t slot = 0; slot < GameSettings::PLAYER_SLOTS; ++slot) rows += mask[slot] == 'Y' ? 1 : 0;
  rows = std::min(rows, playerNameTextAreaRect.size());
  // The row whose area took Enter or Tab in this pass, and which key.
  std::optional<size_t> moveFrom;
  bool enter = false;
  size_t row = 0;
  for (size_t slot = 0; slot < GameSettings::PLAYER_SLOTS; ++slot) {
    if (mask[slot] != 'Y' || row >= playerNameTextAreaRect.size()) continue;
    // Off the page shown (a keyboard up): not drawn.
    if (row < playerNamesFirstRow || row >= playerNamesFirstRow + playerNamesShownRows) {
      ++row;
      continue;
    }
    gui::DrawTexture(playerNameAvatarRect[row], disc);
    gui::DrawTexture(playerNameAvatarRect[row], engine::Resources::LoadTexture(AvatarPath(slot)));
    gui::Rect area = playerNameTextAreaRect[row];
    gui::SetNextControlName(NameAreaControl(row));
    gui::SetNextEnterKeyHint(row + 1 < rows ? "next" : "done");
    playerNames[slot] =
        gui::TextArea(area, playerNames[slot], static_cast<int>(GameSettings::PLAYER_NAME_MAX_LENGTH),
                      gui::IsRepaint() ? FitOneLine(area, textAreaStyle) : textAreaStyle, NOT_IN_A_NAME);
    if (gui::KeyToLastTextArea(platform::Key::Enter) || gui::KeyToLastTextArea(platform::Key::Tab)) {
      moveFrom = row;
      enter = gui::KeyToLastTextArea(platform::Key::Enter);
    }
    ++row;
  }
  bool done = false;
  if (moveFrom) {
    if (*moveFrom + 1 < rows) {
      ShowNameRow(*moveFrom + 1);
    } else if (enter) {
      done = true;
    } else {
      ShowNameRow(0);  // Tab on the last name goes round
    }
  }

  if (playerNamesNotSaved) FitLabel(playerNamesNotSavedLabelRect, playerNamesNotSavedLabel, gameLabelStyle);

  if (FitButton(playerNamesDoneBtnRect, doneBtnLabel, rectButtonStyle) || done) {
    PlayClip(AudioManager::BUTTON_SOUND);
    GameSettings::PlayerNames names;
    for (size_t slot = 0; slot < names.size(); ++slot) names[slot] = GameSettings::PlayerName(playerNames[slot]);
    RereadNames(names);
    // Nothing changed is nothing to write: an absent entry stays absent, a damaged one is kept.
    if (names == GameSettings::LoadPlayerNames() || GameSettings::SavePlayerNames(names)) {
      CloseNamesWindow();
    } else {
      playerNamesNotSaved = true;
    }
  }
}
