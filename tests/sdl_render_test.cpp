// The desktop backend drawing a real turn, under SDL's offscreen driver: the pixels show the
// bottle turned, text drawn and the highlighted player's disc in yellow. No whole-image
// comparisons: the art may change, these properties may not.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "TempFolder.h"
#include "data/GameSettings.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/Scenes.h"
#include "game/GameGUI.h"
#include "gui/Gui.h"
#include "gui/TextLayout.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/GameScenes.h"

namespace {

struct Rgb {
  int r, g, b;
};

class Picture {
 public:
  explicit Picture(const std::string& path) {
    if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Picture() { SDL_FreeSurface(surface_); }
  bool Loaded() const { return surface_ != nullptr; }
  int Width() const { return surface_ ? surface_->w : 0; }
  int Height() const { return surface_ ? surface_->h : 0; }
  Rgb At(int x, int y) const {
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
  // Pixels of the rectangle for which `test` holds.
  template <typename Test>
  int Count(const gui::Rect& r, Test test) const {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) n += test(At(x, y));
    }
    return n;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

// Pixels that differ between two pictures of width x height.
int Differing(const Picture& one, const Picture& other, int width, int height) {
  int differ = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Rgb a = one.At(x, y), b = other.At(x, y);
      differ += a.r != b.r || a.g != b.g || a.b != b.b;
    }
  }
  return differ;
}

bool Yellow(Rgb c) { return c.r > 200 && c.g > 150 && c.b < 110; }

class SdlRender : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The software renderer loads no GL driver, whose own leaks would drown the sanitizer's report.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    Open(800, 480);
  }
  // A fresh desktop backend of that size, installed; its pictures from `assetRoots` when given.
  void Open(int width, int height, bool fixedStep = true, std::vector<std::string> assetRoots = {}) {
    platform::sdl::SdlOptions options;
    options.width = width;
    options.height = height;
    options.vsync = false;
    options.fixedStep = fixedStep;
    options.language = "en";
    options.assetRoots = {VORTELLO_ASSETS_DIR, VORTELLO_BUILD_ASSETS_DIR};
    if (!assetRoots.empty()) options.assetRoots = std::move(assetRoots);
    std::string reason;
    auto backend = platform::sdl::SdlBackend::Open(options, nullptr, reason);
    ASSERT_NE(backend, nullptr) << reason;
    sdl = backend.get();
    engine::Platform::Install(std::move(backend));
  }
  void TearDown() override { engine::Platform::Install(nullptr); }
  std::string Shot(const std::string& name) {
    std::string path = folder / name;
    std::string reason;
    EXPECT_TRUE(sdl->Screenshot(path, reason)) << reason;
    return path;
  }
  GameGUI& Game() {
    GameGUI* game = engine::Engine::FindComponent<GameGUI>();
    if (!game) throw std::runtime_error("no game screen");
    return *game;
  }

  platform::sdl::SdlBackend* sdl = nullptr;
  TempFolder folder{"vortello-sdl"};
};

}  // namespace

TEST_F(SdlRender, ATurnDrawsTheTurnedBottleTheTextAndTheYellowDisc) {
  RegisterScenes(SceneOptions::NoVideos());
  GameSettings::SavePeople("YYYYNNNNNNNN");
  engine::Scenes::Load("Game");
  engine::Engine::RunFrame();
  engine::Engine::RunFrame();
  Picture welcome(Shot("welcome.png"));
  ASSERT_TRUE(welcome.Loaded());

  // Text: the sentence box holds dark ink where the welcome line is written.
  GameGUI& game = Game();
  int ink = welcome.Count(game.sentenceBoxRect, [](Rgb c) { return c.r < 90 && c.g < 90 && c.b < 110; });
  EXPECT_GT(ink, 300);

  // The highlighted player (3 of 4 at angle 0) stands on yellow, the others not.
  ASSERT_EQ(game.HighlightedPlayer(), 3);
  const auto& ring = game.avatarPositionRect;
  for (int other : {0, 1, 2}) {
    EXPECT_GT(welcome.Count(ring[3], Yellow), 5 * std::max(1, welcome.Count(ring[other], Yellow))) << other;
  }

  // The bottle turned a quarter: its pixels move.
  game.rotationAngle = 90.0f;
  engine::Engine::RunFrame();
  Picture turned(Shot("turned.png"));
  ASSERT_TRUE(turned.Loaded());
  gui::Rect above{395, 110, 10, 60};  // along the neck at angle 0
  gui::Rect right{470, 235, 60, 10};  // along the neck at angle 90
  int moved = 0;
  for (const gui::Rect& r : {above, right}) {
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
        Rgb a = welcome.At(x, y), b = turned.At(x, y);
        moved += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
      }
    }
  }
  EXPECT_GT(moved, 600);
}

