// MainMenu: the portrait layouts, for a screen taller than wide. Each panel is one column of
// rows from the top down (shell/Column.h), its buttons as wide as a thumb sweeps and at least
// 0.075 of the height tall; the buttons that leave a panel (Back, Exit, Done) sit at the bottom.

#include <algorithm>

#include "data/GameSettings.h"
#include "engine/Screen.h"
#include "menu/MainMenu.h"
#include "shell/Column.h"
#include "shell/WidthBand.h"

namespace {

struct Size {
  float w, h;
};

Size ScreenSize() {
  return {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

constexpr float MARGIN = 0.04f;  // of the width, on each side
constexpr float GAP = 0.015f;    // of the height, between rows
constexpr float BUTTON = 0.08f;  // a button's height, of the screen's
constexpr float LABEL = 0.06f;   // a line of text
constexpr float PLATE_WIDTH = 0.72f;

// A button's height: its share of the screen, and a thumb's target on a touch screen.
float ButtonHeight(Size s) { return std::max(BUTTON * s.h, ThumbTarget()); }

// The whole screen inside the margins.
Column ScreenColumn(Size s, float top) {
  float m = MARGIN * s.w;
  return Column({m, top, s.w - 2.0f * m, s.h - top - m}, GAP * s.h);
}

// The bottom row of a panel, `height` tall, inside the margins.
gui::Rect BottomRow(Size s, float height) {
  float m = MARGIN * s.w;
  return {m, s.h - m - height, s.w - 2.0f * m, height};
}

// The player choice: 3 columns of 4 avatars.
constexpr size_t GRID_COLUMNS = 3;
constexpr float AVATAR_SIDE = 0.22f;  // of the width
constexpr float AVATAR_TOP = 0.1f;    // of the height
constexpr float BADGE_SIDE = 0.06f;   // of the width

// The names window: one player a row, at most 12.
constexpr float NAME_ROW = 0.062f;
constexpr float NAME_GAP = 0.02f;  // of the width, between avatar and text area

}  // namespace

void MainMenu::MainMenuPortraitRects() {
  Size s = ScreenSize();
  Column column = ScreenColumn(s, 0.04f * s.h);
  // The shadow a little right and below, both inside the screen.
  float shadow = 0.005f * s.w;
  titleRect = column.Row(0.12f * s.h, s.w - 2.0f * shadow);
  titleShadowRect = {titleRect.x + shadow, titleRect.y + 0.005f * s.h, titleRect.width, titleRect.height};
  column.Skip(0.0f);
  float plate = PLATE_WIDTH * s.w;
  playRect = column.Row(ButtonHeight(s), plate);
  customizeRect = column.Row(ButtonHeight(s), plate);
  audioRect = column.Row(ButtonHeight(s), plate);
  creditsRect = column.Row(ButtonHeight(s), plate);
  exitRect = column.Row(ButtonHeight(s), plate);
  std::vector<gui::Rect> links = Column::Split(BottomRow(s, ButtonHeight(s)), 2, MARGIN * s.w);
  moreGamesRect = links[0];
  premiumRect = links[1];
}

void MainMenu::MenuButtonsPortraitRects() {
  Size s = ScreenSize();
  Column column = ScreenColumn(s, 0.02f * s.h);
  // The number of people, as wide as the column and room for two lines above the grid: the
  // label wraps where a language's words are long.
  gameMenuLabelRect = column.Row(AVATAR_TOP * s.h - 0.025f * s.h);
  warningNoCustomSentencesLabelRect = {gameMenuLabelRect.x, gameMenuLabelRect.y, gameMenuLabelRect.width, 0.3f * s.h};

  // The context choice: one plate a row, below the label's room.
  Column context = ScreenColumn(s, 0.12f * s.h);
  friendsBtnRect = context.Row(0.12f * s.h, 0.8f * s.w);
  customBtnRect = context.Row(0.12f * s.h, 0.8f * s.w);

  // The player choice: the grid centred, then Back, the names and Start in the bottom row.
  float side = AVATAR_SIDE * s.w;
  float step = (s.w - 2.0f * MARGIN * s.w - side) / static_cast<float>(GRID_COLUMNS - 1);
  float rowStep = side + GAP * s.h;
  avatarBtnRect.resize(MAX_PLAYERS);
  plusMinusBtnRect.resize(MAX_PLAYERS);
  for (size_t i = 0; i < MAX_PLAYERS; ++i) {
    float x = MARGIN * s.w + step * static_cast<float>(i % GRID_COLUMNS);
    float y = AVATAR_TOP * s.h + rowStep * static_cast<float>(i / GRID_COLUMNS);
    avatarBtnRect[i] = {x, y, side, side};
    float badge = BADGE_SIDE * s.w;
    // On the avatar's top right corner, inside the square.
    plusMinusBtnRect[i] = {x + side - badge, y, badge, badge};
  }
  std::vector<gui::Rect> bottom = Column::Split(BottomRow(s, ButtonHeight(s)), 3, 0.5f * MARGIN * s.w);
  backBtnRect = bottom[0];
  playerNamesBtnRect = bottom[1];
  nextBtnRect = bottom[2];
}

void MainMenu::CreditsPortraitRects() {
  Size s = ScreenSize();
  creditsWindowRect = {0.0f, 0.0f, s.w, s.h};
  float m = 0.5f * MARGIN * s.w;
  creditsBoxRect = {m, m, s.w - 2.0f * m, s.h - 2.0f * m};
  // A line, then its links: a line's row has room for two lines of text, a link's for one.
  float row = std::max(0.05f * s.h, ThumbTarget()), line = 0.07f * s.h;
  Column column({2.0f * m, 0.03f * s.h, s.w - 4.0f * m, s.h}, 0.012f * s.h);
  creditsLabelRect.resize(5);
  creditsLinkButtonLabelRect.resize(5);
  creditsLabelRect[0] = column.Row(line);
  creditsLabelRect[1] = column.Row(line);
  creditsLinkButtonLabelRect[0] = column.Row(row);
  creditsLabelRect[2] = column.Row(line);
  creditsLinkButtonLabelRect[1] = column.Row(row);
  creditsLabelRect[3] = column.Row(line);
  creditsLinkButtonLabelRect[2] = column.Row(row);
  creditsLinkButtonLabelRect[3] = column.Row(row);
  creditsLabelRect[4] = column.Row(line);
  creditsLinkButtonLabelRect[4] = column.Row(row);
  gui::Rect bottom = BottomRow(s, ButtonHeight(s));
  exitCreditsRect = {bottom.x + 0.5f * bottom.width, bottom.y - m, 0.5f * bottom.width, bottom.height};
}

void MainMenu::QuestionPortraitRects(gui::Rect& window, gui::Rect& box, gui::Rect& label, gui::Rect& ok,
                                     gui::Rect& no) {
  Size s = ScreenSize();
  window = {0.0f, 0.0f, s.w, s.h};
  float m = MARGIN * s.w;
  box = {m, 0.22f * s.h, s.w - 2.0f * m, 0.5f * s.h};
  Column column({box.x + m, box.y + m, box.width - 2.0f * m, box.height - 2.0f * m}, GAP * s.h);
  label = column.Row(column.Left() - ButtonHeight(s) - GAP * s.h);
  std::vector<gui::Rect> buttons = column.Cells(ButtonHeight(s), 2);
  ok = buttons[0];
  no = buttons[1];
}

void MainMenu::InsertSentencesPortraitRects() {
  Size s = ScreenSize();
  insertSentencesWindowRect = {0.0f, 0.0f, s.w, s.h};
  // The tabs span the screen; the field and its Save button come first below them, so that a
  // keyboard rising from the bottom leaves them in view.
  dareTabRect = {0.0f, 0.0f, 0.5f * s.w, ButtonHeight(s)};
  truthTabRect = {0.5f * s.w, 0.0f, 0.5f * s.w, ButtonHeight(s)};
  Column column = ScreenColumn(s, dareTabRect.height + GAP * s.h);
  newSentenceLabelRect = column.Row(LABEL * s.h);
  newSentenceTextAreaRect = column.Row(0.12f * s.h);
  insertNewSentenceBtnRect = column.Row(ButtonHeight(s), 0.5f * s.w);
  insertNewSentenceBtnRect.x =
      newSentenceTextAreaRect.x + newSentenceTextAreaRect.width - insertNewSentenceBtnRect.width;
  // The hint's row takes Undo after a delete: a thumb's target on a touch screen.
  float hint = std::max(LABEL * s.h, ThumbTarget());
  float rest = column.Left() - hint - 2.0f * ButtonHeight(s) - 3.0f * GAP * s.h;
  sentencesListViewRect = column.Row(std::max(0.0f, rest));
  tapToDeleteLabelRect = column.Row(hint);
  // Share, Export and Import: a row of their own, each wide enough for its word.
  editorToolsRect = column.Row(ButtonHeight(s));
  exitInsertSentencesRect = column.Row(ButtonHeight(s), 0.4f * s.w);
  exitInsertSentencesRect.x = sentencesListViewRect.x + sentencesListViewRect.width - exitInsertSentencesRect.width;
}

void MainMenu::PlayerNamesPortraitRects() {
  Size s = ScreenSize();
  playerNamesWindowRect = {0.0f, 0.0f, s.w, s.h};
  Column column = ScreenColumn(s, 0.02f * s.h);
  playerNamesLabelRect = column.Row(LABEL * s.h);
  gui::Rect bottom = BottomRow(s, ButtonHeight(s));
  playerNamesNotSavedLabelRect = {bottom.x, bottom.y, 0.6f * bottom.width, bottom.height};
  playerNamesDoneBtnRect = {bottom.x + 0.65f * bottom.width, bottom.y, 0.35f * bottom.width, bottom.height};

  // One row a player who is in, between the label and Done; in two columns where one column's
  // rows would be too low for a thumb.
  float top = column.Row(0.0f).y;
  float m = MARGIN * s.w;
  NameRows({m, top, s.w - 2.0f * m, bottom.y - GAP * s.h - top}, {1, 2}, NAME_ROW * s.h, GAP * s.h, m, NAME_GAP * s.w);
}

void MainMenu::ThumbTargets() {
  if (ThumbTarget() <= 0.0f) return;
  for (gui::Rect* rect : {&playRect,
                          &customizeRect,
                          &audioRect,
                          &creditsRect,
                          &exitRect,
                          &moreGamesRect,
                          &premiumRect,
                          &backBtnRect,
                          &nextBtnRect,
                          &friendsBtnRect,
                          &customBtnRect,
                          &playerNamesBtnRect,
                          &exitCreditsRect,
                          &deleteSentenceOkBtnRect,
                          &deleteSentenceNoBtnRect,
                          &goToInsertSentencesOkBtnRect,
                          &goToInsertSentencesNoBtnRect,
                          &dareTabRect,
                          &truthTabRect,
                          &newSentenceTextAreaRect,
                          &insertNewSentenceBtnRect,
                          &exitInsertSentencesRect,
                          &playerNamesDoneBtnRect})
    *rect = ThumbRect(*rect);
  for (auto* rects : {&avatarBtnRect, &creditsLinkButtonLabelRect, &playerNameTextAreaRect}) {
    for (gui::Rect& rect : *rects) rect = ThumbRect(rect);
  }
}
