#pragma once
// The menu screen's skin, as the "Main Menu" scene sets it: fonts, colours, the art's pictures
// and the sizes used on screens 1280 pixels wide and more (the menu sizes them down on smaller
// ones).

#include "gui/Style.h"

// Box style for the dialogs' panels and the editor; window style for the full-screen dialogs;
// text-area style for the editor's field; the scroll bar's track and thumb. Custom slots: 0 the
// title, 1 ordinary text (also the editor's list rows), 2 the large plate buttons, 3 the small
// rectangular buttons, 4 the avatar buttons of the player choice.
gui::Skin MenuSkin();
