#pragma once
// The headless backend: deterministic, with nothing drawn on a screen. It drives the tests and
// the scripted runs.
//
// Implements: a system language set from outside, a log that keeps every line, a preference
// store (in memory unless one is handed in).

#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"

namespace platform::headless {

struct LogLine {
  LogLevel level;
  std::string text;
};

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(std::unique_ptr<PrefStore> store = nullptr);

  std::string SystemLanguage() override { return language_; }
  void WriteLog(LogLevel level, std::string_view line) override;
  PrefStore& Prefs() override { return *store_; }

  void SetSystemLanguage(std::string language) { language_ = std::move(language); }
  // Every line logged since the backend was made, oldest first.
  const std::vector<LogLine>& LogLines() const { return log_; }
  // Also prints each line on standard error as it comes, for a scripted run to show.
  void EchoLog(bool echo) { echo_ = echo; }

 private:
  std::unique_ptr<PrefStore> store_;
  std::string language_ = "en";
  std::vector<LogLine> log_;
  bool echo_ = false;
};

}  // namespace platform::headless
