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
// plate, and the player the bottle picked is named above the sentence box; with none, nothing
// of them is drawn.
//
// Sections: lifecycle; game flow (GameGUI.cpp); bottle and ring (GameRing.cpp); layout and
// styles (GameLayout.cpp); the players' names (GameNames.cpp).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "gui/Style.h"
#include "shell/AudioManager.h"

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
  void PeoplePosition();
  void ShowPeople();
  void Bottle();
  void BottleRotation();
  void SpriteRectPositionAndSize();
  // On a screen taller than wide, in place of the landscape fractions (GameLayoutPortrait.cpp).
  void PortraitRects();
  // The ring placed on the portrait background's rug; false where the screen leaves no room.
  bool RingOnTheRug();
  // The scene's background, or its portrait form (the same path with "_portrait").
  void Background(bool portrait);
  // On a touch screen, the buttons grown to a thumb's target.
  void ThumbTargets();
  void CustomStyles();
  // The name plates on the ring, after the avatars (ShowPeople draws them last).
  void ShowPlayerNames();
  // In Choosing and Showing, the highlighted player's name above the sentence box.
  void ChosenPlayerName();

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
  // The room of the chosen player's name, straddling the top edge of the sentence box; the
  // plate is as wide as the name needs, centred in it.
  gui::Rect chosenPlayerNameRect;
  // The plates: the box's rounded picture with the sentence's font, sized by the width band.
  gui::Style playerNameStyle;

  // The player whose sector holds the bottle's angle, or -1 in a gap or with no players: what
  // ShowPeople highlights.
  int32_t HighlightedPlayer() const;
};
