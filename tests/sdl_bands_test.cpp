// A QOI picture scaled as its rows are decoded gives exactly what SDL's linear stretch gives for
// the whole decoded picture, over sizes the game meets (a background on small screens, odd
// sizes, a piece of a picture), in the pixel formats pictures are kept in, opaque and with alpha;
// damaged data is refused whether it is damaged inside the piece or below it.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/Scenes.h"
#include "platform/sdl/Bands.h"
#include "platform/sdl/EarlyPictures.h"
#include "platform/sdl/Qoi.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/GameScenes.h"

namespace {

using namespace platform::sdl;

// Smooth gradients, flat runs and noise: every rounding of the weighing shows somewhere.
std::vector<uint8_t> Picture(int w, int h, bool alpha, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<uint8_t> p(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* q = &p[(static_cast<size_t>(y) * w + x) * 4];
      bool noisy = (x / 37 + y / 23) % 3 == 0;
      q[0] = noisy ? static_cast<uint8_t>(random()) : static_cast<uint8_t>(x * 255 / w);
      q[1] = noisy ? static_cast<uint8_t>(random()) : static_cast<uint8_t>(y * 255 / h);
      q[2] = (x / 50) % 2 ? 255 : static_cast<uint8_t>(random());
      q[3] = !alpha ? 255 : (x < 4 || y < 3) ? 0 : noisy ? static_cast<uint8_t>(random()) : 255;
    }
  }
  return p;
}

struct Format {
  Uint32 sdl;
  PixelLayout layout;
};

TEST(BandedScaling, GivesSdlsLinearStretchOfTheWholePicture) {
  struct Case {
    int width, height;
    SDL_Rect piece;  // w == 0: the whole picture
    int toWidth, toHeight;
  };
  const Case cases[] = {
      {1920, 1080, {}, 800, 480},  // a background on the smallest screen
      {1920, 1080, {}, 915, 515},  // a wide phone, the background cut top and bottom
      {1920, 1080, {}, 915, 412},  // stretched out of its proportions
      {1920, 1080, {}, 1280, 720},
      {333, 217, {}, 101, 77},  // odd sizes
      {7, 5, {}, 3, 2},
      {2, 2, {}, 1, 1},                          // the least it scales
      {640, 480, {13, 7, 301, 222}, 150, 100},   // a piece inside
      {640, 480, {339, 258, 301, 222}, 97, 61},  // a piece at the bottom right corner
  };
  const Format formats[] = {{SDL_PIXELFORMAT_RGB888, {16, 8, 0, -1}},
                            {SDL_PIXELFORMAT_ARGB8888, {16, 8, 0, 24}},
                            {SDL_PIXELFORMAT_ABGR8888, {0, 8, 16, 24}}};
  unsigned seed = 1;
  for (const Case& c : cases) {
    for (const Format& format : formats) {
      bool alpha = format.layout.alphaShift >= 0;
      std::vector<uint8_t> rgba = Picture(c.width, c.height, alpha, seed++);
      std::vector<uint8_t> file = EncodeQoi(rgba.data(), c.width, c.height, alpha ? 4 : 3);
      QoiInfo info;
      ASSERT_TRUE(ReadQoiHeader(file.data(), file.size(), info));
      SDL_Rect piece = c.piece.w ? c.piece : SDL_Rect{0, 0, c.width, c.height};
      std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + " piece " +
                         std::to_string(piece.x) + "," + std::to_string(piece.y) + " to " + std::to_string(c.toWidth) +
                         "x" + std::to_string(c.toHeight) + " in " + SDL_GetPixelFormatName(format.sdl);

      // SDL's result, from the whole picture decoded.
      SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, format.sdl);
      SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, c.toWidth, c.toHeight, 32, format.sdl);
      ASSERT_TRUE(whole && expected);
      QoiFound wholeFound;
      ASSERT_TRUE(DecodeQoi(file.data(), file.size(), info, format.layout, whole->pixels, whole->pitch, wholeFound));
      ASSERT_EQ(SDL_SoftStretchLinear(whole, &piece, expected, nullptr), 0) << SDL_GetError();

      // Rows `pitch` apart with a gap after each, which must stay untouched.
      int pitch = c.toWidth * 4 + 8;
      std::vector<uint8_t> out(static_cast<size_t>(pitch) * c.toHeight, 0xa5);
      QoiFound found;
      ASSERT_TRUE(ScaleQoi(file.data(), file.size(), info, format.layout,
                           {piece.x, piece.y, piece.w, piece.h, c.toWidth, c.toHeight}, out.data(), pitch, found))
          << what;
      int differing = 0;
      for (int y = 0; y < c.toHeight; ++y) {
        const auto* want = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(expected->pixels) +
                                                             static_cast<ptrdiff_t>(y) * expected->pitch);
        const auto* got = reinterpret_cast<const uint32_t*>(out.data() + static_cast<ptrdiff_t>(y) * pitch);
        for (int x = 0; x < c.toWidth; ++x) differing += want[x] != got[x];
        for (int i = c.toWidth * 4; i < pitch; ++i) ASSERT_EQ(out[static_cast<size_t>(y) * pitch + i], 0xa5) << what;
      }
      EXPECT_EQ(differing, 0) << what;
      EXPECT_EQ(found.opaque, wholeFound.opaque) << what;
      EXPECT_EQ(found.left, wholeFound.left) << what;
      EXPECT_EQ(found.bottom, wholeFound.bottom) << what;
      SDL_FreeSurface(whole);
      SDL_FreeSurface(expected);
    }
  }
}

