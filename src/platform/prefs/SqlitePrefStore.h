#pragma once
// The real preference store: one SQLite file, in WAL mode, every save its own committed
// transaction with a full sync, so that a save that has returned survives a killed process.
// Every key and value travels as a bound parameter; no SQL is ever built from them.
// An entry it cannot read (written by other means) reads as absent; before a save or a clear
// overwrites it, it is copied into the table damaged_prefs of the same file. A file that can
// be read but not written is opened read-only: its entries are read, every save fails.

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "platform/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Where a store reports what went wrong (a damaged entry, a failed save); one line each.
using PrefErrorSink = std::function<void(std::string_view line)>;

class SqlitePrefStore final : public PrefStore {
 public:
  enum class OpenStatus {
    Ok,
    ReadOnly,     // the file can be read but not written (permissions, a lock, its folder)
    Damaged,      // the file is not a database, fails its check, or holds another schema
    Unavailable,  // the file or its folder cannot be created, written or read
  };
  struct OpenResult {
    std::unique_ptr<SqlitePrefStore> store;  // set when status is Ok or ReadOnly
    OpenStatus status = OpenStatus::Unavailable;
    std::string reason;  // SQLite's own words, on one line, when status is not Ok
    std::string report;  // when Damaged by its check: every problem the check found, a line each
  };

  // How long a save waits for another connection's write lock before it fails, by default. The
  // game waits on its main thread, so it is kept short.
  static constexpr int DEFAULT_BUSY_WAIT_MS = 2000;

  // Opens the store file at `path`, creating it when absent; read-only when it exists but
  // cannot be written. Never throws.
  static OpenResult Open(const std::string& path, PrefErrorSink errors, int busyWaitMs = DEFAULT_BUSY_WAIT_MS);
  ~SqlitePrefStore() override;

  std::optional<PrefValue> Get(std::string_view key) override;
  bool Set(std::string_view key, const PrefValue& value) override;
  bool HasKey(std::string_view key) override;
  bool DeleteAll() override;
  std::vector<PrefEntry> Entries() override;
  void MarkDamaged(std::string_view key) override;

 private:
  SqlitePrefStore(sqlite3* db, PrefErrorSink errors, bool readOnly);
  static OpenResult OpenReadOnly(const std::string& path, PrefErrorSink errors, std::string whyNotWritable,
                                 int busyWaitMs);
  bool Prepare();
  std::optional<PrefValue> ReadRow(sqlite3_stmt* stmt, int typeColumn, std::string_view key);
  bool IsDamaged(std::string_view key);
  bool KeepAside(const std::vector<std::string>& keys);
  void ReportKeptAside(const std::vector<std::string>& keys);
  bool Upsert(std::string_view key, const PrefValue& value);
  bool InTransaction(const std::function<bool()>& work);
  void ReportFailure(std::string_view what);

  sqlite3* db_;
  PrefErrorSink errors_;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* has_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  sqlite3_stmt* all_ = nullptr;
  bool readOnly_;
  // Keys whose damaged entry was already logged, so a value read every frame logs once.
  std::set<std::string, std::less<>> reportedKeys_;
  // Keys whose entry a reader found malformed: copied aside like damaged ones before overwritten.
  std::set<std::string, std::less<>> markedDamaged_;
  // Keys whose last save failed and was logged: a save retried at every draw logs once.
  std::set<std::string, std::less<>> unsavedKeys_;
};

}  // namespace platform
