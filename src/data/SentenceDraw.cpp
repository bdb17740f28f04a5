#include "data/SentenceDraw.h"

#include <algorithm>
#include <charconv>

#include "data/CustomList.h"
#include "data/GameSettings.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "gui/TextLayout.h"

namespace {

// How one kind of sentence of one catalogue reaches its lists in the store.
struct DrawLists {
  bool dare;
  int32_t context;
  std::string_view kind;  // for the log

  std::string LoadToHide() const {
    if (context == GameSettings::FRIENDS_CONTEXT) {
      return dare ? GameSettings::LoadFriendsDareToHide() : GameSettings::LoadFriendsTruthToHide();
    }
    return dare ? GameSettings::LoadPackDareToHide(context) : GameSettings::LoadPackTruthToHide(context);
  }
  void SaveToHide(std::string_view list) const {
    if (context == GameSettings::FRIENDS_CONTEXT) {
      dare ? GameSettings::SaveFriendsDareToHide(list) : GameSettings::SaveFriendsTruthToHide(list);
    } else {
      dare ? GameSettings::SavePackDareToHide(context, list) : GameSettings::SavePackTruthToHide(context, list);
    }
  }
  std::string LoadShown() const {
    return dare ? GameSettings::LoadMixDaresShown(context) : GameSettings::LoadMixTruthsShown(context);
  }
  void SaveShown(std::string_view shown) const {
    dare ? GameSettings::SaveMixDaresShown(context, shown) : GameSettings::SaveMixTruthsShown(context, shown);
  }
  std::string LoadCustom() const { return dare ? GameSettings::LoadDares() : GameSettings::LoadTruths(); }
};

DrawLists ListsOf(bool dare, int32_t context) { return {dare, context, dare ? "dare" : "truth"}; }

// A plain decimal position: digits only, no sign, no blanks.
bool ParsePosition(std::string_view piece, size_t& position) {
  if (piece.empty()) return false;
  auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), position);
  return error == std::errc() && end == piece.data() + piece.size();
}

// Replays the stored positions on a fresh copy of the table. False when the list is not one
// that the draw wrote for this table.
bool RemoveShown(const std::vector<std::string_view>& pieces, SentenceTable& working) {
  if (pieces.size() > working.size()) return false;
  for (std::string_view piece : pieces) {
    size_t position;
    if (!ParsePosition(piece, position) || position >= working.size()) return false;
    working.erase(working.begin() + static_cast<std::ptrdiff_t>(position));
  }
  return true;
}

// Appends position p to the no-repeat list: "NULL" becomes p, any other list gets "," and p.
void AppendPosition(const DrawLists& lists, int32_t p) {
  std::string now = lists.LoadToHide();
  lists.SaveToHide(now == GameSettings::NO_REPEAT_EMPTY ? std::to_string(p) : now + "," + std::to_string(p));
}

// A list written by other means must not stop the game: it is told once and started afresh.
void ReportInvalidList(const DrawLists& lists, const std::string& stored, std::string_view outcome) {
  engine::Log::Info("The " + std::string(GameSettings::CatalogueName(lists.context)) + " " + std::string(lists.kind) +
                    " list " + engine::Log::Quoted(stored) + " is not a valid no-repeat list; " + std::string(outcome));
  lists.SaveToHide(GameSettings::NO_REPEAT_EMPTY);
}

std::string FriendsDraw(const SentenceTable& table, const DrawLists& lists) {
  // A pack whose table was not written into this build has nothing to show.
  if (table.empty()) return "";
  SentenceTable working = table;
  std::string stored = lists.LoadToHide();
  if (stored != GameSettings::NO_REPEAT_EMPTY) {
    std::vector<std::string_view> pieces = SplitList(stored, ',');
    if (pieces.size() == table.size()) {
      // Every sentence has been shown: a new cycle begins with the whole table.
      lists.SaveToHide(GameSettings::NO_REPEAT_EMPTY);
    } else if (!RemoveShown(pieces, working)) {
      ReportInvalidList(lists, stored, "a new cycle starts");
      working = table;
    }
  }
  auto p = engine::Random::Range(0, static_cast<int32_t>(working.size()));
  AppendPosition(lists, p);
  return working[static_cast<size_t>(p)];
}

std::string CustomDraw(const DrawLists& lists, std::string_view shown) {
  std::vector<std::string> pieces = CustomList::Split(lists.LoadCustom());
  // The draw takes an empty list as one empty piece: it still draws, and gives the empty text.
  if (pieces.empty()) pieces.emplace_back();
  if (!shown.empty()) {
    std::vector<std::string> others;
    for (const std::string& piece : pieces) {
      if (piece != shown) others.push_back(piece);
    }
    if (!others.empty()) pieces = std::move(others);
  }
  auto r = engine::Random::Range(0, static_cast<int32_t>(pieces.size()));
  return pieces[static_cast<size_t>(r)];
}

