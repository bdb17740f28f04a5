#pragma once
// A player's name in a plate: the font as large as the plate's height allows, smaller while the
// name is too wide (down to a share of that size), then the name cut with an ellipsis. The game
// screen's plates and turn card and the player choice's tiles share it.

#include <string_view>

#include "gui/Style.h"
#include "shell/TextFit.h"

using FittedName = FittedText;

FittedName FitName(std::string_view name, const gui::Style& style, gui::Rect rect);
