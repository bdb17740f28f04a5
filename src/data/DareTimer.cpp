/*
 * Works out how many seconds a dare's timer runs. DareTimerSeconds looks for the dare in the
 * language's tables and takes the seconds its side file gives for that line; failing that,
 * ParseDuration reads them from the words, and a default comes last. ParseDuration cuts the text
 * into tokens and looks for a number followed by a unit. MakeDurationFile writes the side files
 * with the same parser, so table and side file are tied by line numbers counted from 1 and must be
 * remade together.
 */
#include "data/DareTimer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <utility>

#include "data/SentenceDraw.h"
#include "data/SentenceText.h"

namespace {

// The text is lower case, as Tokens makes its words. The value is a number in the number tables
// and a length in seconds in UNITS; it is never 0, which Lookup returns for "not found".
struct Word {
  std::string_view text;
  int value;
};

// Number words of the three languages; the compounds are put together from these.
constexpr std::array NUMBER_WORDS = {
    // English
    Word{"a", 1},
    Word{"an", 1},
    Word{"one", 1},
    Word{"two", 2},
    Word{"three", 3},
    Word{"four", 4},
    Word{"five", 5},
    Word{"six", 6},
    Word{"seven", 7},
    Word{"eight", 8},
    Word{"nine", 9},
    Word{"ten", 10},
    Word{"eleven", 11},
    Word{"twelve", 12},
    Word{"thirteen", 13},
    Word{"fourteen", 14},
    Word{"fifteen", 15},
    Word{"sixteen", 16},
    Word{"seventeen", 17},
    Word{"eighteen", 18},
    Word{"nineteen", 19},
    Word{"twenty", 20},
    Word{"thirty", 30},
    Word{"forty", 40},
    Word{"fifty", 50},
    Word{"sixty", 60},
    Word{"ninety", 90},
    // Italian
    Word{"un", 1},
    Word{"uno", 1},
    Word{"una", 1},
    Word{"due", 2},
    Word{"tre", 3},
    Word{"quattro", 4},
    Word{"cinque", 5},
    Word{"sei", 6},
    Word{"sette", 7},
    Word{"otto", 8},
    Word{"nove", 9},
    Word{"dieci", 10},
    Word{"undici", 11},
    Word{"dodici", 12},
    Word{"tredici", 13},
    Word{"quattordici", 14},
    Word{"quindici", 15},
    Word{"sedici", 16},
    Word{"diciassette", 17},
    Word{"diciotto", 18},
    Word{"diciannove", 19},
    Word{"venti", 20},
    Word{"trenta", 30},
    Word{"quaranta", 40},
    Word{"cinquanta", 50},
    Word{"sessanta", 60},
    Word{"novanta", 90},
    // French
    Word{"une", 1},
    Word{"deux", 2},
    Word{"trois", 3},
    Word{"quatre", 4},
    Word{"cinq", 5},
    Word{"sept", 7},
    Word{"huit", 8},
    Word{"neuf", 9},
    Word{"dix", 10},
    Word{"onze", 11},
    Word{"douze", 12},
    Word{"treize", 13},
    Word{"quatorze", 14},
    Word{"quinze", 15},
    Word{"seize", 16},
    Word{"vingt", 20},
    Word{"trente", 30},
    Word{"quarante", 40},
    Word{"cinquante", 50},
    Word{"soixante", 60},
};

// Italian tens fuse with the unit that follows ("venticinque", "trentuno"); the stems drop the
// final vowel, which the unit may bring back.
constexpr std::array ITALIAN_TENS = {Word{"vent", 20}, Word{"trent", 30}, Word{"quarant", 40}, Word{"cinquant", 50},
                                     Word{"sessant", 60}};

// Seconds in one unit. ParseDuration halves only units above 1, since half a second would round to
// 0.
constexpr std::array UNITS = {
    Word{"second", 1},   Word{"seconds", 1}, Word{"sec", 1},     Word{"secs", 1},     Word{"s", 1},
    Word{"secondo", 1},  Word{"secondi", 1}, Word{"seconde", 1}, Word{"secondes", 1}, Word{"minute", 60},
    Word{"minutes", 60}, Word{"min", 60},    Word{"mins", 60},   Word{"minuto", 60},  Word{"minuti", 60},
};

// "half a minute", "mezzo minuto", "une demi-minute"; and after a unit, "and a half",
// "e mezzo", "et demie".
constexpr std::array HALVES = {std::string_view("half"), std::string_view("mezzo"), std::string_view("demi"),
                               std::string_view("demie"), std::string_view("mezza")};

template <size_t N>
int Lookup(const std::array<Word, N>& words, std::string_view token) {
  for (const Word& w : words) {
    if (w.text == token) return w.value;
  }
  return 0;
}

bool IsHalf(std::string_view token) {
  for (std::string_view h : HALVES) {
    if (h == token) return true;
  }
  return false;
}

// Lower-case words and digit runs; any other ASCII character (blank, hyphen, apostrophe,
// punctuation) separates them, and so does the change from digits to letters ("30s").
std::vector<std::string> Tokens(std::string_view text) {
  std::vector<std::string> tokens;
  std::string current;
  // 1 is a digit, 2 a letter, 0 a separator. Bytes from 0x80 up count as letters, so an accented
  // UTF-8 character does not cut its word in two; they are not lower-cased.
  auto kind = [](unsigned char c) {
    if (c >= '0' && c <= '9') return 1;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80) return 2;
    return 0;
  };
  int last = 0;
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    int k = kind(c);
    // A change of kind closes the word: "30s" gives "30" and "s". The clear is needed because a
    // moved-from string has no promised content.
    if (k != last && !current.empty()) tokens.push_back(std::move(current)), current.clear();
    if (k != 0) current += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    last = k;
  }
  if (!current.empty()) tokens.push_back(std::move(current));
  return tokens;
}

