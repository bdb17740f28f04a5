#pragma once
// Opens the preference store of a data directory, so that the game always starts and shows
// what the group saved: a damaged store file (or a directory, a link to nothing, or a special
// file such as a FIFO, in its place) is moved aside, never deleted, for a fresh one; a store file that can be read but
// not written is opened read-only; a directory where no store can be made gives a store in memory. Each of these cases
// logs one error line.

#include <memory>
#include <string>

#include "platform/prefs/SqlitePrefStore.h"

namespace platform {

// The store file's name inside the data directory.
inline constexpr const char* kPrefStoreFileName = "prefs.sqlite3";

// `busyWaitMs`: how long a save waits for another program's write lock (tests shorten it).
std::unique_ptr<PrefStore> OpenPrefStore(const std::string& dataDir, PrefErrorSink errors,
                                         int busyWaitMs = SqlitePrefStore::DEFAULT_BUSY_WAIT_MS);

}  // namespace platform
