#pragma once
// Texts fitted to their rectangles: the font made smaller one size at a time while the text does
// not fit, down to a floor, then the text cut with an ellipsis. The menus' fitted buttons and
// labels, the players' name plates and the game's sentence box share these steps.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "gui/Style.h"

// The smallest size a text is fitted down to.
inline constexpr int MIN_FITTED_FONT_SIZE = 9;

struct FittedText {
  std::string text;
  gui::Style style;
};

// MIN_FITTED_FONT_SIZE, or the least text of a thumb's screen where that is larger.
int LeastFittedFontSize();

// `style`, its size resolved, made smaller one size at a time while `fits` refuses it and it is
// above `smallest`.
gui::Style ShrinkToFit(const gui::Style& style, int smallest, const std::function<bool(const gui::Style&)>& fits);

// True when the text, wrapped as the style says, fits the rectangle (padding included) and no
// word of it is wider than the content.
bool FitsWrapped(std::string_view text, const gui::Style& style, gui::Rect rect);

// The longest start of `text` that ends at `end` or before it, with the spaces before the cut
// dropped and an ellipsis after it, that `fits`; the ellipsis alone when none does.
std::string CutWithEllipsis(std::string_view text, size_t end, const std::function<bool(std::string_view)>& fits);

// A wrapped text in `rect`, with `covers` drawn over the rectangle after it (buttons that reach
// into it from above or below). Where the text draws whole inside the rectangle at the style's
// size, and no cover lies over its letters (below the top quarter of a line, which holds only
// the tips of capitals and accents), it is left as it is. Else it is fitted into the content box
// with its top and bottom moved clear of the covers: smaller, down to `smallestShare` of its
// size (not under LeastFittedFontSize()), then cut with an ellipsis.
FittedText FitWrapped(std::string_view text, const gui::Style& style, gui::Rect rect,
                      const std::vector<gui::Rect>& covers, float smallestShare);

// FitWrapped of the last call kept: a text is measured again only when it, its rectangle, its
// covers or its style's font, size, padding, alignment or wrapping change.
class WrappedTextFit {
 public:
  // The fitted text and `style` at the fitted size and padding; valid until the next call.
  const FittedText& Fit(std::string_view text, const gui::Style& style, gui::Rect rect,
                        const std::vector<gui::Rect>& covers, float smallestShare);

 private:
  bool SameInputs(std::string_view text, const gui::Style& style, gui::Rect rect, const std::vector<gui::Rect>& covers,
                  float smallestShare) const;

  bool measured_ = false;
  std::string text_;
  gui::Style style_;
  gui::Rect rect_;
  std::vector<gui::Rect> covers_;
  float smallestShare_ = 0.0f;
  FittedText fitted_;
};
