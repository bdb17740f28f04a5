/*
 * Each newly constructed source takes the next channel number, from 0 up, and plays and mutes on
 * that channel through the platform backend.
 */
#include "engine/AudioSource.h"

#include "engine/Platform.h"

namespace engine {

namespace {
int NextChannel() {
  static int channel = 0;
  return channel++;
}
}  // namespace

AudioSource::AudioSource() : channel_(NextChannel()) {}

void AudioSource::Play() { Platform::Backend().PlaySound(channel_, clip, mute_); }

void AudioSource::SetMute(bool mute) {
  if (mute == mute_) return;
  mute_ = mute;
  Platform::Backend().MuteSound(channel_, mute);
}

}  // namespace engine
