// MainMenu: what a thumb's targets change in the layouts. The names window's rows are never
// lower than a thumb's target: where they do not all fit (a keyboard up), the rows are shown a
// page at a time, the page following Enter and Tab. Held sideways on a touch screen, the grown
// name fields and credits links would lie over the next row: those two windows are laid out
// anew there; a screen that is not a touch screen keeps its fractions.

#include <algorithm>
#include <iterator>
#include <tuple>

#include "data/GameSettings.h"
#include "engine/Screen.h"
#include "gui/TextLayout.h"
#include "menu/MainMenu.h"
#include "shell/Column.h"
#include "shell/WidthBand.h"

namespace {

// Held sideways: the names window's rows between its label and Done, in 2 or 3 columns.
constexpr float NAMES_MARGIN = 0.03f;  // of the width
constexpr float NAMES_GAP = 0.015f;    // of the height, between rows
constexpr float NAMES_COLUMN_GAP = 0.02f;
constexpr float NAMES_TEXT_GAP = 0.01f;
constexpr float NAMES_ROW = 0.1f;

// Held sideways: the credits in two columns of rows, the first three lines and their links on the
// left, the last two and theirs on the right, below Exit.
constexpr float CREDITS_TOP = 0.2f;  // of the box's height
constexpr float CREDITS_GAP = 0.015f;
constexpr size_t CREDITS_LEFT_LINES = 3;

// A line of text, of its font's size.
constexpr float LINE_HEIGHT = 1.3f;

}  // namespace

void MainMenu::NameRows(gui::Rect area, std::pair<size_t, size_t> columns, float row, float gap, float columnGap,
                        float textGap) {
  size_t players = 0;
  for (char slot : GameSettings::LoadPlayerSlots().substr(0, MAX_PLAYERS)) players += slot == 'Y';
  players = std::max<size_t>(players, 1);
  float least = ThumbTarget();
  auto fits = [&](size_t rows) { return (area.height + gap) / static_cast<float>(rows) - gap; };
  auto perColumn = [&](size_t n) { return (players + n - 1) / n; };
  size_t n = columns.first;
  while (n < columns.second && fits(perColumn(n)) < least) ++n;
  size_t rows = perColumn(n);
  float side = std::min(std::max(row, least), fits(rows));
  if (side < least) {
    // Not even in the most columns: as many rows as fit, a page at a time.
    side = least;
    rows = std::max<size_t>(1, static_cast<size_t>((area.height + gap) / (least + gap)));
  }
  playerNamesShownRows = rows * n;
  playerNamesFirstRow = players > playerNamesShownRows
                            ? std::min(playerNamesPageRow, players - 1) / playerNamesShownRows * playerNamesShownRows
                            : 0;
  std::vector<gui::Rect> cells = Column::Split(area, n, columnGap);
  playerNameAvatarRect.resize(MAX_PLAYERS);
  playerNameTextAreaRect.resize(MAX_PLAYERS);
  for (size_t k = 0; k < MAX_PLAYERS; ++k) {
    // A row off the page is not drawn; its rectangle stays on the screen all the same.
    size_t shown = (k >= playerNamesFirstRow ? k - playerNamesFirstRow : k) % playerNamesShownRows;
    const gui::Rect& cell = cells[std::min(shown / rows, n - 1)];
    float y = area.y + (side + gap) * static_cast<float>(shown % rows);
    playerNameAvatarRect[k] = {cell.x, y, side, side};
    float textX = cell.x + side + textGap;
    playerNameTextAreaRect[k] = {textX, y, cell.x + cell.width - textX, side};
  }
}

bool MainMenu::ThumbSidewaysNames() {
  float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
  if (NAMES_ROW * h >= ThumbTarget()) return false;
  playerNamesWindowRect = {0.0f, 0.0f, w, h};
  playerNamesLabelRect = {NAMES_MARGIN * w, 0.02f * h, (1.0f - 2.0f * NAMES_MARGIN) * w, 0.1f * h};
  playerNamesNotSavedLabelRect = {NAMES_MARGIN * w, 0.84f * h, 0.74f * w, 0.13f * h};
  playerNamesDoneBtnRect = ThumbRect({0.79f * w, 0.84f * h, 0.18f * w, 0.13f * h});
  float top = playerNamesLabelRect.y + playerNamesLabelRect.height + NAMES_GAP * h;
  float bottom = std::min(playerNamesDoneBtnRect.y, playerNamesNotSavedLabelRect.y) - NAMES_GAP * h;
  NameRows({NAMES_MARGIN * w, top, (1.0f - 2.0f * NAMES_MARGIN) * w, bottom - top}, {2, 3}, NAMES_ROW * h,
           NAMES_GAP * h, NAMES_COLUMN_GAP * w, NAMES_TEXT_GAP * w);
  return true;
}

void MainMenu::ThumbSidewaysPeopleLabel() {
  // The number of people: its row as tall as its text, which a thumb's floor may have grown.
  if (ThumbTarget() <= 0.0f) return;
  float line = LINE_HEIGHT * static_cast<float>(gui::text::ResolvedFontSize(gameLabelStyle));
  gameMenuLabelRect.height = std::max(gameMenuLabelRect.height, line);
}

bool MainMenu::ThumbSidewaysCredits() {
  float least = ThumbTarget();
  float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
  if (least <= 0.0f) return false;
  creditsWindowRect = {0.0f, 0.0f, w, h};
  creditsBoxRect = {0.05f * w, 0.05f * h, 0.9f * w, 0.9f * h};
  const gui::Rect& box = creditsBoxRect;
  // Where Exit stands on every landscape screen.
  exitCreditsRect = ThumbRect({0.87f * box.width, 0.06f * box.height, 0.18f * box.width, 0.12f * box.height});
  float gap = CREDITS_GAP * h;
  // Which lines each link follows (MenuCredits.cpp's order).
  constexpr size_t LINKS_AFTER[] = {0, 1, 1, 2, 1};
  constexpr size_t LINES = std::size(LINKS_AFTER);
  creditsLabelRect.resize(LINES);
  creditsLinkButtonLabelRect.resize(LINES);
  float inner = 0.9f * box.width;
  std::vector<gui::Rect> sides =
      Column::Split({box.x + 0.05f * box.width, box.y, inner, box.height}, 2, 0.05f * box.width);
  size_t link = 0;
  for (auto [from, to, side] :
       {std::tuple<size_t, size_t, size_t>{0, CREDITS_LEFT_LINES, 0}, {CREDITS_LEFT_LINES, LINES, 1}}) {
    // The right column starts below Exit; each column's lines share what its thumb-sized links
    // leave of its height.
    float top = side == 0
                    ? box.y + gap
                    : std::max(box.y + CREDITS_TOP * box.height, exitCreditsRect.y + exitCreditsRect.height + gap);
    float room = box.y + box.height - gap - top;
    size_t links = 0;
    for (size_t k = from; k < to; ++k) links += LINKS_AFTER[k];
    float items = static_cast<float>(to - from + links);
    float line = (room - static_cast<float>(links) * least - (items - 1.0f) * gap) / static_cast<float>(to - from);
    Column column({sides[side].x, top, sides[side].width, room}, gap);
    for (size_t k = from; k < to; ++k) {
      creditsLabelRect[k] = column.Row(line);
      for (size_t l = 0; l < LINKS_AFTER[k]; ++l) creditsLinkButtonLabelRect[link++] = column.Row(least);
    }
  }
  return true;
}
