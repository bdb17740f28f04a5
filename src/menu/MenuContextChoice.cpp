// MainMenu: the context choice beside Friends and Custom. The packs come after them, each
// catalogue has a one-line description, the Spicy pack asks once whether everyone is an adult,
// and a switch mixes the group's own sentences into the built-in catalogues.

#include <algorithm>

#include "data/GameSettings.h"
#include "data/InterfaceTexts.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "gui/Gui.h"
#include "gui/TextLayout.h"
#include "menu/MainMenu.h"
#include "shell/Column.h"
#include "shell/WidthBand.h"

namespace {

// The room a description keeps above and below its lines in its panel, in pixels.
constexpr float DESCRIPTION_MARGIN = 4.0f;
// Descriptions are set smaller than the screen's other texts, all at one size: the largest up
// to this share of the label font at which each fits its rectangle.
constexpr float DESCRIPTION_FONT_SHARE = 0.85f;
constexpr int SMALLEST_DESCRIPTION_FONT = 8;

// Landscape: Friends and Custom keep the top row; the packs take a second row of three.
constexpr float PACK_X[MainMenu::PACK_COUNT] = {0.045f, 0.38f, 0.715f};
constexpr float PACK_DESCRIPTION_X[MainMenu::PACK_COUNT] = {0.01f, 0.345f, 0.68f};

// Portrait: one row per catalogue, button on the left and its description beside it.
constexpr float PORTRAIT_MARGIN = 0.04f;  // of the width
constexpr float PORTRAIT_TOP = 0.04f;     // of the height, as the title menu's column
constexpr float PORTRAIT_GAP = 0.015f;    // of the height, between rows
constexpr float PORTRAIT_ROW = 0.085f;    // of the height
constexpr float PORTRAIT_BUTTON_SHARE = 0.42f;

}  // namespace

void MainMenu::ContextChoiceLocalization() {
  const ContextChoiceTexts& t = ContextChoiceTextsFor(CurrentLanguage());
  friendsDescriptionLabel = t.friendsDescriptionLabel;
  customDescriptionLabel = t.customDescriptionLabel;
  packBtnLabel = {std::string(t.icebreakersBtnLabel), std::string(t.couplesBtnLabel), std::string(t.spicyBtnLabel)};
  packDescriptionLabel = {std::string(t.icebreakersDescriptionLabel), std::string(t.couplesDescriptionLabel),
                          std::string(t.spicyDescriptionLabel)};
  adultsQuestionLabel = t.adultsQuestionLabel;
  adultsYesBtnLabel = t.adultsYesBtnLabel;
  adultsNoBtnLabel = t.adultsNoBtnLabel;
  addOursBtnLabel = t.addOursBtnLabel;
}

void MainMenu::ContextChoiceSpriteRectPositionAndSize() {
  float w = static_cast<float>(engine::Screen::Width());
  float h = static_cast<float>(engine::Screen::Height());
  if (!IsPortrait(engine::Screen::Width(), engine::Screen::Height())) {
    friendsDescriptionRect = {0.05f * w, 0.28f * h, 0.4f * w, 0.12f * h};
    customDescriptionRect = {0.55f * w, 0.28f * h, 0.4f * w, 0.12f * h};
    for (size_t k = 0; k < PACK_COUNT; ++k) {
      packBtnRect[k] = {PACK_X[k] * w, 0.42f * h, 0.24f * w, 0.15f * h};
      packDescriptionRect[k] = {PACK_DESCRIPTION_X[k] * w, 0.58f * h, 0.31f * w, 0.12f * h};
    }
    // In the bottom band, right of the back button.
    addOursBtnRect = {0.3f * w, 0.82f * h, 0.4f * w, 0.13f * h};
  } else {
    // One row per catalogue down the screen, its button left and its description right, then
    // the switch; back stays in the bottom row the player choice gives it. As the other portrait
    // panels: inside margins of 0.04 of the width, rows 0.015 of the height apart, each at least
    // as tall as a thumb's target.
    float m = PORTRAIT_MARGIN * w;
    Column column({m, PORTRAIT_TOP * h, w - 2.0f * m, h}, PORTRAIT_GAP * h);
    float row = std::max(PORTRAIT_ROW * h, ThumbTarget());
    std::array<gui::Rect*, 2 + PACK_COUNT> buttons = {&friendsBtnRect, &customBtnRect};
    std::array<gui::Rect*, 2 + PACK_COUNT> descriptions = {&friendsDescriptionRect, &customDescriptionRect};
    for (size_t k = 0; k < PACK_COUNT; ++k) {
      buttons[2 + k] = &packBtnRect[k];
      descriptions[2 + k] = &packDescriptionRect[k];
    }
    for (size_t k = 0; k < buttons.size(); ++k) {
      gui::Rect r = column.Row(row);
      float button = PORTRAIT_BUTTON_SHARE * r.width;
      *buttons[k] = {r.x, r.y, button, r.height};
      *descriptions[k] = {r.x + button + m, r.y, r.width - button - m, r.height};
    }
    gui::Rect r = column.Row(row);
    // Room for the mark on its left.
    addOursBtnRect = {r.x + 0.75f * row, r.y, r.width - 0.75f * row, r.height};
    // Back is alone in the bottom row here: as wide as a pack's button, for its longer words.
    backBtnRect.width = std::max(backBtnRect.width, PORTRAIT_BUTTON_SHARE * r.width);
  }
  // On a touch screen each button takes a thumb.
  for (gui::Rect& rect : packBtnRect) rect = ThumbRect(rect);
  addOursBtnRect = ThumbRect(addOursBtnRect);
  // The switch's mark, a disc just left of it.
  float side = 0.5f * addOursBtnRect.height;
  addOursMarkRect = {addOursBtnRect.x - 1.25f * side, addOursBtnRect.y + 0.5f * (addOursBtnRect.height - side), side,
                     side};
}

