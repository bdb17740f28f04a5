#pragma once
// The two sentence draws that every catalogue shares.
//
// Friends (context 1): no sentence of a table returns before every sentence of it has been
// shown. The cycle lives in the store only, as a no-repeat list: "NULL" or positions joined by
// ",", each a position in the table as already shortened by the removals before it.
// Custom (context 2): a random piece of the group's list, sentences joined by SENTENCE_SEPARATOR.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using SentenceTable = std::vector<std::string>;

// What joins the group's own sentences in the store; a sentence holding it is refused.
inline constexpr char SENTENCE_SEPARATOR = '|';

// Splits at every `separator`, keeping empty pieces; the empty text gives one empty piece.
std::vector<std::string_view> SplitList(std::string_view text, char separator);

// Splits a compiled-in table text into its lines; the final line break ends the last line.
SentenceTable SplitSentenceTable(std::string_view text);

// GetDare and GetTruth of a catalogue whose Friends table is `table`. Any context other than 1
// or 2 gives the empty text and touches nothing. The custom draw skips `shown` when the list
// holds another sentence (the Friends draw never repeats within its cycle anyway).
std::string DrawDare(const SentenceTable& table, int32_t context, std::string_view shown = {});
std::string DrawTruth(const SentenceTable& table, int32_t context, std::string_view shown = {});
