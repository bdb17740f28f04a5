#include "data/SentenceDraw.h"

#include <charconv>

#include "data/GameSettings.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

// How one kind of sentence reaches its lists in the store.
struct DrawLists {
  std::string (*loadCustom)();
  std::string (*loadToHide)();
  void (*saveToHide)(std::string_view);
  std::string_view kind;  // for the log
};

constexpr DrawLists DARE_LISTS = {&GameSettings::LoadDares, &GameSettings::LoadFriendsDareToHide,
                                  &GameSettings::SaveFriendsDareToHide, "dare"};
constexpr DrawLists TRUTH_LISTS = {&GameSettings::LoadTruths, &GameSettings::LoadFriendsTruthToHide,
                                   &GameSettings::SaveFriendsTruthToHide, "truth"};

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

std::string FriendsDraw(const SentenceTable& table, const DrawLists& lists) {
  SentenceTable working = table;
  std::string stored = lists.loadToHide();
  if (stored != GameSettings::NO_REPEAT_EMPTY) {
    std::vector<std::string_view> pieces = SplitList(stored, ',');
    if (pieces.size() == table.size()) {
      // Every sentence has been shown: a new cycle begins with the whole table.
      lists.saveToHide(GameSettings::NO_REPEAT_EMPTY);
    } else if (!RemoveShown(pieces, working)) {
      // A list written by other means must not stop the game: start a fresh cycle instead.
      engine::Log::Info("The Friends " + std::string(lists.kind) + " list " + engine::Log::Quoted(stored) +
                        " is not a valid no-repeat list; a new cycle starts");
      working = table;
      lists.saveToHide(GameSettings::NO_REPEAT_EMPTY);
    }
  }
  auto p = engine::Random::Range(0, static_cast<int32_t>(working.size()));
  std::string now = lists.loadToHide();
  lists.saveToHide(now == GameSettings::NO_REPEAT_EMPTY ? std::to_string(p) : now + "," + std::to_string(p));
  return working[static_cast<size_t>(p)];
}

std::string CustomDraw(const DrawLists& lists, std::string_view shown) {
  std::string list = lists.loadCustom();
  std::vector<std::string_view> pieces = SplitList(list, SENTENCE_SEPARATOR);
  if (!shown.empty()) {
    std::vector<std::string_view> others;
    for (std::string_view piece : pieces) {
      if (piece != shown) others.push_back(piece);
    }
    if (!others.empty()) pieces = std::move(others);
  }
  auto r = engine::Random::Range(0, static_cast<int32_t>(pieces.size()));
  return std::string(pieces[static_cast<size_t>(r)]);
}

std::string Draw(const SentenceTable& table, int32_t context, const DrawLists& lists, std::string_view shown) {
  if (context == GameSettings::FRIENDS_CONTEXT) return FriendsDraw(table, lists);
  if (context == GameSettings::CUSTOM_CONTEXT) return CustomDraw(lists, shown);
  return "";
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
  return Draw(table, context, DARE_LISTS, shown);
}

std::string DrawTruth(const SentenceTable& table, int32_t context, std::string_view shown) {
  return Draw(table, context, TRUTH_LISTS, shown);
}
