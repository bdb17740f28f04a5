// GameGUI: the players' names, where the group gave them: a plate over the bottom of each named
// avatar, drawn above the bottle; and the turn card, the picked player's avatar and name while
// the group picks and reads. A player without a name gets no plate.

#include <algorithm>
#include <string>
#include <string_view>

#include "data/GameSettings.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "game/GameGUI.h"
#include "gui/Gui.h"
#include "shell/NameFit.h"
#include "shell/WidthBand.h"

namespace {

// The plate covers the bottom of the avatar's square, so it stays inside the ring's room.
constexpr float PLATE_TOP = 0.72f;  // of the avatar's side
constexpr float PLATE_HEIGHT = 0.28f;
constexpr float PLATE_ROOM = 1.4f;  // of the least text size, on a thumb's screen
// The turn card: its height as a share of the screen's, at most the avatars' side; the avatar
// fills this share of it; the name is at most this share of the screen's width.
constexpr float CARD_HEIGHT = 0.18f;
constexpr float CARD_AVATAR = 0.84f;
constexpr float CARD_NAME_WIDTH = 0.3f;
constexpr float CARD_NAME_HEIGHT = 0.45f;  // of the card

}  // namespace

void GameGUI::ShowPlayerNames() {
  if (!gui::IsRepaint()) return;
  for (size_t i = 0; i < playerName.size() && i < avatarPositionRect.size(); ++i) {
    if (playerName[i].empty()) continue;
    const gui::Rect& a = avatarPositionRect[i];
    gui::Rect plate{a.x, a.y + PLATE_TOP * a.height, a.width, PLATE_HEIGHT * a.height};
    // On a thumb's screen, as tall as its least text needs, still ending at the avatar's foot.
    if (float least = PLATE_ROOM * static_cast<float>(ThumbText()); plate.height < least) {
      plate = {a.x, a.y + a.height - least, a.width, least};
    }
    FittedName fitted = FitName(playerName[i], playerNameStyle, plate);
    gui::Label(plate, fitted.text, fitted.style);
  }
}

gui::Vec2 GameGUI::TurnCardSize() const {
  float h = std::min(CARD_HEIGHT * static_cast<float>(engine::Screen::Height()),
                     avatarPositionRect.empty() ? 1e9f : avatarPositionRect.front().height);
  // Upright, the card has a row of its own under the ring: it takes the row's height.
  if (IsPortrait(engine::Screen::Width(), engine::Screen::Height())) h = turnCardRowRect.height;
  float pad = 0.5f * (1.0f - CARD_AVATAR) * h;
  const std::string& name = spin.player >= 0 && static_cast<size_t>(spin.player) < playerName.size()
                                ? playerName[static_cast<size_t>(spin.player)]
                                : std::string();
  if (name.empty()) return {h, h};
  gui::Rect room{0, 0, CARD_NAME_WIDTH * static_cast<float>(engine::Screen::Width()), CARD_NAME_HEIGHT * h};
  FittedName fitted = FitName(name, turnCardStyle, room);
  return {h + std::min(room.width, gui::CalcSize(fitted.text, fitted.style).x) + 2.0f * pad, h};
}

void GameGUI::TurnCard() {
  if (turnCardRect.width <= 0.0f || !(isChoosingSentence || showSentence) || spin.player < 0 ||
      static_cast<size_t>(spin.player) >= avatar.size()) {
    return;
  }
  const gui::Rect card = turnCardRect;
  gui::Box(card, "", gameSkin.box);
  float side = CARD_AVATAR * card.height;
  float pad = 0.5f * (card.height - side);
  gui::Rect face{card.x + pad, card.y + pad, side, side};
  gui::DrawTexture(face, engine::Resources::LoadTexture(std::string(GameSettings::TEXTURE_PATH) + "yellowCircle"));
  gui::DrawTexture(face, avatar[static_cast<size_t>(spin.player)]);
  const std::string& name = playerName[static_cast<size_t>(spin.player)];
  if (name.empty()) return;
  gui::Rect room{face.x + side + pad, card.y, card.x + card.width - (face.x + side + pad) - pad, card.height};
  gui::Rect line{room.x, card.y + 0.5f * (card.height - CARD_NAME_HEIGHT * card.height), room.width,
                 CARD_NAME_HEIGHT * card.height};
  FittedName fitted = FitName(name, turnCardStyle, line);
  gui::Label(line, fitted.text, fitted.style);
}
