// The sentence tables: the Friends tables' sizes, one clean sentence a line, lengths inside each
// table's range, French spacing; the packs' tables by the same rules (SentenceRules.h) and the
// sentence box; and no sentence twice anywhere.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>

#include "SentenceRules.h"
#include "TestWorld.h"
#include "data/GameSentence.h"

namespace {

using namespace sentence_rules;

struct TableCase {
  const char* file;  // under src/data/sentences
  const SentenceTable* table;
  size_t size;
  size_t minLength, maxLength;
  bool french;
  std::vector<std::string> mustHold;
};

std::vector<TableCase> Tables() {
  return {
      {"it/dares.txt",
       &GameSentenceIT::friendsDareSentence,
       113,
       18,
       69,
       false,
       {"Racconta due barzellette divertenti!", "Salta su un solo piede per 5 volte.",
        "Associa un animale a ogni giocatore e spiega perché, con gentilezza."}},
      {"it/truths.txt",
       &GameSentenceIT::friendsTruthSentence,
       132,
       16,
       71,
       false,
       {"Riusciresti a vivere senza i social network?", "Partiresti domani con solo lo zaino in spalla? Per dove?",
        "Fino a che età hai creduto in Babbo Natale?"}},
      {"fr/dares.txt",
       &GameSentenceFR::friendsDareSentence,
       121,
       15,
       132,
       true,
       {"Chante une chanson choisie par le groupe.", "Imite un animal choisi par le groupe.", "Danse comme un poulet.",
        "Parler sans utiliser de mots contenant la lettre B"}},
      {"fr/truths.txt",
       &GameSentenceFR::friendsTruthSentence,
       87,
       22,
       109,
       true,
       {"Quel personnage de série ou de roman te fait craquer\u202f?",
        "Avec quelle célébrité aimerais-tu passer la journée\u202f?",
        "Quelle est la chose la plus folle que tu aies faite\u202f?"}},
      {"en/dares.txt",
       &GameSentenceEN::friendsDareSentence,
       110,
       14,
       67,
       false,
       {"Tell two funny jokes.", "Compose a jingle for the nearest piece of furniture.",
        "Compare each player to an animal, kindly."}},
      {"en/truths.txt",
       &GameSentenceEN::friendsTruthSentence,
       128,
       19,
       74,
       false,
       {"Which player have you known the longest?", "Are you a morning person or a night owl?",
        "What was the last concert you went to?"}},
  };
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The fewest sentences a pack table holds, and the shortest sentence it may hold.
constexpr size_t PACK_TABLE_MIN_SIZE = 100;
constexpr size_t PACK_MIN_LENGTH = 15;

}  // namespace

TEST(Corpus, EveryTableHasItsSizeAndOnlyCleanLinesInRange) {
  for (const TableCase& c : Tables()) {
    SCOPED_TRACE(c.file);
    // The compiled-in table is the file, line for line: no blank line was skipped on the way.
    std::vector<std::string> shape = FileShapeFaults(ReadFile(std::string(SENTENCES_DIR) + "/" + c.file), c.size);
    EXPECT_TRUE(shape.empty()) << Listed(shape);
    ASSERT_EQ(c.table->size(), c.size);
    for (const std::string& s : *c.table) {
      std::vector<std::string> faults = SentenceFaults(s, c.minLength, c.maxLength);
      if (c.french) {
        std::vector<std::string> spacing = FrenchSpacingFaults(s, NARROW_NO_BREAK);
        faults.insert(faults.end(), spacing.begin(), spacing.end());
      }
      EXPECT_TRUE(faults.empty()) << s << Listed(faults);
    }
    for (const std::string& sentence : c.mustHold) {
      EXPECT_NE(std::find(c.table->begin(), c.table->end(), sentence), c.table->end()) << sentence;
    }
  }
}

// The rules themselves, on lines a later edit could bring in: each must catch its fault.
TEST(Corpus, TheTableRulesCatchWhatTheyGuard) {
  struct Case {
    std::string sentence;
    size_t faults;
  };
  const Case french[] = {
      {"Danse la salsa\u202f!", 0},
      {"Vraiment\u202f?! Dis-le\u202f: «\u202fBravo\u202f».", 0},
      {"Parler sans utiliser de mots contenant la lettre B", 0},
      {"Danse la salsa!", 1},
      {"Danse la salsa !", 1},
      {"Dis «\u202fBravo\u202f» ; puis «Encore\u202f»", 2},
      {"Quel est ton plat préféré\u00a0?", 2},  // the no-break space the pack did not pick
  };
  for (const Case& c : french) {
    EXPECT_EQ(FrenchSpacingFaults(c.sentence, NARROW_NO_BREAK).size(), c.faults) << c.sentence;
  }
  const Case any[] = {
      {"Hop on one foot ten times.", 0},          {"Hop|skip.", 1}, {" Hop.", 1}, {"Hop  on.", 1}, {"Hop.\nSkip.", 1},
      {"Hop, skip and jump across the room.", 1}, {"Hop.", 1},
  };
  for (const Case& c : any) EXPECT_EQ(SentenceFaults(c.sentence, 5, 30).size(), c.faults) << c.sentence;
  EXPECT_EQ(FileShapeFaults("Hop.\nSkip.\n", 2).size(), 0u);
  EXPECT_EQ(FileShapeFaults("Hop.\n\nSkip.\n", 3).size(), 1u);
  EXPECT_EQ(FileShapeFaults("Hop.\r\nSkip.", 2).size(), 3u);  // CR, no final newline, one line short
}

TEST(Corpus, NoSentenceOccursTwiceInOrAcrossTables) {
  std::vector<NamedTable> tables;
  for (const TableCase& c : Tables()) tables.push_back({c.file, c.table});
  for (const PackTable& p : PackTables()) tables.push_back({p.file, p.table});
  std::vector<std::string> faults = DuplicateFaults(tables);
  EXPECT_TRUE(faults.empty()) << Listed(faults);
}

class PackCorpus : public TestWorld {};

TEST_F(PackCorpus, EveryPackTableKeepsTheRulesOfEveryTable) {
  // The headless screen is 800 x 480, the size the box is measured at; the desktop's real font
  // measures the same tables in sdl_text_tests.
  SentenceBox box;
  for (const PackTable& p : PackTables()) {
    SCOPED_TRACE(p.file);
    // The compiled-in table is the file, line for line: no blank line was skipped on the way.
    std::vector<std::string> shape =
        FileShapeFaults(ReadFile(std::string(SENTENCES_DIR) + "/" + p.file), p.table->size());
    EXPECT_TRUE(shape.empty()) << Listed(shape);
    EXPECT_GE(p.table->size(), PACK_TABLE_MIN_SIZE);
    for (const std::string& s : *p.table) {
      std::vector<std::string> faults = SentenceFaults(s, PACK_MIN_LENGTH, MAX_CODE_POINTS);
      if (p.language == Language::French) {
        std::vector<std::string> spacing = FrenchSpacingFaults(s, NARROW_NO_BREAK);
        faults.insert(faults.end(), spacing.begin(), spacing.end());
      }
      EXPECT_TRUE(faults.empty()) << s << Listed(faults);
      EXPECT_LE(box.Lines(s), MAX_BOX_LINES) << s;
    }
  }
}

TEST(Corpus, FrenchDaresHoldTheSeriesOfFourteenLetters) {
  // The fourteen letter dares stay word for word and in their places (dares 61 to 74).
  const std::string prefix = "Parler sans utiliser de mots contenant la lettre ";
  const std::string letters = "BCDFGLMNPRSTUO";
  for (size_t i = 0; i < letters.size(); ++i) {
    EXPECT_EQ(GameSentenceFR::friendsDareSentence.at(60 + i), prefix + letters[i]);
  }
}
