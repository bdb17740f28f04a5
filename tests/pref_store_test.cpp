// The preference stores: typed entries that round-trip exactly, no save lost to a killed
// process, and a game that starts whatever state its data directory is in.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/OpenPrefStore.h"
#include "pref_store_values.h"

namespace fs = std::filesystem;
using platform::PrefStore;
using platform::PrefValue;

namespace {

// A data directory of its own for each test, removed afterwards.
class StoreDir : public ::testing::Test {
 protected:
  // mkdtemp writes the generated name over the trailing X's, so the pattern has to be a writable
  // array and not a pointer to a literal.
  void SetUp() override {
    char pattern[] = "/tmp/vortello-store-XXXXXX";
    dir = mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Each call opens another store on the same directory, so a test simulates a restart by dropping
  // one store and calling this again. Lines from all of them land in the one errors list.
  std::unique_ptr<PrefStore> Open() { return platform::OpenPrefStore(dir.string(), Sink()); }
  std::unique_ptr<PrefStore> OpenAt(const fs::path& dataDir) {
    return platform::OpenPrefStore(dataDir.string(), Sink());
  }
  // The text is copied into errors because a string_view need not outlive the call. The sink
  // captures the fixture, so a store that uses it must be gone before the fixture is; the tests
  // keep their stores in local variables.
  platform::PrefErrorSink Sink() {
    return [this](std::string_view line) { errors.emplace_back(line); };
  }
  fs::path File() const { return dir / platform::kPrefStoreFileName; }

  fs::path dir;
  // One element per reported line, added up over every store opened through Open or OpenAt. Tests
  // that count lines per phase clear it first.
  std::vector<std::string> errors;
};

// Returns the first row of SQLite's own check, which is "ok" for a sound file, or "cannot open"
// when the open or the query gives no row. It opens read-only, so checking cannot create a file
// that was absent.
std::string IntegrityCheck(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      // The text belongs to the statement and dies with it, so it is copied into result before the
      // finalize.
      result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
  }
  // A failed sqlite3_open_v2 usually still hands back a connection, so the close runs on both
  // paths; closing null does nothing.
  sqlite3_close(db);
  return result;
}

// The stream closes when the function returns, so the caller can reopen the file at once and find
// the new bytes. Binary mode and truncation make the file hold exactly the given bytes.
void WriteFile(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A file that cannot be opened reads as an empty string, not as an error.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::vector<std::pair<std::string, PrefValue>>& OddEntries() {
  // Built once and kept for the whole run, so the returned reference stays valid. The keys must
  // stay distinct, because ExpectHoldsOddEntries compares the number of stored entries with the
  // size of this list.
  static const std::vector<std::pair<std::string, PrefValue>> entries = {
      {"plain", std::string("text")},
      {"quote's \"double\"", std::string("O'Brien said \"hi\"")},
      {"bars|and,commas", std::string("Sing|Dance, then bow|")},
      {"Verità àéîõü", std::string("Vérité: ça va? Ünïcödé")},
      {"emoji 🎉🍾", std::string("👩‍👩‍👧 spin 🔄")},
      {"'); DROP TABLE prefs; --", std::string("' OR 1=1; --")},
      {"empty value", std::string()},
      {"", std::string("empty key")},
      {"long", std::string(20000, 'w') + "end"},
      {"nul inside", std::string("a\0b", 3)},
      {"int max", INT32_MAX},
      {"int min", INT32_MIN},
      {"int zero", 0},
      {"float", 5.0f},
      {"float small", 0.1f},
      {"float negative", -1234.5678f},
  };
  return entries;
}

// The asserts leave only this helper, not the calling test. Values are compared as PrefValue, so
// the type has to match as well as the content.
void ExpectHoldsOddEntries(PrefStore& store) {
  for (const auto& [key, value] : OddEntries()) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(store.HasKey(key));
    std::optional<PrefValue> read = store.Get(key);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, value);
  }
  // Catches what the loop cannot: surplus entries that a mangled key would leave behind.
  EXPECT_EQ(store.Entries().size(), OddEntries().size());
}

}  // namespace

