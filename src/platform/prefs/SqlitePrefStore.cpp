#include "platform/prefs/SqlitePrefStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <limits>

namespace platform {

namespace {

// The type tags of the `type` column. The value column has no declared type, so SQLite keeps
// each value in the storage class it was bound with.
constexpr char kString = 's';
constexpr char kInt = 'i';
constexpr char kFloat = 'f';

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";
// Made only when a damaged entry is first kept, so that opening a store never needs a write.
constexpr const char* kDamagedSchema =
    "CREATE TABLE IF NOT EXISTS damaged_prefs("
    "key TEXT NOT NULL, type, value, kept TEXT NOT NULL)";

// Runs a statement that returns at most one text row; the row's text, or nothing on error.
std::optional<std::string> QueryText(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) return std::nullopt;
  std::optional<std::string> result;
  int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(stmt, 0);
    result = text ? reinterpret_cast<const char*>(text) : "";
  } else if (rc == SQLITE_DONE) {
    result = "";
  }
  sqlite3_finalize(stmt);
  return result;
}

// Every row of the store's quick check; nothing when the check could not run.
std::optional<std::vector<std::string>> QuickCheck(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK) return std::nullopt;
  std::vector<std::string> rows;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(stmt, 0);
    rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) return std::nullopt;
  return rows;
}

bool IsDamage(int code) {
  code &= 0xff;
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_FORMAT;
}

void BindKey(sqlite3_stmt* stmt, std::string_view key) {
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// The value of a row as this store wrote it, or nothing when its type tag and storage class
// do not match (or an integer is out of range).
std::optional<PrefValue> DecodeRow(sqlite3_stmt* stmt, int typeColumn) {
  const unsigned char* tag = sqlite3_column_text(stmt, typeColumn);
  int valueColumn = typeColumn + 1;
  int storage = sqlite3_column_type(stmt, valueColumn);
  char type = tag ? static_cast<char>(tag[0]) : '\0';
  if (type == kString && storage == SQLITE_TEXT) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, valueColumn));
    return PrefValue(std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, valueColumn))));
  }
  if (type == kInt && storage == SQLITE_INTEGER) {
    sqlite3_int64 v = sqlite3_column_int64(stmt, valueColumn);
    if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
      return PrefValue(static_cast<int32_t>(v));
    }
  }
  if (type == kFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
    return PrefValue(static_cast<float>(sqlite3_column_double(stmt, valueColumn)));
  }
  return std::nullopt;
}

// SQLite's message, on one line.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

// `path` as an SQLite URI that opens the file as one nobody changes: every byte but the
// unreserved ones and "/" percent-encoded.
std::string ImmutableUri(const std::string& path) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (char c : path) {
    auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += c;
    } else {
      uri += '%';
      uri += HEX[byte >> 4];
      uri += HEX[byte & 0xf];
    }
  }
  return uri + "?immutable=1";
}

}  // namespace

SqlitePrefStore::OpenResult SqlitePrefStore::Open(const std::string& path, PrefErrorSink errors, int busyWaitMs) {
  OpenResult result;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](OpenStatus status, std::string reason) {
    sqlite3_close(db);
    // What exists but cannot be written may still be read: the group's entries stay in view.
    if (status == OpenStatus::Unavailable) return OpenReadOnly(path, errors, reason, busyWaitMs);
    result.status = status;
    result.reason = OneLine(std::move(reason));
    return std::move(result);
  };
  if (rc != SQLITE_OK) return fail(OpenStatus::Unavailable, db ? sqlite3_errmsg(db) : "out of memory");
  sqlite3_extended_result_codes(db, 1);
  // A second copy of the game holding the file briefly must not make a save fail.
  sqlite3_busy_timeout(db, busyWaitMs);

  std::optional<std::string> mode = QueryText(db, "PRAGMA journal_mode=WAL");
  if (!mode) {
    int code = sqlite3_errcode(db);
    return fail(IsDamage(code) ? OpenStatus::Damaged : OpenStatus::Unavailable, sqlite3_errmsg(db));
  }
  if (sqlite3_db_readonly(db, "main") == 1 || *mode != "wal") {
    return fail(OpenStatus::Unavailable, "the store file cannot be written");
  }
  std::optional<std::vector<std::string>> check = QuickCheck(db);
  if (!check || check->empty() || (*check)[0] != "ok") {
    if (check && !check->empty()) {
      for (const std::string& row : *check) result.report += row + "\n";
      std::string first = QuotedForLog((*check)[0]);
      return fail(OpenStatus::Damaged,
                  check->size() == 1 ? first : first + " and " + std::to_string(check->size() - 1) + " more problems");
    }
    return fail(IsDamage(sqlite3_errcode(db)) ? OpenStatus::Damaged : OpenStatus::Unavailable, sqlite3_errmsg(db));
  }
  // FULL: each commit reaches the disk before the save returns, so what the group typed
  // outlives a crash of the device too, not only of the process.
  if (sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
    int code = sqlite3_errcode(db);
    return fail(IsDamage(code) ? OpenStatus::Damaged : OpenStatus::Unavailable, sqlite3_errmsg(db));
  }
  std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(db, std::move(errors), false));
  if (!store->Prepare()) {
    // A table named so but shaped otherwise is not ours to read.
    result.status = OpenStatus::Damaged;
    result.reason = OneLine(sqlite3_errmsg(db));
    return result;  // the store's destructor closes the database
  }
  result.status = OpenStatus::Ok;
  result.store = std::move(store);
  return result;
}