TEST(BandedScaling, DamagedDataIsRefused) {
  std::vector<uint8_t> rgba = Picture(300, 200, true, 7);
  std::vector<uint8_t> file = EncodeQoi(rgba.data(), 300, 200, 4);
  QoiInfo info;
  ASSERT_TRUE(ReadQoiHeader(file.data(), file.size(), info));
  std::vector<uint32_t> out(120 * 80);
  QoiFound found;
  const ScaledPiece top{0, 0, 300, 100, 120, 80};  // only the top rows drawn
  ASSERT_TRUE(ScaleQoi(file.data(), file.size(), info, {16, 8, 0, 24}, top, out.data(), 480, found));
  for (size_t keep : {file.size() / 5, file.size() - 30, size_t{20}}) {
    std::vector<uint8_t> cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(keep));
    EXPECT_FALSE(ScaleQoi(cut.data(), cut.size(), info, {16, 8, 0, 24}, top, out.data(), 480, found)) << keep;
    EXPECT_FALSE(
        ScaleQoi(cut.data(), cut.size(), info, {16, 8, 0, 24}, {0, 0, 300, 200, 120, 80}, out.data(), 480, found))
        << keep;
  }
  // A piece out of the picture, or one too thin for the stretch, is not scaled.
  EXPECT_FALSE(ScaleQoi(file.data(), file.size(), info, {}, {0, 150, 300, 100, 120, 80}, out.data(), 480, found));
  EXPECT_FALSE(ScaleQoi(file.data(), file.size(), info, {}, {250, 0, 160, 100, 120, 80}, out.data(), 480, found));
  EXPECT_FALSE(ScaleQoi(file.data(), file.size(), info, {}, {0, 0, 1, 100, 1, 80}, out.data(), 480, found));
  EXPECT_FALSE(ScaleQoi(file.data(), file.size(), info, {}, {0, 0, 100, 60, 120, 80}, out.data(), 480, found))
      << "drawn larger";
}

}  // namespace

