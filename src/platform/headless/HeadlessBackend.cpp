#include "platform/headless/HeadlessBackend.h"

#include <cstdio>

#include "platform/prefs/MemoryPrefStore.h"

namespace platform::headless {

HeadlessBackend::HeadlessBackend(std::unique_ptr<PrefStore> store)
    : store_(store ? std::move(store) : std::make_unique<MemoryPrefStore>()) {}

void HeadlessBackend::WriteLog(LogLevel level, std::string_view line) {
  log_.push_back({level, std::string(line)});
  if (echo_) {
    std::fprintf(stderr, "%s: %.*s\n", level == LogLevel::Error ? "error" : "info", static_cast<int>(line.size()),
                 line.data());
  }
}

}  // namespace platform::headless
