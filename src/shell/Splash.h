#pragma once
// The splash screen's component: keeps the screen awake for the rest of the run and opens
// the main menu 3 seconds after it is shown.

#include "engine/Object.h"

class Splash : public engine::Component {
 public:
  static constexpr float SECONDS_SHOWN = 3.0f;
  void OnFirstFrame() override;
};
