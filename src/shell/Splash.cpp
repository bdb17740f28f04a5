#include "shell/Splash.h"

#include "engine/Device.h"
#include "shell/Utility.h"

void Splash::OnFirstFrame() {
  engine::Device::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  StartRoutine(Utility::LoadSceneWithLoadingIndex(1, SECONDS_SHOWN));
}
