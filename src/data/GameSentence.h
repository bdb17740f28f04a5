#pragma once
// The sentence catalogues, one class per language: GameSentenceIT, GameSentenceFR and
// GameSentenceEN. They behave alike and differ only in their two Friends tables, which are
// built once from the compiled-in text and never change.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/SentenceDraw.h"

template <const std::string_view& DARE_TEXT, const std::string_view& TRUTH_TEXT>
class GameSentence {
 public:
  static inline const SentenceTable friendsDareSentence = SplitSentenceTable(DARE_TEXT);
  static inline const SentenceTable friendsTruthSentence = SplitSentenceTable(TRUTH_TEXT);

  // Context 1: a Friends dare not shown yet in this cycle; 2: a random custom dare, other than
  // `shown` when the list holds another; else "".
  static std::string GetDare(int32_t context) { return DrawDare(friendsDareSentence, context); }
  static std::string GetTruth(int32_t context) { return DrawTruth(friendsTruthSentence, context); }
  static std::string GetDare(int32_t context, std::string_view shown) {
    return DrawDare(friendsDareSentence, context, shown);
  }
  static std::string GetTruth(int32_t context, std::string_view shown) {
    return DrawTruth(friendsTruthSentence, context, shown);
  }
};

#include "data/SentenceText.h"

using GameSentenceIT = GameSentence<sentence_text::it_dares, sentence_text::it_truths>;
using GameSentenceFR = GameSentence<sentence_text::fr_dares, sentence_text::fr_truths>;
using GameSentenceEN = GameSentence<sentence_text::en_dares, sentence_text::en_truths>;
