// The game screen with a stored player mask the menu did not write: 1 MB of "Y" against the
// twelve slots the menu writes. The first frame (scene load, ring, first repaint) and a frame
// after it, headless and on the desktop backend at 1280 × 720 (software renderer, no vsync).
// The store is the memory one, so that only the mask's reading is measured.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <string>

#include "Desktop.h"
#include "data/GameSettings.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/Scenes.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/GameScenes.h"

namespace {

enum Backend { HEADLESS, DESKTOP };

bool InstallBackend(Backend kind) {
  if (kind == HEADLESS) {
    auto backend = std::make_unique<platform::headless::HeadlessBackend>();
    backend->SetScreen(1280, 720);
    engine::Platform::Install(std::move(backend));
    return true;
  }
  return OpenDesktop(1280, 720) != nullptr;
}

std::string Mask(int64_t bytes) { return bytes == 12 ? "YYYYYYYYYYYY" : std::string(static_cast<size_t>(bytes), 'Y'); }

// Each iteration: a fresh backend with the mask stored, then the game screen's first frame.
void BM_GameFirstFrame(benchmark::State& state, Backend kind) {
  std::string mask = Mask(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    if (!InstallBackend(kind)) {
      state.SkipWithError("no SDL video driver");
      return;
    }
    RegisterScenes(SceneOptions::NoVideos());
    GameSettings::SavePeople(mask);
    state.ResumeTiming();
    engine::Scenes::Load("Game");
    engine::Engine::RunFrame();
    state.PauseTiming();
    engine::Platform::Install(nullptr);
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(BM_GameFirstFrame, Headless, HEADLESS)->Arg(12)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GameFirstFrame, Desktop720p, DESKTOP)->Arg(12)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// The frames after the first, with the bottle at rest.
void BM_GameNextFrame(benchmark::State& state, Backend kind) {
  if (!InstallBackend(kind)) {
    state.SkipWithError("no SDL video driver");
    return;
  }
  RegisterScenes(SceneOptions::NoVideos());
  GameSettings::SavePeople(Mask(state.range(0)));
  engine::Scenes::Load("Game");
  engine::Engine::RunFrame();
  for (auto _ : state) engine::Engine::RunFrame();
  engine::Platform::Install(nullptr);
}
BENCHMARK_CAPTURE(BM_GameNextFrame, Headless, HEADLESS)->Arg(12)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GameNextFrame, Desktop720p, DESKTOP)->Arg(12)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
