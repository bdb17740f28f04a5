#include "platform/prefs/OpenPrefStore.h"

#include <ctime>
#include <filesystem>

#include "platform/prefs/MemoryPrefStore.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// A name beside the damaged file that no earlier move has taken.
fs::path AsideName(const fs::path& file) {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  fs::path base = file;
  base += std::string(".damaged-") + stamp;
  fs::path candidate = base;
  std::error_code ec;
  for (int n = 2; fs::exists(candidate, ec); ++n) {
    candidate = base;
    candidate += "-" + std::to_string(n);
  }
  return candidate;
}

// Moves the file and its journal companions aside under one new name. The companions go too,
// since SQLite would otherwise replay a stale journal into the fresh store.
bool MoveAside(const fs::path& file, fs::path& aside, std::string& reason) {
  aside = AsideName(file);
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) {
    reason = ec.message();
    return false;
  }
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    fs::path companion = file;
    companion += suffix;
    if (!fs::exists(companion, ec)) continue;
    fs::path companionAside = aside;
    companionAside += suffix;
    fs::rename(companion, companionAside, ec);
  }
  return true;
}

std::unique_ptr<PrefStore> InMemory(const PrefErrorSink& errors, const std::string& line) {
  if (errors) errors(line + "; preferences are kept in memory for this run only");
  return std::make_unique<MemoryPrefStore>();
}

}  // namespace

std::unique_ptr<PrefStore> OpenPrefStore(const std::string& dataDir, PrefErrorSink errors) {
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec) return InMemory(errors, "Cannot create the data directory " + dataDir + " (" + ec.message() + ")");
  fs::path file = fs::path(dataDir) / kPrefStoreFileName;

  SqlitePrefStore::OpenResult opened = SqlitePrefStore::Open(file.string(), errors);
  if (opened.status == SqlitePrefStore::OpenStatus::Damaged) {
    std::string damage = opened.reason;
    fs::path aside;
    std::string reason;
    if (!MoveAside(file, aside, reason)) {
      return InMemory(errors, "The preference store " + file.string() + " is damaged (" + damage +
                                  ") and cannot be moved aside (" + reason + ")");
    }
    opened = SqlitePrefStore::Open(file.string(), errors);
    if (opened.status == SqlitePrefStore::OpenStatus::Ok && errors) {
      errors("The preference store " + file.string() + " was damaged (" + damage + "); it was moved to " +
             aside.string() + " and a fresh store is used");
    }
  }
  if (opened.status != SqlitePrefStore::OpenStatus::Ok) {
    return InMemory(errors, "Cannot write the preference store " + file.string() + " (" + opened.reason + ")");
  }
  return std::move(opened.store);
}

}  // namespace platform
