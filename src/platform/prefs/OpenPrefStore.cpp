#include "platform/prefs/OpenPrefStore.h"

#include <ctime>
#include <filesystem>
#include <fstream>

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

// Why what stands at the store's path is no store file: a directory, a link to nothing, or a
// special file (a FIFO, a socket, a device), which opening would block on or feed garbage.
// Empty when it is a regular file (or a link to one), or nothing is there.
std::string NotAFile(const fs::path& file) {
  std::error_code ec;
  fs::file_status status = fs::symlink_status(file, ec);
  if (ec || !fs::exists(status)) return "";
  if (fs::is_directory(status)) return "a directory stands in its place";
  if (fs::is_symlink(status) && !fs::exists(file, ec)) return "it is a link to nothing";
  fs::file_status target = fs::status(file, ec);
  if (ec) return "";
  if (fs::is_directory(target)) return "a link to a directory stands in its place";
  if (!fs::is_regular_file(target)) return "a special file (a FIFO, a socket or a device) stands in its place";
  return "";
}

}  // namespace

std::unique_ptr<PrefStore> OpenPrefStore(const std::string& dataDir, PrefErrorSink errors, int busyWaitMs) {
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec) return InMemory(errors, "Cannot create the data directory " + dataDir + " (" + ec.message() + ")");
  fs::path file = fs::path(dataDir) / kPrefStoreFileName;

  SqlitePrefStore::OpenResult opened;
  std::string damage = NotAFile(file);
  if (damage.empty()) {
    opened = SqlitePrefStore::Open(file.string(), errors, busyWaitMs);
    if (opened.status == SqlitePrefStore::OpenStatus::Damaged) damage = opened.reason;
  }
  if (!damage.empty()) {
    fs::path aside;
    std::string reason;
    if (!MoveAside(file, aside, reason)) {
      return InMemory(errors, "The preference store " + file.string() + " is damaged (" + damage +
                                  ") and cannot be moved aside (" + reason + ")");
    }
    // The check's whole report waits beside the moved file; the log keeps to one line.
    std::string reportNote;
    if (!opened.report.empty()) {
      fs::path report = aside;
      report += ".report.txt";
      std::ofstream(report) << opened.report;
      reportNote = " (its check is in " + report.string() + ")";
    }
    opened = SqlitePrefStore::Open(file.string(), errors, busyWaitMs);
    if (opened.status == SqlitePrefStore::OpenStatus::Ok && errors) {
      errors("The preference store " + file.string() + " was damaged (" + damage + "); it was moved to " +
             aside.string() + reportNote + " and a fresh store is used");
    }
  }
  if (opened.status == SqlitePrefStore::OpenStatus::ReadOnly) {
    if (errors) {
      errors("Cannot write the preference store " + file.string() + " (" + opened.reason +
             "); its entries are read, and saves are kept in memory for this run only");
    }
    return std::move(opened.store);
  }
  if (opened.status != SqlitePrefStore::OpenStatus::Ok) {
    return InMemory(errors, "Cannot write the preference store " + file.string() + " (" + opened.reason + ")");
  }
  return std::move(opened.store);
}

}  // namespace platform
