#pragma once
// The time a backend reports at the start of each frame: fixed steps for scripts and the headless
// backend (their one length is platform/FrameStep.h's), so that the same script gives the same game everywhere and runs
// repeat exactly; the wall clock since the clock was made otherwise.

#include <chrono>

#include "platform/FrameStep.h"

namespace platform {

class FrameClock {
 public:
  explicit FrameClock(bool fixedStep) : fixed_(fixedStep), start_(std::chrono::steady_clock::now()) {}

  // The time of the frame about to run: frame 0 at 0 s on fixed steps.
  double NextFrame() {
    long frame = frames_++;
    return fixed_ ? static_cast<double>(frame) * ScriptedFrameSeconds() : Elapsed();
  }
  // Wall-clock seconds since the clock was made, whatever its steps.
  double Elapsed() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }
  long Frames() const { return frames_; }
  bool Fixed() const { return fixed_; }

 private:
  bool fixed_;
  std::chrono::steady_clock::time_point start_;
  long frames_ = 0;
};

}  // namespace platform