TEST_F(StoreDir, OddKeysAndValuesRoundTripInBothStoresAndAcrossARestart) {
  platform::MemoryPrefStore memory;
  auto sqlite = Open();
  // The cast gives both list elements the same pointer type; without it the braced list has no
  // single type to deduce.
  for (PrefStore* store : {static_cast<PrefStore*>(&memory), sqlite.get()}) {
    for (const auto& [key, value] : OddEntries()) ASSERT_TRUE(store->Set(key, value));
    ExpectHoldsOddEntries(*store);
  }
  // The first store is closed before the second opens, so what is read next comes from the file
  // and not from a live object.
  sqlite.reset();
  auto reopened = Open();
  ExpectHoldsOddEntries(*reopened);
  EXPECT_TRUE(errors.empty());
}

TEST_F(StoreDir, EntriesAreTypedAndDeleteAllEmptiesTheStore) {
  platform::MemoryPrefStore memory;
  auto sqlite = Open();
  for (PrefStore* store : {static_cast<PrefStore*>(&memory), sqlite.get()}) {
    store->Set("Context", 2);
    store->Set("ver", 4.5f);
    store->Set("People", std::string("YYNN"));
    EXPECT_EQ(store->GetInt("Context", -1), 2);
    // "Context" holds the int 2. Asking for it as a string or a float gives the caller's default,
    // with no conversion to "2" or 2.0.
    EXPECT_EQ(store->GetString("Context", "default"), "default");
    EXPECT_EQ(store->GetFloat("Context", -1.0f), -1.0f);
    EXPECT_EQ(store->GetFloat("ver", 0.0f), 4.5f);
    EXPECT_EQ(store->GetInt("ver", 9), 9);
    EXPECT_EQ(store->GetInt("People", 9), 9);
    EXPECT_EQ(store->GetString("absent", "default"), "default");
    // A save of another type replaces the entry and its type.
    store->Set("Context", std::string("two"));
    EXPECT_EQ(store->GetString("Context", ""), "two");
    EXPECT_EQ(store->GetInt("Context", -1), -1);

    EXPECT_TRUE(store->DeleteAll());
    EXPECT_FALSE(store->HasKey("People"));
    EXPECT_TRUE(store->Entries().empty());
  }
}

// For each count, a child writer prints a number after each save; the parent reads that many,
// kills it, then reopens its store and expects every acknowledged save. Each round has its own
// data directory, so rounds cannot hide each other's losses.
TEST_F(StoreDir, AKilledWriterLosesNoAcknowledgedSave) {
  for (int killAfter : {0, 1, 7, 40, 150}) {
    SCOPED_TRACE(killAfter);
    fs::path dataDir = dir / ("kill-" + std::to_string(killAfter));
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      execl(PREF_STORE_WRITER, PREF_STORE_WRITER, dataDir.c_str(), static_cast<char*>(nullptr));
      // Reached only when execl fails. _exit ends the forked copy without running the test
      // program's own exit handlers.
      _exit(127);
    }
    // The parent must drop its copy of the write end, or the draining loop after the kill would
    // never see end of file.
    close(out[1]);
    FILE* acks = fdopen(out[0], "r");
    // The number of the last acknowledged save, counted from 0, so -1 means none and acknowledged
    // + 1 is how many there are.
    int acknowledged = -1;
    // Returns false at end of file or on anything that is not a number, and then leaves
    // acknowledged as it was.
    auto readAck = [&] {
      int n;
      if (std::fscanf(acks, "%d", &n) != 1) return false;
      acknowledged = n;
      return true;
    };
    // With killAfter 7 this reads until number 6 has arrived; with 0 it reads nothing and the
    // writer is killed straight after the fork.
    while (acknowledged + 1 < killAfter && readAck()) {
    }
    // SIGKILL cannot be caught, so the writer gets no chance to flush or close its store.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
    // Acknowledgements already in the pipe were printed after their saves returned: they count.
    while (readAck()) {
    }
    std::fclose(acks);
    // Fails if the acknowledgements ended early, since the checks below would then cover fewer
    // saves than this round is meant to.
    ASSERT_GE(acknowledged + 1, killAfter);

    fs::path file = dataDir / platform::kPrefStoreFileName;
    // With an early kill the writer may not have created its file yet, so absence is accepted
    // here.
    if (fs::exists(file)) {
      EXPECT_EQ(IntegrityCheck(file), "ok");
    }
    auto store = OpenAt(dataDir);
    // errors.front() is evaluated only when the expectation fails, which is exactly when the list
    // has a first line.
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (int i = 0; i <= acknowledged; ++i) {
      ASSERT_EQ(store->GetString(TextKey(i), "lost"), TextValue(i)) << i;
      ASSERT_EQ(store->GetInt(IntKey(i), -1), IntValue(i)) << i;
      ASSERT_EQ(store->GetFloat(FloatKey(i), -1.0f), FloatValue(i)) << i;
    }
    // Not an equality: the kill can fall between a save and the printing of its number, leaving
    // the store ahead of the last acknowledgement.
    EXPECT_GE(store->GetInt("last", -1), acknowledged);
  }
}

