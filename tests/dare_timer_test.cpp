// The dare timer's durations: the parser in the three languages, and the built-in dare tables'
// side files checked against it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/DareTimer.h"
#include "data/SentenceDraw.h"

// Checks that one parser, given no language, turns a sentence into seconds, with 0 meaning that it
// names no duration. The later tests build on that 0: it sends a dare to the default time and
// decides which table lines need an entry in a side file.
TEST(DareTimer, TheParserTakesNumbersInDigitsAndWordsInThreeLanguages) {
  struct Case {
    const char* text;
    int seconds;
  };
  // A number counts only with a time unit: "ten fruits in fifteen seconds" gives 15, and "name 3
  // songs" gives 0. Halves add or stand alone: "a minute and a half" is 60 + 30 = 90,
  // "demi-minute" is 30.
  const Case cases[] = {
      {"Dance for 30 seconds", 30},
      {"Hold it for 45s", 45},
      {"Speak for 2 min", 120},
      {"Do your best robot dance for thirty seconds.", 30},
      {"Give a two-minute speech about spoons.", 120},
      {"Name ten fruits in fifteen seconds.", 15},
      {"Make the group laugh within one minute.", 60},
      {"Sing for half a minute", 30},
      {"Hum for forty-five seconds", 45},
      {"Clap for a minute and a half", 90},
      {"Balla per trenta secondi senza musica.", 30},
      {"Parla per due minuti", 120},
      {"Stai fermo per venticinque secondi", 25},
      {"Resta serio per un minuto", 60},
      {"Canta per mezzo minuto", 30},
      {"Fais rire quelqu'un en moins d'une minute.", 60},
      {"Danse pendant une minute", 60},
      {"Tiens-toi sur un pied pendant trente secondes.", 30},
      {"Tiens bon pendant dix-sept secondes", 17},
      {"Une demi-minute de silence", 30},
      {"Tell two funny jokes.", 0},
      {"It's your turn: name 3 songs", 0},
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDuration(c.text), c.seconds) << c.text;
}

TEST(DareTimer, BuiltInDaresUseTheirSideFileAndOthersTheirTextOrSixtySeconds) {
  EXPECT_EQ(DareTimerSeconds(Language::English, "Hold a plank for thirty seconds."), 30);
  EXPECT_EQ(DareTimerSeconds(Language::Italian, "Elenca dieci frutti in quindici secondi."), 15);
  // An English sentence asked for in French names no duration, so it falls through to 60; the next
  // one is read from its text, 3 * 60 = 180.
  EXPECT_EQ(DareTimerSeconds(Language::French, "Tell two funny jokes."), 60);
  EXPECT_EQ(DareTimerSeconds(Language::French, "Chante pendant trois minutes"), 180);
  EXPECT_EQ(DareTimerSeconds(Language::English, "Tell two funny jokes."), DEFAULT_TIMER_SECONDS);

  // A side file's override wins over what the parser reads; malformed lines are skipped.
  std::vector<DurationEntry> entries = ParseDurationFile("# note\n3 20\n7 90 override\nseven 3\n4 -1\n5 10 maybe\n");
  // Only "3 20" and "7 90 override" survive: the others are a note, a word for a number, a
  // negative time and an unknown third word. The assert guards the indexing below.
  ASSERT_EQ(entries.size(), 2u);
  // `line` is the number written in the entry, a line of the dare table, not the entry's place in
  // the side file, which is third here.
  EXPECT_EQ(entries[1].line, 7u);
  EXPECT_TRUE(entries[1].override);
  std::string made = MakeDurationFile("Jump\nHop for ten seconds\nSing for a while\n", "3 45 override\n1 5\n");
  EXPECT_NE(made.find("\n2 10\n"), std::string::npos) << made;
  EXPECT_NE(made.find("\n3 45 override\n"), std::string::npos) << made;
  EXPECT_EQ(made.find("\n1 5"), std::string::npos) << "an entry the text does not support goes: " << made;
}

TEST(DareTimer, EveryBuiltInDareTableAgreesWithItsSideFile) {
  const char* renew = "renew the side files: cmake --build build --target sentence-durations";
  auto read = [](const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  int tables = 0;
  // Every entry directly under SENTENCES_DIR must be a folder, since the inner iterator throws on
  // a plain file.
  for (const auto& language : std::filesystem::directory_iterator(SENTENCES_DIR)) {
    for (const auto& file : std::filesystem::directory_iterator(language.path())) {
      std::string name = file.path().filename().string();
      if (!name.ends_with("dares.txt")) continue;
      ++tables;
      std::filesystem::path side = file.path();
      side.replace_extension(".durations");
      SCOPED_TRACE(side.string());
      // `lines` holds views, so the text stays in a named variable for as long as they are used.
      std::string table = read(file.path());
      std::vector<std::string_view> lines = SplitList(table, '\n');
      std::vector<DurationEntry> entries = ParseDurationFile(read(side));
      for (const DurationEntry& e : entries) {
        // Entries count lines from 1, hence the - 1 below; the assert stops before an index past
        // the end.
        ASSERT_LE(e.line, lines.size()) << "an entry past the table's end; " << renew;
        EXPECT_FALSE(lines[e.line - 1].empty()) << "line " << e.line << " is empty; " << renew;
        // An override may differ from the text on purpose, so only plain entries must match the
        // parser.
        if (!e.override) {
          EXPECT_EQ(ParseDuration(lines[e.line - 1]), e.seconds) << "line " << e.line << "; " << renew;
        }
      }
      // The other direction: a line that names a duration must have an entry. A side file that
      // cannot be opened reads as empty and so fails here.
      for (size_t i = 0; i < lines.size(); ++i) {
        if (ParseDuration(lines[i]) == 0) continue;
        bool listed =
            std::any_of(entries.begin(), entries.end(), [&](const DurationEntry& e) { return e.line == i + 1; });
        EXPECT_TRUE(listed) << "line " << i + 1 << " names a duration: " << lines[i] << "; " << renew;
      }
    }
  }
  // Without a minimum, a folder holding no dare tables would pass with nothing checked.
  EXPECT_GE(tables, 3);
}
