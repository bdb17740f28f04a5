// GameGUI: where the turn card, Another one and the timer go. Each is placed by computation
// from the rectangles it belongs to (the sentence box, the Dare and Truth buttons), at the free
// place nearest to where it would best sit, clear of every other player's avatar (and so of its
// name plate), of Exit and of what was placed before it.

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Screen.h"
#include "game/GameGUI.h"
#include "gui/Gui.h"
#include "shell/WidthBand.h"

namespace {

// A line along which a rectangle may slide: its top, and the span its sides must stay in.
struct Row {
  float y;
  float from;
  float to;
};

// Of its own height, how far a piece straddling the box's top edge stands above it.
constexpr float ABOVE_EDGE = 0.62f;
// A card that finds no free place shrinks by this factor, this many times at most.
constexpr float SHRINK = 0.85f;
constexpr int SHRINKS = 6;
// The small buttons, as shares of the screen's height.
constexpr float SMALL_BUTTON_HEIGHT = 0.085f;
constexpr float TIMER_HEIGHT = 0.14f;

bool Overlaps(const gui::Rect& a, const gui::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The free place for `size` on the rows, in their order, whose centre is nearest to `preferX`.
std::optional<gui::Rect> FreeSpot(gui::Vec2 size, const std::vector<Row>& rows, float preferX,
                                  const std::vector<gui::Rect>& taken) {
  for (const Row& row : rows) {
    float lo = row.from;
    float hi = row.to - size.x;
    if (hi < lo) continue;
    float start = std::clamp(preferX - 0.5f * size.x, lo, hi);
    float stride = std::max(1.0f, 0.005f * (row.to - row.from));
    for (float d = 0.0f; start - d >= lo || start + d <= hi; d += stride) {
      for (float x : {start - d, start + d}) {
        if (x < lo || x > hi) continue;
        gui::Rect r{x, row.y, size.x, size.y};
        if (std::none_of(taken.begin(), taken.end(), [&](const gui::Rect& t) { return Overlaps(r, t); })) return r;
      }
    }
  }
  return std::nullopt;
}

// The rows a piece of a given height may take, in order of preference.
using RowsFor = std::function<std::vector<Row>(float height)>;

// A free place for `size`, shrunk while there is none, never under `least` on either side; at
// the preferred place when none at all.
gui::Rect Place(gui::Vec2 size, const RowsFor& rowsFor, float preferX, const std::vector<gui::Rect>& taken,
                float least = 0.0f) {
  gui::Vec2 tried = size;
  for (int i = 0; i <= SHRINKS; ++i, tried = {std::max(least, tried.x * SHRINK), std::max(least, tried.y * SHRINK)}) {
    if (std::optional<gui::Rect> spot = FreeSpot(tried, rowsFor(tried.y), preferX, taken)) return *spot;
  }
  const Row row = rowsFor(size.y).front();
  return {std::clamp(preferX - 0.5f * size.x, row.from, std::max(row.from, row.to - size.x)), row.y, size.x, size.y};
}

}  // namespace

void GameGUI::LayoutTurn() {
  turnCardRect = anotherOneRect = timerRect = {};
  if (!(isChoosingSentence || showSentence)) return;
  auto w = static_cast<float>(engine::Screen::Width());
  auto h = static_cast<float>(engine::Screen::Height());
  std::vector<gui::Rect> taken = {exitRect};
  for (size_t i = 0; i < avatarPositionRect.size(); ++i) {
    if (static_cast<int32_t>(i) != spin.player) taken.push_back(avatarPositionRect[i]);
  }
  const gui::Rect& box = sentenceBoxRect;
  auto straddling = [&](float height) { return Row{box.y - ABOVE_EDGE * height, box.x, box.x + box.width}; };
  // The small tools straddle the top edge, or else sit inside the box along its bottom.
  RowsFor toolRows = [&](float height) {
    return std::vector<Row>{straddling(height), {box.y + box.height - 1.1f * height, box.x, box.x + box.width}};
  };

  bool picked = spin.player >= 0 && static_cast<size_t>(spin.player) < avatarPositionRect.size();
  if (picked) {
    float gap = 0.01f * h;
    RowsFor cardRows = [&](float height) { return std::vector<Row>{straddling(height)}; };
    float preferX = avatarPositionRect[static_cast<size_t>(spin.player)].Center().x;
    if (!showSentence) {
      // Between Dare and Truth at their height, else just above them.
      cardRows = [&](float height) {
        return std::vector<Row>{
            {dareRect.Center().y - 0.5f * height, dareRect.x + dareRect.width + gap, truthRect.x - gap},
            {dareRect.y - height - gap, 0.0f, w}};
      };
      preferX = 0.5f * w;
    }
    gui::Vec2 size = TurnCardSize();
    if (IsPortrait(engine::Screen::Width(), engine::Screen::Height())) {
      // Upright, the column keeps a row of its own for the card, clear of the ring and the box.
      const gui::Rect& row = turnCardRowRect;
      if (size.y > row.height) size = {size.x * row.height / size.y, row.height};
      cardRows = [&](float height) {
        return std::vector<Row>{{row.y + 0.5f * (row.height - height), row.x, row.x + row.width}};
      };
      preferX = row.Center().x;
    }
    turnCardRect = Place(size, cardRows, preferX, taken);
    taken.push_back(turnCardRect);
    // The tools keep clear of the picked avatar too; only the card may touch it.
    taken.push_back(avatarPositionRect[static_cast<size_t>(spin.player)]);
  }
  if (!showSentence) return;
  if (IsPortrait(engine::Screen::Width(), engine::Screen::Height())) {
    // Upright, Dare and Truth have gone while a sentence shows: the tools take their row, under
    // the thumb and clear of the sentence.
    anotherOneRect = truthRect;
    if (dareOrTruth == "dare") timerRect = dareRect;
    return;
  }

  // On a touch screen, never under a thumb's target.
  float small = std::max(SMALL_BUTTON_HEIGHT * h, ThumbTarget());
  float aside = 0.3f * small;
  gui::Vec2 another{std::max(small, gui::CalcSize(anotherOneLabel, smallButtonStyle).x + 2.0f * aside), small};
  anotherOneRect = Place(another, toolRows, box.x + box.width - 0.5f * another.x, taken, ThumbTarget());
  taken.push_back(anotherOneRect);
  if (dareOrTruth != "dare") return;
  // Counting or at its end, the timer is large enough to read across a table.
  bool counting = timerStart >= 0.0f || timerEnded;
  float tall = counting ? TIMER_HEIGHT * h : small;
  gui::Vec2 timer{
      std::max(small, gui::CalcSize(TimerCaption(), counting ? timerStyle : smallButtonStyle).x + 2.0f * aside),
      std::max(tall, small)};
  timerRect = Place(timer, toolRows, box.x + 0.5f * timer.x, taken, ThumbTarget());
}
