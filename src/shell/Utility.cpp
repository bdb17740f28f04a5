/*
 * Changes scenes with a routine that takes two resumes: the first shows the indicator and returns
 * the wait, the second loads the scene and finishes.
 */
#include "shell/Utility.h"

#include "data/GameSettings.h"
#include "engine/Device.h"
#include "engine/Scenes.h"
#include "platform/Check.h"

engine::Wait LoadingRoutine::Resume() {
  switch (step) {
    case Step::Created:
      engine::Device::SetActivityIndicatorStyle(engine::IndicatorStyle::Large);
      engine::Device::StartActivityIndicator();
      wait = std::make_unique<engine::Wait>(engine::Wait::Seconds(secondsToWait));
      step = Step::Waiting;
      return *wait;
    case Step::Waiting:
      // Set before the load, so that a further resume only reports the end and cannot load twice.
      step = Step::Finished;
      // The length, which FindIndexInArray returns when nothing matches, is out of range here:
      // with 5 names, 4 passes and 5 loads nothing.
      if (VORTELLO_CHECK(index >= 0 && static_cast<size_t>(index) < GameSettings::sceneNames.size(),
                         "no scene has this index: use one of GameSettings' scene indices")) {
        engine::Scenes::Load(GameSettings::sceneNames[static_cast<size_t>(index)]);
      }
      return engine::Wait::Finished();
    case Step::Finished: break;
  }
  return engine::Wait::Finished();
}

void Utility::Quit() { engine::Device::Quit(); }

int32_t Utility::FindIndexInArray(std::string_view s, const std::vector<std::string>& array) {
  for (size_t i = 0; i < array.size(); ++i) {
    if (array[i] == s) return static_cast<int32_t>(i);
  }
  return static_cast<int32_t>(array.size());
}

std::unique_ptr<LoadingRoutine> Utility::LoadSceneWithLoadingIndex(int32_t index, float secondsToWait) {
  return std::make_unique<LoadingRoutine>(index, secondsToWait);
}
