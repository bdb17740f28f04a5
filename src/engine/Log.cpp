#include "engine/Log.h"

#include "engine/Platform.h"

namespace engine {

void Log::Info(std::string_view line) { Platform::Backend().WriteLog(platform::LogLevel::Info, line); }

void Log::Error(std::string_view line) { Platform::Backend().WriteLog(platform::LogLevel::Error, line); }

}  // namespace engine