TEST_F(StoreDir, ADamagedStoreFileIsMovedAsideAndAFreshStoreIsUsed) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> damage;
  };
  const Case cases[] = {
      {"not a database", [](const fs::path& file) { WriteFile(file, "These are not the preferences.\n"); }},
      {"header overwritten",
       [](const fs::path& file) {
         std::string bytes = ReadFile(file);
         // The first 100 bytes of an SQLite file are its header, so here the pages survive but the
         // file no longer identifies itself as a database.
         for (size_t i = 0; i < 100 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5);
         WriteFile(file, bytes);
       }},
      {"pages scrambled",
       [](const fs::path& file) {
         std::string bytes = ReadFile(file);
         // The first 4096 bytes stay intact, so the file still begins like a database and the
         // damage lies further in. The pattern wraps at 256: byte 4096 becomes 0, byte 4097
         // becomes 31.
         for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31);
         WriteFile(file, bytes);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    errors.clear();
    {
      auto store = Open();
      // 200 values of 300 bytes are about 60,000 bytes, well past offset 4096, so scrambling from
      // there has pages to hit. The enclosing block closes the store before its file is damaged.
      for (int i = 0; i < 200; ++i) store->Set("entry " + std::to_string(i), std::string(300, 'v'));
    }
    c.damage(File());
    std::string damaged = ReadFile(File());

    auto store = Open();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("moved"), std::string::npos) << errors[0];
    EXPECT_FALSE(store->HasKey("entry 1"));
    EXPECT_TRUE(store->Set("Context", 1));
    // Nothing was deleted: the damaged bytes wait beside the fresh store.
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(dir)) {
      // SQLite's -wal and -shm companions may carry the same mark in their names; leaving them out
      // makes the count one per damaged store.
      if (entry.path().filename().string().find(".damaged-") != std::string::npos &&
          !entry.path().string().ends_with("-wal") && !entry.path().string().ends_with("-shm")) {
        aside.push_back(entry.path());
      }
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), damaged);
    store.reset();
    // Reading the value through a new store shows that the replacement is on disk and not in
    // memory. The error count stays at one because this open finds nothing wrong.
    EXPECT_EQ(Open()->GetInt("Context", 0), 1);
    EXPECT_EQ(errors.size(), 1u);
  }
}

TEST_F(StoreDir, ADataDirectoryWhereNoStoreCanBeMadeGivesAMemoryStore) {
  // A regular file stands where a parent directory is needed, so the data directory below it
  // cannot be created, not even by root.
  WriteFile(dir / "blocker", "a file where a folder should be");
  errors.clear();
  auto store = OpenAt(dir / "blocker" / "vortello");
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_TRUE(store->Set("People", std::string("YYYNNNNNNNNN")));
  EXPECT_EQ(store->GetString("People", ""), "YYYNNNNNNNNN");
}

