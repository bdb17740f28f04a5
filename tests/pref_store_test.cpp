// The preference stores: typed entries that round-trip exactly, no save lost to a killed
// process, and a game that starts whatever state its data directory is in.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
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
  void SetUp() override {
    char pattern[] = "/tmp/vortello-store-XXXXXX";
    dir = mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(dir); }

  std::unique_ptr<PrefStore> Open() { return platform::OpenPrefStore(dir.string(), Sink()); }
  std::unique_ptr<PrefStore> OpenAt(const fs::path& dataDir) {
    return platform::OpenPrefStore(dataDir.string(), Sink());
  }
  platform::PrefErrorSink Sink() {
    return [this](std::string_view line) { errors.emplace_back(line); };
  }
  fs::path File() const { return dir / platform::kPrefStoreFileName; }

  fs::path dir;
  std::vector<std::string> errors;
};

std::string IntegrityCheck(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return result;
}

void WriteFile(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::vector<std::pair<std::string, PrefValue>>& OddEntries() {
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

void ExpectHoldsOddEntries(PrefStore& store) {
  for (const auto& [key, value] : OddEntries()) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(store.HasKey(key));
    std::optional<PrefValue> read = store.Get(key);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, value);
  }
  EXPECT_EQ(store.Entries().size(), OddEntries().size());
}

}  // namespace

TEST_F(StoreDir, OddKeysAndValuesRoundTripInBothStoresAndAcrossARestart) {
  platform::MemoryPrefStore memory;
  auto sqlite = Open();
  for (PrefStore* store : {static_cast<PrefStore*>(&memory), sqlite.get()}) {
    for (const auto& [key, value] : OddEntries()) ASSERT_TRUE(store->Set(key, value));
    ExpectHoldsOddEntries(*store);
  }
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
      _exit(127);
    }
    close(out[1]);
    FILE* acks = fdopen(out[0], "r");
    int acknowledged = -1;
    auto readAck = [&] {
      int n;
      if (std::fscanf(acks, "%d", &n) != 1) return false;
      acknowledged = n;
      return true;
    };
    while (acknowledged + 1 < killAfter && readAck()) {
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
    // Acknowledgements already in the pipe were printed after their saves returned: they count.
    while (readAck()) {
    }
    std::fclose(acks);
    ASSERT_GE(acknowledged + 1, killAfter);

    fs::path file = dataDir / platform::kPrefStoreFileName;
    if (fs::exists(file)) {
      EXPECT_EQ(IntegrityCheck(file), "ok");
    }
    auto store = OpenAt(dataDir);
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (int i = 0; i <= acknowledged; ++i) {
      ASSERT_EQ(store->GetString(TextKey(i), "lost"), TextValue(i)) << i;
      ASSERT_EQ(store->GetInt(IntKey(i), -1), IntValue(i)) << i;
      ASSERT_EQ(store->GetFloat(FloatKey(i), -1.0f), FloatValue(i)) << i;
    }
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
         for (size_t i = 0; i < 100 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5);
         WriteFile(file, bytes);
       }},
      {"pages scrambled",
       [](const fs::path& file) {
         std::string bytes = ReadFile(file);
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
      if (entry.path().filename().string().find(".damaged-") != std::string::npos &&
          !entry.path().string().ends_with("-wal") && !entry.path().string().ends_with("-shm")) {
        aside.push_back(entry.path());
      }
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), damaged);
    store.reset();
    EXPECT_EQ(Open()->GetInt("Context", 0), 1);
    EXPECT_EQ(errors.size(), 1u);
  }
}

TEST_F(StoreDir, ADataDirectoryThatCannotBeWrittenGivesAMemoryStore) {
  WriteFile(dir / "blocker", "a file where a folder should be");
  fs::create_directories(dir / "taken" / platform::kPrefStoreFileName);
  for (const fs::path& dataDir : {dir / "blocker" / "vortello", dir / "taken"}) {
    SCOPED_TRACE(dataDir);
    errors.clear();
    auto store = OpenAt(dataDir);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(store->Set("People", std::string("YYYNNNNNNNNN")));
    EXPECT_EQ(store->GetString("People", ""), "YYYNNNNNNNNN");
  }
}

TEST_F(StoreDir, AnEntryWrittenByOtherMeansReadsAsItsDefaultAndIsLoggedOnce) {
  Open()->Set("Context", 1);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO prefs VALUES('Bad int', 'i', 'twelve');"
                         "INSERT INTO prefs VALUES('Huge int', 'i', 99999999999);"
                         "INSERT INTO prefs VALUES('Odd type', 'q', 'x');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  auto store = Open();
  for (int pass = 0; pass < 3; ++pass) {
    EXPECT_EQ(store->GetInt("Bad int", 5), 5);
    EXPECT_EQ(store->GetInt("Huge int", 5), 5);
    EXPECT_EQ(store->GetString("Odd type", "d"), "d");
  }
  EXPECT_EQ(errors.size(), 3u);
  EXPECT_EQ(store->GetInt("Context", 0), 1);
}