// Reads a fused ten and unit, or returns 0. "trentuno" leaves "uno" after the stem and gives 31;
// "venticinque" leaves "icinque", whose first vowel is skipped, and gives 25.
int ItalianCompound(std::string_view token) {
  for (const Word& tens : ITALIAN_TENS) {
    if (token.size() <= tens.text.size() || token.substr(0, tens.text.size()) != tens.text) continue;
    std::string_view rest = token.substr(tens.text.size());
    // Only units 1 to 9 may follow a ten, hence the upper bound: the number table also holds
    // larger words.
    if (rest.size() > 1 && (rest[0] == 'i' || rest[0] == 'a') && Lookup(NUMBER_WORDS, rest.substr(1)) > 0 &&
        Lookup(NUMBER_WORDS, rest.substr(1)) < 10) {
      return tens.value + Lookup(NUMBER_WORDS, rest.substr(1));
    }
    if (int unit = Lookup(NUMBER_WORDS, rest); unit > 0 && unit < 10) return tens.value + unit;
  }
  return 0;
}

// The number that starts at tokens[i], and how many tokens it takes; 0 for none.
std::pair<int, size_t> NumberAt(const std::vector<std::string>& tokens, size_t i) {
  const std::string& t = tokens[i];
  int value = 0;
  if (t[0] >= '0' && t[0] <= '9') {
    // Four digits at most, so that the later product stays small: 9999 minutes are 599940 seconds,
    // well within an int.
    if (t.size() > 4) return {0, 0};
    std::from_chars(t.data(), t.data() + t.size(), value);
    return {value, 1};
  }
  value = Lookup(NUMBER_WORDS, t);
  if (value == 0) value = ItalianCompound(t);
  if (value == 0) return {0, 0};
  // Tens and a unit: "forty-five", "quarante-cinq", "vingt et un", "dix-sept".
  if (value >= 10 && value % 10 == 0 && i + 1 < tokens.size()) {
    size_t next = i + 1;
    // "vingt et un" takes three tokens: next moves to "un", and next - i + 1 counts the "et" as
    // well.
    if (tokens[next] == "et" && next + 1 < tokens.size()) ++next;
    int unit = Lookup(NUMBER_WORDS, tokens[next]);
    // After ten only 7, 8 and 9 join, as in "dix-sept" (17); after higher tens 2 to 9 do.
    if (unit > 1 && unit < 10 && !(value == 10 && unit < 7)) return {value + unit, next - i + 1};
    // "a" and "an" are worth 1 in the table but are articles here, so they never turn twenty into
    // twenty-one.
    if (unit == 1 && tokens[next] != "a" && tokens[next] != "an" && value > 10) return {value + 1, next - i + 1};
  }
  return {value, 1};
}

}  // namespace

// Goes from left to right and returns the first duration it can read, or 0. A number with no unit
// after it is passed over: "two friends for 30 seconds" skips "two" and gives 30.
int ParseDuration(std::string_view text) {
  std::vector<std::string> tokens = Tokens(text);
  for (size_t i = 0; i < tokens.size(); ++i) {
    // Half of a unit: "half a minute", "mezzo minuto", "demi-minute".
    if (IsHalf(tokens[i])) {
      size_t u = i + 1;
      if (u < tokens.size() && (tokens[u] == "a" || tokens[u] == "an")) ++u;
      if (u < tokens.size()) {
        // "half a minute" gives 60 / 2 = 30.
        if (int unit = Lookup(UNITS, tokens[u]); unit > 1) return unit / 2;
      }
      continue;
    }
    auto [value, taken] = NumberAt(tokens, i);
    // Skips words that are no number, a zero, and a number that ends the text, which has no unit
    // to read.
    if (value <= 0 || i + taken >= tokens.size()) continue;
    const std::string& unitWord = tokens[i + taken];
    int unit = Lookup(UNITS, unitWord);
    // A bare "s" is a unit only straight after digits ("30s"), not the "s" of "it's".
    if (unit == 0 || (unitWord == "s" && !(tokens[i][0] >= '0' && tokens[i][0] <= '9'))) continue;
    int seconds = value * unit;
    // "a minute and a half", "un minuto e mezzo", "une minute et demie".
    size_t after = i + taken + 1;
    // "a minute and a half": the unit ends at token 1, "and" is token 2, the "a" after it is
    // skipped, and "half" adds 30 to 60, giving 90.
    if (after + 1 < tokens.size() && (tokens[after] == "and" || tokens[after] == "e" || tokens[after] == "et")) {
      size_t h = after + 1;
      if (h < tokens.size() && tokens[h] == "a") ++h;
      if (h < tokens.size() && IsHalf(tokens[h])) seconds += unit / 2;
    }
    return seconds;
  }
  return 0;
}