// Opens the store of `dir` in a child process that may take at most two seconds: true when it
// opened in time, false when opening blocked (a FIFO read waits for a writer forever).
bool OpensWithinTwoSeconds(const fs::path& dir) {
  pid_t child = fork();
  if (child == 0) {
    // Nothing handles SIGALRM here, so its default action kills a blocked child. The parent then
    // sees a signal instead of a normal exit and returns false.
    alarm(2);
    auto store = platform::OpenPrefStore(dir.string(), nullptr);
    _exit(store ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A directory, a link to nothing or a special file where the store file should be is moved
// aside as a damaged file is, at once, and the store is a real one again.
TEST_F(StoreDir, ADirectoryOrADanglingLinkInTheStoresPlaceIsMovedAside) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  const Case cases[] = {
      {"directory", [](const fs::path& file) { fs::create_directories(file / "inside"); }},
      {"dangling link", [](const fs::path& file) { fs::create_symlink(file.parent_path() / "gone", file); }},
      {"fifo", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
      {"link to a fifo",
       [](const fs::path& file) {
         ASSERT_EQ(mkfifo((file.parent_path() / "pipe").c_str(), 0600), 0);
         fs::create_symlink(file.parent_path() / "pipe", file);
       }},
      {"socket",
       [](const fs::path& file) {
         int fd = socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         std::snprintf(address.sun_path, sizeof address.sun_path, "%s", file.c_str());
         // Binding creates the socket's file, and closing the descriptor leaves that file in place
         // for the store to meet.
         ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
         close(fd);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    errors.clear();
    c.make(File());
    // Tried in a child first, because an open that blocks in this process would hang the whole
    // test run.
    ASSERT_TRUE(OpensWithinTwoSeconds(dir)) << "opening blocked";
    // The child moved it aside already: again, for this process to meet.
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.make(File());
    {
      auto store = Open();
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_NE(errors[0].find("moved"), std::string::npos) << errors[0];
      EXPECT_TRUE(store->Set("Context", 1));
    }
    // symlink_status looks at the entry itself. Following links would let a link to a regular file
    // pass as the store file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File())));
    EXPECT_EQ(Open()->GetInt("Context", 0), 1) << "saved for the next run";
    size_t aside = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
      aside += entry.path().filename().string().find(".damaged-") != std::string::npos;
    }
    EXPECT_EQ(aside, 1u);
  }
}

namespace {

// Runs `check` as a user without root's rights over files (root writes read-only files), in a
// child process; its failures are reported there, its exit code here.
void AsPlainUser(const fs::path& dir, const std::function<void()>& check) {
  // Without root the check runs in this process. With root it runs in a forked child, so whatever
  // it changes in memory, errors included, is lost to the caller; it must make its expectations
  // itself.
  if (geteuid() != 0) {
    check();
    return;
  }
  constexpr uid_t NOBODY = 65534;
  // lchown changes a link itself and not its target, so nothing outside the directory changes
  // owner.
  for (const auto& entry : fs::recursive_directory_iterator(dir)) lchown(entry.path().c_str(), NOBODY, NOBODY);
  lchown(dir.c_str(), NOBODY, NOBODY);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group goes first: once the user id is dropped, the process no longer has the right to
    // change its group.
    if (setgid(NOBODY) != 0 || setuid(NOBODY) != 0) _exit(2);
    check();
    // The child inherits the test's result so far, so a failure recorded before the fork also
    // gives exit code 1.
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the check failed as another user (see above)";
}

}  // namespace

// A store file that can be read but not written shows the group's entries; saves fail (so the
// editor keeps its text) and one line says so.
TEST_F(StoreDir, AStoreThatCannotBeWrittenIsStillRead) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& dir, const fs::path& file)> lock;
  };
  const Case cases[] = {
      {"read-only file", [](const fs::path&, const fs::path& file) { fs::permissions(file, fs::perms::owner_read); }},
      {"read-only folder",
       [](const fs::path& dir, const fs::path&) {
         fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An earlier case may have left the folder read-only, and its contents could not be removed
    // then.
    fs::permissions(dir, fs::perms::owner_all);
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The temporary store closes at the end of this statement, before the case takes the write
    // permission away.
    Open()->Set("Dares", std::string("Sing|Dance"));
    c.lock(dir, File());
    AsPlainUser(dir, [this] {
      errors.clear();
      auto store = Open();
      EXPECT_EQ(store->GetString("Dares", ""), "Sing|Dance");
      EXPECT_FALSE(store->Set("Dares", std::string("Sing|Dance|Bow")));
      EXPECT_FALSE(store->DeleteAll());
      EXPECT_EQ(store->GetString("Dares", ""), "Sing|Dance");
      // Two refused writes, yet one line: the report belongs to opening the store, not to each
      // failed save.
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_NE(errors[0].find("entries are read"), std::string::npos) << errors[0];
    });
    // Write permission comes back so that TearDown can delete the directory.
    fs::permissions(dir, fs::perms::owner_all);
  }
}

// Another copy of the game holding the file in exclusive locking mode at start: its entries as
// last written to the file are shown.
TEST_F(StoreDir, AStoreLockedAtStartIsStillRead) {
  Open()->Set("Dares", std::string("Sing|Dance"));
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &holder), SQLITE_OK);
  // BEGIN EXCLUSIVE takes the lock at once, and it is held until the ROLLBACK at the end, so the
  // store is opened, read and written while locked.
  ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
            SQLITE_OK);
  // The save gives up after the wait; a short one keeps the test short.
  auto store = platform::OpenPrefStore(dir.string(), Sink(), 200);
  EXPECT_EQ(store->GetString("Dares", ""), "Sing|Dance");
  EXPECT_FALSE(store->Set("Dares", std::string("")));
  EXPECT_EQ(errors.size(), 1u);
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
}

