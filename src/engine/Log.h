#pragma once
// The debug log: lines for developers, never shown to the player. The headless backend keeps
// them for tests; the desktop prints them on standard error.

#include <string>
#include <string_view>

namespace engine {

class Log {
 public:
  static void Info(std::string_view line);
  static void Error(std::string_view line);
  // A stored text as a line quotes it: in double quotes, on one line, at most a few hundred
  // bytes of it and then its length.
  static std::string Quoted(std::string_view text);
};

}  // namespace engine
