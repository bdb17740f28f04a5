#include "shell/NameFit.h"

#include <algorithm>

#include "gui/Gui.h"
#include "gui/TextLayout.h"
#include "shell/TextFit.h"

namespace {

// A name too wide for its plate shrinks down to this share of its full size, then is cut.
constexpr float SMALLEST_SHARE = 0.6f;
// Any line of the font: a tall letter and a descender.
constexpr std::string_view LINE_SAMPLE = "Ag";

}  // namespace

// The style's size is the largest: first as tall as the rectangle allows, then smaller while
// the name is too wide, then the name cut with an ellipsis.
FittedName FitName(std::string_view name, const gui::Style& style, gui::Rect rect) {
  // On a thumb's screen a name is never drawn under its least text.
  int least = LeastFittedFontSize();
  gui::Style tall = ShrinkToFit(
      style, least, [&](const gui::Style& s) { return gui::CalcHeight(LINE_SAMPLE, s, rect.width) <= rect.height; });
  int smallest = std::max(least, static_cast<int>(static_cast<float>(tall.fontSize) * SMALLEST_SHARE));
  FittedName fitted{std::string(name), tall};
  auto fits = [&](std::string_view text) { return gui::CalcSize(text, fitted.style).x <= rect.width; };
  fitted.style =
      ShrinkToFit(tall, smallest, [&](const gui::Style& s) { return gui::CalcSize(name, s).x <= rect.width; });
  if (fits(name)) return fitted;
  fitted.text = CutWithEllipsis(name, gui::text::PreviousBoundary(name, name.size()), fits);
  return fitted;
}
