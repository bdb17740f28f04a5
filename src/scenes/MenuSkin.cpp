#include "scenes/MenuSkin.h"

#include <string>

#include "data/GameSettings.h"
#include "engine/Resources.h"
#include "menu/MainMenu.h"

namespace {

constexpr gui::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
// The art's ink: readable on the cream panels the dialogs are drawn on.
constexpr gui::Color INK{0.18f, 0.125f, 0.25f, 1.0f};
constexpr gui::Color INK_PRESSED{0.416f, 0.27f, 0.94f, 1.0f};
// The title: warm gold over the dark top of the menu background.
constexpr gui::Color GOLD{1.0f, 0.84f, 0.31f, 1.0f};

// Nine-slice edges of the pictures under GUI/Skin (see assets/README.md): every rounded
// corner stays inside them.
constexpr int PLATE_BORDER = 32;
constexpr int BUTTON_BORDER = 24;
constexpr int BOX_BORDER = 24;
constexpr gui::Edges WINDOW_BORDER = {24, 24, 40, 24};
constexpr int TEXT_AREA_BORDER = 12;
constexpr gui::Edges SCROLLBAR_BORDER = {6, 6, 10, 10};

platform::Font SkinFont() { return engine::Resources::DefaultFont(); }

platform::Texture Picture(const std::string& name) { return engine::Resources::LoadTexture("GUI/Skin/" + name); }

gui::Style TextStyle(int fontSize, gui::Color color, gui::Anchor alignment) {
  gui::Style style;
  style.font = SkinFont();
  style.fontSize = fontSize;
  style.alignment = alignment;
  style.normal.textColor = style.hover.textColor = style.active.textColor = style.focused.textColor = color;
  return style;
}

// A button over the three looks of a picture family: normal, hover and pressed.
gui::Style ButtonStyle(const std::string& family, int border, int fontSize) {
  gui::Style style = TextStyle(fontSize, WHITE, gui::Anchor::MiddleCenter);
  style.normal.background = Picture(family + "_normal");
  style.hover.background = Picture(family + "_hover");
  style.active.background = Picture(family + "_active");
  style.focused.background = style.normal.background;
  style.border = {border, border, border, border};
  style.margin = {4, 4, 4, 4};
  style.padding = {border / 2, border / 2, border / 4, border / 4};
  // Long words ("Riconoscimenti") stay whole on one line; a longer text wraps between words.
  style.wordWrap = true;
  return style;
}

gui::Style Panel(const char* picture, gui::Edges border) {
  gui::Style style = TextStyle(0, INK, gui::Anchor::UpperLeft);
  style.normal.background = Picture(picture);
  style.border = border;
  return style;
}

}  // namespace

gui::Skin MenuSkin() {
  gui::Skin skin;
  skin.font = SkinFont();

  skin.box = Panel("box", {BOX_BORDER, BOX_BORDER, BOX_BORDER, BOX_BORDER});
  skin.box.padding = {BOX_BORDER / 2, BOX_BORDER / 2, BOX_BORDER / 2, BOX_BORDER / 2};
  skin.window = Panel("window", WINDOW_BORDER);
  skin.window.padding = WINDOW_BORDER;

  skin.textArea = TextStyle(40, INK, gui::Anchor::UpperLeft);
  skin.textArea.normal.background = skin.textArea.hover.background = Picture("textarea");
  skin.textArea.focused.background = skin.textArea.active.background = Picture("textarea_focused");
  skin.textArea.border = {TEXT_AREA_BORDER, TEXT_AREA_BORDER, TEXT_AREA_BORDER, TEXT_AREA_BORDER};
  skin.textArea.padding = {16, 16, 10, 10};
  skin.textArea.wordWrap = true;

  skin.verticalScrollbar.normal.background = Picture("scrollbar");
  skin.verticalScrollbar.border = SCROLLBAR_BORDER;
  skin.verticalScrollbarThumb.normal.background = Picture("scrollbar_thumb");
  skin.verticalScrollbarThumb.border = SCROLLBAR_BORDER;

  gui::Style title = TextStyle(110, GOLD, gui::Anchor::MiddleCenter);
  title.clipping = false;

  // Ordinary text sits on the cream panels; the editor's list rows are buttons in it, so a
  // pressed row lights up.
  gui::Style text = TextStyle(40, INK, gui::Anchor::UpperLeft);
  text.wordWrap = true;
  text.clipping = false;
  text.padding = {10, 10, 2, 2};
  text.margin = {4, 4, 2, 2};
  text.active.textColor = INK_PRESSED;
  text.active.background = Picture("textarea_focused");
  text.border = {TEXT_AREA_BORDER, TEXT_AREA_BORDER, TEXT_AREA_BORDER, TEXT_AREA_BORDER};

  gui::Style plate = ButtonStyle("plate", PLATE_BORDER, 48);

  gui::Style button = ButtonStyle("button", BUTTON_BORDER, 40);

  // The avatars on the small buttons' tiles, which light up under the pointer and press in.
  gui::Style avatar = ButtonStyle("button", BUTTON_BORDER, 0);
  avatar.padding = {6, 6, 6, 10};

  skin.customStyles.resize(MainMenu::SLOT_COUNT);
  skin.customStyles[MainMenu::TITLE_SLOT] = title;
  skin.customStyles[MainMenu::LABEL_SLOT] = text;
  skin.customStyles[MainMenu::PLATE_SLOT] = plate;
  skin.customStyles[MainMenu::BUTTON_SLOT] = button;
  skin.customStyles[MainMenu::AVATAR_SLOT] = avatar;
  return skin;
}
