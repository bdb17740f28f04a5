// The two draws: Friends without repetition across a whole table (its cycle kept in the store
// only), Custom at random from the group's list, nothing at all for any other context.

#include <map>
#include <set>

#include "TestWorld.h"
#include "data/GameSentence.h"
#include "data/GameSettings.h"
#include "engine/Prefs.h"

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
  for (int32_t context : {0, 3, -1}) {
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
