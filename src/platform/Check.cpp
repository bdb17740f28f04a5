/*
 * Formats a failed check as one line, hands it to a replaceable log function, then aborts or
 * returns false as the build decides.
 */
#include "platform/Check.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

void StandardError(std::string_view line) {
  // The view need not end in a null byte, so its length goes along as the precision.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

CheckLog& Log() {
  static CheckLog log = StandardError;
  return log;
}

}  // namespace

void SetCheckLog(CheckLog log) { Log() = log ? log : StandardError; }

bool ChecksAbort() {
#if !defined(NDEBUG) || defined(VORTELLO_CHECKS_ABORT)
  return true;
#else
  return false;
#endif
}

bool CheckFailed(const char* condition, std::string_view message, const char* file, int line, bool& logged) {
  std::string text =
      "check failed: " + std::string(message) + " (" + condition + " at " + file + ":" + std::to_string(line) + ")";
  if (ChecksAbort()) {
    // Standard error as well: the installed log may keep its lines in memory only.
    if (Log() != StandardError) Log()(text);
    StandardError(text);
    std::abort();
  }
  if (!logged) {
    // `logged` belongs to the caller, so each site passing its own flag logs once.
    logged = true;
    Log()(text);
  }
  return false;
}

}  // namespace platform
