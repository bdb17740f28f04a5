#pragma once
// A headless world with the game's real scenes, for end-to-end tests of the screens: taps,
// the back key and frames as a person would make them, and what the last repaint drew.

#include <optional>

#include "TestWorld.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "gui/Gui.h"
#include "scenes/GameScenes.h"

// A rectangle equal to the expected one in single precision (within 4 ulps per side).
inline void ExpectRect(const gui::Rect& actual, gui::Rect expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.width, expected.width);
  EXPECT_FLOAT_EQ(actual.height, expected.height);
}

class GameWorld : public TestWorld {
 protected:
  // Registers the scenes and loads `scene` at `width` × `height`; runs its first frame.
  void Open(const char* scene, int width = 800, int height = 480, SceneOptions options = SceneOptions::NoVideos()) {
    world->SetScreen(width, height);
    RegisterScenes(options);
    engine::Scenes::Load(scene);
    Frames(1);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::RunFrame();
  }
  // Runs frames until `done` holds, at most `limit` of them (20 s by default): a wait that
  // goes on longer fails the test, naming `what` it waited for, in place of hanging it.
  // The frames it ran.
  template <typename Done>
  int FramesUntil(Done done, std::string_view what, int limit = 1200) {
    int frames = 0;
    for (; !done(); ++frames) {
      if (frames == limit) {
        ADD_FAILURE() << "still waiting after " << limit << " frames for " << what;
        break;
      }
      Frames(1);
    }
    return frames;
  }
  // Pointer down and up at the point, in the next frame, which runs.
  void Tap(platform::Vec2 at) {
    world->QueueEvent(platform::PointerEvent(platform::InputType::PointerDown, at));
    world->QueueEvent(platform::PointerEvent(platform::InputType::PointerUp, at));
    Frames(1);
  }
  void Tap(const platform::Rect& rect) { Tap(rect.Center()); }
  // The back key: down in the next frame, up in the one after; both run.
  void Back() {
    world->QueueEvent(platform::KeyEvent(platform::InputType::KeyDown, platform::Key::Back), 0);
    world->QueueEvent(platform::KeyEvent(platform::InputType::KeyUp, platform::Key::Back), 1);
    Frames(2);
  }

  // The first element drawn in the last repaint with this kind and text.
  std::optional<gui::Element> Drawn(gui::ElementKind kind, std::string_view text) const {
    for (const gui::Element& e : gui::LastElements()) {
      if (e.kind == kind && e.text == text) return e;
    }
    return std::nullopt;
  }

  template <typename T>
  T& ScreenComponent() {
    if (T* found = engine::Engine::FindComponent<T>()) return *found;
    throw std::runtime_error("no such component in the scene");
  }
};
