#pragma once
// Input events as backends deliver them, in arrival order. Each event of a frame gets a GUI
// pass of its own.

#include <string>

#include "platform/Types.h"

namespace platform {

enum class InputType { PointerDown, PointerUp, PointerMove, Scroll, Text, KeyDown, KeyUp };

// Back is the device's back key: the phone's key, Escape on the desktop.
enum class Key { None, Backspace, Delete, Enter, Left, Right, Home, End, Escape, Back };

struct InputEvent {
  InputType type = InputType::PointerMove;
  Vec2 position;      // pointer events: screen pixels
  Vec2 scroll;        // Scroll: lines, positive down
  std::string text;   // Text: UTF-8
  Key key = Key::None;
};

}  // namespace platform
