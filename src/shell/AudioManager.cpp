/*
 * Plays a screen's clips through one audio source and turns the stored audio setting into that
 * source's mute state. The source is looked up at creation, and while that pointer is null,
 * playing and muting do nothing.
 */
#include "shell/AudioManager.h"

#include "data/GameSettings.h"
#include "platform/Check.h"

void AudioManager::OnCreated() {
  audioSource = GetComponent<engine::AudioSource>();
  VORTELLO_CHECK(audioSource, "an AudioManager plays through an AudioSource: add one to its object first");
}

void AudioManager::PlaySelectedAudioClip(int clipChoice) {
  // The sign is tested before the cast, which would turn -1 into a huge index.
  if (!VORTELLO_CHECK(clipChoice >= 0 && static_cast<size_t>(clipChoice) < audioClips.size(),
                      "no clip at this index: give the AudioManager every clip the screen plays") ||
      !audioSource) {
    return;
  }
  audioSource->clip = audioClips[static_cast<size_t>(clipChoice)];
  audioSource->Play();
}

void AudioManager::VolumeOn() {
  if (audioSource) audioSource->SetMute(false);
}

void AudioManager::VolumeOff() {
  if (audioSource) audioSource->SetMute(true);
}

void AudioManager::CheckVolume() {
  std::string active = GameSettings::LoadAudioActive();
  if (active == "Y") {
    VolumeOn();
  } else if (active == "N") {
    VolumeOff();
  }
}
