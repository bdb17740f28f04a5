#pragma once
// Styles and skins of the immediate-mode toolkit. A style is a plain value: copying it gives an
// independent style, and changing a copy never changes the skin it came from.

#include <string>
#include <vector>

#include "platform/Check.h"
#include "platform/Types.h"

namespace gui {

using platform::Color;
using platform::Edges;
using platform::Font;
using platform::Rect;
using platform::Texture;
using platform::Vec2;

// The size used for a style whose fontSize is 0 ("the font's default").
inline constexpr int DEFAULT_FONT_SIZE = 16;

enum class Anchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// The look of a control in one state.
struct StyleState {
  Texture background;  // drawn nine-sliced by the style's border; none: no background
  Color textColor{0.0f, 0.0f, 0.0f, 1.0f};
};

struct Style {
  std::string name;
  Font font;         // none: the skin's font, then the backend's default
  int fontSize = 0;  // 0: DEFAULT_FONT_SIZE
  Anchor alignment = Anchor::UpperLeft;
  bool wordWrap = false;
  bool clipping = true;      // text outside the rectangle is cut off
  StyleState normal;         // at rest
  StyleState hover;          // pointer over it (desktop)
  StyleState active;         // pressed
  StyleState focused;        // a text area with keyboard focus
  Edges border;              // nine-slice edges of the backgrounds
  Edges margin;              // space kept around it in layouts
  Edges padding;             // space between its rectangle and its content
  Vec2 contentOffset;        // shifts the content, not the background
  float fixedHeight = 0.0f;  // layouts: 0 means the height of the content
  float minHeight = 0.0f;    // layouts: the least height of a row sized by its content
};

// A screen's set of styles.
struct Skin {
  Font font;
  Style box;
  Style button;
  Style label;
  Style window;
  Style textArea;
  Style verticalScrollbar;       // the bar's track
  Style verticalScrollbarThumb;  // the bar's thumb
  std::vector<Style> customStyles;

  // The custom style in `slot`. A slot the skin does not fill is a check; the default style
  // stands in for it.
  const Style& Custom(size_t slot) const {
    static const Style fallback;
    if (!VORTELLO_CHECK(slot < customStyles.size(), "the skin fills no custom style in this slot: add it to the skin"))
      return fallback;
    return customStyles[slot];
  }
};

}  // namespace gui
