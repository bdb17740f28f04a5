#pragma once
// GameGUI: the game screen. It draws the ring of players, the bottle, the Exit, Dare and Truth
// buttons and the sentence box, and runs one turn after another: tap the bottle, it spins and
// stops on a player, the group picks dare or truth, the screen shows a sentence. Its state is
// the four flags firstBottleTouch, isRotating, isChoosingSentence and showSentence:
//
//   state      firstBottleTouch isRotating isChoosingSentence showSentence
//   Welcome    true             false      false              false
//   Spinning   false            true       false              false
//   Choosing   false            false      true               false
//   Showing    false            false      false              true
//
// With names stored for the players ("Player Names"), each named avatar has its name on a
// plate, drawn above the bottle; with none, nothing of them is drawn. In Choosing and Showing a
// turn card shows the picked player's avatar (and name) where no other avatar is. In Showing,
// "Another one" draws a new sentence of the same kind, and a dare has a countdown timer.
//
// Sections: lifecycle; game flow (GameGUI.cpp); bottle and ring (GameRing.cpp); the spin's
// plan (BottleSpin.cpp); rounds of Everyone once (GameRound.cpp); layout and styles
// (GameLayout.cpp); the players' names and the turn card (GameNames.cpp, GameTurnCard.cpp);
// Another one and the timer (GameTimer.cpp).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "game/BottleSpin.h"
#include "gui/Style.h"
#include "shell/AudioManager.h"
#include "shell/TextFit.h"

class GameGUI : public engine::Component {
 public:
  // --- Set by the scene -------------------------------------------------------------------------
  // The skin's custom style slots the screen reads; the scene's skin fills each of them.
  static constexpr size_t LABEL_SLOT = 1;     // the sentence and welcome texts
  static constexpr size_t BUTTON_SLOT = 3;    // Exit, Dare and Truth
  static constexpr size_t TAP_AREA_SLOT = 4;  // the bottle's tap area
  static constexpr size_t SLOT_COUNT = 5;
  gui::Skin gameSkin;
  bool showStartAd = true;
  float showAdDelayTime = 0.0f;  // seconds between interval videos; 0: none

  // --- Lifecycle ------------------------------------------------------------------------------
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnGuiPass() override;

  // --- The screen's operations --------------------------------------------------------------------
  void Localization();
  void GameButtons();
  void DareOrTruthShowSentence();
  // The sentence (or the welcome text) in its box, fitted to it and clear of Another one and
  // the timer (GameSentenceBox.cpp).
  void SentenceLabel();
  void PeoplePosition();
  void ShowPeople();
  // Player i's square on the ring, at the screen's size.
  gui::Rect RingRect(int32_t i) const;
  // Names what the game screen will draw at its first frame (engine/Coming.h), for the screen
  // before it: the stored players' avatars and discs on the ring, the bottle, its tap area and
  // the sentence box, as `skin` draws them on a landscape screen (upright, only the pictures).
  static void NameComingPictures(const gui::Skin& skin);
  void Bottle();
  void BottleRotation();
  void SpriteRectPositionAndSize();
  void LandscapeRects();
  // On a screen taller than wide, in place of the landscape fractions (GameLayoutPortrait.cpp).
  void PortraitRects();
  // The ring placed on the portrait background's rug; false where the screen leaves no room.
  bool RingOnTheRug();
  // The scene's background, or its portrait form (the same path with "_portrait").
  void Background(bool portrait);
  // On a touch screen, the buttons grown to a thumb's target.
  void ThumbTargets();
  void CustomStyles();
  // The styles of the turn card's name, of Another one and the idle timer, and of the countdown.
  void TurnStyles();
  // The name plates on the ring, drawn after the bottle so that it never covers them.
  void ShowPlayerNames();
  // In Choosing and Showing, the picked player's avatar and name on a card, over everything
  // but clear of the other players.
  void TurnCard();
  // Places the turn card, Another one and the timer for this pass (GameTurnCard.cpp): in
  // Showing straddling the top edge of the sentence box, the card in Choosing between or above
  // the Dare and Truth buttons; never over another player's avatar, Exit or each other.
  void LayoutTurn();
  // The turn card's size for the picked player, its name fitted (GameNames.cpp).
  gui::Vec2 TurnCardSize() const;
  // The tap's spin: the player drawn, the phases timed (GameRing.cpp).
  void StartSpin();
  // Everyone once: the players still to be picked this round, and the record of a pick.
  void StartVisitRound(const std::string& mask, bool everyoneOnceOn);
  std::vector<bool> RoundEligible() const;
  void MarkPicked(int32_t player);
  // An interval video due now is shown when ready; true when one was.
  bool ShowDueVideo();
  // Another one, the Timer button and the countdown, in Showing (GameTimer.cpp).
  void SentenceTools();
  void AnotherOne();
  void StopTimer();
  void TimerFrame();
  // The timer's caption: "Timer", the time left as m:ss, or the time's-up text.
  std::string TimerCaption() const;

