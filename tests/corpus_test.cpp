// The sentence tables: the Friends tables' sizes, one clean sentence a line, lengths inside each
// table's range; the packs' tables by the rules every table keeps (SentenceRules.h); and no
// sentence twice anywhere.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "SentenceRules.h"
#include "TestWorld.h"
#include "data/GameSentence.h"

namespace {

size_t CodePoints(const std::string& text) {
  size_t count = 0;
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

struct TableCase {
  const char* file;  // under src/data/sentences
  const SentenceTable* table;
  size_t size;
  size_t minLength, maxLength;
  std::vector<std::string> mustHold;
};

std::vector<TableCase> Tables() {
  return {
      {"it/dares.txt",
       &GameSentenceIT::friendsDareSentence,
       113,
       18,
       69,
       {"Racconta due barzellette divertenti!", "Salta su un solo piede per 5 volte.",
        "Associa un animale per ogni giocatore."}},
      {"it/truths.txt",
       &GameSentenceIT::friendsTruthSentence,
       132,
       16,
       71,
       {"Riusciresti a vivere senza i social network?", "Partiresti per un viaggio con solo uno zaino in spalla?",
        "Fino a che età hai creduto in Babbo Natale?"}},
      {"fr/dares.txt",
       &GameSentenceFR::friendsDareSentence,
       121,
       15,
       132,
       {"Chante une chanson choisie par le groupe.", "Imite un animal choisi par le groupe.", "Danse comme un poulet.",
        "Parler sans utiliser de mots contenant la lettre B"}},
      {"fr/truths.txt",
       &GameSentenceFR::friendsTruthSentence,
       87,
       22,
       109,
       {"De qui es-tu amoureux?", "Avec quelle célébrité aimerais-tu passer la journée?",
        "Quelle est la chose la plus folle que tu ai faite?"}},
      {"en/dares.txt",
       &GameSentenceEN::friendsDareSentence,
       110,
       14,
       67,
       {"Tell two funny jokes.", "Compose an Easter poem.", "Compare an animal to each player."}},
      {"en/truths.txt",
       &GameSentenceEN::friendsTruthSentence,
       128,
       19,
       74,
       {"Which of the players is your best friend?", "Do you prefer PC or MAC?", "What is your last concert?"}},
  };
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The fewest sentences a pack table holds.
constexpr size_t PACK_TABLE_MIN_SIZE = 100;

}  // namespace

TEST(Corpus, EveryTableHasItsSizeAndOnlyCleanLinesInRange) {
  for (const TableCase& c : Tables()) {
    SCOPED_TRACE(c.file);
    // The compiled-in table is the file, line for line: no blank line was skipped on the way.
    std::string text = ReadFile(std::string(SENTENCES_DIR) + "/" + c.file);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')), c.size);
    ASSERT_EQ(c.table->size(), c.size);
    for (const std::string& s : *c.table) {
      SCOPED_TRACE(s);
      EXPECT_GE(CodePoints(s), c.minLength);
      EXPECT_LE(CodePoints(s), c.maxLength);
      EXPECT_EQ(s.find_first_of("|\r\t"), std::string::npos);
      EXPECT_NE(s.front(), ' ');
      EXPECT_NE(s.back(), ' ');
    }
    for (const std::string& sentence : c.mustHold) {
      EXPECT_NE(std::find(c.table->begin(), c.table->end(), sentence), c.table->end()) << sentence;
    }
  }
}

TEST(Corpus, NoSentenceOccursTwiceInOrAcrossTables) {
  std::vector<sentence_rules::NamedTable> tables;
  for (const TableCase& c : Tables()) tables.push_back({c.file, c.table});
  for (const sentence_rules::PackTable& p : sentence_rules::PackTables()) tables.push_back({p.file, p.table});
  for (const std::string& fault : sentence_rules::DuplicateFaults(tables)) ADD_FAILURE() << fault;
}

class PackCorpus : public TestWorld {};

TEST_F(PackCorpus, EveryPackTableKeepsTheRulesOfEveryTable) {
  // The headless screen is 800 x 480, the size the box is measured at; the desktop's real font
  // measures the same tables in sdl_text_tests.
  sentence_rules::SentenceBox box;
  for (const sentence_rules::PackTable& p : sentence_rules::PackTables()) {
    SCOPED_TRACE(p.file);
    std::string text = ReadFile(std::string(SENTENCES_DIR) + "/" + p.file);
    if (text.empty()) {
      ADD_FAILURE() << "missing or empty";
      continue;
    }
    EXPECT_EQ(text.back(), '\n');
    // The compiled-in table is the file, line for line: no blank line was skipped on the way.
    EXPECT_EQ(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')), p.table->size());
    EXPECT_GE(p.table->size(), PACK_TABLE_MIN_SIZE);
    for (const std::string& s : *p.table) {
      for (const std::string& fault : sentence_rules::SentenceFaults(s, p.language == Language::French)) {
        ADD_FAILURE() << fault << ": " << s;
      }
      EXPECT_LE(box.Lines(s), sentence_rules::MAX_BOX_LINES) << s;
    }
  }
}

TEST(SentenceRules, FrenchSpacingFindsEachMissingOrBreakingSpace) {
  struct Case {
    const char* sentence;
    size_t faults;
  };
  const Case cases[] = {
      {"Qui\u00a0? Toi\u202f! Lui\u00a0: elle\u00a0; « \u00a0»", 2},  // « and » with ordinary spaces
      {"Qui\u00a0?! Quoi\u00a0!", 0},
      {"Qui ?", 1},
      {"Qui?", 1},
      {"Dis «\u00a0oui\u00a0».", 0},
      {"Dis «oui».", 2},
      {"Qui \u00a0?", 1},
      {"Une phrase sans signe.", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sentence_rules::FrenchSpacingFaults(c.sentence).size(), c.faults) << c.sentence;
  }
  EXPECT_EQ(sentence_rules::SentenceFaults("a|b", false).size(), 1u);
  EXPECT_EQ(sentence_rules::SentenceFaults(std::string(133, 'a'), false).size(), 1u);
  EXPECT_EQ(sentence_rules::SentenceFaults(std::string(132, 'a'), false).size(), 0u);
  EXPECT_EQ(sentence_rules::SentenceFaults("Qui ?", false).size(), 0u) << "the French rule is for French";
}

TEST(Corpus, FrenchDaresHoldTheSeriesOfFourteenLetters) {
  const std::string prefix = "Parler sans utiliser de mots contenant la lettre ";
  std::set<std::string> letters;
  for (const std::string& s : GameSentenceFR::friendsDareSentence) {
    if (s.rfind(prefix, 0) == 0) letters.insert(s.substr(prefix.size()));
  }
  EXPECT_EQ(letters.size(), 14u);
  for (const std::string& letter : letters) EXPECT_EQ(CodePoints(letter), 1u) << letter;
}
