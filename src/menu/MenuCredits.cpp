// MainMenu: the credits window. Each credits line is followed by its links, which the system
// opens; the links play no sound and leave the window open.

#include <string>

#include "engine/Device.h"
#include "engine/Screen.h"
#include "gui/Gui.h"
#include "menu/MainMenu.h"
#include "shell/WidthBand.h"

namespace {

// A row's text may take the gap below it too: rows are 0.05 of the box tall and at least 0.075
// apart. The column layouts (upright, or held sideways on a touch screen) give each text a row
// as tall as it needs, and the next row follows close below.
constexpr float ROW_ROOM = 1.5f;

gui::Rect Room(gui::Rect row) {
  bool fractions = !IsPortrait(engine::Screen::Width(), engine::Screen::Height()) && ThumbTarget() <= 0.0f;
  return fractions ? gui::Rect{row.x, row.y, row.width, row.height * ROW_ROOM} : row;
}

// A link row: which link text, and the prefix it is opened with.
struct CreditsLink {
  size_t link;
  const char* prefix;
};

// From top to bottom: a line, then the links that belong to it.
struct CreditsRow {
  size_t line;
  std::vector<CreditsLink> links;
};

const CreditsRow CREDITS_ROWS[] = {
    {0, {}},
    {1, {{0, "http://"}}},
    {2, {{1, "mailto:"}}},
    {3, {{2, "https://"}, {3, "http://"}}},
    {4, {{4, "mailto:"}}},
};

}  // namespace

void MainMenu::CreditsWindow(int id) {
  (void)id;
  gui::Box(creditsBoxRect, "", gameSkin.box);
  for (const CreditsRow& row : CREDITS_ROWS) {
    if (row.line < creditsLabel.size() && row.line < creditsLabelRect.size()) {
      FitLabel(creditsLabelRect[row.line], creditsLabel[row.line], gameLabelStyle, Room(creditsLabelRect[row.line]));
    }
    for (const CreditsLink& l : row.links) {
      if (l.link >= creditsLinkButtonLabel.size() || l.link >= creditsLinkButtonLabelRect.size()) continue;
      const std::string& text = creditsLinkButtonLabel[l.link];
      const gui::Rect& rect = creditsLinkButtonLabelRect[l.link];
      if (FitButton(rect, text, gameLinkLabelStyle, Room(rect))) {
        engine::Device::OpenLink(l.prefix + text);
      }
    }
  }
  if (FitButton(exitCreditsRect, exitBtnLabel, rectButtonStyle)) {
    PlayClip(AudioManager::BUTTON_SOUND);
    showCreditsWindow = false;
  }
}
