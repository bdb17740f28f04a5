/*
 * The first frame sets the sleep rule, then leaves wait and load to a routine.
 */
#include "shell/Splash.h"

#include "data/GameSettings.h"
#include "engine/Device.h"
#include "shell/Utility.h"

void Splash::OnFirstFrame() {
  engine::Device::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  StartRoutine(Utility::LoadSceneWithLoadingIndex(GameSettings::MAIN_MENU_SCENE, SECONDS_SHOWN));
}
