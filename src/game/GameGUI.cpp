// GameGUI: lifecycle and the flow of a turn (buttons, sentence box, videos, leaving).

#include "game/GameGUI.h"

#include "data/BuildSettings.h"
#include "data/GameSentence.h"
#include "data/GameSettings.h"
#include "data/InterfaceTexts.h"
#include "engine/Ads.h"
#include "engine/Coming.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "gui/Gui.h"
#include "platform/Check.h"
#include "shell/Utility.h"

namespace {

// The catalogue of the system language of this moment. A custom draw avoids `shown` (Another
// one) when the list holds another sentence.
std::string FetchSentence(const std::string& dareOrTruth, std::string_view shown = {}) {
  int32_t context = GameSettings::LoadContext();
  bool dare = dareOrTruth == "dare";
  switch (CurrentLanguage()) {
    case Language::Italian:
      return dare ? GameSentenceIT::GetDare(context, shown) : GameSentenceIT::GetTruth(context, shown);
    case Language::French:
      return dare ? GameSentenceFR::GetDare(context, shown) : GameSentenceFR::GetTruth(context, shown);
    case Language::English: break;
  }
  return dare ? GameSentenceEN::GetDare(context, shown) : GameSentenceEN::GetTruth(context, shown);
}

}  // namespace

void GameGUI::OnCreated() {
  gameId = std::string(build_settings::ADS_GAME_ID);
  Localization();
}

void GameGUI::Localization() {
  const GameScreenTexts& texts = GameScreenTextsFor(CurrentLanguage());
  sentenceToShow = texts.welcomeLabel;
  exitBtnLabel = texts.exitBtnLabel;
  dareBtnLabel = texts.dareBtnLabel;
  truthBtnLabel = texts.truthBtnLabel;
  anotherOneLabel = texts.anotherOneBtnLabel;
  timerLabel = texts.timerBtnLabel;
  timeUpLabel = texts.timeUpLabel;
}

void GameGUI::OnFirstFrame() {
  SpriteRectPositionAndSize();
  PeoplePosition();
  dareOrTruth = "";
  audioManager = GetComponent<AudioManager>();
  VORTELLO_CHECK(audioManager, "the game screen plays through an AudioManager: add one to its object");
  lastAdShownTime = engine::Time::Now();
  engine::Ads::Initialize(gameId, testMode);
  // A start-up video that is not ready now is dropped, not retried.
  if (showStartAd && engine::Ads::IsReady()) engine::Ads::Show();
}

void GameGUI::OnFrame() {
  SpriteRectPositionAndSize();
  // The video a tap found due is over (or never came): the tap's spin starts.
  if (spinAfterVideo && !engine::Ads::IsShowing()) {
    spinAfterVideo = false;
    StartSpin();
  }
  if (isRotating) BottleRotation();
  if (isRotating || isChoosingSentence || spinAfterVideo) {
    // The tap area comes back with the sentence, and the box with the bottle at rest: what they
    // were drawn from stays meanwhile.
    engine::Coming::Background(gameSkin.box, sentenceBoxRect);
    engine::Coming::Background(gameSkin.Custom(TAP_AREA_SLOT), bottleRect);
  }
  TimerFrame();
  if (engine::Input::BackReleased()) {
    StopTimer();
    StartRoutine(Utility::LoadSceneWithLoadingIndex(GameSettings::MAIN_MENU_SCENE, 0.0f));
  }
  // Once the game has begun, a video never covers a turn: it waits for the next tap on the
  // bottle, which shows it before the spin (Bottle).
  if (firstBottleTouch) ShowDueVideo();
}

bool GameGUI::ShowDueVideo() {
  float now = engine::Time::Now();
  if (showAdDelayTime == 0.0f || now - lastAdShownTime <= showAdDelayTime || !engine::Ads::IsReady()) return false;
  engine::Ads::Show();
  lastAdShownTime = now;
  return true;
}

void GameGUI::OnGuiPass() {
  CustomStyles();
  ShowPeople();
  GameButtons();
  DareOrTruthShowSentence();
  Bottle();
  // Above the bottle: the name plates, the sentence's tools and the turn card.
  ShowPlayerNames();
  SentenceTools();
  TurnCard();
}

void GameGUI::GameButtons() {
  if (gui::Button(exitRect, exitBtnLabel, rectButtonStyle)) {
    PlayClip(AudioManager::BUTTON_SOUND);
    StopTimer();
    StartRoutine(Utility::LoadSceneWithLoadingIndex(GameSettings::MAIN_MENU_SCENE, 0.0f));
  }
  // Tested once, so that both buttons are drawn in the pass in which one is pressed.
  if (isChoosingSentence) {
    if (gui::Button(dareRect, dareBtnLabel, rectButtonStyle)) {
      PlayClip(AudioManager::BUTTON_SOUND);
      isChoosingSentence = false;
      showSentence = true;
      dareOrTruth = "dare";
    }
    if (gui::Button(truthRect, truthBtnLabel, rectButtonStyle)) {
      PlayClip(AudioManager::BUTTON_SOUND);
      isChoosingSentence = false;
      showSentence = true;
      dareOrTruth = "truth";
    }
  }
}

void GameGUI::DareOrTruthShowSentence() {
  if (showSentence) {
    gui::Box(sentenceBoxRect, "", gameSkin.box);
    // An empty result is fetched again in every later pass while the box is shown.
    if (sentenceToShow.empty() && (dareOrTruth == "dare" || dareOrTruth == "truth")) {
      sentenceToShow = FetchSentence(dareOrTruth);
    }
    SentenceLabel();
  }
  if (firstBottleTouch) {
    gui::Box(sentenceBoxRect, "", gameSkin.box);
    SentenceLabel();
  }
}

void GameGUI::AnotherOne() {
  StopTimer();
  std::string shown = sentenceToShow;
  sentenceToShow = FetchSentence(dareOrTruth, shown);
}
