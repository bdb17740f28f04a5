#pragma once
// What the toolkit needs of the program around it: the backend's text metrics and the debug
// log. The engine installs its host when it installs a backend; the toolkit knows no engine.

#include <string_view>

#include "platform/Types.h"

namespace gui {

class Host {
 public:
  virtual ~Host() = default;
  // Text metrics in pixels; `font` may be empty (the default font); `fontSize` > 0.
  virtual float Advance(const platform::Font& font, int fontSize, char32_t codePoint) = 0;
  virtual float LineHeight(const platform::Font& font, int fontSize) = 0;
  // One line of the debug log, for a mistake in the toolkit's use.
  virtual void Log(std::string_view line) = 0;
};

// Installs `host` (null: none). The toolkit measures no text and logs nothing without one.
void SetHost(Host* host);
Host* CurrentHost();

}  // namespace gui
