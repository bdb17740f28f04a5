#pragma once
// What a scripted run needs of a backend beyond the Backend interface: input and screen
// changes from the script, and the records that its output commands print. The headless and
// the desktop backend both implement it, so one script drives either.

#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/Input.h"

namespace platform {

struct LogLine {
  LogLevel level;
  std::string text;
};

struct SoundPlayed {
  std::string clip;  // resource path; empty for a clip that was not found
  int channel = 0;
  bool muted = false;
};

class ScriptTarget {
 public:
  virtual ~ScriptTarget() = default;

  // Delivers `event` in the frame `framesAhead` frames after the next one (0: the next frame).
  virtual void QueueEvent(InputEvent event, int framesAhead) = 0;
  virtual void SetScreen(int width, int height) = 0;
  virtual void SetSystemLanguage(std::string language) = 0;
  // Saves the last presented frame as a PNG; false (with a reason) where the backend cannot.
  virtual bool Screenshot(const std::string& path, std::string& reason) {
    (void)path;
    reason = "this backend draws no pictures";
    return false;
  }

  // Everything recorded since the backend was made, oldest first.
  virtual const std::vector<LogLine>& LogLines() const = 0;
  virtual const std::vector<SoundPlayed>& Sounds() const = 0;
  virtual const std::vector<std::string>& Links() const = 0;
  virtual bool IndicatorStarted() const = 0;
};

}  // namespace platform