TEST_F(StoreDir, AnEntryWrittenByOtherMeansReadsAsItsDefaultAndIsLoggedOnce) {
  Open()->Set("Context", 1);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
  // Three ways to be unreadable: text under the int type, a number above the int32 maximum of
  // 2147483647, and the type 'q', which reads as no known type.
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO prefs VALUES('Bad int', 'i', 'twelve');"
                         "INSERT INTO prefs VALUES('Huge int', 'i', 99999999999);"
                         "INSERT INTO prefs VALUES('Odd type', 'q', 'x');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  auto store = Open();
  // Three passes over three bad entries make nine reads but must give three lines, one per entry.
  for (int pass = 0; pass < 3; ++pass) {
    EXPECT_EQ(store->GetInt("Bad int", 5), 5);
    EXPECT_EQ(store->GetInt("Huge int", 5), 5);
    EXPECT_EQ(store->GetString("Odd type", "d"), "d");
  }
  EXPECT_EQ(errors.size(), 3u);
  EXPECT_EQ(store->GetInt("Context", 0), 1);
}

// An entry the store cannot read is copied aside, once, before a save or a clear overwrites it.
TEST_F(StoreDir, ADamagedEntryIsKeptAsideBeforeItIsOverwritten) {
  Open()->Set("Context", 1);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO prefs VALUES('Dares', 's', x'00ff53696e67');"
                         "INSERT INTO prefs VALUES('People', 'q', 'YYYN');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  // Lists the rows set aside, in the order they were added, through the test's own connection.
  // Values are shown in hex so that any bytes compare as plain text. If the table does not exist,
  // the prepare fails and the list is empty.
  auto kept = [db] {
    std::vector<std::string> rows;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, hex(value) FROM damaged_prefs ORDER BY rowid", -1, &stmt, nullptr) ==
        SQLITE_OK) {
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        std::string row;
        for (int i = 0; i < 3; ++i)
          row += std::string(i ? " " : "") + reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        rows.push_back(row);
      }
    }
    sqlite3_finalize(stmt);
    return rows;
  };

  auto store = Open();
  EXPECT_EQ(store->GetString("Dares", "none"), "none");
  ASSERT_TRUE(store->Set("Dares", std::string("Sing")));
  // The second save replaces an entry that is sound by now, so the kept list must still hold a
  // single row.
  ASSERT_TRUE(store->Set("Dares", std::string("Sing|Dance")));
  EXPECT_EQ(kept(), (std::vector<std::string>{"Dares s 00FF53696E67"}));
  // "People" was never saved over, so the clear is what has to copy it; "Dares" is readable by now
  // and is not copied again.
  ASSERT_TRUE(store->DeleteAll());
  EXPECT_EQ(kept(), (std::vector<std::string>{"Dares s 00FF53696E67", "People q 5959594E"}));
  EXPECT_TRUE(store->Entries().empty());
  // Counts the lines naming both the key and the table, so other lines about the same key do not
  // count.
  auto mentions = [this](const char* key) {
    return std::count_if(errors.begin(), errors.end(), [key](const std::string& line) {
      return line.find(key) != std::string::npos && line.find("damaged_prefs") != std::string::npos;
    });
  };
  EXPECT_EQ(mentions("\"Dares\""), 1);
  EXPECT_EQ(mentions("\"People\""), 1);
  sqlite3_close(db);
}

