// The web page's preference store over a fake local storage: typed entries, damaged entries,
// memory when the storage is unavailable, and refused saves when it is full.

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <map>
#include <random>

#include "MenuWorld.h"
#include "data/InterfaceTexts.h"
#include "platform/web/StoragePrefStore.h"

namespace {

using platform::PrefValue;
using platform::web::KeyValueStorage;
using platform::web::StoragePrefStore;

// A browser's storage, in memory, that can be turned off or filled up.
struct Fake {
  std::map<std::string, std::string> items;
  bool available = true;
  bool full = false;
  int writes = 0;
  // Each read throws with this chance (as a browser's storage can while writes still work).
  double readFailure = 0.0;
  std::minstd_rand random{23};
};

class FakeStorage final : public KeyValueStorage {
 public:
  explicit FakeStorage(Fake& fake) : fake_(fake) {}
  bool Available() override { return fake_.available; }
  std::optional<std::string> Get(const std::string& key) override {
    failed_ = std::uniform_real_distribution<double>(0.0, 1.0)(fake_.random) < fake_.readFailure;
    if (failed_) return std::nullopt;
    auto it = fake_.items.find(key);
    if (it == fake_.items.end()) return std::nullopt;
    return it->second;
  }
  bool Set(const std::string& key, const std::string& value) override {
    if (fake_.full) return false;
    ++fake_.writes;
    fake_.items[key] = value;
    return true;
  }
  void Remove(const std::string& key) override { fake_.items.erase(key); }
  std::vector<std::string> Keys() override {
    std::vector<std::string> keys;
    // Not sorted, as a browser gives them.
    for (auto it = fake_.items.rbegin(); it != fake_.items.rend(); ++it) keys.push_back(it->first);
    return keys;
  }
  bool LastGetFailed() override { return failed_; }

 private:
  Fake& fake_;
  bool failed_ = false;
};

struct StoreTest : ::testing::Test {
  Fake fake;
  std::vector<std::string> log;
  std::unique_ptr<StoragePrefStore> Open() {
    return std::make_unique<StoragePrefStore>(std::make_unique<FakeStorage>(fake),
                                              [this](std::string_view line) { log.emplace_back(line); });
  }
};

TEST_F(StoreTest, EveryTypeReadsBackExactlyAsSaved) {
  const std::vector<PrefValue> values = {
      std::string(),
      std::string("YYNNYYNNYYNN"),
      std::string("i12"),
      std::string("Già fatto | ✓\nzwei"),
      int32_t{0},
      int32_t{-1},
      INT32_MIN,
      INT32_MAX,
      0.1f,
      -3.5e-7f,
      5.0f,
      FLT_MAX,
      FLT_MIN,
      FLT_TRUE_MIN,
  };
  for (const PrefValue& value : values) {
    auto store = Open();
    ASSERT_TRUE(store->Set("k", value));
    // A new store over the same storage: what a reload of the page sees.
    auto reloaded = Open();
    EXPECT_EQ(reloaded->Get("k"), value) << fake.items["vortello/k"];
  }
  EXPECT_EQ(log, std::vector<std::string>{});
}

TEST_F(StoreTest, AnotherTypeGivesTheDefault) {
  auto store = Open();
  store->Set("People", std::string("YYNN"));
  store->Set("Context", int32_t{2});
  store->Set("Version", 5.0f);
  EXPECT_EQ(store->GetInt("People", 7), 7);
  EXPECT_EQ(store->GetString("Context", "none"), "none");
  EXPECT_EQ(store->GetInt("Version", 3), 3);
  EXPECT_EQ(store->GetFloat("Context", 1.5f), 1.5f);
  EXPECT_EQ(store->GetString("Absent", "d"), "d");
}

TEST_F(StoreTest, DamagedEntriesReadAsAbsentAndAreLoggedOnce) {
  const char* damaged[] = {"", "x", "i", "f", "i12x", "i 12", "i1.5", "i99999999999", "f1.5x", "fnan", "finf", "f 1"};
  for (const char* text : damaged) fake.items[std::string("vortello/") + text] = text;
  fake.items["vortello/good"] = "i4";
  auto store = Open();
  for (const char* text : damaged) {
    EXPECT_FALSE(store->HasKey(text)) << '"' << text << '"';
    EXPECT_EQ(store->GetInt(text, -5), -5) << '"' << text << '"';
  }
  ASSERT_EQ(store->Entries().size(), 1u);
  EXPECT_EQ(store->Entries()[0].key, "good");
  EXPECT_EQ(log.size(), std::size(damaged));
  // Overwritten, an entry is sound again.
  store->Set("i12x", int32_t{12});
  EXPECT_EQ(store->GetInt("i12x", 0), 12);
}

TEST_F(StoreTest, AFullStorageRefusesEachSaveWithOneLineAndTakesThemWhenRoomReturns) {
  auto store = Open();
  store->Set("People", std::string("YYYN"));
  store->Set("Context", int32_t{1});
  fake.full = true;

  // The editor's save says it was not saved, every time, and holds nothing back itself.
  EXPECT_FALSE(store->Save("Dares", std::string("Sing")));
  EXPECT_FALSE(store->Save("Dares", std::string("Sing")));
  EXPECT_EQ(store->GetString("Dares", "none"), "none");
  // The other saves live on in memory for the run.
  EXPECT_FALSE(store->SaveOrKeep("Friends Dares to hide ENG", std::string("92")));
  EXPECT_FALSE(store->SaveOrKeep("Context", int32_t{2}));
  EXPECT_EQ(store->GetString("People", ""), "YYYN");
  EXPECT_EQ(store->GetString("Friends Dares to hide ENG", ""), "92");
  EXPECT_EQ(store->GetInt("Context", 0), 2);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("refused to save"), std::string::npos) << log[0];
  EXPECT_FALSE(store->InMemory());