TEST_F(SdlRender, ALinkGoesToTheSystemsOpenerAsOneArgumentAndLeavesNoChild) {
  // An opener of our own first on the PATH writes down the arguments it was given.
  std::string opened = folder / "opened.txt";
  std::string opener = folder / "xdg-open";
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > " << opened << ".part && mv " << opened
                        << ".part " << opened << "\n";
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (folder.Path().string() + ":" + path).c_str(), 1);

  const std::string link = "https://example.org/?q=a;touch${IFS}pwned&r=$(touch${IFS}pwned)";
  engine::Device::OpenLink(link);
  setenv("PATH", path.c_str(), 1);
  for (int i = 0; i < 500 && !std::filesystem::exists(opened); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream in(opened);
  std::string count, argument;
  std::getline(in, count);
  std::getline(in, argument);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(argument, link);
  EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
  EXPECT_EQ(sdl->Links(), std::vector<std::string>{link});
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "no child of the game is left to reap";
}

// What the backend keeps between frames (pictures scaled to the screen, the unchanged first
// layers, a background kept only at the screen's size) never shows: the title menu drawn after
// a resize is the one drawn at that size from the start.
TEST_F(SdlRender, AResizedScreenIsDrawnAsIfItHadThatSizeFromTheStart) {
  auto title = [this](const char* shot, bool resize) {
    RegisterScenes(SceneOptions::NoVideos());
    engine::Scenes::Load("Main Menu");
    for (int i = 0; i < 5; ++i) engine::Engine::RunFrame();
    if (resize) sdl->SetScreen(1280, 720);
    for (int i = 0; i < 5; ++i) engine::Engine::RunFrame();
    return Picture(Shot(shot));
  };
  Picture resized = title("resized.png", true);

  engine::Platform::Install(nullptr);
  Open(1280, 720);
  Picture fresh = title("fresh.png", false);

  ASSERT_EQ(resized.Width(), 1280);
  ASSERT_EQ(resized.Height(), 720);
  ASSERT_EQ(fresh.Width(), 1280);
  ASSERT_EQ(fresh.Height(), 720);
  EXPECT_EQ(Differing(resized, fresh, 1280, 720), 0);
}

// Texts that change in every frame (a long list scrolled, a counter) do not fill the memory:
// the rendered lines kept stay within their budget in bytes.
TEST_F(SdlRender, TheTextCacheStaysWithinItsBytes) {
  class ChangingTexts : public engine::Component {
   public:
    void OnGuiPass() override {
      style_.fontSize = 40;
      for (int i = 0; i < 20; ++i) {
        gui::Label({0, static_cast<float>(i) * 24, 800, 48},
                   "A long line of text number " + std::to_string(next_++) + ", with words enough to be wide", style_);
      }
    }

   private:
    gui::Style style_;
    long next_ = 0;
  };
  engine::Scenes::Register("Texts",
                           [](engine::SceneContent& scene) { scene.AddObject("texts").AddComponent<ChangingTexts>(); });
  engine::Scenes::Load("Texts");
  size_t most = 0;
  for (int i = 0; i < 60; ++i) {
    engine::Engine::RunFrame();
    most = std::max(most, sdl->TextCache().bytes);
  }
  EXPECT_GT(sdl->TextCache().misses, 20 * 55) << "every line is new";
  // One frame's lines stay whatever the budget: twenty lines of at most 800 x 60 pixels.
  EXPECT_LE(most, platform::sdl::SdlBackend::TEXT_CACHE_BYTES + 20u * 800 * 60 * 4);
}

