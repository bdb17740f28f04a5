/*
 * Passes log lines to the platform backend at Info or Error level, and leaves the quoting to the
 * platform layer.
 */
#include "engine/Log.h"

#include "engine/Platform.h"
#include "platform/PrefStore.h"

namespace engine {

void Log::Info(std::string_view line) { Platform::Backend().WriteLog(platform::LogLevel::Info, line); }

void Log::Error(std::string_view line) { Platform::Backend().WriteLog(platform::LogLevel::Error, line); }

std::string Log::Quoted(std::string_view text) { return platform::QuotedForLog(text); }

}  // namespace engine
