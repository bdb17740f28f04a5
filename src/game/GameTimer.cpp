// GameGUI: the tools of a shown sentence. Another one puts the next sentence of the same kind in
// its place; a dare's Timer counts down the time the dare names (60 s when it names none) in
// real time, and at zero sounds and says so. A second tap stops it; a spin, Exit and the back
// key end it.

#include <cmath>
#include <cstdio>

#include "data/DareTimer.h"
#include "data/Language.h"
#include "engine/Time.h"
#include "game/GameGUI.h"
#include "gui/Gui.h"

std::string GameGUI::TimerCaption() const {
  if (timerEnded) return timeUpLabel;
  if (timerStart < 0.0f) return timerLabel;
  float left = timerSeconds - (engine::Time::Now() - timerStart);
  int seconds = std::max(0, static_cast<int>(std::ceil(left)));
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
  return text;
}

void GameGUI::SentenceTools() {
  LayoutTurn();
  if (!showSentence) return;
  if (gui::Button(anotherOneRect, anotherOneLabel, smallButtonStyle)) {
    PlayClip(AudioManager::BUTTON_SOUND);
    AnotherOne();
    LayoutTurn();
  }
  if (dareOrTruth != "dare" || timerRect.width <= 0.0f) return;
  bool counting = timerStart >= 0.0f || timerEnded;
  if (gui::Button(timerRect, TimerCaption(), counting ? timerStyle : smallButtonStyle)) {
    PlayClip(AudioManager::BUTTON_SOUND);
    if (counting) {
      StopTimer();
    } else {
      timerSeconds = DareTimerSeconds(CurrentLanguage(), sentenceToShow);
      timerStart = engine::Time::Now();
    }
    LayoutTurn();
  }
}

void GameGUI::StopTimer() {
  timerStart = -1.0f;
  timerEnded = false;
}

void GameGUI::TimerFrame() {
  if (timerStart < 0.0f || engine::Time::Now() - timerStart < timerSeconds) return;
  timerStart = -1.0f;
  timerEnded = true;
  PlayClip(AudioManager::TIME_UP_SOUND);
}
