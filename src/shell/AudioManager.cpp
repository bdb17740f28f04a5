#include "shell/AudioManager.h"

#include "data/GameSettings.h"

void AudioManager::OnCreated() { audioSource = GetComponent<engine::AudioSource>(); }

void AudioManager::PlaySelectedAudioClip(int clipChoice) {
  audioSource->clip = audioClips.at(static_cast<size_t>(clipChoice));
  audioSource->Play();
}

void AudioManager::VolumeOn() { audioSource->SetMute(false); }

void AudioManager::VolumeOff() { audioSource->SetMute(true); }

void AudioManager::CheckVolume() {
  std::string active = GameSettings::LoadAudioActive();
  if (active == "Y") {
    VolumeOn();
  } else if (active == "N") {
    VolumeOff();
  }
}
