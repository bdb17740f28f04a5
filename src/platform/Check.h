#pragma once
// Checks that name a programmer's mistake. Data and environment errors (a damaged store entry,
// a missing picture) log and carry on; a mistake in the code itself (a skin slot that does not
// exist, a screen without its AudioManager, an index out of its table) is a VORTELLO_CHECK:
//
//   if (!VORTELLO_CHECK(slot < skin.customStyles.size(), "no custom style in that slot: fill it in the skin"))
//     return fallback;
//
// A failed check writes "check failed: MESSAGE (CONDITION at FILE:LINE)" to the debug log.
// Debug and sanitizer builds then abort, so that the test that meets it fails on the spot;
// release builds log each check once and go on with the caller's safe path. The expression is
// true when the condition holds.

#include <string_view>

namespace platform {

// Where a failed check's line goes: the engine installs its debug log; standard error until then.
using CheckLog = void (*)(std::string_view line);
void SetCheckLog(CheckLog log);

// Whether a failed check aborts (debug and sanitizer builds).
bool ChecksAbort();

// Logs the failed check (once per check site unless checks abort), then aborts or returns false.
[[gnu::cold]] bool CheckFailed(const char* condition, std::string_view message, const char* file, int line,
                               bool& logged);

}  // namespace platform

#define VORTELLO_CHECK(condition, message)                                                                          \
  (static_cast<bool>(condition) || ::platform::CheckFailed(#condition, message, __FILE__, __LINE__, []() -> bool& { \
     static bool logged = false;                                                                                    \
     return logged;                                                                                                 \
   }()))
