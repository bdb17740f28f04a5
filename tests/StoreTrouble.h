#pragma once
// Trouble for a real store file, made from outside as the world would make it: a device with
// no room left (a page limit on the store's own connection), reads that fail while writes work
// (the store's own statements interrupted), and another program holding the write lock (a
// second connection).

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <string_view>

// Keeps the first SQLite connection this process opens from now on (the store's own), so that a
// test can take the room away from it and give it back. Only one at a time.
class ConnectionCapture {
 public:
  ConnectionCapture() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Capture)); }
  ~ConnectionCapture() {
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&Capture));
    Last() = nullptr;
  }
  ConnectionCapture(const ConnectionCapture&) = delete;
  ConnectionCapture& operator=(const ConnectionCapture&) = delete;

  // The device is full: the file may grow by no page.
  static void Full() { Exec("PRAGMA max_page_count = " + std::to_string(Pages())); }
  // Full to the last byte: rows of filler text (valid entries) take what the last page had left.
  static void FullToTheLastByte() {
    Full();
    int n = 0;
    for (int size : {4000, 400, 40, 4}) {
      for (int i = 0; i < 100; ++i, ++n) {
        std::string sql = "INSERT INTO prefs VALUES('filler " + std::to_string(n) + "', 's', printf('%." +
                          std::to_string(size) + "c', 'x'))";
        if (!Exec(sql)) break;
      }
    }
  }
  // The room comes back.
  static void Room() { Exec("PRAGMA max_page_count = 1000000"); }
  // Every read of the store fails (interrupted) while writes still work, or reads work again.
  static void FailReads(bool fail) { sqlite3_progress_handler(Last(), 1, fail ? &InterruptReads : nullptr, nullptr); }

 private:
  static int InterruptReads(void*) {
    for (sqlite3_stmt* stmt = sqlite3_next_stmt(Last(), nullptr); stmt; stmt = sqlite3_next_stmt(Last(), stmt)) {
      if (sqlite3_stmt_busy(stmt) && std::string_view(sqlite3_sql(stmt)).starts_with("SELECT")) return 1;
    }
    return 0;
  }
  static sqlite3*& Last() {
    static sqlite3* last = nullptr;
    return last;
  }
  static int Capture(sqlite3* db, const char**, const sqlite3_api_routines*) {
    if (!Last()) Last() = db;
    return SQLITE_OK;
  }
  static int Pages() {
    sqlite3_stmt* stmt = nullptr;
    int pages = 0;
    if (sqlite3_prepare_v2(Last(), "PRAGMA page_count", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      pages = sqlite3_column_int(stmt, 0);
    }
    sqlite3_finalize(stmt);
    return pages;
  }
  static bool Exec(const std::string& sql) {
    return sqlite3_exec(Last(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  }
};

// Another program's connection that holds the store's write lock until Release.
class WriteLock {
 public:
  explicit WriteLock(const std::filesystem::path& file) {
    sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    held_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~WriteLock() {
    Release();
    sqlite3_close(db_);
  }
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;

  bool Held() const { return held_; }
  void Release() {
    if (held_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    held_ = false;
  }

 private:
  sqlite3* db_ = nullptr;
  bool held_ = false;
};
