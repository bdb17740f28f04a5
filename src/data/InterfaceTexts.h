#pragma once
// Every interface text of the two screens and the house video in the three languages. The screens' Localization
// operations copy them into their label fields; the texts are exact, trailing blanks and line
// breaks included.

#include <array>
#include <string_view>

#include "data/Language.h"
#include "engine/Ads.h"

struct GameScreenTexts {
  std::string_view welcomeLabel;  // the first value of the sentence box
  std::string_view exitBtnLabel;
  std::string_view dareBtnLabel;
  std::string_view truthBtnLabel;
  std::string_view anotherOneBtnLabel;  // a new sentence of the same kind
  std::string_view timerBtnLabel;       // a dare's countdown
  std::string_view timeUpLabel;         // the countdown at zero
};

// Number of lines and of link buttons in the credits window.
inline constexpr size_t CREDITS_LINES = 5;

struct MainMenuTexts {
  std::string_view gameTitle;
  std::string_view playBtnLabel;
  std::string_view customizeBtnLabel;
  std::string_view audioOnBtnLabel;   // the sound button while the sound is off
  std::string_view audioOffBtnLabel;  // the sound button while the sound is on
  std::string_view creditsBtnLabel;
  std::string_view exitBtnLabel;
  std::string_view premiumBtnLabel;
  std::string_view moreGamesBtnLabel;
  std::string_view peopleLabel;  // followed by the number of players
  std::string_view friendsBtnLabel;
  std::string_view customBtnLabel;
  std::string_view backBtnLabel;
  std::string_view startBtnLabel;
  std::string_view noCustomSentencesLabel;
  std::string_view deleteQuestionLabel;  // followed by the sentence to delete
  std::string_view yesBtnLabel;
  std::string_view noBtnLabel;
  std::string_view customizeDareTabLabel;
  std::string_view customizeTruthTabLabel;
  std::string_view saveNewDareBtnLabel;
  std::string_view saveNewTruthBtnLabel;
  std::string_view insertDareLabel;
  std::string_view insertTruthLabel;
  std::string_view tapToDeleteLabel;
  // In the editor, in place of tapToDeleteLabel, from a save that could not be written until
  // the next one that is.
  std::string_view saveFailedLabel;
  std::string_view goToInsertSentencesLabel;
  // The players' names: the player choice's button, the window's heading, its Done button and
  // what it says when the store could not save them.
  std::string_view playerNamesBtnLabel;
  std::string_view everyoneOnceBtnLabel;  // the switch of the player choice
  std::string_view playerNamesLabel;
  std::string_view doneBtnLabel;
  std::string_view playerNamesNotSavedLabel;
  // Heading (equal to creditsBtnLabel), rights notice, game, graphics and music credits.
  std::array<std::string_view, CREDITS_LINES> creditsLabel;
};

// The house video's texts (its promotion card, the countdown followed by the seconds left, and
// its Skip button), in the shape the engine's video service asks for them.
using HouseVideoTexts = engine::Ads::VideoTexts;

const GameScreenTexts& GameScreenTextsFor(Language language);
const HouseVideoTexts& HouseVideoTextsFor(Language language);
const MainMenuTexts& MainMenuTextsFor(Language language);

// The credits' link texts, the same in every language: web addresses without their scheme and
// mail addresses without "mailto:". Publisher's site, game author's mail, graphics author's
// page and second page, music author's mail.
const std::array<std::string_view, CREDITS_LINES>& CreditsLinkButtonLabels();