// A log line quotes a stored text briefly and stays one line; the check of a damaged store goes
// to a file beside the moved store.
TEST_F(StoreDir, ALogLineIsOneLineOfAFewHundredBytes) {
  // 18 bytes of text and 1,048,576 k's, so the size expected in the quoted form is 1048594.
  std::string huge = "line one\nline two " + std::string(1 << 20, 'k');
  EXPECT_EQ(platform::QuotedForLog("a\nb\"c"), "\"a\\nb\"c\"");
  std::string quoted = platform::QuotedForLog(huge);
  // The 40 bytes leave room for what is added around the cut text: quotes, the escaped newline,
  // dots and the size.
  EXPECT_LT(quoted.size(), platform::LOG_QUOTE_BYTES + 40);
  EXPECT_EQ(quoted.find('\n'), std::string::npos);
  EXPECT_TRUE(quoted.ends_with("(" + std::to_string(huge.size()) + " bytes)")) << quoted;
  // A cut never splits a character.
  std::string cut = platform::QuotedForLog(std::string(platform::LOG_QUOTE_BYTES - 1, 'a') + "\u00e9\u00e9");
  // One byte is left before the limit and é takes two, so the whole character is dropped and the
  // quote ends after the last a.
  EXPECT_NE(cut.find("a\"..."), std::string::npos) << cut;

  {
    auto store = Open();
    for (int i = 0; i < 400; ++i) store->Set("entry " + std::to_string(i), std::string(300, 'v'));
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
  sqlite3_stmt* insert = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO prefs VALUES(?1, 'q', 'x')", -1, &insert, nullptr), SQLITE_OK);
  // SQLITE_STATIC means SQLite keeps no copy, so huge must stay unchanged until the statement is
  // finalized.
  sqlite3_bind_text(insert, 1, huge.data(), static_cast<int>(huge.size()), SQLITE_STATIC);
  ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
  sqlite3_finalize(insert);
  sqlite3_close(db);
  auto store = Open();
  // The unknown type makes this read log a line that quotes the key; uncut, that line would exceed
  // a million bytes.
  store->GetString(huge, "");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].find('\n'), std::string::npos);
  EXPECT_LT(errors[0].size(), 400u) << errors[0];

  // Every page of the index scrambled but its first: the check finds many problems.
  std::string bytes = ReadFile(File());
  for (size_t i = 8192; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(i * 13);
  // The store is closed before its file is rewritten, so closing it cannot write over the
  // scrambled bytes.
  store.reset();
  WriteFile(File(), bytes);
  // A leftover write-ahead log could supply sound pages in place of the scrambled ones. Removing a
  // file that is not there is no error.
  fs::remove(dir / (std::string(platform::kPrefStoreFileName) + "-wal"));
  errors.clear();
  // Opened only for the line it reports; the store is dropped at once.
  Open();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].find('\n'), std::string::npos) << errors[0];
  EXPECT_LT(errors[0].size(), 1000u) << errors[0];
  size_t reports = 0;
  for (const auto& entry : fs::directory_iterator(dir)) reports += entry.path().string().ends_with(".report.txt");
  EXPECT_EQ(reports, 1u);
  EXPECT_NE(errors[0].find(".report.txt"), std::string::npos);
}