// The desktop backend draws a big picture drawn small, read in bands (in its frame, or ahead on
// unchanged frames), with the pixels its full size scaled by the renderer gives: the same
// pictures as PNG, which the backend reads whole, are the reference.
namespace {

class BandedDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    std::filesystem::path source = VORTELLO_ASSETS_DIR, built = VORTELLO_BUILD_ASSETS_DIR;
    for (const char* kind : {"png", "qoi"}) {
      for (const char* name : {"Backgrounds/menu", "GUI/Textures/splash"}) {
        std::filesystem::path to = folder.Path() / kind / (std::string(name) + "." + kind);
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file((kind == std::string("png") ? source : built) / (std::string(name) + "." + kind),
                                   to);
      }
    }
  }
  void TearDown() override { engine::Platform::Install(nullptr); }

  // A fresh backend of width x height reading its pictures from `kind`'s folder, or from the
  // game's assets with `early` pictures.
  void Open(int width, int height, const std::string& kind,
            std::shared_ptr<platform::sdl::EarlyPictures> early = nullptr) {
    engine::Platform::Install(nullptr);
    platform::sdl::SdlOptions options;
    options.width = width;
    options.height = height;
    options.vsync = false;
    options.fixedStep = true;
    options.assetRoots = {(folder.Path() / kind).string()};
    if (kind.empty()) options.assetRoots = {VORTELLO_ASSETS_DIR, VORTELLO_BUILD_ASSETS_DIR};
    options.earlyPictures = std::move(early);
    std::string reason;
    auto backend = platform::sdl::SdlBackend::Open(options, nullptr, reason);
    ASSERT_NE(backend, nullptr) << reason;
    sdl = backend.get();
    engine::Platform::Install(std::move(backend));
  }
  // The background covering the screen as the camera draws it, and the logo over it.
  platform::DrawList Screen(int width, int height) {
    auto w = static_cast<float>(width), h = static_cast<float>(height);
    float cover = std::max(w / 1920.0f, h / 1080.0f);
    platform::DrawCommand background;
    background.op = platform::DrawOp::Image;
    background.rect = {(w - 1920.0f * cover) / 2, (h - 1080.0f * cover) / 2, 1920.0f * cover, 1080.0f * cover};
    background.texture = sdl->LoadTexture("Backgrounds/menu");
    platform::DrawCommand logo = background;
    logo.rect = {w * 0.15f, h * 0.2f, w * 0.7f, w * 0.35f};
    logo.texture = sdl->LoadTexture("GUI/Textures/splash");
    return {background, logo};
  }
  std::vector<uint8_t> Shot() {
    std::string path = folder / "shot.png", reason;
    EXPECT_TRUE(sdl->Screenshot(path, reason)) << reason;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    std::vector<uint8_t> pixels;
    for (int y = 0; rgba && y < rgba->h; ++y) {
      const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
      pixels.insert(pixels.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(loaded);
    SDL_FreeSurface(rgba);
    return pixels;
  }
  // Pixels (4 bytes each) that differ between two shots of one size, outside `skipped` (shots
  // `width` wide).
  static int Differing(const std::vector<uint8_t>& one, const std::vector<uint8_t>& other, int width = 1,
                       SDL_Rect skipped = {}) {
    if (one.size() != other.size()) return -1;
    int differ = 0;
    for (size_t i = 0; i < one.size(); i += 4) {
      SDL_Point at{static_cast<int>(i / 4) % width, static_cast<int>(i / 4) / width};
      if (!SDL_PointInRect(&at, &skipped)) differ += !std::equal(&one[i], &one[i] + 4, &other[i]);
    }
    return differ;
  }
  // Unchanged frames, each with time for the read-ahead, naming `coming`.
  void ReadAhead(const platform::DrawList& coming) {
    for (int i = 0; i < 30; ++i) {
      sdl->Present({});
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      for (const platform::DrawCommand& c : coming) sdl->Prepare(c);
    }
  }

  platform::sdl::SdlBackend* sdl = nullptr;
  TempFolder folder{"vortello-bands"};
};

}  // namespace

