#pragma once
// How long a dare's timer counts. A built-in dare that names a duration carries it in its
// table's side file (<table>.durations beside the table, compiled in with it); any other dare
// gets the duration its text names in Italian, French or English ("30 seconds", "due minuti",
// "une minute", "half a minute"); a dare that names none gets DEFAULT_TIMER_SECONDS.

#include <cstddef>
#include <string_view>
#include <vector>

#include "data/Language.h"

inline constexpr int DEFAULT_TIMER_SECONDS = 60;

// The first duration the text names, a number (digits or words) and a unit of seconds or
// minutes, in seconds; 0 when it names none.
int ParseDuration(std::string_view text);

// One line of a side file: "LINE SECONDS", or "LINE SECONDS override" for a duration the text
// says in words the parser does not take. LINE counts the table's lines from 1; "#" starts a
// comment. Malformed lines are skipped.
struct DurationEntry {
  size_t line = 0;
  int seconds = 0;
  bool override = false;
};
std::vector<DurationEntry> ParseDurationFile(std::string_view text);

// The side file of a table, made from the table's text: every line whose text the parser
// finds a duration in, plus the override entries of `previous` that still point at a line.
std::string MakeDurationFile(std::string_view table, std::string_view previous);

// The built-in catalogue of `language`'s entry for `dare`, else its text's duration, else 60.
int DareTimerSeconds(Language language, std::string_view dare);