  // --- Fields: what the screen's files share ---------------------------------------------------------
  AudioManager* audioManager = nullptr;
  // Plays one of the AudioManager's clips; a screen without one is a check made at its creation.
  void PlayClip(int clip) {
    if (audioManager) audioManager->PlaySelectedAudioClip(clip);
  }
  float lastAdShownTime = 0.0f;
  std::string gameId;
  bool testMode = false;
  gui::Rect exitRect, bottleRect, dareRect, truthRect, sentenceBoxRect;
  std::string exitBtnLabel, dareBtnLabel, truthBtnLabel;
  std::string dareOrTruth;
  std::string sentenceToShow;
  int32_t peopleNumber = 0;
  std::vector<platform::Texture> avatar;
  std::vector<gui::Rect> avatarPositionRect;
  float rotationAngle = 0.0f;  // degrees, in [0, 360)
  bool firstBottleTouch = true;
  bool isRotating = false;
  bool isChoosingSentence = false;
  bool showSentence = false;
  // Ends of the spin's three phases, in seconds after clickTime.
  float fiveDegreesRotationTime = 0.0f;
  float threeDegreesRotationTime = 0.0f;
  float oneDegreesRotationTime = 0.0f;
  float clickTime = 0.0f;
  gui::Style rectButtonStyle, gameLabelStyle;
  // The ring on a portrait screen, set by PortraitRects: its centre (the bottle's pivot), the
  // avatars' centres' distance from it and their side.
  gui::Vec2 ringCentre;
  float ringRadius = 0.0f;
  float ringAvatarSide = 0.0f;
  std::string sceneBackground;  // the camera's, as the scene set it

  // Player k's name ("" for none), read with the mask before the first frame.
  std::vector<std::string> playerName;
  // The planned spin: the stop angle and the player it stops on.
  bottle::Spin spin;
  // A tap found a video due: it plays, then the spin starts.
  bool spinAfterVideo = false;
  // Everyone once, read before the first frame.
  bool everyoneOnce = false;
  // This pass's turn card, Another one and timer; empty when not shown.
  gui::Rect turnCardRect, anotherOneRect, timerRect;
  // On a portrait screen, the column's row that the turn card takes, between the ring and the box.
  gui::Rect turnCardRowRect;
  gui::Style turnCardStyle, smallButtonStyle, timerStyle;
  // The dare timer: its length, when it started (-1: not running) and whether it has ended.
  float timerSeconds = 0.0f;
  float timerStart = -1.0f;
  bool timerEnded = false;
  std::string anotherOneLabel, timerLabel, timeUpLabel;
  // The plates: the box's rounded picture with the sentence's font, sized by the width band.
  gui::Style playerNameStyle;
  // The sentence as last fitted to its box, measured again only when it or the box changes.
  WrappedTextFit sentenceFit;

  // The player whose sector holds the bottle's angle, or -1 in a gap or with no players: what
  // ShowPeople highlights.
  int32_t HighlightedPlayer() const;
};
