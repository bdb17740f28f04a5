/*
 * Hands out the dares or the truths of one sentence pack in one language, splitting the
 * compiled-in texts into tables once and returning references that stay valid until the program
 * ends.
 */
#include <array>

#include "data/GameSentence.h"
#include "data/GameSettings.h"
#include "data/SentenceText.h"

namespace {

// By language (Italian, French, English), then pack in context order, then dares and truths.
constexpr size_t PACKS = GameSettings::PACK_CONTEXTS.size();
using PackTexts = std::array<std::string_view, 3 * PACKS * 2>;

const PackTexts& Texts() {
  using namespace sentence_text;
  static const PackTexts texts = {
      it_icebreakers_dares, it_icebreakers_truths, it_couples_dares, it_couples_truths, it_spicy_dares, it_spicy_truths,
      fr_icebreakers_dares, fr_icebreakers_truths, fr_couples_dares, fr_couples_truths, fr_spicy_dares, fr_spicy_truths,
      en_icebreakers_dares, en_icebreakers_truths, en_couples_dares, en_couples_truths, en_spicy_dares, en_spicy_truths,
  };
  return texts;
}

}  // namespace

const SentenceTable& PackSentences(Language language, int32_t context, bool dare) {
  static const SentenceTable none;
  if (!GameSettings::IsPackContext(context)) return none;
  // Built once, on the first pack draw, like the Friends tables.
  static const std::array<SentenceTable, std::tuple_size_v<PackTexts>> tables = [] {
    std::array<SentenceTable, std::tuple_size_v<PackTexts>> built;
    for (size_t i = 0; i < built.size(); ++i) built[i] = SplitSentenceTable(Texts()[i]);
    return built;
  }();
  // Counts on the pack contexts being consecutive from ICEBREAKERS_CONTEXT up.
  size_t pack = static_cast<size_t>(context - GameSettings::ICEBREAKERS_CONTEXT);
  // The order of Language's enumerators must match Texts(). With three packs, French (1), pack 1
  // and truths give (1 * 3 + 1) * 2 + 1 = 9, fr_couples_truths.
  return tables[(static_cast<size_t>(language) * PACKS + pack) * 2 + (dare ? 0 : 1)];
}
