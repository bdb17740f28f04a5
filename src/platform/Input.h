#pragma once
// Input events as backends deliver them, in arrival order. Each event of a frame gets a GUI
// pass of its own.

#include <string>

#include "platform/Types.h"

namespace platform {

enum class InputType { PointerDown, PointerUp, PointerMove, Scroll, Text, KeyDown, KeyUp };

// Back is the device's back key: the phone's key, Escape on the desktop.
enum class Key { None, Backspace, Delete, Enter, Left, Right, Home, End, Escape, Back, Tab };

struct InputEvent {
  InputType type = InputType::PointerMove;
  Vec2 position;     // pointer events: screen pixels
  Vec2 scroll;       // Scroll: lines, positive down
  std::string text;  // Text: UTF-8
  Key key = Key::None;
};

inline InputEvent PointerEvent(InputType type, Vec2 position) {
  InputEvent event;
  event.type = type;
  event.position = position;
  return event;
}

inline InputEvent KeyEvent(InputType type, Key key) {
  InputEvent event;
  event.type = type;
  event.key = key;
  return event;
}

}  // namespace platform
