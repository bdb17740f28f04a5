// One frame of the game screen while the bottle spins, with twelve players: headless (the
// game's own per-frame and GUI work) and on the desktop backend at 1920 × 1080 with the
// software renderer and no vsync (per-frame CPU with a warm text cache). Also the time from
// opening the desktop backend to the first frame shown.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>

#include "Desktop.h"
#include "data/GameSettings.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/Scenes.h"
#include "game/GameGUI.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/GameScenes.h"

namespace {

GameGUI* SpinningGame() {
  RegisterScenes(SceneOptions::NoVideos());
  GameSettings::SavePeople("YYYYYYYYYYYY");
  engine::Scenes::Load("Game");
  engine::Engine::RunFrame();
  GameGUI* game = engine::Engine::FindComponent<GameGUI>();
  if (game) {
    // A spin that never ends: the fast phase for the whole run.
    game->isRotating = true;
    game->firstBottleTouch = false;
    game->spin.fastEnd = game->spin.mediumEnd = game->spin.slowEnd = 1e9f;
  }
  return game;
}

void BM_GameFrame_Spinning12_Headless(benchmark::State& state) {
  auto backend = std::make_unique<platform::headless::HeadlessBackend>();
  backend->SetScreen(1920, 1080);
  engine::Platform::Install(std::move(backend));
  SpinningGame();
  for (auto _ : state) engine::Engine::RunFrame();
  engine::Platform::Install(nullptr);
}
BENCHMARK(BM_GameFrame_Spinning12_Headless)->Unit(benchmark::kMicrosecond);

// A dare shown to one of twelve named players, its timer counting: the turn card, Another one
// and the timer are placed anew in every GUI pass.
void BM_GameFrame_ShowingDare12Named_Headless(benchmark::State& state) {
  auto backend = std::make_unique<platform::headless::HeadlessBackend>();
  backend->SetScreen(1920, 1080);
  engine::Platform::Install(std::move(backend));
  GameSettings::SavePlayerNames({"Alessandra", "Bartolomeo", "Cunegonda", "Desdemona", "Ermenegildo", "Filiberto",
                                 "Guendalina", "Ildebranda", "Lancillotto", "Massimiliano", "Nicoletta", "Ottaviano"});
  if (GameGUI* game = SpinningGame()) {
    game->isRotating = false;
    game->showSentence = true;
    game->spin.player = 3;
    game->dareOrTruth = "dare";
    game->sentenceToShow = "Hold a plank for thirty seconds.";
    game->timerSeconds = 1e9f;
    game->timerStart = 0.0f;
  }
  for (auto _ : state) engine::Engine::RunFrame();
  engine::Platform::Install(nullptr);
}
BENCHMARK(BM_GameFrame_ShowingDare12Named_Headless)->Unit(benchmark::kMicrosecond);

void BM_GameFrame_Spinning12_Desktop1080p(benchmark::State& state) {
  platform::sdl::SdlBackend* sdl = OpenDesktop(1920, 1080);
  if (!sdl) {
    state.SkipWithError("no SDL video driver");
    return;
  }
  SpinningGame();
  for (int i = 0; i < 10; ++i) engine::Engine::RunFrame();  // warm the text cache
  platform::sdl::TextCacheStats before = sdl->TextCache();
  for (auto _ : state) engine::Engine::RunFrame();
  platform::sdl::TextCacheStats after = sdl->TextCache();
  long hits = after.hits - before.hits, misses = after.misses - before.misses;
  state.counters["text_cache_hit_rate"] = hits + misses > 0 ? static_cast<double>(hits) / (hits + misses) : 1.0;
  engine::Platform::Install(nullptr);
}
BENCHMARK(BM_GameFrame_Spinning12_Desktop1080p)->Unit(benchmark::kMillisecond);

// From nothing to the game screen's first frame presented, at 1280 × 720.
void BM_Desktop_StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    platform::sdl::SdlBackend* sdl = OpenDesktop(1280, 720);
    if (!sdl) {
      state.SkipWithError("no SDL video driver");
      return;
    }
    SpinningGame();
    engine::Platform::Install(nullptr);
  }
}
BENCHMARK(BM_Desktop_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
