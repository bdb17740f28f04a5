#pragma once
// The desktop backend as the benchmarks run it: SDL's offscreen driver, the software renderer
// (a laptop without a GPU driver), no vsync, fixed 1/60 s frames, installed as the engine's.

#include <stdlib.h>

#include <memory>
#include <string>

#include "engine/Platform.h"
#include "platform/sdl/SdlBackend.h"

// The environment and options of such a backend, `width` x `height` pixels. Without `offscreen`
// the display and renderer are the environment's (an X display, say), the sound still none.
inline platform::sdl::SdlOptions DesktopOptions(int width, int height, bool offscreen = true) {
  if (offscreen) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::sdl::SdlOptions options;
  options.width = width;
  options.height = height;
  options.vsync = false;
  options.fixedStep = true;
  options.language = "en";
  options.assetRoots = {VORTELLO_ASSETS_DIR, VORTELLO_BUILD_ASSETS_DIR};
  return options;
}

// The installed backend, or null when SDL could not open it.
inline platform::sdl::SdlBackend* OpenDesktop(int width, int height) {
  std::string reason;
  auto backend = platform::sdl::SdlBackend::Open(DesktopOptions(width, height), nullptr, reason);
  if (!backend) return nullptr;
  platform::sdl::SdlBackend* sdl = backend.get();
  engine::Platform::Install(std::move(backend));
  return sdl;
}
