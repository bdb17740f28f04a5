// MainMenu: the rectangles of the title menu, the sub-menus and the four dialogs, fixed
// fractions of the current screen, recomputed every frame while their panel is shown.
// Single precision on purpose: each value is one float product of the screen size (or of the
// window's or box's size) and a constant, so that every backend and every test computes the
// same rectangle to the last bit.

#include "engine/Screen.h"
#include "menu/MainMenu.h"
#include "shell/WidthBand.h"

namespace {

struct Size {
  float w, h;
};

Size ScreenSize() {
  return {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

bool Portrait() { return IsPortrait(engine::Screen::Width(), engine::Screen::Height()); }

// The avatar grid: 2 rows of 6. The last column is at 0.89, not 0.88: the columns step by
// 0.17 except there.
constexpr size_t GRID_COLUMNS = 6;
constexpr float AVATAR_X[GRID_COLUMNS] = {0.03f, 0.2f, 0.37f, 0.54f, 0.71f, 0.89f};
constexpr float BADGE_X[GRID_COLUMNS] = {0.02f, 0.19f, 0.36f, 0.53f, 0.7f, 0.88f};
constexpr float ROW_Y[] = {0.1f, 0.25f};
constexpr float AVATAR_SIDE = 0.08f;  // of the width, for both sides: the avatars are square
constexpr float BADGE_SIDE = 0.02f;

// Rows of the credits window, as shares of the box's height measured from the window's top.
constexpr float CREDITS_LABEL_Y[] = {0.075f, 0.2f, 0.4f, 0.575f, 0.825f};
constexpr float CREDITS_LINK_Y[] = {0.275f, 0.475f, 0.65f, 0.725f, 0.9f};

// The names window: rows of two players, an avatar square as tall as the row, then the text area.
constexpr size_t NAME_COLUMNS = 2;
constexpr float NAME_COLUMN_X[NAME_COLUMNS] = {0.03f, 0.51f};
constexpr float NAME_COLUMN_WIDTH = 0.46f;
constexpr float NAME_ROWS_Y = 0.14f;
constexpr float NAME_ROW_STEP = 0.115f;
constexpr float NAME_ROW_HEIGHT = 0.1f;
constexpr float NAME_GAP = 0.01f;  // of the width, between avatar and text area

// The delete question and the editor invitation share one layout.
struct QuestionRects {
  gui::Rect window, box, label, ok, no;
};

QuestionRects QuestionLayout() {
  Size s = ScreenSize();
  QuestionRects q;
  q.window = {0.0f, 0.0f, s.w, s.h};
  float ww = q.window.width, wh = q.window.height;
  q.box = {0.2f * ww, 0.2f * wh, 0.6f * ww, 0.6f * wh};
  float bx = q.box.x, by = q.box.y, bw = q.box.width, bh = q.box.height;
  q.label = {bx + 0.05f * bw, by + 0.025f * bh, 0.9f * bw, 0.65f * bh};
  q.ok = {bx + 0.05f * bw, by + 0.75f * bh, 0.3f * bw, 0.2f * bh};
  q.no = {bx + 0.65f * bw, by + 0.75f * bh, 0.3f * bw, 0.2f * bh};
  return q;
}

}  // namespace

void MainMenu::MainMenuSpriteRectPositionAndSize() {
  if (Portrait()) {
    MainMenuPortraitRects();
    return;
  }
  auto [w, h] = ScreenSize();
  titleRect = {0.0f, 0.0f, w, 0.15f * h};
  titleShadowRect = {0.005f * w, 0.005f * h, w, 0.15f * h};
  playRect = {0.44f * w, 0.15f * h, 0.14f * w, 0.13f * h};
  customizeRect = {0.22f * w, 0.19f * h, 0.21f * w, 0.13f * h};
  audioRect = {0.03f * w, 0.14f * h, 0.18f * w, 0.13f * h};
  creditsRect = {0.59f * w, 0.19f * h, 0.23f * w, 0.13f * h};
  exitRect = {0.83f * w, 0.14f * h, 0.14f * w, 0.13f * h};
  moreGamesRect = {0.03f * w, 0.82f * h, 0.2f * w, 0.13f * h};
  premiumRect = {0.77f * w, 0.82f * h, 0.2f * w, 0.13f * h};
}

void MainMenu::MenuButtonsSpriteRectPositionAndSize() {
  if (Portrait()) {
    MenuButtonsPortraitRects();
    return;
  }
  auto [w, h] = ScreenSize();
  gameMenuLabelRect = {0.03f * w, 0.005f * h, 0.5f * w, 0.03f * h};
  ThumbSidewaysPeopleLabel();
  warningNoCustomSentencesLabelRect = {0.03f * w, 0.005f * h, 0.94f * w, 0.25f * h};
  backBtnRect = {0.03f * w, 0.82f * h, 0.18f * w, 0.13f * h};
  nextBtnRect = {0.79f * w, 0.82f * h, 0.18f * w, 0.13f * h};
  friendsBtnRect = {0.13f * w, 0.12f * h, 0.24f * w, 0.15f * h};
  customBtnRect = {0.63f * w, 0.12f * h, 0.24f * w, 0.15f * h};
  // Between back and start, in the bottom band that nothing else uses at any width.
  playerNamesBtnRect = {0.41f * w, 0.82f * h, 0.18f * w, 0.13f * h};

  avatarBtnRect.resize(MAX_PLAYERS);
  for (size_t i = 0; i < MAX_PLAYERS; ++i) {
    float side = AVATAR_SIDE * w;
    avatarBtnRect[i] = {AVATAR_X[i % GRID_COLUMNS] * w, ROW_Y[i / GRID_COLUMNS] * h, side, side};
  }
  // From the avatars: the badge's left edge lies 0.01W inside the avatar's right edge, level
  // with its top. The width added is that of the same column's upper-row avatar.
  plusMinusBtnRect.resize(MAX_PLAYERS);
  for (size_t i = 0; i < MAX_PLAYERS; ++i) {
    size_t column = i % GRID_COLUMNS;
    float side = BADGE_SIDE * w;
    plusMinusBtnRect[i] = {BADGE_X[column] * w + avatarBtnRect[column].width, ROW_Y[i / GRID_COLUMNS] * h, side, side};
  }
}

void MainMenu::CreditsSpriteRectPositionAndSize() {
  if (Portrait()) {
    CreditsPortraitRects();
    return;
  }
  if (ThumbSidewaysCredits()) return;
  auto [w, h] = ScreenSize();
  creditsWindowRect = {0.0f, 0.0f, w, h};
  float ww = creditsWindowRect.width, wh = creditsWindowRect.height;
  creditsBoxRect = {0.05f * ww, 0.05f * wh, 0.9f * ww, 0.9f * wh};
  float bw = creditsBoxRect.width, bh = creditsBoxRect.height;
  // Placed by the box's size but measured from the window's corner, not the box's.
  creditsLabelRect.resize(std::size(CREDITS_LABEL_Y));
  creditsLinkButtonLabelRect.resize(std::size(CREDITS_LINK_Y));
  for (size_t k = 0; k < creditsLabelRect.size(); ++k) {
    creditsLabelRect[k] = {0.075f * bw, CREDITS_LABEL_Y[k] * bh, 0.925f * bw, 0.05f * bh};
    creditsLinkButtonLabelRect[k] = {0.075f * bw, CREDITS_LINK_Y[k] * bh, 0.925f * bw, 0.05f * bh};
  }
  exitCreditsRect = {0.87f * bw, 0.06f * bh, 0.18f * bw, 0.12f * bh};
}

void MainMenu::DeleteSentenceSpriteRectPositionAndSize() {
  if (Portrait()) {
    QuestionPortraitRects(deleteSentenceWindowRect, deleteSentenceBoxRect, deleteSentenceLabelRect,
                          deleteSentenceOkBtnRect, deleteSentenceNoBtnRect);
    return;
  }
  QuestionRects q = QuestionLayout();
  deleteSentenceWindowRect = q.window;
  deleteSentenceBoxRect = q.box;
  deleteSentenceLabelRect = q.label;
  deleteSentenceOkBtnRect = q.ok;
  deleteSentenceNoBtnRect = q.no;
}

void MainMenu::GoToInsertSentencesSpriteRectPositionAndSize() {
  if (Portrait()) {
    QuestionPortraitRects(goToInsertSentencesWindowRect, goToInsertSentencesBoxRect, goToInsertSentencesLabelRect,
                          goToInsertSentencesOkBtnRect, goToInsertSentencesNoBtnRect);
    return;
  }
  QuestionRects q = QuestionLayout();
  goToInsertSentencesWindowRect = q.window;
  goToInsertSentencesBoxRect = q.box;
  goToInsertSentencesLabelRect = q.label;
  goToInsertSentencesOkBtnRect = q.ok;
  goToInsertSentencesNoBtnRect = q.no;
}

void MainMenu::InsertSentencesSpriteRectPositionAndSize() {
  if (Portrait()) {
    InsertSentencesPortraitRects();
    return;
  }
  auto [w, h] = ScreenSize();
  insertSentencesWindowRect = {0.0f, 0.0f, w, h};
  float ww = insertSentencesWindowRect.width, wh = insertSentencesWindowRect.height;
  dareTabRect = {0.0f, 0.0f, 0.5f * ww, 0.14f * wh};
  truthTabRect = {0.5f * ww, 0.0f, 0.5f * ww, 0.14f * wh};
  newSentenceLabelRect = {0.01f * ww, 0.145f * wh, 0.98f * ww, 0.1f * wh};
  newSentenceTextAreaRect = {0.01f * ww, 0.22f * wh, 0.98f * ww, 0.14f * wh};
  insertNewSentenceBtnRect = {0.695f * ww, 0.36f * wh, 0.3f * ww, 0.12f * wh};
  sentencesListViewRect = {0.01f * ww, 0.5f * wh, 0.98f * ww, 0.3f * wh};
  tapToDeleteLabelRect = {0.01f * ww, 0.8f * wh, 0.98f * ww, 0.1f * wh};
  exitInsertSentencesRect = {0.845f * ww, 0.9f * wh, 0.15f * ww, 0.1f * wh};
}

void MainMenu::PlayerNamesSpriteRectPositionAndSize() {
  if (Portrait()) {
    PlayerNamesPortraitRects();
    return;
  }
  if (ThumbSidewaysNames()) return;
  auto [w, h] = ScreenSize();
  playerNamesWindowRect = {0.0f, 0.0f, w, h};
  float ww = playerNamesWindowRect.width, wh = playerNamesWindowRect.height;
  playerNamesLabelRect = {0.03f * ww, 0.02f * wh, 0.94f * ww, 0.1f * wh};
  playerNameAvatarRect.resize(MAX_PLAYERS);
  playerNameTextAreaRect.resize(MAX_PLAYERS);
  for (size_t k = 0; k < MAX_PLAYERS; ++k) {
    float x = NAME_COLUMN_X[k % NAME_COLUMNS] * ww;
    float y = (NAME_ROWS_Y + NAME_ROW_STEP * static_cast<float>(k / NAME_COLUMNS)) * wh;
    float side = NAME_ROW_HEIGHT * wh;
    playerNameAvatarRect[k] = {x, y, side, side};
    float textX = x + side + NAME_GAP * ww;
    playerNameTextAreaRect[k] = {textX, y, x + NAME_COLUMN_WIDTH * ww - textX, side};
  }
  playerNamesNotSavedLabelRect = {0.03f * ww, 0.84f * wh, 0.74f * ww, 0.13f * wh};
  playerNamesDoneBtnRect = {0.79f * ww, 0.84f * wh, 0.18f * ww, 0.13f * wh};
}
