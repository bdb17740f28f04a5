#pragma once
// Opens the preference store of a data directory, so that the game always starts: a damaged
// store file is moved aside (never deleted) for a fresh one, and a directory that cannot be
// written gives a store in memory. Each of these cases logs one error line.

#include <memory>
#include <string>

#include "platform/prefs/SqlitePrefStore.h"

namespace platform {

// The store file's name inside the data directory.
inline constexpr const char* kPrefStoreFileName = "prefs.sqlite3";

std::unique_ptr<PrefStore> OpenPrefStore(const std::string& dataDir, PrefErrorSink errors);

}  // namespace platform
