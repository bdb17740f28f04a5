#pragma once
// Holds back what libraries write straight to standard error while they start (the video and
// sound drivers' own complaints), so that the game's own line comes first and their noise only
// shows when asked for (--verbose).

#include <string>

namespace platform::sdl {

class StderrCapture {
 public:
  // From now on, standard error goes to a file of its own; nothing is captured when that fails.
  StderrCapture();
  ~StderrCapture();
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  // Standard error goes back where it went; returns what was written meanwhile.
  std::string Release();

 private:
  int saved_ = -1;
  int file_ = -1;
};

}  // namespace platform::sdl
