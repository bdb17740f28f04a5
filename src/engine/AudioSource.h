#pragma once
// An audio source on an object: one clip at a time, played from its start, and a mute switch.
// A muted source still plays, silently, so that unmuting mid-sound behaves as on a phone.

#include "engine/Object.h"
#include "platform/Types.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioSource();

  platform::Clip clip;

  // Plays `clip` from its start, replacing what this source was playing.
  void Play();
  bool Mute() const { return mute_; }
  void SetMute(bool mute);

 private:
  int channel_;
  bool mute_ = false;
};

}  // namespace engine
