// The desktop backend's start as a player's window opens it: the sound device opens once the
// first frame shows, and nothing asked of it before is lost or out of order.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <string>

#include "engine/Platform.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SoundLibrary.h"

namespace {

using platform::LogLevel;

class SdlStart : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
  }
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
  // A backend whose sound device waits for the first frame, as a player's window has it.
  std::unique_ptr<platform::sdl::SdlBackend> Open(const char* audioDriver) {
    setenv("SDL_AUDIODRIVER", audioDriver, 1);
    platform::sdl::SdlOptions options;
    options.width = 320;
    options.height = 200;
    options.vsync = false;
    options.fixedStep = true;
    options.deferAudio = true;
    options.assetRoots = {VORTELLO_ASSETS_DIR, VORTELLO_BUILD_ASSETS_DIR};
    std::string reason;
    auto backend = platform::sdl::SdlBackend::Open(options, nullptr, reason);
    EXPECT_NE(backend, nullptr) << reason;
    return backend;
  }
  static std::vector<std::string> Lines(const platform::sdl::SdlBackend& backend) {
    std::vector<std::string> lines;
    for (const platform::LogLine& line : backend.LogLines()) lines.push_back(line.text);
    return lines;
  }
};

TEST_F(SdlStart, ASoundLoadedAndPlayedBeforeTheFirstFramePlaysOnceTheDeviceOpens) {
  auto sdl = Open("dummy");
  ASSERT_NE(sdl, nullptr);
  platform::Clip early = sdl->LoadClip("Sounds/click");
  ASSERT_NE(early, nullptr);
  EXPECT_EQ(early->native, nullptr) << "no device yet";
  sdl->PlaySound(3, early, false);
  sdl->PlaySound(4, early, false);
  sdl->MuteSound(4, true);
  EXPECT_TRUE(sdl->Sounds().empty()) << "nothing plays before the first frame";

  sdl->Present({});
  ASSERT_NE(early->native, nullptr) << "read once the device opened";
  ASSERT_EQ(sdl->Sounds().size(), 2u);
  EXPECT_EQ(sdl->Sounds()[0].channel, 3);
  EXPECT_FALSE(sdl->Sounds()[0].muted);
  EXPECT_TRUE(sdl->Sounds()[1].muted) << "muted while it waited";
  std::string reason;
  const platform::sdl::SoundLibrary* mix = platform::sdl::LoadSoundLibrary(reason);
  ASSERT_NE(mix, nullptr) << reason;
  EXPECT_EQ(mix->Playing(3), 1);

  platform::Clip later = sdl->LoadClip("Sounds/spin");
  ASSERT_NE(later, nullptr);
  EXPECT_NE(later->native, nullptr);
  EXPECT_TRUE(Lines(*sdl).empty());
}

// A machine without sound: the device's line stands before what the first frame logged, as it
// did when the device opened with the window, and the game goes on silently.
TEST_F(SdlStart, TheSoundDevicesLineKeepsItsPlaceBeforeTheFirstFramesLines) {
  auto sdl = Open("no-such-driver");
  ASSERT_NE(sdl, nullptr);
  platform::Clip clip = sdl->LoadClip("Sounds/click");
  sdl->WriteLog(LogLevel::Error, "a line of the first frame");
  sdl->PlaySound(0, clip, false);
  EXPECT_TRUE(Lines(*sdl).empty()) << "held until the device's line is known";

  sdl->Present({});
  std::vector<std::string> lines = Lines(*sdl);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("No sound device (", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1], "a line of the first frame");
  EXPECT_EQ(clip->native, nullptr);
  EXPECT_EQ(sdl->Sounds().size(), 1u) << "recorded as played, silently";
  sdl->WriteLog(LogLevel::Error, "a later line");
  EXPECT_EQ(Lines(*sdl).back(), "a later line");
}

}  // namespace
