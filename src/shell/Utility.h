#pragma once
// Utility: the one way between scenes (the loading routine), quitting, and a text search.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"

// The loading routine: starts the large activity indicator at once, waits, then loads the
// scene `sceneNames[index]`. It runs once; it never stops the indicator.
class LoadingRoutine final : public engine::Routine {
 public:
  enum class Step { Created, Waiting, Finished };

  LoadingRoutine(int32_t index, float secondsToWait) : index(index), secondsToWait(secondsToWait) {}
  engine::Wait Resume() override;

  int32_t index;
  float secondsToWait;
  Step step = Step::Created;
  // The wait it is suspended on; none until its first step.
  std::unique_ptr<engine::Wait> wait;
};

class Utility {
 public:
  // Ends the application through the platform.
  static void Quit();
  // Index of the first element equal to `s` (exact, case-sensitive); the array's length when
  // there is none.
  static int32_t FindIndexInArray(std::string_view s, const std::vector<std::string>& array);
  // A loading routine, not yet started: the caller starts it on its own component.
  static std::unique_ptr<LoadingRoutine> LoadSceneWithLoadingIndex(int32_t index, float secondsToWait);
};