namespace {

// The start of a PNG whose header (signature and IHDR, its checksum right) says width x height.
std::string PngHeader(uint32_t width, uint32_t height) {
  auto be32 = [](uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
  };
  std::string ihdr = "IHDR" + be32(width) + be32(height) + std::string("\x08\x06\x00\x00\x00", 5);
  uint32_t crc = 0xffffffffu;
  for (unsigned char c : ihdr) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = crc >> 1 ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + ihdr + be32(~crc);
}

long PeakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

// A picture too big for the game, or with a damaged header, is refused from its header: one log
// line naming the file, nothing decoded, and its place draws nothing.
TEST_F(SdlRender, APictureTooBigOrDamagedIsRefusedFromItsHeader) {
  std::filesystem::create_directories(folder / "GUI/Textures");
  auto write = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(folder / ("GUI/Textures/" + name), std::ios::binary) << bytes;
  };
  // The body after the header is filler: nothing may read that far.
  write("wide.png", PngHeader(20000, 20000) + std::string(4096, '\0'));
  write("tall.png", PngHeader(100, 9000) + std::string(4096, '\0'));
  write("flat.png", PngHeader(0, 10) + std::string(4096, '\0'));
  write("huge.qoi", std::string("qoif\x00\x00\x40\x00\x00\x00\x40\x00\x04\x00", 14) + std::string(4096, '\x55'));
  write("text.png", "not a picture at all, only words");
  platform::sdl::SdlOptions options;
  options.width = 800;
  options.height = 480;
  options.vsync = false;
  options.fixedStep = true;
  options.assetRoots = {folder.Path().string()};
  engine::Platform::Install(nullptr);
  std::string reason;
  auto backend = platform::sdl::SdlBackend::Open(options, nullptr, reason);
  ASSERT_NE(backend, nullptr) << reason;
  sdl = backend.get();
  engine::Platform::Install(std::move(backend));

  sdl->Present({});
  Picture empty(Shot("empty.png"));
  ASSERT_TRUE(empty.Loaded());
  long before = PeakResidentKiB();
  for (const char* name : {"wide", "tall", "flat", "huge", "text"}) {
    SCOPED_TRACE(name);
    size_t lines = sdl->LogLines().size();
    platform::Texture texture = sdl->LoadTexture(std::string("GUI/Textures/") + name);
    platform::DrawCommand draw;
    draw.op = platform::DrawOp::Image;
    draw.rect = {0, 0, 800, 480};
    draw.color = {1, 1, 1, 1};
    draw.texture = texture;
    sdl->Present({draw});
    std::string shot = Shot(std::string(name) + ".png");
    ASSERT_EQ(sdl->LogLines().size(), lines + 1);
    EXPECT_NE(sdl->LogLines().back().text.find(std::string("GUI/Textures/") + name), std::string::npos)
        << sdl->LogLines().back().text;
    Picture frame(shot);
    ASSERT_TRUE(frame.Loaded());
    EXPECT_EQ(Differing(frame, empty, 800, 480), 0) << "nothing drawn";
  }
  EXPECT_LT(PeakResidentKiB() - before, 100 * 1024) << "KiB more at the peak";
}

// Whatever the text, a label, a button and a text area draw within their rectangles: a name of
// fifty combining marks and a stored sentence of ten thousand characters change no pixel
// outside them, compared with a short text, and no character carries more than a few marks.
constexpr gui::Rect LABEL{40, 40, 220, 44}, BOX{300, 40, 300, 160}, BUTTON{40, 260, 220, 56}, AREA{300, 300, 300, 48};