SqlitePrefStore::OpenResult SqlitePrefStore::OpenReadOnly(const std::string& path, PrefErrorSink errors,
                                                          std::string whyNotWritable, int busyWaitMs) {
  OpenResult result;
  result.status = OpenStatus::Unavailable;
  result.reason = OneLine(std::move(whyNotWritable));
  // Read-only first; in a folder where SQLite cannot make its shared-memory file beside a
  // store in WAL mode, as a file nobody changes while the game runs.
  for (const std::string& name : {path, ImmutableUri(path)}) {
    sqlite3* db = nullptr;
    int flags = SQLITE_OPEN_READONLY | (name == path ? 0 : SQLITE_OPEN_URI);
    if (sqlite3_open_v2(name.c_str(), &db, flags, nullptr) != SQLITE_OK) {
      sqlite3_close(db);
      continue;
    }
    sqlite3_extended_result_codes(db, 1);
    std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(db, errors, true));
    // A file that holds no store of ours (or none that can be read now: the open already
    // waited for its lock) is not opened.
    std::optional<std::string> table = QueryText(db, "SELECT name FROM sqlite_schema WHERE name = 'prefs'");
    if (!table || *table != "prefs" || !store->Prepare()) continue;
    sqlite3_busy_timeout(db, busyWaitMs);
    result.status = OpenStatus::ReadOnly;
    result.store = std::move(store);
    return result;
  }
  return result;
}

SqlitePrefStore::SqlitePrefStore(sqlite3* db, PrefErrorSink errors, bool readOnly)
    : db_(db), errors_(std::move(errors)), readOnly_(readOnly) {}

SqlitePrefStore::~SqlitePrefStore() {
  for (sqlite3_stmt* stmt : {get_, set_, has_, deleteAll_, all_}) sqlite3_finalize(stmt);
  sqlite3_close(db_);
}

bool SqlitePrefStore::Prepare() {
  auto prepare = [this](const char* sql, sqlite3_stmt** stmt) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK;
  };
  return prepare("SELECT type, value FROM prefs WHERE key = ?1", &get_) &&
         prepare(
             "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
             "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
             &set_) &&
         prepare("SELECT 1 FROM prefs WHERE key = ?1", &has_) && prepare("DELETE FROM prefs", &deleteAll_) &&
         prepare("SELECT key, type, value FROM prefs ORDER BY key", &all_);
}

void SqlitePrefStore::ReportFailure(std::string_view what) {
  if (errors_) errors_(std::string(what) + ": " + OneLine(sqlite3_errmsg(db_)));
}

std::optional<PrefValue> SqlitePrefStore::ReadRow(sqlite3_stmt* stmt, int typeColumn, std::string_view key) {
  std::optional<PrefValue> value = DecodeRow(stmt, typeColumn);
  // Written by something else than this store: read as absent, so the caller gets its default.
  if (!value && errors_ && reportedKeys_.insert(std::string(key)).second) {
    errors_("Preference " + QuotedForLog(key) + " holds a damaged entry; its default is used");
  }
  return value;
}

bool SqlitePrefStore::IsDamaged(std::string_view key) {
  BindKey(get_, key);
  bool damaged = sqlite3_step(get_) == SQLITE_ROW && !DecodeRow(get_, 0);
  sqlite3_reset(get_);
  return damaged;
}