// The group's own sentences of one kind, as a mix draws them: blank pieces left out, and a
// sentence typed twice counted once, since a mix tells its sentences apart by their text.
std::vector<std::string> OurSentences(const std::string& list) {
  std::vector<std::string> ours;
  for (const std::string& piece : CustomList::Split(list)) {
    if (gui::text::IsBlank(piece)) continue;
    if (std::find(ours.begin(), ours.end(), piece) == ours.end()) ours.emplace_back(piece);
  }
  return ours;
}

// A built-in table with the group's own sentences mixed in: one cycle over both, in which no
// sentence comes back before every one of the mix has been shown.
// The table's part keeps the catalogue's no-repeat list, positions as the Friends draw writes
// them, so a mixed game and a plain one share what the table has shown. The group's part is
// kept by text, not by position, since the group adds and deletes sentences between draws: the
// mix list holds the sentence shown last (of either part), then each of the group's sentences
// shown in this cycle, all joined by SENTENCE_SEPARATOR, which no sentence holds. A sentence
// added mid-cycle is simply not shown yet; a deleted one leaves the list at the next draw.
// The sentence shown last is never drawn next while another one is left, so neither a
// change of the group's list nor the start of a new cycle shows one twice in a row.
std::string MixedDraw(const SentenceTable& table, const std::vector<std::string>& ours, const DrawLists& lists) {
  SentenceTable working = table;
  std::string stored = lists.LoadToHide();
  if (stored != GameSettings::NO_REPEAT_EMPTY && !RemoveShown(SplitList(stored, ','), working)) {
    ReportInvalidList(lists, stored, "its table starts again");
    working = table;
  }

  std::string last;
  std::vector<std::string> shownOurs;
  if (std::string shown = lists.LoadShown(); !shown.empty()) {
    std::vector<std::string_view> pieces = SplitList(shown, SENTENCE_SEPARATOR);
    last = pieces.front();
    // Only those still in the group's list: a deleted sentence leaves the record.
    for (size_t k = 1; k < pieces.size(); ++k) {
      if (std::find(ours.begin(), ours.end(), pieces[k]) != ours.end()) shownOurs.emplace_back(pieces[k]);
    }
  }
  std::vector<std::string> left;
  for (const std::string& o : ours) {
    if (std::find(shownOurs.begin(), shownOurs.end(), o) == shownOurs.end()) left.push_back(o);
  }
  if (working.empty() && left.empty()) {
    // The whole mix has been shown: a new cycle begins with all of it.
    working = table;
    lists.SaveToHide(GameSettings::NO_REPEAT_EMPTY);
    shownOurs.clear();
    left = ours;
  }

  std::vector<size_t> fromTable, fromOurs;
  for (size_t i = 0; i < working.size(); ++i) {
    if (working[i] != last) fromTable.push_back(i);
  }
  for (size_t i = 0; i < left.size(); ++i) {
    if (left[i] != last) fromOurs.push_back(i);
  }
  if (fromTable.empty() && fromOurs.empty()) {
    // The sentence shown last is all the mix has left.
    for (size_t i = 0; i < working.size(); ++i) fromTable.push_back(i);
    for (size_t i = 0; i < left.size(); ++i) fromOurs.push_back(i);
  }

  auto r = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(fromTable.size() + fromOurs.size())));
  std::string sentence;
  if (r < fromTable.size()) {
    size_t p = fromTable[r];
    sentence = working[p];
    AppendPosition(lists, static_cast<int32_t>(p));
  } else {
    sentence = left[fromOurs[r - fromTable.size()]];
    shownOurs.push_back(sentence);
  }
  std::string record = sentence;
  for (const std::string& o : shownOurs) record += SENTENCE_SEPARATOR + o;
  lists.SaveShown(record);
  return sentence;
}

std::string Draw(const SentenceTable& table, int32_t context, bool dare, std::string_view shown) {
  DrawLists lists = ListsOf(dare, context);
  if (context == GameSettings::CUSTOM_CONTEXT) return CustomDraw(lists, shown);
  if (!GameSettings::IsBuiltInContext(context)) return "";
  if (GameSettings::LoadAddOurSentences()) {
    std::vector<std::string> ours = OurSentences(lists.LoadCustom());
    if (!ours.empty()) return MixedDraw(table, ours, lists);
  }
  return FriendsDraw(table, lists);
}

}  // namespace

std::vector<std::string_view> SplitList(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1) {
    pieces.push_back(text.substr(start, at - start));
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

SentenceTable SplitSentenceTable(std::string_view text) {
  SentenceTable table;
  for (std::string_view line : SplitList(text, '\n')) {
    if (!line.empty()) table.emplace_back(line);
  }
  return table;
}

std::string DrawDare(const SentenceTable& table, int32_t context, std::string_view shown) {
  return Draw(table, context, true, shown);
}

std::string DrawTruth(const SentenceTable& table, int32_t context, std::string_view shown) {
  return Draw(table, context, false, shown);
}
