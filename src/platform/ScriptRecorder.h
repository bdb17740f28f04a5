#pragma once
// The part of a ScriptTarget every backend a script drives keeps alike: the input events queued
// for coming frames, and the records of the run (log lines, sounds played, links opened).

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ScriptTarget.h"

namespace platform {

class ScriptRecorder {
 public:
  // Delivers `event` in the frame `framesAhead` frames after the next one (0: the next frame).
  void Queue(InputEvent event, int framesAhead) {
    auto slot = static_cast<size_t>(std::max(0, framesAhead));
    if (queued_.size() <= slot) queued_.resize(slot + 1);
    queued_[slot].push_back(std::move(event));
  }
  // Appends the events queued for this frame.
  void TakeFrame(std::vector<InputEvent>& events) {
    if (queued_.empty()) return;
    for (InputEvent& event : queued_.front()) events.push_back(std::move(event));
    queued_.pop_front();
  }

  void Log(LogLevel level, std::string_view line) { log_.push_back({level, std::string(line)}); }
  void Sound(const Clip& clip, int channel, bool muted) {
    sounds_.push_back({clip ? clip->path : std::string(), channel, muted});
  }
  void Link(std::string_view url) { links_.emplace_back(url); }

  const std::vector<LogLine>& LogLines() const { return log_; }
  const std::vector<SoundPlayed>& Sounds() const { return sounds_; }
  const std::vector<std::string>& Links() const { return links_; }

 private:
  // Events by frame: front() is the next frame's.
  std::deque<std::vector<InputEvent>> queued_;
  std::vector<LogLine> log_;
  std::vector<SoundPlayed> sounds_;
  std::vector<std::string> links_;
};

}  // namespace platform
