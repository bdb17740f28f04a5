#include "platform/prefs/SqlitePrefStore.h"

#include <sqlite3.h>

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

bool IsDamage(int code) {
  code &= 0xff;
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_FORMAT;
}

void BindKey(sqlite3_stmt* stmt, std::string_view key) {
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

}  // namespace

SqlitePrefStore::OpenResult SqlitePrefStore::Open(const std::string& path, PrefErrorSink errors) {
  OpenResult result;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](OpenStatus status, std::string reason) {
    result.status = status;
    result.reason = std::move(reason);
    sqlite3_close(db);
    return std::move(result);
  };
  if (rc != SQLITE_OK) return fail(OpenStatus::Unavailable, db ? sqlite3_errmsg(db) : "out of memory");
  sqlite3_extended_result_codes(db, 1);
  // A second copy of the game holding the file briefly must not make a save fail.
  sqlite3_busy_timeout(db, 2000);

  std::optional<std::string> mode = QueryText(db, "PRAGMA journal_mode=WAL");
  if (!mode) {
    int code = sqlite3_errcode(db);
    return fail(IsDamage(code) ? OpenStatus::Damaged : OpenStatus::Unavailable, sqlite3_errmsg(db));
  }
  if (sqlite3_db_readonly(db, "main") == 1 || *mode != "wal") {
    return fail(OpenStatus::Unavailable, "the store file cannot be written");
  }
  std::optional<std::string> check = QueryText(db, "PRAGMA quick_check");
  if (!check || *check != "ok") {
    return fail(OpenStatus::Damaged, check ? *check : sqlite3_errmsg(db));
  }
  // FULL: each commit reaches the disk before the save returns, so what the group typed
  // outlives a crash of the device too, not only of the process.
  if (sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
    int code = sqlite3_errcode(db);
    return fail(IsDamage(code) ? OpenStatus::Damaged : OpenStatus::Unavailable, sqlite3_errmsg(db));
  }
  std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(db, std::move(errors)));
  if (!store->Prepare()) {
    // A table named so but shaped otherwise is not ours to read.
    result.status = OpenStatus::Damaged;
    result.reason = sqlite3_errmsg(db);
    return result;  // the store's destructor closes the database
  }
  result.status = OpenStatus::Ok;
  result.store = std::move(store);
  return result;
}

SqlitePrefStore::SqlitePrefStore(sqlite3* db, PrefErrorSink errors) : db_(db), errors_(std::move(errors)) {}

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
  if (errors_) errors_(std::string(what) + ": " + sqlite3_errmsg(db_));
}

std::optional<PrefValue> SqlitePrefStore::ReadRow(sqlite3_stmt* stmt, int typeColumn, std::string_view key) {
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
  // Written by something else than this store: read as absent, so the caller gets its default.
  if (errors_ && reportedKeys_.insert(std::string(key)).second) {
    errors_("Preference \"" + std::string(key) + "\" holds a damaged entry; its default is used");
  }
  return std::nullopt;
}

std::optional<PrefValue> SqlitePrefStore::Get(std::string_view key) {
  BindKey(get_, key);
  std::optional<PrefValue> value;
  int rc = sqlite3_step(get_);
  if (rc == SQLITE_ROW) {
    value = ReadRow(get_, 0, key);
  } else if (rc != SQLITE_DONE) {
    ReportFailure("Could not read preference \"" + std::string(key) + "\"");
  }
  sqlite3_reset(get_);
  return value;
}

bool SqlitePrefStore::Set(std::string_view key, const PrefValue& value) {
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
  if (rc != SQLITE_DONE) {
    ReportFailure("Could not save preference \"" + std::string(key) + "\"");
    return false;
  }
  return true;
}

bool SqlitePrefStore::HasKey(std::string_view key) {
  BindKey(has_, key);
  bool found = sqlite3_step(has_) == SQLITE_ROW;
  sqlite3_reset(has_);
  return found;
}

bool SqlitePrefStore::DeleteAll() {
  int rc = sqlite3_step(deleteAll_);
  sqlite3_reset(deleteAll_);
  if (rc != SQLITE_DONE) {
    ReportFailure("Could not clear the preferences");
    return false;
  }
  return true;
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
