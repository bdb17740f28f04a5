#pragma once
// The real preference store: one SQLite file, in WAL mode, every save its own committed
// transaction with a full sync, so that a save that has returned survives a killed process.
// Every key and value travels as a bound parameter; no SQL is ever built from them.

#include <functional>
#include <memory>
#include <set>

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
    Damaged,      // the file is not a database, fails its check, or holds another schema
    Unavailable,  // the file or its folder cannot be created or written
  };
  struct OpenResult {
    std::unique_ptr<SqlitePrefStore> store;  // set when status is Ok
    OpenStatus status = OpenStatus::Unavailable;
    std::string reason;  // SQLite's own words when status is not Ok
  };

  // Opens the store file at `path`, creating it when absent. Never throws.
  static OpenResult Open(const std::string& path, PrefErrorSink errors);
  ~SqlitePrefStore() override;

  std::optional<PrefValue> Get(std::string_view key) override;
  bool Set(std::string_view key, const PrefValue& value) override;
  bool HasKey(std::string_view key) override;
  bool DeleteAll() override;
  std::vector<PrefEntry> Entries() override;

 private:
  SqlitePrefStore(sqlite3* db, PrefErrorSink errors);
  bool Prepare();
  std::optional<PrefValue> ReadRow(sqlite3_stmt* stmt, int typeColumn, std::string_view key);
  void ReportFailure(std::string_view what);

  sqlite3* db_;
  PrefErrorSink errors_;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* has_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  sqlite3_stmt* all_ = nullptr;
  // Keys whose damaged entry was already logged, so a value read every frame logs once.
  std::set<std::string, std::less<>> reportedKeys_;
};

}  // namespace platform
