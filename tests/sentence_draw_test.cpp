// The two draws: Friends without repetition across a whole table (its cycle kept in the store
// only), Custom at random from the group's list, nothing at all for any other context.

#include <map>
#include <set>

#include "TempFolder.h"
#include "TestWorld.h"
#include "data/GameSentence.h"
#include "data/GameSettings.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "platform/prefs/OpenPrefStore.h"

using engine::Prefs;

namespace {

constexpr int32_t FRIENDS = 1;
constexpr int32_t CUSTOM = 2;

std::vector<size_t> Numbers(const std::string& list) {
  std::vector<size_t> numbers;
  std::stringstream in(list);
  for (std::string piece; std::getline(in, piece, ',');) numbers.push_back(std::stoul(piece));
  return numbers;
}

class SentenceDrawTest : public TestWorld {};

}  // namespace

TEST_F(SentenceDrawTest, ReplaysAFiveSentenceCycleDrawByDraw) {
  const SentenceTable table = {"A", "B", "C", "D", "E"};
  // Each row: the stored list before the draw and the sentences still to show after replaying it.
  struct Row {
    const char* before;
    std::vector<std::string> remaining;
  };
  const Row rows[] = {
      {"NULL", {"A", "B", "C", "D", "E"}},
      {"3", {"A", "B", "C", "E"}},
      {"3,3", {"A", "B", "C"}},
      {"3,3,0", {"B", "C"}},
      {"3,3,0,1", {"B"}},
      // Five numbers for five sentences: the cycle is over and a new one starts.
      {"3,3,0,1,0", {"A", "B", "C", "D", "E"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.before);
    for (int attempt = 0; attempt < 20; ++attempt) {
      GameSettings::SaveFriendsDareToHide(row.before);
      std::string drawn = DrawDare(table, FRIENDS);
      std::string after = GameSettings::LoadFriendsDareToHide();
      size_t p = Numbers(after).back();
      ASSERT_LT(p, row.remaining.size());
      EXPECT_EQ(drawn, row.remaining[p]);
      bool reset = row.remaining.size() == table.size() && std::string(row.before) != "NULL";
      std::string prefix = std::string(row.before) == "NULL" || reset ? "" : std::string(row.before) + ",";
      EXPECT_EQ(after, prefix + std::to_string(p));
    }
  }
  EXPECT_TRUE(world->LogLines().empty());
}

TEST_F(SentenceDrawTest, FriendsCycleShowsEverySentenceOnceThenStartsAgain) {
  struct Catalogue {
    const char* language;
    const SentenceTable& table;
    std::string (*get)(int32_t);
    std::string (*load)();
  };
  const Catalogue catalogues[] = {
      {"it", GameSentenceIT::friendsDareSentence, &GameSentenceIT::GetDare, &GameSettings::LoadFriendsDareToHide},
      {"fr", GameSentenceFR::friendsTruthSentence, &GameSentenceFR::GetTruth, &GameSettings::LoadFriendsTruthToHide},
      {"en", GameSentenceEN::friendsDareSentence, &GameSentenceEN::GetDare, &GameSettings::LoadFriendsDareToHide},
      {"en", GameSentenceEN::friendsTruthSentence, &GameSentenceEN::GetTruth, &GameSettings::LoadFriendsTruthToHide},
  };
  for (const Catalogue& c : catalogues) {
    SCOPED_TRACE(c.language);
    Install(nullptr);
    world->SetSystemLanguage(c.language);
    const size_t n = c.table.size();
    std::set<std::string> shown;
    for (size_t k = 0; k < n; ++k) shown.insert(c.get(FRIENDS));
    EXPECT_EQ(shown.size(), n);
    std::vector<size_t> numbers = Numbers(c.load());
    ASSERT_EQ(numbers.size(), n);
    for (size_t k = 0; k < n; ++k) EXPECT_LT(numbers[k], n - k);

    std::string next = c.get(FRIENDS);
    EXPECT_EQ(next, c.table[Numbers(c.load()).at(0)]);
    EXPECT_EQ(Numbers(c.load()).size(), 1u);
  }
}

TEST_F(SentenceDrawTest, DaresTruthsAndLanguagesKeepTheirOwnCycles) {
  world->SetSystemLanguage("it");
  GameSentenceIT::GetDare(FRIENDS);
  GameSentenceIT::GetDare(FRIENDS);
  std::string italianDares = GameSettings::LoadFriendsDareToHide();
  EXPECT_EQ(GameSettings::LoadFriendsTruthToHide(), "NULL");
  GameSentenceIT::GetTruth(FRIENDS);
  EXPECT_EQ(GameSettings::LoadFriendsDareToHide(), italianDares);

  world->SetSystemLanguage("en");
  EXPECT_EQ(GameSettings::LoadFriendsDareToHide(), "NULL");
  GameSentenceEN::GetDare(FRIENDS);
  world->SetSystemLanguage("it");
  EXPECT_EQ(GameSettings::LoadFriendsDareToHide(), italianDares);
  EXPECT_EQ(Numbers(GameSettings::LoadFriendsTruthToHide()).size(), 1u);
}

TEST_F(SentenceDrawTest, CustomDrawPicksFromTheGroupsListAndStoresNothing) {
  GameSettings::SaveDares("Sing a song, loudly");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(GameSentenceEN::GetDare(CUSTOM), "Sing a song, loudly");

  GameSettings::SaveTruths("Why?|Who?");
  auto before = Prefs::Entries();
  std::map<std::string, int> counts;
  for (int i = 0; i < 1000; ++i) ++counts[GameSentenceFR::GetTruth(CUSTOM)];
  ASSERT_EQ(counts.size(), 2u);
  EXPECT_GT(counts["Why?"], 400);
  EXPECT_GT(counts["Who?"], 400);
  auto after = Prefs::Entries();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].value, before[i].value);

  GameSettings::SaveDares("");
  EXPECT_EQ(GameSentenceIT::GetDare(CUSTOM), "");
  // An empty piece written by other means is drawn as the empty text.
  GameSettings::SaveDares("|");
  EXPECT_EQ(GameSentenceIT::GetDare(CUSTOM), "");
}

