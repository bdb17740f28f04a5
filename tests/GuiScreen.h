#pragma once
// A person at an 800x480 screen drawn by the toolkit: each input is one pass of `screen`, as the
// engine runs them, and Repaint() shows what the screen looks like now.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "gui/Gui.h"

class GuiScreen : public TestWorld {
 protected:
  static constexpr gui::Vec2 SIZE{800.0f, 480.0f};

  void SetUp() override {
    TestWorld::SetUp();
    gui::Reset();
  }

  void Send(platform::InputType type, gui::Vec2 at = {}) {
    platform::InputEvent event;
    event.type = type;
    event.position = at;
    Send(event);
  }
  void Send(const platform::InputEvent& event) {
    sending = event.type;
    gui::BeginPass(&event, SIZE);
    screen();
    gui::EndPass();
  }
  void Repaint() {
    gui::BeginPass(nullptr, SIZE);
    screen();
    gui::EndPass();
  }

  void Down(gui::Vec2 at) { Send(platform::InputType::PointerDown, at); }
  void Up(gui::Vec2 at) { Send(platform::InputType::PointerUp, at); }
  void Move(gui::Vec2 at) { Send(platform::InputType::PointerMove, at); }
  void Tap(gui::Vec2 at) { Down(at), Up(at); }
  void Type(std::string text) {
    platform::InputEvent event;
    event.type = platform::InputType::Text;
    event.text = std::move(text);
    Send(event);
  }
  void Press(platform::Key key) {
    platform::InputEvent event;
    event.type = platform::InputType::KeyDown;
    event.key = key;
    Send(event);
  }
  void Wheel(float lines) {
    platform::InputEvent event;
    event.type = platform::InputType::Scroll;
    event.scroll = {0.0f, lines};
    Send(event);
  }

  // --- Looking at what was drawn ------------------------------------------------------------
  static std::vector<gui::Element> Elements(gui::ElementKind kind) {
    std::vector<gui::Element> found;
    for (const gui::Element& e : gui::LastElements()) {
      if (e.kind == kind) found.push_back(e);
    }
    return found;
  }
  static std::vector<platform::DrawCommand> Commands(platform::DrawOp op) {
    std::vector<platform::DrawCommand> found;
    for (const platform::DrawCommand& c : gui::LastDrawList()) {
      if (c.op == op) found.push_back(c);
    }
    return found;
  }

  static gui::Texture Picture(std::string path) {
    auto data = std::make_shared<platform::TextureData>();
    data->path = std::move(path);
    return data;
  }
  // No backgrounds, black text of 20 px: a code point 10 px wide, a line 25 px tall.
  static gui::Style Plain() {
    gui::Style style;
    style.fontSize = 20;
    return style;
  }

  std::function<void()> screen = [] {};
  // The kind of event of the pass being sent.
  platform::InputType sending = platform::InputType::PointerMove;
};
