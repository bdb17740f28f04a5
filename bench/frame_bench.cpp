// One engine frame on the headless backend: an empty scene, and a scene whose component draws
// 100 labels and buttons in each GUI pass.

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/Scenes.h"
#include "gui/Gui.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

class HundredControls : public engine::Component {
 public:
  void OnGuiPass() override {
    for (int i = 0; i < 50; ++i) {
      float y = static_cast<float>(i) * 9.0f;
      gui::Label({10, y, 300, 9}, "Label number " + std::to_string(i), style_);
      if (gui::Button({400, y, 300, 9}, "Button", style_)) ++taps_;
    }
  }

 private:
  gui::Style style_;
  int taps_ = 0;
};

void Prepare(bool controls) {
  engine::Platform::Install(std::make_unique<platform::headless::HeadlessBackend>());
  engine::Scenes::Register("Bench", [controls](engine::SceneContent& scene) {
    engine::Object& o = scene.AddObject("bench");
    if (controls) o.AddComponent<HundredControls>();
  });
  engine::Scenes::Load("Bench");
  engine::Engine::RunFrame();
}

void BM_Frame_EmptyScene(benchmark::State& state) {
  Prepare(false);
  for (auto _ : state) engine::Engine::RunFrame();
}
BENCHMARK(BM_Frame_EmptyScene);

void BM_Frame_HundredLabelsAndButtons(benchmark::State& state) {
  Prepare(true);
  for (auto _ : state) engine::Engine::RunFrame();
}
BENCHMARK(BM_Frame_HundredLabelsAndButtons);

// The same with a pointer moving every frame: one input pass before the repaint.
void BM_Frame_HundredControlsWithPointerMove(benchmark::State& state) {
  Prepare(true);
  auto& headless = static_cast<platform::headless::HeadlessBackend&>(engine::Platform::Backend());
  float x = 0;
  for (auto _ : state) {
    headless.QueueEvent(platform::PointerEvent(platform::InputType::PointerMove, {x, 100}));
    x = x > 700 ? 0 : x + 1;
    engine::Engine::RunFrame();
  }
}
BENCHMARK(BM_Frame_HundredControlsWithPointerMove);

}  // namespace