bool SqlitePrefStore::KeepAside(const std::vector<std::string>& keys) {
  if (sqlite3_exec(db_, kDamagedSchema, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  sqlite3_stmt* copy = nullptr;
  if (sqlite3_prepare_v2(db_,
                         "INSERT INTO damaged_prefs(key, type, value, kept) "
                         "SELECT key, type, value, datetime('now') FROM prefs WHERE key = ?1",
                         -1, &copy, nullptr) != SQLITE_OK) {
    return false;
  }
  bool ok = true;
  for (const std::string& key : keys) {
    BindKey(copy, key);
    ok = sqlite3_step(copy) == SQLITE_DONE;
    sqlite3_reset(copy);
    if (!ok) break;
  }
  sqlite3_finalize(copy);
  return ok;
}

void SqlitePrefStore::ReportKeptAside(const std::vector<std::string>& keys) {
  if (!errors_) return;
  for (const std::string& key : keys) {
    errors_("Preference " + QuotedForLog(key) +
            " held a damaged entry; it was copied into the table damaged_prefs before being overwritten");
  }
}

bool SqlitePrefStore::Upsert(std::string_view key, const PrefValue& value) {
  BindKey(set_, key);
  if (const auto* text = std::get_if<std::string>(&value)) {
    sqlite3_bind_text(set_, 2, &kString, 1, SQLITE_STATIC);
    sqlite3_bind_text(set_, 3, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
  } else if (const auto* number = std::get_if<int32_t>(&value)) {
    sqlite3_bind_text(set_, 2, &kInt, 1, SQLITE_STATIC);
    sqlite3_bind_int(set_, 3, *number);
  } else {
    sqlite3_bind_text(set_, 2, &kFloat, 1, SQLITE_STATIC);
    sqlite3_bind_double(set_, 3, std::get<float>(value));
  }
  int rc = sqlite3_step(set_);
  sqlite3_reset(set_);
  sqlite3_clear_bindings(set_);
  return rc == SQLITE_DONE;
}

// One committed transaction around `work`, rolled back when any step of it fails.
bool SqlitePrefStore::InTransaction(const std::function<bool()>& work) {
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  if (work() && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

std::optional<PrefValue> SqlitePrefStore::Get(std::string_view key) {
  BindKey(get_, key);
  std::optional<PrefValue> value;
  int rc = sqlite3_step(get_);
  if (rc == SQLITE_ROW) {
    value = ReadRow(get_, 0, key);
  } else if (rc != SQLITE_DONE) {
    ReportFailure("Could not read preference " + QuotedForLog(key) + "; it is not saved until it can be read");
  }
  sqlite3_reset(get_);
  NoteRead(key, rc != SQLITE_ROW && rc != SQLITE_DONE);
  return value;
}

bool SqlitePrefStore::Set(std::string_view key, const PrefValue& value) {
  // Read-only: the opening said so in its one line; every save is refused without more.
  if (readOnly_) return false;
  std::vector<std::string> damaged;
  if (markedDamaged_.count(key) > 0 || IsDamaged(key)) damaged.emplace_back(key);
  bool saved =
      damaged.empty() ? Upsert(key, value) : InTransaction([&] { return KeepAside(damaged) && Upsert(key, value); });
  if (saved) {
    ReportKeptAside(damaged);
    if (auto it = markedDamaged_.find(key); it != markedDamaged_.end()) markedDamaged_.erase(it);
    if (auto it = unsavedKeys_.find(key); it != unsavedKeys_.end()) unsavedKeys_.erase(it);
    return true;
  }
  // A failing key is told once, not at every retry.
  if (unsavedKeys_.insert(std::string(key)).second) {
    ReportFailure("Could not save preference " + QuotedForLog(key));
  }
  return false;
}

bool SqlitePrefStore::HasKey(std::string_view key) {
  BindKey(has_, key);
  int rc = sqlite3_step(has_);
  sqlite3_reset(has_);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    ReportFailure("Could not read preference " + QuotedForLog(key) + "; it is not saved until it can be read");
  }
  NoteRead(key, rc != SQLITE_ROW && rc != SQLITE_DONE);
  return rc == SQLITE_ROW;
}

bool SqlitePrefStore::DeleteAll() {
  if (readOnly_) return false;
  std::vector<std::string> damaged;
  while (sqlite3_step(all_) == SQLITE_ROW) {
    if (!DecodeRow(all_, 1)) {
      auto* key = reinterpret_cast<const char*>(sqlite3_column_text(all_, 0));
      damaged.emplace_back(key ? key : "", static_cast<size_t>(sqlite3_column_bytes(all_, 0)));
    }
  }
  sqlite3_reset(all_);
  for (const std::string& key : markedDamaged_) {
    if (std::find(damaged.begin(), damaged.end(), key) == damaged.end()) damaged.push_back(key);
  }
  bool cleared = InTransaction([&] {
    bool ok = damaged.empty() || KeepAside(damaged);
    ok = ok && sqlite3_step(deleteAll_) == SQLITE_DONE;
    sqlite3_reset(deleteAll_);
    return ok;
  });
  if (!cleared) {
    ReportFailure("Could not clear the preferences");
    return false;
  }
  ReportKeptAside(damaged);
  markedDamaged_.clear();
  return true;
}

void SqlitePrefStore::MarkDamaged(std::string_view key) {
  if (markedDamaged_.find(key) == markedDamaged_.end()) markedDamaged_.emplace(key);
}

std::vector<PrefEntry> SqlitePrefStore::Entries() {
  std::vector<PrefEntry> all;
  while (sqlite3_step(all_) == SQLITE_ROW) {
    auto* key = reinterpret_cast<const char*>(sqlite3_column_text(all_, 0));
    std::string keyText(key ? key : "", static_cast<size_t>(sqlite3_column_bytes(all_, 0)));
    if (std::optional<PrefValue> value = ReadRow(all_, 1, keyText)) {
      all.push_back({std::move(keyText), std::move(*value)});
    }
  }
  sqlite3_reset(all_);
  return all;
}

}  // namespace platform
