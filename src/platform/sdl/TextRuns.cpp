#include "platform/sdl/TextRuns.h"

#include <algorithm>

namespace platform::sdl {

namespace {

// The classes that the ordering needs, after the bidirectional algorithm's.
enum class Kind { Left, Right, Number, Neutral, Mark };

bool In(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

Kind KindOf(char32_t c) {
  if (ClingsToPrevious(c)) return Kind::Mark;
  if (IsRightToLeft(c)) return Kind::Right;
  if (In(c, '0', '9') || In(c, 0x0660, 0x0669) || In(c, 0x06F0, 0x06F9)) return Kind::Number;
  if (c < 0x80) return (In(c, 'a', 'z') || In(c, 'A', 'Z')) ? Kind::Left : Kind::Neutral;
  // Latin-1 punctuation, general punctuation, symbols, arrows, shapes, dingbats and emoji.
  if (In(c, 0x00A0, 0x00BF) || c == 0x00D7 || c == 0x00F7 || In(c, 0x2000, 0x2BFF) || In(c, 0x3000, 0x3003) ||
      In(c, 0xFE10, 0xFE6F) || In(c, 0x1F000, 0x1FAFF)) {
    return Kind::Neutral;
  }
  return Kind::Left;
}

}  // namespace

bool IsRightToLeft(char32_t c) {
  return In(c, 0x0590, 0x08FF) || In(c, 0xFB1D, 0xFDFF) || In(c, 0xFE70, 0xFEFF) || In(c, 0x10800, 0x10FFF) ||
         In(c, 0x1E800, 0x1EFFF);
}

bool ClingsToPrevious(char32_t c) {
  return In(c, 0x0300, 0x036F) || In(c, 0x0591, 0x05BD) || In(c, 0x05BF, 0x05C7) || In(c, 0x0610, 0x061A) ||
         In(c, 0x064B, 0x065F) || c == 0x0670 || In(c, 0x06D6, 0x06ED) || c == 0x200C || c == 0x200D ||
         In(c, 0xFE00, 0xFE0F) || In(c, 0x1F3FB, 0x1F3FF) || In(c, 0xE0020, 0xE007F);
}

std::vector<TextRun> VisualRuns(const std::u32string& text, const std::vector<int>& fonts) {
  size_t n = text.size();
  std::vector<Kind> kinds(n);
  for (size_t i = 0; i < n; ++i) kinds[i] = KindOf(text[i]);
  // The interface's direction: the game's languages are written left to right.
  constexpr Kind baseKind = Kind::Left;

  // A mark is what it clings to; a number after a left letter reads as a left letter.
  Kind strong = baseKind;
  for (size_t i = 0; i < n; ++i) {
    if (kinds[i] == Kind::Mark) kinds[i] = i ? kinds[i - 1] : Kind::Neutral;
    if (kinds[i] == Kind::Left || kinds[i] == Kind::Right) strong = kinds[i];
    if (kinds[i] == Kind::Number && strong == Kind::Left) kinds[i] = Kind::Left;
  }
  // Neutrals between two sides of one direction take it (numbers count as right to left here);
  // the others take the line's.
  auto side = [](Kind k) { return k == Kind::Number ? Kind::Right : k; };
  for (size_t i = 0; i < n;) {
    if (kinds[i] != Kind::Neutral) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < n && kinds[end] == Kind::Neutral) ++end;
    Kind before = i ? side(kinds[i - 1]) : baseKind;
    Kind after = end < n ? side(kinds[end]) : baseKind;
    std::fill(kinds.begin() + static_cast<long>(i), kinds.begin() + static_cast<long>(end),
              before == after ? before : baseKind);
    i = end;
  }
  // Levels: even reads left to right, odd right to left.
  std::vector<int> levels(n);
  for (size_t i = 0; i < n; ++i) levels[i] = kinds[i] == Kind::Right ? 1 : kinds[i] == Kind::Number ? 2 : 0;

  std::vector<TextRun> runs;
  std::vector<int> runLevels;
  for (size_t i = 0; i < n; ++i) {
    if (runs.empty() || fonts[i] != runs.back().font || levels[i] != runLevels.back()) {
      runs.push_back({i, i + 1, fonts[i], levels[i] % 2 == 1});
      runLevels.push_back(levels[i]);
    } else {
      runs.back().end = i + 1;
    }
  }
  // From the highest level down to 1, each stretch at that level or above turns
  // round; a run's own letters are turned by its direction when it is drawn.
  int highest = runLevels.empty() ? 0 : *std::max_element(runLevels.begin(), runLevels.end());
  for (int level = highest; level >= 1; --level) {
    for (size_t i = 0; i < runs.size();) {
      if (runLevels[i] < level) {
        ++i;
        continue;
      }
      size_t end = i;
      while (end < runs.size() && runLevels[end] >= level) ++end;
      std::reverse(runs.begin() + static_cast<long>(i), runs.begin() + static_cast<long>(end));
      std::reverse(runLevels.begin() + static_cast<long>(i), runLevels.begin() + static_cast<long>(end));
      i = end;
    }
  }
  return runs;
}

}  // namespace platform::sdl
