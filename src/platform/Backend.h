#pragma once
// The one narrow interface between the engine layer and the outside world. The engine's static
// facades forward here; game code never includes a backend. Backends: headless (tests and
// scripted runs), sdl (the desktop game), web (a phone's browser).

#include <string>
#include <string_view>

#include "platform/PrefStore.h"

namespace platform {

enum class LogLevel { Info, Error };

class Backend {
 public:
  virtual ~Backend() = default;

  // The device's language as the system reports it ("it", "fr_FR.UTF-8", "en-GB", ...), asked
  // anew at every call so that a change shows at the next use.
  virtual std::string SystemLanguage() = 0;
  // One line of the debug log, which the player never sees.
  virtual void WriteLog(LogLevel level, std::string_view line) = 0;
  // The preference store; owned by the backend and alive as long as it is.
  virtual PrefStore& Prefs() = 0;
};

}  // namespace platform
