// GameGUI: the players' names, where the group gave them: a plate over the bottom of each named
// avatar, and the chosen player's name above the sentence box while the group picks and reads.
// A player without a name gets nothing drawn, so a game without names looks as it always did.

#include <algorithm>
#include <string>
#include <string_view>

#include "game/GameGUI.h"
#include "gui/Gui.h"
#include "gui/TextLayout.h"
#include "shell/WidthBand.h"

namespace {

// The plate covers the bottom of the avatar's square, so it stays inside the ring's room.
constexpr float PLATE_TOP = 0.72f;  // of the avatar's side
constexpr float PLATE_HEIGHT = 0.28f;
constexpr float PLATE_ROOM = 1.4f;  // of the least text size, on a thumb's screen
// A name too wide for its plate shrinks down to this share of its full size, then is cut.
constexpr float SMALLEST_SHARE = 0.6f;
constexpr int MIN_NAME_FONT_SIZE = 9;
constexpr std::string_view ELLIPSIS = "\u2026";
// Any line of the font: a tall letter and a descender.
constexpr std::string_view LINE_SAMPLE = "Ag";

struct FittedName {
  std::string text;
  gui::Style style;
};

// The style's size is the largest: first as tall as the rectangle allows, then smaller while
// the name is too wide, then the name cut with an ellipsis.
FittedName Fit(std::string_view name, const gui::Style& style, gui::Rect rect) {
  FittedName fitted{std::string(name), style};
  int& size = fitted.style.fontSize;
  size = style.fontSize > 0 ? style.fontSize : gui::DEFAULT_FONT_SIZE;
  // On a thumb's screen a name is never drawn under its least text.
  int least = std::max(MIN_NAME_FONT_SIZE, ThumbText());
  while (size > least && gui::CalcHeight(LINE_SAMPLE, fitted.style, rect.width) > rect.height) --size;
  int smallest = std::max(least, static_cast<int>(static_cast<float>(size) * SMALLEST_SHARE));
  auto fits = [&](std::string_view text) { return gui::CalcSize(text, fitted.style).x <= rect.width; };
  while (size > smallest && !fits(name)) --size;
  if (fits(name)) return fitted;
  for (size_t end = gui::text::PreviousBoundary(name, name.size()); end > 0;
       end = gui::text::PreviousBoundary(name, end)) {
    std::string_view kept = name.substr(0, end);
    kept = kept.substr(0, kept.find_last_not_of(' ') + 1);
    fitted.text = std::string(kept) + std::string(ELLIPSIS);
    if (fits(fitted.text)) return fitted;
  }
  fitted.text = std::string(ELLIPSIS);
  return fitted;
}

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
    FittedName fitted = Fit(playerName[i], playerNameStyle, plate);
    gui::Label(plate, fitted.text, fitted.style);
  }
}

void GameGUI::ChosenPlayerName() {
  if (!gui::IsRepaint() || !(isChoosingSentence || showSentence)) return;
  int32_t chosen = HighlightedPlayer();
  if (chosen < 0 || static_cast<size_t>(chosen) >= playerName.size()) return;
  const std::string& name = playerName[static_cast<size_t>(chosen)];
  if (name.empty()) return;
  const gui::Rect& room = chosenPlayerNameRect;
  FittedName fitted = Fit(name, playerNameStyle, room);
  // As wide as the name and its rounded ends need, centred in the room.
  float width = std::min(room.width, gui::CalcSize(fitted.text, fitted.style).x + room.height);
  gui::Label({room.x + 0.5f * (room.width - width), room.y, width, room.height}, fitted.text, fitted.style);
}