TEST_F(SdlRender, TextDrawsWithinItsRectangleWhateverItHolds) {
  static std::string shownText;
  class Texts : public engine::Component {
   public:
    void OnGuiPass() override {
      // As the game's skins have it: text that overflows, by the style.
      gui::Style style;
      style.clipping = false;
      style.fontSize = 28;
      style.normal.textColor = {1, 1, 1, 1};
      gui::Label(LABEL, shownText, style);
      gui::Style wrapped = style;
      wrapped.wordWrap = true;
      gui::Label(BOX, shownText, wrapped);
      gui::Button(BUTTON, shownText, style);
      gui::TextArea(AREA, shownText, 20000, style);
    }
  };
  engine::Scenes::Register("Texts",
                           [](engine::SceneContent& scene) { scene.AddObject("texts").AddComponent<Texts>(); });
  auto shot = [&](const std::string& text, const std::string& name) {
    shownText = text;
    engine::Scenes::Load("Texts");
    for (int i = 0; i < 3; ++i) engine::Engine::RunFrame();
    return Picture(Shot(name));
  };
  Picture plain = shot("Ok", "plain.png");
  std::string marks = "Zoe";
  for (int i = 0; i < 50; ++i) marks += i % 2 ? "\u0301" : "\u0334";
  std::string sentence;
  while (sentence.size() < 10000) sentence += "Sing the chorus of a song everybody knows ";
  sentence.resize(10000);

  for (const auto& [name, text] : {std::pair{"marks", marks}, std::pair{"sentence", sentence}}) {
    SCOPED_TRACE(name);
    Picture flood = shot(text, std::string(name) + ".png");
    ASSERT_EQ(flood.Width(), plain.Width());
    int outside = 0, inside = 0;
    for (int y = 0; y < plain.Height(); ++y) {
      for (int x = 0; x < plain.Width(); ++x) {
        Rgb a = plain.At(x, y), b = flood.At(x, y);
        bool differs = a.r != b.r || a.g != b.g || a.b != b.b;
        bool within = false;
        for (const gui::Rect& r : {LABEL, BOX, BUTTON, AREA}) {
          within = within || (x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height);
        }
        (within ? inside : outside) += differs;
      }
    }
    EXPECT_EQ(outside, 0) << "pixels changed outside the rectangles";
    EXPECT_GT(inside, 0) << "the text is drawn";
  }
  // What the backend is given: a few marks on a character, and only the lines that show.
  shownText = marks;
  engine::Engine::RunFrame();
  for (const platform::DrawCommand& c : gui::LastDrawList()) {
    if (c.op != platform::DrawOp::Text) continue;
    int run = 0, most = 0;
    for (size_t at = 0; at < c.text.size();) {
      run = gui::text::IsCombiningMark(gui::text::Decode(c.text, at)) ? run + 1 : 0;
      most = std::max(most, run);
    }
    EXPECT_LE(most, gui::text::MAX_MARKS_PER_CHARACTER);
  }
}

// In the real loop a frame that would show what the screen shows is neither drawn nor presented;
// a change is presented in the frame it happens, the turning spinner in every frame. A script's
// fixed steps present every frame, as their screenshots expect.
TEST_F(SdlRender, AStillScreenIsPresentedOnceAndEachChangeWhenItHappens) {
  class Counter : public engine::Component {
   public:
    void OnGuiPass() override { gui::Label({0, 0, 400, 48}, std::to_string(value), style_); }
    int value = 0;

   private:
    gui::Style style_;
  };
  for (bool fixedStep : {false, true}) {
    SCOPED_TRACE(fixedStep ? "fixed steps" : "real time");
    engine::Platform::Install(nullptr);
    Open(800, 480, fixedStep);
    engine::Scenes::Register("Counter",
                             [](engine::SceneContent& scene) { scene.AddObject("counter").AddComponent<Counter>(); });
    engine::Scenes::Load("Counter");
    auto presented = [this](int frames) {
      long before = sdl->FramesPresented();
      for (int i = 0; i < frames; ++i) engine::Engine::RunFrame();
      return sdl->FramesPresented() - before;
    };
    EXPECT_EQ(presented(1), 1) << "the scene's first frame";
    EXPECT_EQ(presented(10), fixedStep ? 10 : 0);
    engine::Engine::FindComponent<Counter>()->value = 1;
    EXPECT_EQ(presented(5), fixedStep ? 5 : 1);
    sdl->StartActivityIndicator();
    EXPECT_EQ(presented(5), 5);
    sdl->SceneShown();
    EXPECT_EQ(presented(5), fixedStep ? 5 : 1) << "the spinner gone";
  }
}

