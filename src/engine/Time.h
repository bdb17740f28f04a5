#pragma once
// The clock: seconds since the program started, in single precision, read once at the start
// of each frame so that it is the same throughout the frame.

namespace engine {

class Time {
 public:
  static float Now();
  // Frames run since the backend was installed; the first frame is 1.
  static long FrameCount();
};

}  // namespace engine
