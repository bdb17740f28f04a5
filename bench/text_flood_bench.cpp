// A desktop frame whose text overflows its box, against one whose text fits: a stored sentence of
// ten thousand characters in a wrapped box, and a name of fifty combining marks, each changing
// every frame (a colour step) so that every frame is drawn. Then the game screen's sentence box
// at 800 x 480, showing a dare that fits and a stored sentence of ten thousand characters.

#include <benchmark/benchmark.h>

#include <string>

#include "Desktop.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "game/GameGUI.h"
#include "gui/Gui.h"
#include "scenes/GameScenes.h"

namespace {

std::string shown;

class Flood : public engine::Component {
 public:
  void OnGuiPass() override {
    gui::Style style;
    style.clipping = false;
    style.wordWrap = true;
    style.fontSize = 28;
    // A colour step every frame: the frame differs, so the backend draws it.
    style.normal.textColor = {1.0f, 1.0f, static_cast<float>(++frame_ % 2), 1.0f};
    gui::Label({100, 100, 600, 160}, shown, style);
    gui::Label({100, 300, 200, 40}, shown.substr(0, 200), style);
  }

 private:
  long frame_ = 0;
};

void Run(benchmark::State& state, const std::string& text) {
  if (!OpenDesktop(800, 480)) {
    state.SkipWithError("no desktop backend");
    return;
  }
  shown = text;
  engine::Scenes::Register("Flood",
                           [](engine::SceneContent& scene) { scene.AddObject("flood").AddComponent<Flood>(); });
  engine::Scenes::Load("Flood");
  for (int i = 0; i < 3; ++i) engine::Engine::RunFrame();
  for (auto _ : state) engine::Engine::RunFrame();
  engine::Platform::Install(nullptr);
}

std::string TenThousandCharacters() {
  std::string sentence;
  while (sentence.size() < 10000) sentence += "Sing the chorus of a song everybody knows ";
  sentence.resize(10000);
  return sentence;
}

void BM_DesktopText_Fits(benchmark::State& state) { Run(state, "Sing the chorus of a song everybody knows"); }
BENCHMARK(BM_DesktopText_Fits)->Unit(benchmark::kMillisecond);

void BM_DesktopText_TenThousandCharacters(benchmark::State& state) { Run(state, TenThousandCharacters()); }
BENCHMARK(BM_DesktopText_TenThousandCharacters)->Unit(benchmark::kMillisecond);

void BM_DesktopText_FiftyMarks(benchmark::State& state) {
  std::string name = "Zoe";
  for (int i = 0; i < 50; ++i) name += i % 2 ? "\u0301" : "\u0334";
  Run(state, name);
}
BENCHMARK(BM_DesktopText_FiftyMarks)->Unit(benchmark::kMillisecond);

// The game screen showing `sentence` as a dare, with Another one and the timer over its box. The
// fixed frame clock draws every frame.
void RunSentenceBox(benchmark::State& state, const std::string& sentence) {
  if (!OpenDesktop(800, 480)) {
    state.SkipWithError("no desktop backend");
    return;
  }
  RegisterScenes(SceneOptions::NoVideos());
  engine::Scenes::Load("Game");
  engine::Engine::RunFrame();
  if (GameGUI* game = engine::Engine::FindComponent<GameGUI>()) {
    game->firstBottleTouch = false;
    game->showSentence = true;
    game->dareOrTruth = "dare";
    game->sentenceToShow = sentence;
  }
  for (int i = 0; i < 3; ++i) engine::Engine::RunFrame();
  for (auto _ : state) engine::Engine::RunFrame();
  engine::Platform::Install(nullptr);
}

void BM_DesktopSentenceBox_Fits(benchmark::State& state) {
  RunSentenceBox(state, "Sing the chorus of a song everybody knows");
}
BENCHMARK(BM_DesktopSentenceBox_Fits)->Unit(benchmark::kMillisecond);

void BM_DesktopSentenceBox_TenThousandCharacters(benchmark::State& state) {
  RunSentenceBox(state, TenThousandCharacters());
}
BENCHMARK(BM_DesktopSentenceBox_TenThousandCharacters)->Unit(benchmark::kMillisecond);

}  // namespace
