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

  // Plays clip `clipChoice` (0: a button, 1: the bottle) from its start.
  void PlaySelectedAudioClip(int clipChoice);
  void VolumeOn();
  void VolumeOff();
  // "Y" unmutes, "N" mutes, any other value leaves the mute state as it is.
  void CheckVolume();

  std::vector<platform::Clip> audioClips;
  engine::AudioSource* audioSource = nullptr;
};
