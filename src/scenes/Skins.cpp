/*
 * Builds the game screen's skin by value, loading its font and pictures through the engine's
 * resources. One helper fills a button's looks from a picture family's name, and the finished
 * styles go into the custom slots that GameGUI's constants index.
 */
#include "scenes/Skins.h"

#include <string>

#include "data/GameSettings.h"
#include "engine/Resources.h"
#include "game/GameGUI.h"

namespace {

constexpr gui::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr gui::Color INK{0.16f, 0.12f, 0.22f, 1.0f};

platform::Font SkinFont() { return engine::Resources::DefaultFont(); }

platform::Texture Picture(const char* name) { return engine::Resources::LoadTexture(std::string("GUI/Skin/") + name); }

// A button style over the three looks of a nine-slice picture family.
gui::Style ButtonStyle(const char* family, int border, int fontSize, gui::Color text) {
  gui::Style style;
  style.font = SkinFont();
  style.fontSize = fontSize;
  style.alignment = gui::Anchor::MiddleCenter;
  // The joined name is a temporary that lives until the whole statement ends, so its pointer stays
  // valid during the load.
  style.normal = {Picture((std::string(family) + "_normal").c_str()), text};
  style.hover = {Picture((std::string(family) + "_hover").c_str()), text};
  style.active = {Picture((std::string(family) + "_active").c_str()), text};
  style.focused = style.normal;
  style.border = {border, border, border, border};
  style.margin = {4, 4, 4, 4};
  // Integer division: a border of 24 gives paddings of 12 and 8.
  style.padding = {border / 2, border / 2, border / 3, border / 3};
  return style;
}

}  // namespace

gui::Skin GameSkin() {
  gui::Skin skin;
  skin.font = SkinFont();

  skin.box.normal = {Picture("box"), INK};
  skin.box.border = {24, 24, 24, 24};

  gui::Style sentence;
  sentence.font = skin.font;
  sentence.fontSize = 36;
  sentence.alignment = gui::Anchor::MiddleCenter;
  sentence.wordWrap = true;
  sentence.normal.textColor = INK;
  sentence.padding = {28, 28, 12, 12};

  gui::Style tapArea;
  tapArea.normal.background = Picture("tap_area");
  // Copied after the background is set, so hovering or pressing changes nothing on screen.
  tapArea.hover = tapArea.active = tapArea.normal;

  // Sized before the indexed writes below; slots not assigned there keep a default style.
  skin.customStyles.resize(GameGUI::SLOT_COUNT);
  skin.customStyles[GameGUI::LABEL_SLOT] = sentence;
  skin.customStyles[GameGUI::BUTTON_SLOT] = ButtonStyle("button", 24, 48, WHITE);
  skin.customStyles[GameGUI::TAP_AREA_SLOT] = tapArea;
  return skin;
}
