#pragma once
// Routines: small state machines that a component starts and the engine resumes once per
// frame, after the frame callbacks. Starting one runs its first step at once; each step says
// how long to wait before the next. A wait of 0 seconds resumes at the next frame, never within
// the call that started it. Destroying the component drops its routines.

namespace engine {

// What a step asks for: finish, or wait this many seconds before the next step.
struct Wait {
  bool finished = false;
  float seconds = 0.0f;

  static Wait Seconds(float seconds) { return {false, seconds}; }
  static Wait Finished() { return {true, 0.0f}; }
};

class Routine {
 public:
  virtual ~Routine() = default;
  // Runs one step.
  virtual Wait Resume() = 0;
};

}  // namespace engine