  // Room again: the next save goes through and takes what waited in memory with it.
  fake.full = false;
  EXPECT_TRUE(store->Save("Dares", std::string("Sing")));
  EXPECT_EQ(fake.items["vortello/Dares"], "sSing");
  EXPECT_EQ(fake.items["vortello/Friends Dares to hide ENG"], "s92");
  EXPECT_EQ(fake.items["vortello/Context"], "i2");
  // A later refusal is told again.
  fake.full = true;
  EXPECT_FALSE(store->Save("Dares", std::string("Sing|Bow")));
  EXPECT_EQ(log.size(), 2u);
}

// A read that throws is not an absent entry: no save writes over it (kept in memory or not)
// until a read of it works again; the failure is told once.
TEST_F(StoreTest, AKeyWhoseReadFailedIsNotWrittenUntilItReadsAgain) {
  auto store = Open();
  store->Set("Friends Dares to hide ENG", std::string("3,7,9"));
  fake.readFailure = 1.0;
  EXPECT_EQ(store->GetString("Friends Dares to hide ENG", "NULL"), "NULL");
  EXPECT_TRUE(store->ReadFailed("Friends Dares to hide ENG"));
  EXPECT_FALSE(store->SaveOrKeep("Friends Dares to hide ENG", std::string("4")));
  EXPECT_FALSE(store->Save("Friends Dares to hide ENG", std::string("4")));
  EXPECT_EQ(store->GetString("Friends Dares to hide ENG", "NULL"), "NULL") << "nothing kept in memory";
  EXPECT_TRUE(store->Save("Context", int32_t{1})) << "other keys save as ever";
  EXPECT_EQ(fake.items["vortello/Friends Dares to hide ENG"], "s3,7,9");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("could not read"), std::string::npos) << log[0];

  fake.readFailure = 0.0;
  EXPECT_EQ(store->GetString("Friends Dares to hide ENG", "NULL"), "3,7,9");
  EXPECT_TRUE(store->SaveOrKeep("Friends Dares to hide ENG", std::string("3,7,9,4")));
  EXPECT_EQ(fake.items["vortello/Friends Dares to hide ENG"], "s3,7,9,4");
}

TEST_F(StoreTest, UnavailableStorageIsMemoryFromTheStart) {
  fake.available = false;
  auto store = Open();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_TRUE(store->InMemory());
  EXPECT_TRUE(store->Set("Context", int32_t{1}));
  EXPECT_EQ(store->GetInt("Context", 0), 1);
  EXPECT_TRUE(fake.items.empty());
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(StoreTest, EntriesAreSortedAndDeleteAllLeavesOtherPagesKeys) {
  fake.items["other-page"] = "theirs";
  auto store = Open();
  store->Set("b", int32_t{2});
  store->Set("a", std::string("1"));
  store->Set("c", 3.0f);
  std::vector<std::string> keys;
  for (const auto& entry : store->Entries()) keys.push_back(entry.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c"}));

  EXPECT_TRUE(store->DeleteAll());
  EXPECT_TRUE(store->Entries().empty());
  EXPECT_EQ(fake.items, (std::map<std::string, std::string>{{"other-page", "theirs"}}));
}

// The editor on a storage whose reads throw now and then while its writes work: a save is
// refused rather than built on a list it could not read, says so and keeps the text; the next
// tap reads again. After a session of thirty sentences every one is stored once, in order.
class EditorOnFlakyStorage : public MenuWorld {};

TEST_F(EditorOnFlakyStorage, EverySentenceShownAsSavedIsThereAfterAReload) {
  Fake fake;
  Install(std::make_unique<StoragePrefStore>(std::make_unique<FakeStorage>(fake), nullptr));
  Installed();
  GameSettings::SaveDares("Sing|Dance|Bow");
  Open("Main Menu");
  OpenEditor();
  fake.readFailure = 0.4;
  const std::string notSaved{MainMenuTextsFor(Language::English).saveFailedLabel};
  auto typed = [] {
    for (const gui::Element& e : gui::LastElements()) {
      if (e.kind == gui::ElementKind::TextArea) return e.text;
    }
    return std::string("(no text area)");
  };

  std::string expected = "Sing|Dance|Bow";
  int refusals = 0;
  for (int n = 1; n <= 30; ++n) {
    const std::string sentence = "Sentence number " + std::to_string(n);
    Type(sentence);
    bool saved = false;
    for (int tap = 0; tap < 50 && !saved; ++tap) {
      TapSave();
      saved = typed().empty();
      if (!saved) {
        ++refusals;
        ASSERT_EQ(typed(), sentence) << "a refused save keeps the text";
        ASSERT_TRUE(Drawn(gui::ElementKind::Label, notSaved)) << "a refused save says so";
      }
    }
    ASSERT_TRUE(saved) << sentence;
    expected += "|" + sentence;
  }
  EXPECT_GT(refusals, 0) << "the storage failed no save's read";

  fake.readFailure = 0.0;
  Install(std::make_unique<StoragePrefStore>(std::make_unique<FakeStorage>(fake), nullptr));
  EXPECT_EQ(GameSettings::LoadDares(), expected);
}

}  // namespace