TEST_F(SentenceDrawTest, OtherContextsGiveNothingAndTouchNothing) {
  GameSettings::SaveDares("Sing");
  auto before = Prefs::Entries().size();
  for (int32_t context : {0, 6, -1}) {
    EXPECT_EQ(GameSentenceEN::GetDare(context), "") << context;
    EXPECT_EQ(GameSentenceIT::GetTruth(context), "") << context;
  }
  EXPECT_EQ(Prefs::Entries().size(), before);
}

TEST_F(SentenceDrawTest, AListTheDrawDidNotWriteStartsAFreshCycle) {
  const SentenceTable& table = GameSentenceEN::friendsDareSentence;
  std::string tooMany;
  for (size_t i = 0; i <= table.size(); ++i) tooMany += (i ? ",0" : "0");
  const std::string lists[] = {"abc",   "-1",
                               "1,,2",  " 3",
                               "3 ",    "",
                               "+2",    "110",
                               "0,109", "99999999999999999999",
                               tooMany, "1\n2\n" + std::string(1 << 20, '7')};
  for (const std::string& list : lists) {
    SCOPED_TRACE(list);
    Install(nullptr);
    GameSettings::SaveFriendsDareToHide(list);
    GameSettings::SaveFriendsTruthToHide("5");
    GameSettings::SaveDares("Sing");
    std::string drawn = GameSentenceEN::GetDare(FRIENDS);
    std::vector<size_t> numbers = Numbers(GameSettings::LoadFriendsDareToHide());
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(drawn, table[numbers[0]]);
    EXPECT_EQ(GameSettings::LoadFriendsTruthToHide(), "5");
    EXPECT_EQ(GameSettings::LoadDares(), "Sing");
    ASSERT_EQ(world->LogLines().size(), 1u);
    EXPECT_EQ(world->LogLines()[0].level, platform::LogLevel::Info);
    // One line, quoting a few hundred bytes of the list at most.
    EXPECT_EQ(world->LogLines()[0].text.find('\n'), std::string::npos);
    EXPECT_LT(world->LogLines()[0].text.size(), 400u);
  }
}

// Each pack keeps its own cycle in a real store: half of it, a restart, the other half, then
// the reset; Friends and the other packs keep their lists untouched.
TEST_F(SentenceDrawTest, EveryPackShowsItsWholeTableAcrossARestartThenStartsAgain) {
  struct Pack {
    int32_t context;
    const char* language;
    Language catalogue;
  };
  const Pack packs[] = {{GameSettings::ICEBREAKERS_CONTEXT, "it", Language::Italian},
                        {GameSettings::COUPLES_CONTEXT, "fr", Language::French},
                        {GameSettings::SPICY_CONTEXT, "en", Language::English}};
  auto draw = [](Language language, int32_t context, bool dare) {
    switch (language) {
      case Language::Italian: return dare ? GameSentenceIT::GetDare(context) : GameSentenceIT::GetTruth(context);
      case Language::French: return dare ? GameSentenceFR::GetDare(context) : GameSentenceFR::GetTruth(context);
      case Language::English: break;
    }
    return dare ? GameSentenceEN::GetDare(context) : GameSentenceEN::GetTruth(context);
  };
  for (const Pack& pack : packs) {
    for (bool dare : {true, false}) {
      SCOPED_TRACE(std::string(GameSettings::CatalogueName(pack.context)) + (dare ? " dares " : " truths ") +
                   pack.language);
      const SentenceTable& table = PackSentences(pack.catalogue, pack.context, dare);
      ASSERT_FALSE(table.empty());
      TempFolder folder;
      auto restart = [&] {
        Install(platform::OpenPrefStore(folder.Path().string(), [](std::string_view) {}));
        world->SetSystemLanguage(pack.language);
      };
      auto list = [&] {
        return dare ? GameSettings::LoadPackDareToHide(pack.context) : GameSettings::LoadPackTruthToHide(pack.context);
      };
      restart();
      std::set<std::string> shown;
      for (size_t k = 0; k < table.size(); ++k) {
        if (k == table.size() / 2) restart();
        std::string s = draw(pack.catalogue, pack.context, dare);
        EXPECT_TRUE(shown.insert(s).second) << "shown twice in one cycle: " << s;
        EXPECT_NE(std::find(table.begin(), table.end(), s), table.end()) << s;
      }
      EXPECT_EQ(Numbers(list()).size(), table.size());
      // The table is done: the next draw begins a new cycle of one.
      std::string next = draw(pack.catalogue, pack.context, dare);
      EXPECT_EQ(next, table[Numbers(list()).at(0)]);
      for (int32_t other : GameSettings::PACK_CONTEXTS) {
        if (other == pack.context) continue;
        EXPECT_EQ(GameSettings::LoadPackDareToHide(other), "NULL");
        EXPECT_EQ(GameSettings::LoadPackTruthToHide(other), "NULL");
      }
      EXPECT_EQ(GameSettings::LoadFriendsDareToHide(), "NULL");
      EXPECT_EQ(GameSettings::LoadFriendsTruthToHide(), "NULL");
      EXPECT_EQ(dare ? GameSettings::LoadPackTruthToHide(pack.context) : GameSettings::LoadPackDareToHide(pack.context),
                "NULL");
      Install(nullptr);
    }
  }
}