// Reads lines of a line number, seconds and an optional "override". A line that does not fit is
// dropped without a message, and the others still count.
std::vector<DurationEntry> ParseDurationFile(std::string_view text) {
  std::vector<DurationEntry> entries;
  for (std::string_view line : SplitList(text, '\n')) {
    // With no '#', find gives npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    std::vector<std::string> words;
    for (std::string_view word : SplitList(line, ' ')) {
      // Cuts the carriage return of a CRLF file, which would otherwise make the last number or
      // "override" unreadable.
      if (!word.empty() && word != "\r") words.emplace_back(word.substr(0, word.find('\r')));
    }
    DurationEntry entry;
    if (words.size() < 2 || words.size() > 3) continue;
    auto read = [](const std::string& word, auto& value) {
      auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
      // The whole word must be used up, so "30s" is refused instead of being read as 30.
      return ec == std::errc() && end == word.data() + word.size();
    };
    if (!read(words[0], entry.line) || !read(words[1], entry.seconds) || entry.line == 0 || entry.seconds <= 0) {
      continue;
    }
    entry.override = words.size() == 3;
    if (entry.override && words[2] != "override") continue;
    entries.push_back(entry);
  }
  return entries;
}

// Overrides are carried over by line number, not by the dare's text: when lines move in the table,
// their numbers in the previous file have to be moved first. Other entries are worked out afresh,
// so an edited dare gets its new time.
std::string MakeDurationFile(std::string_view table, std::string_view previous) {
  std::vector<std::string_view> lines = SplitList(table, '\n');
  std::vector<DurationEntry> kept = ParseDurationFile(previous);
  std::string out =
      "# The timer's seconds for the dares of the table beside this file that name a duration: LINE SECONDS,\n"
      "# or LINE SECONDS override where the dare says it in words the parser does not take.\n"
      "# Made by: cmake --build build --target sentence-durations (overrides are kept)\n";
  for (size_t i = 0; i < lines.size(); ++i) {
    size_t line = i + 1;
    int seconds = 0;
    bool override = false;
    for (const DurationEntry& e : kept) {
      // With two overrides for one line the later one wins, as the loop does not stop.
      if (e.line == line && e.override) seconds = e.seconds, override = true;
    }
    if (!override) seconds = ParseDuration(lines[i]);
    // Dares that name no duration get no line, which sends DareTimerSeconds on to its fallback.
    if (seconds > 0) out += std::to_string(line) + " " + std::to_string(seconds) + (override ? " override" : "") + "\n";
  }
  return out;
}

int DareTimerSeconds(Language language, std::string_view dare) {
  namespace t = sentence_text;
  // Each dare table with its side file: by language (Italian, French, English), Friends first.
  using Table = std::pair<std::string_view, std::string_view>;
  static const std::array<std::array<Table, 4>, 3> TABLES = {{
      {{{t::it_dares, t::it_dares_durations},
        {t::it_icebreakers_dares, t::it_icebreakers_dares_durations},
        {t::it_couples_dares, t::it_couples_dares_durations},
        {t::it_spicy_dares, t::it_spicy_dares_durations}}},
      {{{t::fr_dares, t::fr_dares_durations},
        {t::fr_icebreakers_dares, t::fr_icebreakers_dares_durations},
        {t::fr_couples_dares, t::fr_couples_dares_durations},
        {t::fr_spicy_dares, t::fr_spicy_dares_durations}}},
      {{{t::en_dares, t::en_dares_durations},
        {t::en_icebreakers_dares, t::en_icebreakers_dares_durations},
        {t::en_couples_dares, t::en_couples_dares_durations},
        {t::en_spicy_dares, t::en_spicy_dares_durations}}},
  }};
  // The enum's value is the index, unchecked: Language must keep Italian, French and English at 0,
  // 1 and 2, in step with the rows.
  const std::array<Table, 4>& tables = TABLES[static_cast<size_t>(language)];
  // An empty dare must not match an empty line of a table.
  if (!dare.empty()) {
    for (const auto& [table, durations] : tables) {
      std::vector<std::string_view> lines = SplitList(table, '\n');
      // The match is on the whole text, so a dare altered in any way, even by a filled-in name, is
      // left to the parser.
      auto at = std::find(lines.begin(), lines.end(), dare);
      if (at == lines.end()) continue;
      size_t line = static_cast<size_t>(at - lines.begin()) + 1;
      for (const DurationEntry& e : ParseDurationFile(durations)) {
        if (e.line == line) return e.seconds;
      }
      // The first table holding the dare settles it: with no entry for its line, the later tables
      // are not searched.
      break;
    }
  }
  int named = ParseDuration(dare);
  return named > 0 ? named : DEFAULT_TIMER_SECONDS;
}