// A coming screen's background is read and scaled ahead on an unchanged frame, one picture a
// frame: its first frame draws the same pixels as a picture read there, without its file.
TEST_F(SdlRender, AComingBackgroundIsReadAheadOnAnUnchangedFrame) {
  std::filesystem::create_directories(folder / "Backgrounds");
  for (const char* name : {"menu", "game"}) {
    std::filesystem::copy_file(
        std::filesystem::path(VORTELLO_BUILD_ASSETS_DIR) / "Backgrounds" / (name + std::string(".qoi")),
        folder / ("Backgrounds/" + std::string(name) + ".qoi"));
  }
  auto open = [&] {
    engine::Platform::Install(nullptr);
    Open(1600, 900, true, {folder.Path().string()});
  };
  auto background = [&](const char* name) {
    platform::DrawCommand draw;
    draw.op = platform::DrawOp::Image;
    draw.rect = {0, 0, 1600, 900};  // scaled: a screen smaller than the picture, but not much
    draw.texture = sdl->LoadTexture(std::string("Backgrounds/") + name);
    return draw;
  };
  open();
  sdl->Present({background("menu")});
  Picture drawnThere(Shot("there.png"));

  open();
  platform::DrawCommand menu = background("menu"), game = background("game");
  sdl->Present({});
  sdl->Present({});
  sdl->Prepare(menu);
  sdl->Prepare(game);  // one picture a frame
  platform::DrawCommand fill;
  fill.op = platform::DrawOp::Fill;
  fill.rect = {0, 0, 10, 10};
  sdl->Present({fill});
  sdl->Prepare(game);  // the frame changed: no time to spare
  std::filesystem::remove_all(folder / "Backgrounds");

  size_t lines = sdl->LogLines().size();
  sdl->Present({menu});
  EXPECT_EQ(sdl->LogLines().size(), lines) << sdl->LogLines().back().text;
  Picture drawnAhead(Shot("ahead.png"));
  ASSERT_TRUE(drawnThere.Loaded() && drawnAhead.Loaded());
  EXPECT_EQ(Differing(drawnAhead, drawnThere, 1600, 900), 0);
  sdl->Present({game});
  ASSERT_EQ(sdl->LogLines().size(), lines + 1) << "the game's background was not read ahead";
  EXPECT_NE(sdl->LogLines().back().text.find("Backgrounds/game"), std::string::npos);
}

// The copies made ahead for a coming screen stay while the screen shown holds more copies than
// their budget: let go, each would be scaled again on the next unchanged frame, over and over,
// and the rest of the coming screen never.
TEST_F(SdlRender, CopiesMadeAheadStayWhileTheScreenShownFillsTheBudget) {
  std::filesystem::create_directories(folder / "GUI/Skin");
  std::filesystem::path assets = VORTELLO_ASSETS_DIR;
  for (const char* name : {"box.png", "button_normal.png"}) {
    std::filesystem::copy_file(assets / "GUI/Skin" / name, folder / ("GUI/Skin/" + std::string(name)));
  }
  engine::Platform::Install(nullptr);
  Open(1600, 900, true, {folder.Path().string()});
  auto panel = [&](const char* picture, platform::Rect rect) {
    platform::DrawCommand c;
    c.op = platform::DrawOp::NineSlice;
    c.rect = rect;
    c.slices = {24, 24, 24, 24};
    c.texture = sdl->LoadTexture(picture);
    return c;
  };
  // Seven screen-sized panels, their middles about 5 MB each: over the copies' 32 MB.
  platform::DrawList shown;
  for (int i = 0; i < 7; ++i) {
    shown.push_back(panel("GUI/Skin/box", {0, 0, 1600.0f - 10.0f * i, 900.0f - 10.0f * i}));
  }
  platform::DrawCommand coming = panel("GUI/Skin/button_normal", {100.5f, 100.25f, 700.0f, 400.0f});
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      sdl->Present(shown);
      sdl->Prepare(coming);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  };
  frames(40);
  long made = sdl->ScaledCopiesMade();
  frames(20);
  EXPECT_EQ(sdl->ScaledCopiesMade(), made) << "copies made ahead were let go and scaled again";
  sdl->Present({coming});
  EXPECT_EQ(sdl->ScaledCopiesMade(), made) << "the coming panel was scaled in its first frame";
}

