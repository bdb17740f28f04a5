#pragma once
// A column of rows stacked from the top of an area down: the portrait layouts place each
// element of a screen as one row, so that a new element takes one more line of its layout.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "gui/Style.h"

class Column {
 public:
  // Rows `gap` pixels apart, inside `area`.
  Column(gui::Rect area, float gap) : area_(area), gap_(gap), top_(area.y) {}

  // The next row, `height` tall and as wide as the column.
  gui::Rect Row(float height) { return Row(height, area_.width); }
  // The next row, `height` tall and `width` wide, centred in the column.
  gui::Rect Row(float height, float width) {
    gui::Rect row{area_.x + 0.5f * (area_.width - width), top_, width, height};
    top_ += height + gap_;
    return row;
  }
  // The next row cut into `cells` of equal width, `gap` apart.
  std::vector<gui::Rect> Cells(float height, size_t cells) { return Split(Row(height), cells, gap_); }
  // Empty room of `height` (the gap after it included).
  void Skip(float height) { top_ += height + gap_; }
  // What is left below the rows placed so far.
  float Left() const { return std::max(0.0f, area_.y + area_.height - top_); }
  // The rest of the column, taken as the last row.
  gui::Rect Rest() { return Row(Left()); }

  // `row` cut into `cells` of equal width, `gap` apart.
  static std::vector<gui::Rect> Split(gui::Rect row, size_t cells, float gap) {
    std::vector<gui::Rect> out;
    if (cells == 0) return out;
    float width = (row.width - gap * static_cast<float>(cells - 1)) / static_cast<float>(cells);
    for (size_t i = 0; i < cells; ++i) {
      out.push_back({row.x + (width + gap) * static_cast<float>(i), row.y, width, row.height});
    }
    return out;
  }

 private:
  gui::Rect area_;
  float gap_;
  float top_;
};
