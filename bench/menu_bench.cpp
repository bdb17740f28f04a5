// One frame of the menu screen on the headless backend: the player choice with all twelve
// avatars selected, and the sentence editor with 200 saved dares in its list.

#include <benchmark/benchmark.h>

#include <string>

#include "data/GameSettings.h"
#include "engine/Ads.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/Scenes.h"
#include "menu/MainMenu.h"
#include "platform/headless/HeadlessBackend.h"
#include "scenes/GameScenes.h"

namespace {

// Installs a fresh headless backend, so each benchmark starts from its own one. The frame after
// the load runs before the lookup, and a missing menu aborts the whole run, so callers get a
// reference they need not check.
MainMenu& OpenMenu() {
  engine::Platform::Install(std::make_unique<platform::headless::HeadlessBackend>());
  RegisterScenes();
  engine::Scenes::Load("Main Menu");
  engine::Engine::RunFrame();
  MainMenu* menu = engine::Engine::FindComponent<MainMenu>();
  if (!menu) std::abort();
  return *menu;
}

void BM_Menu_PlayerChoiceWithTwelveAvatars(benchmark::State& state) {
  MainMenu& menu = OpenMenu();
  GameSettings::SaveContext(1);
  GameSettings::SavePeople("YYYYYYYYYYYY");
  // The menu is already open when the mask is saved, so its count is set by hand to match the
  // twelve letters.
  menu.peopleNumber = 12;
  menu.showChoosePeopleMenuButtons = true;
  // One untimed frame takes the switch to the new view out of the measurement.
  engine::Engine::RunFrame();
  for (auto _ : state) engine::Engine::RunFrame();
}
BENCHMARK(BM_Menu_PlayerChoiceWithTwelveAvatars)->Unit(benchmark::kMicrosecond);

void BM_Menu_EditorWithTwoHundredSentences(benchmark::State& state) {
  MainMenu& menu = OpenMenu();
  // The first dare carries no bar, so the loop from 2 to 200 adds 199 separators for 200 entries.
  std::string dares = "Dare number 1: sing the chorus of your favourite song";
  for (int i = 2; i <= 200; ++i)
    dares += "|Dare number " + std::to_string(i) + ": sing the chorus of your favourite song";
  GameSettings::SaveDares(dares);
  menu.showInsertSentencesWindow = true;
  engine::Engine::RunFrame();
  for (auto _ : state) engine::Engine::RunFrame();
}
BENCHMARK(BM_Menu_EditorWithTwoHundredSentences)->Unit(benchmark::kMicrosecond);

}  // namespace
