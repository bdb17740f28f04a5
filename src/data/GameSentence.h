#pragma once
// The sentence catalogues, one class per language: GameSentenceIT, GameSentenceFR and
// GameSentenceEN. They behave alike and differ only in their tables, which are built once from
// the compiled-in text and never change: the two Friends tables and each pack's two.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/GameSettings.h"
#include "data/Language.h"
#include "data/SentenceDraw.h"

// A pack's dare or truth table in `language`; context 3 to 5. Empty for any other context.
const SentenceTable& PackSentences(Language language, int32_t context, bool dare);

template <Language LANGUAGE, const std::string_view& DARE_TEXT, const std::string_view& TRUTH_TEXT>
class GameSentence {
 public:
  static inline const SentenceTable friendsDareSentence = SplitSentenceTable(DARE_TEXT);
  static inline const SentenceTable friendsTruthSentence = SplitSentenceTable(TRUTH_TEXT);

  // Context 1: a Friends dare not shown yet in this cycle; 2: a random custom dare, other than
  // `shown` when the list holds another; 3 to 5: a dare of that pack not shown yet in its cycle;
  // else "". With "Add Our Sentences" on, 1 and 3 to 5 mix the group's own dares into the cycle.
  static std::string GetDare(int32_t context) { return GetDare(context, {}); }
  static std::string GetTruth(int32_t context) { return GetTruth(context, {}); }
  static std::string GetDare(int32_t context, std::string_view shown) {
    return DrawDare(Table(context, true), context, shown);
  }
  static std::string GetTruth(int32_t context, std::string_view shown) {
    return DrawTruth(Table(context, false), context, shown);
  }

 private:
  static const SentenceTable& Table(int32_t context, bool dare) {
    if (context == GameSettings::FRIENDS_CONTEXT) return dare ? friendsDareSentence : friendsTruthSentence;
    return PackSentences(LANGUAGE, context, dare);
  }
};

#include "data/SentenceText.h"

using GameSentenceIT = GameSentence<Language::Italian, sentence_text::it_dares, sentence_text::it_truths>;
using GameSentenceFR = GameSentence<Language::French, sentence_text::fr_dares, sentence_text::fr_truths>;
using GameSentenceEN = GameSentence<Language::English, sentence_text::en_dares, sentence_text::en_truths>;