// The group's sentences mixed into a pack: one cycle over both, which a sentence added and one
// deleted mid-cycle neither break nor make repeat, and whose end shows nothing twice in a row.
TEST_F(SentenceDrawTest, AMixedCycleShowsEverySentenceOnceWhileTheGroupAddsAndDeletes) {
  const SentenceTable table = {"A", "B", "C", "D", "E"};
  const int32_t pack = GameSettings::COUPLES_CONTEXT;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    Install(nullptr);
    engine::Random::Seed(seed);
    GameSettings::SaveAddOurSentences(true);
    GameSettings::SaveDares("X|Y|W");
    std::vector<std::string> drawn;
    auto next = [&] {
      std::string s = DrawDare(table, pack);
      if (!drawn.empty()) {
        EXPECT_NE(s, drawn.back()) << "twice in a row";
      }
      drawn.push_back(s);
      return s;
    };
    for (int k = 0; k < 3; ++k) next();
    GameSettings::SaveDares("X|Y|W|Z");
    for (int k = 0; k < 2; ++k) next();
    // Delete W: shown already, or not yet, by the seed's draws.
    bool wShown = std::find(drawn.begin(), drawn.end(), "W") != drawn.end();
    GameSettings::SaveDares("X|Y|Z");
    // What this cycle shows in all: the table, the group's sentences as they are now, and W
    // if it came before it went.
    std::set<std::string> cycle = {"A", "B", "C", "D", "E", "X", "Y", "Z"};
    if (wShown) cycle.insert("W");
    while (drawn.size() < cycle.size()) EXPECT_NE(next(), "W") << "a deleted sentence came back";
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()), cycle) << "each of the mix once";
    // A new cycle: the whole mix again, starting with anything but the sentence just shown.
    std::string first = next();
    EXPECT_TRUE(first != "W" && cycle.count(first)) << first;
    EXPECT_EQ(GameSettings::LoadFriendsDareToHide(), "NULL");
    EXPECT_EQ(GameSettings::LoadPackTruthToHide(pack), "NULL");
  }
}

TEST_F(SentenceDrawTest, AMixWithoutSentencesOfTheGroupIsThePackAlone) {
  const SentenceTable table = {"A", "B"};
  GameSettings::SaveAddOurSentences(true);
  GameSettings::SaveDares(" |");
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(DrawDare(table, GameSettings::SPICY_CONTEXT) < "C");
  EXPECT_EQ(GameSettings::LoadMixDaresShown(GameSettings::SPICY_CONTEXT), "");
  // Switched off, the group's sentences stay out even when there are some.
  GameSettings::SaveAddOurSentences(false);
  GameSettings::SaveDares("X");
  for (int k = 0; k < 4; ++k) EXPECT_NE(DrawDare(table, GameSettings::SPICY_CONTEXT), "X");
  // Friends mixes too, when on.
  GameSettings::SaveAddOurSentences(true);
  std::set<std::string> friends;
  for (size_t k = 0; k <= GameSentenceEN::friendsTruthSentence.size(); ++k) {
    GameSettings::SaveTruths("Our truth");
    friends.insert(GameSentenceEN::GetTruth(FRIENDS));
  }
  EXPECT_EQ(friends.count("Our truth"), 1u);
  EXPECT_EQ(friends.size(), GameSentenceEN::friendsTruthSentence.size() + 1);
}
