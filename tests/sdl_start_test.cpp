// The desktop backend's start as a player's window opens it: the sound device opens once the
// first frame shows, and nothing asked of it before is lost or out of order; the first frame's
// pictures decoded early are the pictures the frame would have decoded.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "TempFolder.h"
#include "engine/Platform.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/sdl/EarlyPictures.h"
#include "platform/sdl/Libraries.h"
#include "platform/sdl/SdlBackend.h"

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
    options.deferOpening = true;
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
  sdl->FrameTime();  // the next frame starts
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
  sdl->FrameTime();  // the next frame starts
  std::vector<std::string> lines = Lines(*sdl);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("No sound device (", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1], "a line of the first frame");
  EXPECT_EQ(clip->native, nullptr);
  EXPECT_EQ(sdl->Sounds().size(), 1u) << "recorded as played, silently";
  sdl->WriteLog(LogLevel::Error, "a later line");
  EXPECT_EQ(Lines(*sdl).back(), "a later line");
}

// The store opening beside the window is taken by whatever reads it first, once, and at the
// latest as the frame after the first starts (its lines then come before the first frame's).
TEST_F(SdlStart, TheStoreOpeningBesideTheWindowIsTakenOnceByItsFirstReaderOrTheFirstFrame) {
  for (bool readFirst : {true, false}) {
    auto sdl = Open("dummy");
    ASSERT_NE(sdl, nullptr);
    int taken = 0;
    sdl->UseStore([&taken] {
      ++taken;
      auto store = std::make_unique<platform::MemoryPrefStore>();
      store->Set("Saved", platform::PrefValue(int32_t{7}));
      return store;
    });
    EXPECT_EQ(taken, 0) << "not waited for before it is needed";
    if (readFirst) {
      EXPECT_EQ(sdl->Prefs().GetInt("Saved", 0), 7);
    }
    sdl->Present({});
    sdl->FrameTime();  // the next frame starts
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(sdl->Prefs().GetInt("Saved", 0), 7);
    EXPECT_EQ(taken, 1);
  }
}

// The pictures decoded since the start are exactly what the frame would decode, taken once, and
// only for the header and layout asked for; a damaged file is left to the frame, which logs it.
TEST(EarlyPictures, GiveThePixelsTheFrameWouldDecodeOrNothing) {
  using platform::sdl::EarlyPictures;
  using platform::sdl::QoiFound;
  using platform::sdl::QoiInfo;
  TempFolder folder("vortello-early");
  std::string logo = std::string(VORTELLO_BUILD_ASSETS_DIR) + "/GUI/Textures/splash.qoi";
  std::string damaged = folder / "damaged.qoi";
  std::ifstream in(logo, std::ios::binary);
  std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::ofstream(damaged, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), 4000);
  QoiInfo info;
  ASSERT_TRUE(platform::sdl::ReadQoiHeader(data.data(), data.size(), info));
  ASSERT_EQ(info.channels, 4);
  size_t count = static_cast<size_t>(info.width) * info.height;
  // Rows wider than the picture, as a texture's may be.
  int pitch = static_cast<int>(info.width * 4 + 64);
  std::vector<uint32_t> decoded(count + 16 * info.height), early(decoded.size());
  QoiFound found, earlyFound;
  ASSERT_TRUE(platform::sdl::DecodeQoi(data.data(), data.size(), info, EarlyPictures::ALPHA_LAYOUT, decoded.data(),
                                       pitch, found));

  EarlyPictures pictures({logo, damaged, folder / "missing.qoi"}, count);
  platform::sdl::PixelLayout other{0, 8, 16, 24};
  EXPECT_FALSE(
      pictures.Take(folder / "never-started.qoi", info, EarlyPictures::ALPHA_LAYOUT, early.data(), pitch, earlyFound));
  EXPECT_FALSE(pictures.Take(damaged, info, EarlyPictures::ALPHA_LAYOUT, early.data(), pitch, earlyFound));
  EXPECT_FALSE(
      pictures.Take(folder / "missing.qoi", info, EarlyPictures::ALPHA_LAYOUT, early.data(), pitch, earlyFound));
  ASSERT_TRUE(pictures.Take(logo, info, EarlyPictures::ALPHA_LAYOUT, early.data(), pitch, earlyFound));
  for (uint32_t y = 0; y < info.height; ++y) {
    const uint32_t* row = decoded.data() + y * (pitch / 4);
    ASSERT_TRUE(std::equal(row, row + info.width, early.data() + y * (pitch / 4))) << "row " << y;
  }
  EXPECT_EQ(earlyFound.opaque, found.opaque);
  EXPECT_EQ(std::vector<int>({earlyFound.left, earlyFound.top, earlyFound.right, earlyFound.bottom}),
            std::vector<int>({found.left, found.top, found.right, found.bottom}));
  EXPECT_FALSE(pictures.Take(logo, info, EarlyPictures::ALPHA_LAYOUT, early.data(), pitch, earlyFound))
      << "given up once taken";

  EarlyPictures again({logo}, count);
  EXPECT_FALSE(again.Take(logo, info, other, early.data(), pitch, earlyFound)) << "another layout decodes anew";
  EarlyPictures bigger({logo}, count - 1);
  EXPECT_FALSE(bigger.Take(logo, info, EarlyPictures::ALPHA_LAYOUT, early.data(), pitch, earlyFound))
      << "bigger than the window: left to the frame";
}

}  // namespace
