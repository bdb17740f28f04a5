#pragma once
// The rules every sentence table keeps, as functions any table can go through: each returns
// the faults it finds, one text per fault, so a test can list every bad line at once.

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "data/GameSentence.h"
#include "data/SentenceDraw.h"
#include "engine/Engine.h"
#include "game/GameGUI.h"
#include "gui/TextLayout.h"
#include "scenes/Skins.h"

namespace sentence_rules {

// The longest a sentence may be, in code points, and the most lines it takes in the sentence
// box of the game screen at 800 x 480.
inline constexpr size_t MAX_CODE_POINTS = 132;
inline constexpr size_t MAX_BOX_LINES = 3;

inline size_t CodePoints(const std::string& text) { return gui::text::CountCodePoints(text); }

// French sets a no-break space (U+00A0, or the narrow U+202F) before ? ! : ; and inside « ».
// A mark right after another mark ("?!") needs none of its own.
inline std::vector<std::string> FrenchSpacingFaults(const std::string& sentence) {
  std::vector<std::string> faults;
  std::u32string text;
  for (size_t at = 0; at < sentence.size();) text.push_back(gui::text::Decode(sentence, at));
  auto noBreak = [](char32_t c) { return c == U'\u00a0' || c == U'\u202f'; };
  auto mark = [](char32_t c) { return c == U'?' || c == U'!' || c == U':' || c == U';'; };
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (mark(c) && i > 0 && !mark(text[i - 1]) && !noBreak(text[i - 1])) {
      faults.push_back("no no-break space before a mark at code point " + std::to_string(i));
    }
    if (c == U'«' && (i + 1 >= text.size() || !noBreak(text[i + 1]))) faults.push_back("no no-break space after «");
    if (c == U'»' && (i == 0 || !noBreak(text[i - 1]))) faults.push_back("no no-break space before »");
    if (noBreak(c) && i > 0 && text[i - 1] == U' ') faults.push_back("an ordinary space before a no-break one");
  }
  return faults;
}

// One sentence on its own: one line, no "|", no blank at either end, not too long.
inline std::vector<std::string> SentenceFaults(const std::string& sentence, bool french) {
  std::vector<std::string> faults;
  if (sentence.empty()) return {"empty line"};
  if (sentence.find_first_of("\r\n\t") != std::string::npos) faults.push_back("a line break or tab");
  if (sentence.find(SENTENCE_SEPARATOR) != std::string::npos) faults.push_back("holds \"|\"");
  if (sentence.front() == ' ' || sentence.back() == ' ') faults.push_back("a blank at an end");
  if (CodePoints(sentence) > MAX_CODE_POINTS) faults.push_back("longer than 132 code points");
  if (french) {
    for (std::string& f : FrenchSpacingFaults(sentence)) faults.push_back(std::move(f));
  }
  return faults;
}

struct NamedTable {
  std::string name;
  const SentenceTable* table;
};

// Every sentence that occurs twice, within one table or across two: "sentence: a and b".
inline std::vector<std::string> DuplicateFaults(const std::vector<NamedTable>& tables) {
  std::vector<std::string> faults;
  std::map<std::string, std::string> seen;
  for (const NamedTable& t : tables) {
    for (const std::string& s : *t.table) {
      auto [it, fresh] = seen.emplace(s, t.name);
      if (!fresh) faults.push_back('"' + s + "\" is in " + it->second + " and in " + t.name);
    }
  }
  return faults;
}

// Each pack's two tables in each language, as the catalogues hold them.
struct PackTable {
  std::string file;  // under src/data/sentences
  Language language;
  const SentenceTable* table;
};

inline std::vector<PackTable> PackTables() {
  const std::pair<Language, const char*> languages[] = {
      {Language::Italian, "it"}, {Language::French, "fr"}, {Language::English, "en"}};
  std::vector<PackTable> tables;
  for (auto [language, code] : languages) {
    for (int32_t context : GameSettings::PACK_CONTEXTS) {
      std::string pack(GameSettings::CatalogueName(context));
      for (char& c : pack) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      for (bool dare : {true, false}) {
        tables.push_back({std::string(code) + "/" + pack + (dare ? "-dares.txt" : "-truths.txt"), language,
                          &PackSentences(language, context, dare)});
      }
    }
  }
  return tables;
}

// The game screen's sentence box, laid out as the game lays it out, with the metrics of the
// backend installed when it is made, whose screen must be 800 x 480.
class SentenceBox {
 public:
  SentenceBox() {
    // One frame, so that the engine knows the screen's size.
    engine::Engine::RunFrame();
    game_.gameSkin = GameSkin();
    game_.SpriteRectPositionAndSize();
    game_.CustomStyles();
    metrics_ = gui::text::Metrics::Of(game_.gameLabelStyle);
    content_ = gui::text::ContentBox(game_.sentenceBoxRect, game_.gameLabelStyle);
  }
  // The lines `sentence` takes in the box.
  size_t Lines(const std::string& sentence) {
    gui::text::Place(sentence, game_.gameLabelStyle, metrics_, content_, lines_);
    return lines_.size();
  }

 private:
  GameGUI game_;
  gui::text::Metrics metrics_;
  gui::Rect content_;
  std::vector<gui::text::PlacedLine> lines_;
};

}  // namespace sentence_rules