TEST_F(BandedDrawing, DrawsThePixelsOfThePictureScaledWhole) {
  for (auto [width, height] : {std::pair{800, 480}, std::pair{915, 412}, std::pair{1280, 720}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    Open(width, height, "png");
    sdl->Present(Screen(width, height));
    std::vector<uint8_t> whole = Shot();
    ASSERT_FALSE(whole.empty());

    Open(width, height, "qoi");
    sdl->Present(Screen(width, height));
    EXPECT_EQ(Differing(Shot(), whole), 0) << "read in bands in the frame";
    EXPECT_TRUE(sdl->LogLines().empty()) << sdl->LogLines().front().text;

    Open(width, height, "qoi");
    platform::DrawList screen = Screen(width, height);
    ReadAhead(screen);
    std::filesystem::rename(folder.Path() / "qoi", folder.Path() / "away");  // nothing is read now
    sdl->Present(screen);
    std::filesystem::rename(folder.Path() / "away", folder.Path() / "qoi");
    EXPECT_EQ(Differing(Shot(), whole), 0) << "read in bands ahead";
    EXPECT_TRUE(sdl->LogLines().empty()) << sdl->LogLines().front().text;

    // Drawn at its own size too, it is read again, whole.
    platform::DrawCommand full = screen[0];
    full.rect = {0, 0, 1920, 1080};
    sdl->Present({full});
    sdl->Present(screen);
    EXPECT_EQ(Differing(Shot(), whole), 0) << "drawn again after being drawn whole";
    EXPECT_TRUE(sdl->LogLines().empty()) << sdl->LogLines().front().text;
  }
}

TEST_F(BandedDrawing, ADamagedPictureDrawsNothingAndSaysSo) {
  Open(800, 480, "qoi");
  sdl->Present({});
  std::vector<uint8_t> empty = Shot();
  std::filesystem::path menu = folder.Path() / "qoi/Backgrounds/menu.qoi";
  std::string bytes;
  {
    std::ifstream in(menu, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Cut near its end: most of the picture is there, its bottom rows are not.
  std::ofstream(menu, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() - bytes.size() / 20);
  for (bool ahead : {false, true}) {
    SCOPED_TRACE(ahead ? "read ahead" : "read in the frame");
    Open(800, 480, "qoi");
    platform::DrawCommand background = Screen(800, 480)[0];
    if (ahead) ReadAhead({background});
    sdl->Present({background});
    sdl->Present({background});
    ASSERT_EQ(sdl->LogLines().size(), 1u);
    EXPECT_EQ(sdl->LogLines()[0].text, "Cannot read the picture " + menu.string() + ": damaged");
    EXPECT_EQ(Differing(Shot(), empty), 0) << "drawn from half a picture";
  }
}

// On a window smaller than the splash's pictures, they are decoded since the start as their
// copies at the sizes the splash draws them: its first frame takes both, and shows what it shows
// reading them itself.
TEST_F(BandedDrawing, TheSplashTakesItsPicturesDecodedSmallSinceTheStart) {
  for (auto [width, height] : {std::pair{800, 480}, std::pair{915, 412}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    auto splash = [&](std::shared_ptr<platform::sdl::EarlyPictures> early) {
      Open(width, height, "", std::move(early));
      RegisterScenes(SceneOptions::NoVideos());
      engine::Scenes::Load("Splash");
      engine::Engine::RunFrame();
      return Shot();
    };
    std::vector<uint8_t> read = splash(nullptr);
    std::vector<std::string> files;
    std::vector<platform::sdl::EarlyPictures::DrawnSize> drawn;
    for (const char* path : {"Backgrounds/splash", "GUI/Textures/splash"}) {
      files.push_back(std::string(VORTELLO_BUILD_ASSETS_DIR) + "/" + path + ".qoi");
      drawn.emplace_back([=](int w, int h) { return SplashDrawnSize(path, width, height, w, h); });
    }
    auto early = std::make_shared<platform::sdl::EarlyPictures>(
        files, static_cast<uint64_t>(width) * static_cast<uint64_t>(height), drawn);
    // The splash's spinner turns with the wall clock: its place is left out.
    int size = std::min(width, height), reach = size * 9 / 100;
    SDL_Rect spinner{width / 2 - reach, height * 82 / 100 - reach, 2 * reach, 2 * reach};
    EXPECT_EQ(Differing(splash(early), read, width, spinner), 0);
    EXPECT_EQ(early->Given(), 2);
    EXPECT_TRUE(sdl->LogLines().empty()) << sdl->LogLines().front().text;
  }
}
