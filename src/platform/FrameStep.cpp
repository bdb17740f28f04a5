/*
 * Keeps one process-wide frame rate, never below 1, so that the step of 1.0 / rate cannot divide
 * by zero.
 */
#include "platform/FrameStep.h"

#include <algorithm>

namespace platform {

namespace {

int frameRate = DEFAULT_FRAME_RATE;

}  // namespace

void SetScriptedFrameRate(int framesPerSecond) { frameRate = std::max(1, framesPerSecond); }

int ScriptedFrameRate() { return frameRate; }

double ScriptedFrameSeconds() { return 1.0 / static_cast<double>(frameRate); }

}  // namespace platform
