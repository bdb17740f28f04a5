// MainMenu: the eight styles, fresh copies of the skin's made at the start of every GUI pass
// and sized by the screen-width band. From 1280 pixels wide the skin's own sizes stay.

#include <algorithm>
#include <string>

#include "data/GameSettings.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "gui/Gui.h"
#include "menu/MainMenu.h"
#include "shell/TextFit.h"
#include "shell/WidthBand.h"

namespace {

constexpr int SKIN_LINK_FONT_SIZE = 29;
constexpr gui::Color GREY{0.5f, 0.5f, 0.5f, 1.0f};
constexpr gui::Color LINK_TEAL{0.0745f, 0.435f, 0.545f, 1.0f};

// What the menu sizes beyond the shared band's buttons and labels, below 800 and from 800 to 1279.
struct MenuBand {
  gui::Vec2 plateContentOffset;
  int linkFont;
  int titleFont;
  int textAreaFont;
};
constexpr MenuBand SMALL_MENU = {{0.0f, 2.0f}, 11, 41, 17};
constexpr MenuBand MEDIUM_MENU = {{0.0f, 4.0f}, 21, 64, 29};

gui::Style Fitted(gui::Rect rect, std::string_view text, const gui::Style& style) {
  // Below the least size (a thumb's screen keeps its texts readable) a text overflows instead.
  return ShrinkToFit(style, LeastFittedFontSize(), [&](const gui::Style& s) { return FitsWrapped(text, s, rect); });
}

}  // namespace

void MainMenu::CustomStyles() {
  rectButtonStyle = gameSkin.Custom(BUTTON_SLOT);
  plateButtonStyle = gameSkin.Custom(PLATE_SLOT);
  gameLabelStyle = gameSkin.Custom(LABEL_SLOT);
  titleLabelStyle = gameSkin.Custom(TITLE_SLOT);
  textAreaStyle = gameSkin.textArea;
  gameLinkLabelStyle = gameLabelStyle;
  gameLinkLabelStyle.fontSize = SKIN_LINK_FONT_SIZE;

  if (const WidthBand* band = BandOf(engine::Screen::Width(), engine::Screen::Height())) {
    const MenuBand& menu = band == &SMALL_BAND ? SMALL_MENU : MEDIUM_MENU;
    SizeButton(rectButtonStyle, *band);
    SizeButton(plateButtonStyle, *band);
    plateButtonStyle.contentOffset = menu.plateContentOffset;
    gameLabelStyle.fontSize = band->labelFont;
    gameLinkLabelStyle.fontSize = menu.linkFont;
    titleLabelStyle.fontSize = menu.titleFont;
    textAreaStyle.fontSize = menu.textAreaFont;
  }

  for (gui::Style* style :
       {&rectButtonStyle, &plateButtonStyle, &gameLabelStyle, &gameLinkLabelStyle, &titleLabelStyle, &textAreaStyle})
    ThumbSized(*style);

  titleShadowLabelStyle = titleLabelStyle;
  titleShadowLabelStyle.normal.textColor = GREY;

  gameLinkLabelStyle.normal.textColor = LINK_TEAL;
  // A missing font leaves the style without one, so the skin's (or the backend's) is used.
  gameLinkLabelStyle.font = engine::Resources::DefaultFont();

  disabledPlateButtonStyle = plateButtonStyle;
  disabledPlateButtonStyle.normal.textColor = GREY;
  disabledPlateButtonStyle.hover.textColor = GREY;
  ForgivingStyles();
}

bool MainMenu::FitButton(gui::Rect rect, std::string_view text, const gui::Style& style) {
  return FitButton(rect, text, style, rect);
}

bool MainMenu::FitButton(gui::Rect rect, std::string_view text, const gui::Style& style, gui::Rect room) {
  // Only the repaint draws: input passes need no fitting.
  return gui::Button(rect, text, gui::IsRepaint() ? Fitted(room, text, style) : style);
}

void MainMenu::FitLabel(gui::Rect rect, std::string_view text, const gui::Style& style) {
  FitLabel(rect, text, style, rect);
}

void MainMenu::FitLabel(gui::Rect rect, std::string_view text, const gui::Style& style, gui::Rect room) {
  if (gui::IsRepaint()) gui::Label(rect, text, Fitted(room, text, style));
}

gui::Style MainMenu::BottomRowStyle(gui::Rect rect, std::string_view text) const {
  gui::Style style = rectButtonStyle;
  if (!IsPortrait(engine::Screen::Width(), engine::Screen::Height()) || !gui::IsRepaint()) return style;
  style.wordWrap = false;
  style.fontSize = style.fontSize > 0 ? style.fontSize : gui::DEFAULT_FONT_SIZE;
  int smallest = std::max(MIN_FITTED_FONT_SIZE, ThumbText());
  while (style.fontSize > smallest && gui::CalcSize(text, style).x > rect.width) --style.fontSize;
  return style;
}

gui::Style MainMenu::FitOneLine(gui::Rect rect, const gui::Style& style) {
  gui::Style line = style;
  line.wordWrap = false;
  // A tall letter and a descender: the height of any line in this font.
  return Fitted(rect, "Ag", line);
}