// A coming panel (a picture with transparent corners, its middle opaque) and an avatar are read
// and scaled ahead on threads, one step per unchanged frame: the first frame that draws them
// gives the pixels of pictures read and scaled in that frame, whether the read-ahead had ended
// or the frame waited for it; a picture read for a screen that never came is let go.
TEST_F(SdlRender, ComingPicturesReadAndScaledAheadDrawAsThoseReadInTheFrame) {
  std::filesystem::create_directories(folder / "GUI/Skin");
  std::filesystem::create_directories(folder / "Models/Sprites");
  std::filesystem::path assets = VORTELLO_ASSETS_DIR;
  std::filesystem::copy_file(assets / "GUI/Skin/box.png", folder / "GUI/Skin/box.png");
  std::filesystem::copy_file(assets / "Models/Sprites/3.png", folder / "Models/Sprites/3.png");
  auto open = [&] {
    engine::Platform::Install(nullptr);
    Open(1600, 900, true, {folder.Path().string()});
  };
  auto coming = [&] {
    platform::DrawCommand panel;
    panel.op = platform::DrawOp::NineSlice;
    panel.rect = {37.5f, 20.25f, 1500.0f, 800.5f};
    panel.slices = {24, 24, 24, 24};
    panel.texture = sdl->LoadTexture("GUI/Skin/box");
    platform::DrawCommand avatar;
    avatar.op = platform::DrawOp::Image;
    avatar.rect = {600.0f, 300.0f, 141.0f, 137.0f};
    avatar.texture = sdl->LoadTexture("Models/Sprites/3");
    return platform::DrawList{panel, avatar};
  };
  open();
  sdl->Present(coming());
  Picture drawnThere(Shot("there.png"));
  ASSERT_TRUE(drawnThere.Loaded());

  for (int steps : {40, 1}) {
    SCOPED_TRACE(steps == 1 ? "drawn while the read-ahead is at work" : "drawn after the read-ahead");
    open();
    platform::DrawList next = coming();
    for (int i = 0; i < steps; ++i) {
      sdl->Present({});
      if (i + 1 < steps) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      for (const platform::DrawCommand& c : next) sdl->Prepare(c);
    }
    size_t lines = sdl->LogLines().size();
    sdl->Present(next);
    EXPECT_EQ(sdl->LogLines().size(), lines);
    Picture drawnAhead(Shot("ahead.png"));
    ASSERT_TRUE(drawnAhead.Loaded());
    EXPECT_EQ(Differing(drawnAhead, drawnThere, 1600, 900), 0);
  }

  // Read for a screen that does not come: let go once it has not been named for a while, so
  // that drawing it reads its file again (gone here, which the log tells).
  open();
  platform::DrawCommand avatar = coming()[1];
  avatar.rect = {};
  sdl->Present({});
  for (int i = 0; i < 3; ++i) {
    sdl->Prepare(avatar);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    sdl->Present({});
  }
  platform::DrawCommand fill;
  fill.op = platform::DrawOp::Fill;
  for (int i = 0; i < 200; ++i) {
    fill.rect = {0, 0, static_cast<float>(i + 1), 10};
    sdl->Present({fill});  // changed frames that name nothing
  }
  std::filesystem::remove(folder / "Models/Sprites/3.png");
  size_t lines = sdl->LogLines().size();
  avatar.rect = {600.0f, 300.0f, 256.0f, 256.0f};
  sdl->Present({avatar});
  ASSERT_EQ(sdl->LogLines().size(), lines + 1) << "the avatar read ahead was kept";
  EXPECT_NE(sdl->LogLines().back().text.find("Models/Sprites/3"), std::string::npos);
}
