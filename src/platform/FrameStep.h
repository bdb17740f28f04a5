#pragma once
// The fixed step of a scripted run's clock: 1/60 s unless the run asks for another frame rate.
// The headless clock and the desktop's scripted loop both read it, so one script gives the
// same game on either at any rate.

namespace platform {

inline constexpr int DEFAULT_FRAME_RATE = 60;

// Frames a second of the scripted clock, from 1 up; a rate below 1 is taken as 1.
void SetScriptedFrameRate(int framesPerSecond);
int ScriptedFrameRate();
// The length of one scripted frame, in seconds.
double ScriptedFrameSeconds();

}  // namespace platform
