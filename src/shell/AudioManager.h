#pragma once
// AudioManager: a screen's interface sounds, played through the audio source on the same
// object, muted or not by the "Audio Active" setting, which it reads every frame.

#include <vector>

#include "engine/AudioSource.h"
#include "engine/Object.h"

class AudioManager : public engine::Component {
 public:
  explicit AudioManager(std::vector<platform::Clip> clips) : audioClips(std::move(clips)) {}

  void OnCreated() override;
  void OnFirstFrame() override { CheckVolume(); }
  void OnFrame() override { CheckVolume(); }

  // The clips every screen's AudioManager holds, in this order.
  static constexpr int BUTTON_SOUND = 0;   // a button's click
  static constexpr int BOTTLE_SOUND = 1;   // the bottle's spin
  static constexpr int REFUSED_SOUND = 1;  // the menu refuses a tap with the bottle's sound
  static constexpr int TIME_UP_SOUND = 2;  // a dare's timer at zero

  // Plays clip `clipChoice` from its start. A clip the manager does not hold is a check.
  void PlaySelectedAudioClip(int clipChoice);
  void VolumeOn();
  void VolumeOff();
  // "Y" unmutes, "N" mutes, any other value leaves the mute state as it is.
  void CheckVolume();

  std::vector<platform::Clip> audioClips;
  engine::AudioSource* audioSource = nullptr;
};
