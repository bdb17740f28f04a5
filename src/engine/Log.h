#pragma once
// The debug log: lines for developers, never shown to the player. The headless backend keeps
// them for tests; the desktop prints them on standard error.

#include <string_view>

namespace engine {

class Log {
 public:
  static void Info(std::string_view line);
  static void Error(std::string_view line);
};

}  // namespace engine
