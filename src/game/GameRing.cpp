// GameGUI: the players on their ring and the bottle with its spin.
//
// Angles are degrees in [0, 360), measured clockwise from the right of the centre. The
// players stand `step` degrees apart from angle 0; player i's sector is [lo, hi) with lo = 90 -
// step/2 + step * i, so the bottle, whose neck points up at angle 0, highlights the player its
// neck points at. With 7 or 11 players the sectors leave a gap in which nobody is highlighted.

#include <algorithm>
#include <cmath>

#include "data/GameSettings.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "game/BottleSpin.h"
#include "game/GameGUI.h"
#include "gui/Gui.h"
#include "shell/WidthBand.h"

namespace {

// Single precision on purpose: the ring's arithmetic is float throughout.
constexpr float DEGREES_TO_RADIANS = 0.017453292f;
constexpr float AVATAR_SIDE = 0.1f;   // of the screen width
constexpr float RING_RADIUS = 0.41f;  // of the screen height

}  // namespace

void GameGUI::PeoplePosition() {
  std::string mask = GameSettings::LoadPlayerSlots();
  peopleNumber = static_cast<int32_t>(std::count(mask.begin(), mask.end(), 'Y'));
  StartVisitRound(mask, GameSettings::LoadEveryoneOnce());
  avatar.assign(static_cast<size_t>(peopleNumber), nullptr);
  playerName.assign(static_cast<size_t>(peopleNumber), std::string());
  GameSettings::PlayerNames names = GameSettings::LoadPlayerNames();
  // Player k is the k-th "Y" slot and keeps the avatar and the name of that slot.
  int32_t k = 0;
  for (size_t i = 0; i < mask.size() && k < peopleNumber; ++i) {
    if (mask[i] != 'Y') continue;
    if (i < names.size()) playerName[static_cast<size_t>(k)] = names[i];
    avatar[static_cast<size_t>(k++)] =
        engine::Resources::LoadTexture(std::string(GameSettings::MODEL_SPRITE_PATH) + std::to_string(i));
  }
}

void GameGUI::ShowPeople() {
  avatarPositionRect.assign(static_cast<size_t>(peopleNumber), gui::Rect{});
  auto step = static_cast<float>(bottle::Step(peopleNumber));
  if (peopleNumber < 1) return;
  platform::Texture yellow = engine::Resources::LoadTexture(std::string(GameSettings::TEXTURE_PATH) + "yellowCircle");
  platform::Texture blue = engine::Resources::LoadTexture(std::string(GameSettings::TEXTURE_PATH) + "blueCircle");
  for (int32_t i = 0; i < peopleNumber; ++i) {
    gui::Rect& rect = avatarPositionRect[static_cast<size_t>(i)];
    rect = RingRect(i);
    gui::DrawTexture(rect, bottle::Highlighted(i, step, rotationAngle) ? yellow : blue);
    gui::DrawTexture(rect, avatar[static_cast<size_t>(i)]);
  }
}

gui::Rect GameGUI::RingRect(int32_t i) const {
  auto step = static_cast<float>(bottle::Step(peopleNumber));
  auto w = static_cast<float>(engine::Screen::Width());
  auto h = static_cast<float>(engine::Screen::Height());
  float side = AVATAR_SIDE * w;
  gui::Vec2 centre{0.5f * w, 0.5f * h};
  float radius = RING_RADIUS * h;
  if (IsPortrait(engine::Screen::Width(), engine::Screen::Height())) {
    side = ringAvatarSide;
    centre = ringCentre;
    radius = ringRadius;
  }
  float theta = step * static_cast<float>(i) * DEGREES_TO_RADIANS;
  float cx = centre.x + radius * std::cos(theta);
  float cy = centre.y + radius * std::sin(theta);
  return {cx - side * 0.5f, cy - side * 0.5f, side, side};
}

int32_t GameGUI::HighlightedPlayer() const { return bottle::PlayerAt(rotationAngle, peopleNumber); }

void GameGUI::Bottle() {
  int w = engine::Screen::Width();
  int h = engine::Screen::Height();
  gui::BeginGroup({0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)});
  // Integer halves on purpose: the bottle turns about the same point its square is centred on.
  gui::Vec2 pivot{static_cast<float>(w / 2), static_cast<float>(h / 2)};
  if (IsPortrait(w, h)) pivot = ringCentre;
  gui::RotateAroundPivot(rotationAngle, pivot);
  gui::DrawTexture(bottleRect, engine::Resources::LoadTexture(std::string(GameSettings::MODEL_SPRITE_PATH) + "bottle"));
  // The tap area exists only while the bottle may be tapped, and turns with it.
  if (!isRotating && !isChoosingSentence && !spinAfterVideo &&
      gui::Button(bottleRect, "", gameSkin.Custom(TAP_AREA_SLOT))) {
    PlayClip(AudioManager::BOTTLE_SOUND);
    firstBottleTouch = false;
    showSentence = false;
    dareOrTruth = "";
    sentenceToShow = "";
    StopTimer();
    // A video that fell due during the turn plays now; the spin starts once it is over.
    if (ShowDueVideo()) {
      spinAfterVideo = true;
    } else {
      StartSpin();
    }
  }
  gui::EndGroup();
}

void GameGUI::StartSpin() {
  clickTime = engine::Time::Now();
  int32_t player = bottle::DrawPlayer(peopleNumber, RoundEligible());
  spin = bottle::PlanSpin(rotationAngle, peopleNumber, player);
  MarkPicked(player);
  fiveDegreesRotationTime = spin.fastEnd;
  threeDegreesRotationTime = spin.mediumEnd;
  oneDegreesRotationTime = spin.slowEnd;
  isRotating = true;
}

void GameGUI::BottleRotation() {
  // Measured in time since the tap, so every frame rate gives the same spin.
  float elapsed = engine::Time::Now() - clickTime;
  rotationAngle = spin.AngleAt(elapsed);
  if (spin.Over(elapsed)) {
    isRotating = false;
    isChoosingSentence = true;
  }
}
