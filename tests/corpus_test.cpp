// The six sentence tables: the sizes the catalogues promise, one clean sentence a line, lengths
// inside each table's range, and no sentence twice anywhere.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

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
  std::map<std::string, std::string> seen;
  for (const TableCase& c : Tables()) {
    for (const std::string& s : *c.table) {
      auto [it, fresh] = seen.emplace(s, c.file);
      EXPECT_TRUE(fresh) << '"' << s << "\" is in " << it->second << " and in " << c.file;
    }
  }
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
