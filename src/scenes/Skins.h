#pragma once
// The screens' skins, as the scenes set them: fonts, colours, backgrounds and the sizes used
// on screens 1280 pixels wide and more (the screens size them down on smaller ones).

#include "gui/Style.h"

// Box style for the sentence box; custom slots 0 to 4: 1 the sentence text, 3 the buttons,
// 4 the bottle's invisible tap area (0 and 2 are spare).
gui::Skin GameSkin();