void MainMenu::AdultsQuestionSpriteRectPositionAndSize() {
  float w = static_cast<float>(engine::Screen::Width());
  float h = static_cast<float>(engine::Screen::Height());
  if (IsPortrait(engine::Screen::Width(), engine::Screen::Height())) {
    // As the other questions stand on a portrait screen.
    QuestionPortraitRects(adultsQuestionWindowRect, adultsQuestionBoxRect, adultsQuestionLabelRect, adultsYesBtnRect,
                          adultsNoBtnRect);
  } else {
    adultsQuestionWindowRect = {0.0f, 0.0f, w, h};
    adultsQuestionBoxRect = {0.15f * w, 0.25f * h, 0.7f * w, 0.5f * h};
    auto [bx, by, bw, bh] = adultsQuestionBoxRect;
    adultsQuestionLabelRect = {bx + 0.05f * bw, by + 0.06f * bh, 0.9f * bw, 0.5f * bh};
    adultsYesBtnRect = {bx + 0.05f * bw, by + 0.66f * bh, 0.4f * bw, 0.26f * bh};
    adultsNoBtnRect = {bx + 0.55f * bw, by + 0.66f * bh, 0.4f * bw, 0.26f * bh};
  }
  adultsYesBtnRect = ThumbRect(adultsYesBtnRect);
  adultsNoBtnRect = ThumbRect(adultsNoBtnRect);
}

void MainMenu::ChoosePackButtons() {
  descriptionLabelStyle = gameLabelStyle;
  descriptionLabelStyle.alignment = gui::Anchor::MiddleCenter;
  descriptionLabelStyle.wordWrap = true;
  const std::array<std::pair<const gui::Rect*, const std::string*>, 2 + PACK_COUNT> descriptions = {{
      {&friendsDescriptionRect, &friendsDescriptionLabel},
      {&customDescriptionRect, &customDescriptionLabel},
      {&packDescriptionRect[0], &packDescriptionLabel[0]},
      {&packDescriptionRect[1], &packDescriptionLabel[1]},
      {&packDescriptionRect[2], &packDescriptionLabel[2]},
  }};
  auto fits = [&] {
    return std::all_of(descriptions.begin(), descriptions.end(), [&](const auto& d) {
      return gui::CalcHeight(*d.second, descriptionLabelStyle, d.first->width) + 2.0f * DESCRIPTION_MARGIN <=
             d.first->height;
    });
  };
  descriptionLabelStyle.fontSize =
      static_cast<int>(DESCRIPTION_FONT_SHARE * static_cast<float>(gui::text::ResolvedFontSize(gameLabelStyle)));
  while (descriptionLabelStyle.fontSize > SMALLEST_DESCRIPTION_FONT && !fits()) --descriptionLabelStyle.fontSize;
  // On a touch screen no smaller than a thumb's screen asks.
  ThumbSized(descriptionLabelStyle);

  Description(friendsDescriptionRect, friendsDescriptionLabel);
  Description(customDescriptionRect, customDescriptionLabel);
  for (size_t k = 0; k < PACK_COUNT; ++k) {
    int32_t context = GameSettings::PACK_CONTEXTS[k];
    if (FitButton(packBtnRect[k], packBtnLabel[k], plateButtonStyle)) {
      PlayClip(AudioManager::BUTTON_SOUND);
      if (context == GameSettings::SPICY_CONTEXT && !GameSettings::LoadAdultsConfirmed()) {
        AdultsQuestionSpriteRectPositionAndSize();
        showAdultsQuestionWindow = true;
      } else {
        ChooseContext(context);
      }
    }
    Description(packDescriptionRect[k], packDescriptionLabel[k]);
  }

  // The switch reads the store on every pass; its mark is lit while it is on.
  bool on = GameSettings::LoadAddOurSentences();
  if (FitButton(addOursBtnRect, addOursBtnLabel, rectButtonStyle)) {
    PlayClip(AudioManager::BUTTON_SOUND);
    on = !on;
    GameSettings::SaveAddOurSentences(on);
  }
  gui::DrawTexture(addOursMarkRect, engine::Resources::LoadTexture(std::string(GameSettings::TEXTURE_PATH) +
                                                                   (on ? "yellowCircle" : "blueCircle")));
}

void MainMenu::AdultsQuestionWindow(int id) {
  (void)id;
  gui::Box(adultsQuestionBoxRect, "", gameSkin.box);
  FitLabel(adultsQuestionLabelRect, adultsQuestionLabel, gameLabelStyle);
  if (FitButton(adultsYesBtnRect, adultsYesBtnLabel, rectButtonStyle)) {
    PlayClip(AudioManager::BUTTON_SOUND);
    GameSettings::SaveAdultsConfirmed(true);
    showAdultsQuestionWindow = false;
    ChooseContext(GameSettings::SPICY_CONTEXT);
  }
  if (FitButton(adultsNoBtnRect, adultsNoBtnLabel, rectButtonStyle)) {
    PlayClip(AudioManager::BUTTON_SOUND);
    showAdultsQuestionWindow = false;
  }
}

void MainMenu::ChooseContext(int32_t context) {
  GameSettings::SaveContext(context);
  showChooseContextMenuButtons = false;
  showChoosePeopleMenuButtons = true;
}

void MainMenu::Description(gui::Rect rect, const std::string& text) {
  // Every panel as tall as its rectangle, the lines in its middle: the cards of a row line up.
  if (gui::IsRepaint()) gui::Box(rect, "", gameSkin.box);
  gui::Label(rect, text, descriptionLabelStyle);
}
