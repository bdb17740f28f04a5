#pragma once
// The rules every sentence table keeps, as functions any table can go through: each returns
// the faults it finds, one text per fault, so a test can list every bad line at once.

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameSentence.h"
#include "data/SentenceDraw.h"
#include "engine/Engine.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "game/GameGUI.h"
#include "gui/Gui.h"
#include "gui/TextLayout.h"
#include "scenes/Skins.h"

namespace sentence_rules {

// The longest a sentence may be, in code points, and the most lines it takes in the sentence
// box of the game screen at 800 x 480.
inline constexpr size_t MAX_CODE_POINTS = 132;
inline constexpr size_t MAX_BOX_LINES = 3;

inline size_t CodePoints(const std::string& text) {
  size_t count = 0;
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

// The file behind a table: one sentence a line, each line ended by '\n', no blank line.
inline std::vector<std::string> FileShapeFaults(const std::string& text, size_t size) {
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
inline std::vector<std::string> SentenceFaults(const std::string& s, size_t minLength, size_t maxLength) {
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
inline constexpr std::string_view NARROW_NO_BREAK = "\u202f";
inline constexpr std::string_view NO_BREAK = "\u00a0";

inline std::vector<std::string> FrenchSpacingFaults(const std::string& s, std::string_view space) {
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

inline std::string Listed(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& fault : faults) text += "\n  " + fault;
  return text;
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

// Every built-in table: each language's Friends tables, then the packs'.
inline std::vector<PackTable> BuiltInTables() {
  std::vector<PackTable> tables = {
      {"it/dares.txt", Language::Italian, &GameSentenceIT::friendsDareSentence},
      {"it/truths.txt", Language::Italian, &GameSentenceIT::friendsTruthSentence},
      {"fr/dares.txt", Language::French, &GameSentenceFR::friendsDareSentence},
      {"fr/truths.txt", Language::French, &GameSentenceFR::friendsTruthSentence},
      {"en/dares.txt", Language::English, &GameSentenceEN::friendsDareSentence},
      {"en/truths.txt", Language::English, &GameSentenceEN::friendsTruthSentence},
  };
  for (const PackTable& p : PackTables()) tables.push_back(p);
  return tables;
}

// The longest built-in sentence of `language`, in code points.
inline std::string LongestSentence(Language language) {
  std::string longest;
  for (const PackTable& t : BuiltInTables()) {
    if (t.language != language) continue;
    for (const std::string& s : *t.table) {
      if (CodePoints(s) > CodePoints(longest)) longest = s;
    }
  }
  return longest;
}

// A stored sentence far beyond what the editor takes: ten thousand characters of words.
inline std::string TenThousandCharacters() {
  std::string sentence;
  while (sentence.size() < 10000) sentence += "Sing the chorus of a song everybody knows ";
  sentence.resize(10000);
  return sentence;
}

// The lines of text the last repaint sent to the backend for the game's sentence box: the text
// commands right after the box's background.
inline std::vector<gui::Rect> BoxLines(gui::Rect box) {
  const platform::DrawList& list = gui::LastDrawList();
  std::vector<gui::Rect> lines;
  auto background = std::find_if(list.begin(), list.end(), [&](const platform::DrawCommand& c) {
    return c.op == platform::DrawOp::NineSlice && c.rect == box;
  });
  if (background == list.end()) return lines;
  for (auto c = background + 1; c != list.end(); ++c) {
    if (c->op == platform::DrawOp::Text) {
      lines.push_back(c->rect);
    } else if (c->op != platform::DrawOp::PushClip && c->op != platform::DrawOp::PopClip) {
      break;
    }
  }
  return lines;
}

// Each line of the box that leaves it, or that a tool (Another one, the timer) covers below the
// top quarter of the line, which holds only the tips of capitals and accents.
inline std::vector<std::string> BoxLineFaults(const std::vector<gui::Rect>& lines, gui::Rect box,
                                              const std::vector<gui::Rect>& tools) {
  constexpr float SLACK = 0.01f;
  std::vector<std::string> faults;
  for (size_t i = 0; i < lines.size(); ++i) {
    const gui::Rect& l = lines[i];
    if (l.x < box.x - SLACK || l.y < box.y - SLACK || l.x + l.width > box.x + box.width + SLACK ||
        l.y + l.height > box.y + box.height + SLACK) {
      faults.push_back("line " + std::to_string(i + 1) + " leaves the box");
    }
    float letters = l.y + 0.25f * l.height;
    for (const gui::Rect& t : tools) {
      if (t.width > 0.0f && t.x < l.x + l.width && l.x < t.x + t.width && t.y < l.y + l.height &&
          letters < t.y + t.height) {
        faults.push_back("line " + std::to_string(i + 1) + " is under a button");
      }
    }
  }
  return faults;
}

// The game screen's sentence box, laid out as the game lays it out, with the metrics and the
// screen of the backend installed when it is made (the tables' rules hold at 800 x 480).
class SentenceBox {
 public:
  SentenceBox() {
    // One frame, so that the engine knows the screen's size.
    engine::Engine::RunFrame();
    game_.gameSkin = GameSkin();
    game_.Localization();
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

  // What the game screen draws of `sentence` shown as a dare, with Another one and the timer
  // (counting when `timerRunning`): the text and size of its label, the faults of its lines.
  struct Shown {
    std::string text;
    int fontSize = 0;
    std::vector<std::string> faults;
  };
  Shown Show(const std::string& sentence, bool timerRunning) {
    game_.firstBottleTouch = false;
    game_.showSentence = true;
    game_.dareOrTruth = "dare";
    game_.sentenceToShow = sentence;
    game_.timerSeconds = 60.0f;
    game_.timerStart = timerRunning ? engine::Time::Now() : -1.0f;
    gui::BeginPass(nullptr,
                   {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())});
    game_.DareOrTruthShowSentence();
    gui::EndPass();
    Shown shown;
    for (const gui::Element& e : gui::LastElements()) {
      if (e.kind == gui::ElementKind::Label && e.rect == game_.sentenceBoxRect) shown = {e.text, e.fontSize, {}};
    }
    shown.faults =
        BoxLineFaults(BoxLines(game_.sentenceBoxRect), game_.sentenceBoxRect, {game_.anotherOneRect, game_.timerRect});
    return shown;
  }
  // The size the box's text is drawn at when it fits.
  int BandFontSize() const { return game_.gameLabelStyle.fontSize; }

 private:
  GameGUI game_;
  gui::text::Metrics metrics_;
  gui::Rect content_;
  std::vector<gui::text::PlacedLine> lines_;
};

}  // namespace sentence_rules
