// The six sentence tables: the sizes the catalogues promise, one clean sentence a line, lengths
// inside each table's range, French spacing, and no sentence twice anywhere.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>

#include "data/GameSentence.h"

namespace {

size_t CodePoints(const std::string& text) {
  size_t count = 0;
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

// The rules every shipped table holds, whatever its pack. Each returns what it found wrong, empty
// when the table passes, so that a new table is checked by putting it through the same functions.

// The file behind a table: one sentence a line, each line ended by '\n', no blank line.
std::vector<std::string> FileShapeFaults(const std::string& text, size_t size) {
  std::vector<std::string> faults;
  if (text.empty() || text.back() != '\n') faults.push_back("the last line has no newline");
  size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  if (lines != size) faults.push_back(std::to_string(lines) + " lines instead of " + std::to_string(size));
  if (text.find("\n\n") != std::string::npos || text.rfind('\n', 0) == 0) faults.push_back("a blank line");
  if (text.find('\r') != std::string::npos) faults.push_back("a CR line ending");
  return faults;
}

// One sentence: a single line inside its table's length range, free of the list separator "|"
// (a stored list splits on it) and of stray blanks at its ends.
std::vector<std::string> SentenceFaults(const std::string& s, size_t minLength, size_t maxLength) {
  std::vector<std::string> faults;
  size_t length = CodePoints(s);
  if (length < minLength || length > maxLength) {
    faults.push_back(std::to_string(length) + " characters, outside " + std::to_string(minLength) + " to " +
                     std::to_string(maxLength));
  }
  if (s.find('|') != std::string::npos) faults.push_back("holds \"|\"");
  if (s.find_first_of("\n\r\t") != std::string::npos) faults.push_back("more than one line, or a tab");
  if (!s.empty() && (s.front() == ' ' || s.back() == ' ')) faults.push_back("starts or ends with a space");
  if (s.find("  ") != std::string::npos) faults.push_back("two spaces in a row");
  return faults;
}

// French puts a no-break space before ? ! ; : and inside guillemets, so that the mark never wraps
// onto a line of its own. A pack picks one of the two no-break spaces and uses it everywhere.
constexpr std::string_view NARROW_NO_BREAK = "\u202f";
constexpr std::string_view NO_BREAK = "\u00a0";

std::vector<std::string> FrenchSpacingFaults(const std::string& s, std::string_view space) {
  std::vector<std::string> faults;
  auto spaced_before = [&](size_t i) {
    return i >= space.size() && s.compare(i - space.size(), space.size(), space) == 0;
  };
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    // "?!" and "!!" take one space, before the first mark.
    if ((c == '?' || c == '!' || c == ';' || c == ':') && i > 0 && s[i - 1] != '?' && s[i - 1] != '!' &&
        !spaced_before(i)) {
      faults.push_back(std::string("no no-break space before '") + c + "'");
    }
  }
  for (size_t at = s.find("\u00ab"); at != std::string::npos; at = s.find("\u00ab", at + 1)) {
    if (s.compare(at + std::string_view("\u00ab").size(), space.size(), space) != 0) {
      faults.push_back("no no-break space after the opening guillemet");
    }
  }
  for (size_t at = s.find("\u00bb"); at != std::string::npos; at = s.find("\u00bb", at + 1)) {
    if (!spaced_before(at)) faults.push_back("no no-break space before the closing guillemet");
  }
  std::string_view other = space == NARROW_NO_BREAK ? NO_BREAK : NARROW_NO_BREAK;
  if (s.find(other) != std::string::npos) faults.push_back("the other no-break space, against the pack's choice");
  return faults;
}

std::string Listed(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& fault : faults) text += "\n  " + fault;
  return text;
}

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
  std::map<std::string, std::string> seen;
  for (const TableCase& c : Tables()) {
    for (const std::string& s : *c.table) {
      auto [it, fresh] = seen.emplace(s, c.file);
      EXPECT_TRUE(fresh) << '"' << s << "\" is in " << it->second << " and in " << c.file;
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
