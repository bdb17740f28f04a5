// Every script a group types, drawn by the desktop backend: the order of right-to-left runs, the
// fallback fonts' choice and their absence, and the real program's editor under SDL's offscreen
// driver with sentences in Arabic, Hebrew, Russian, Greek, Chinese, Japanese and emoji, read
// back from the pixels: no missing-glyph box, and Arabic drawn right to left.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

#include "SentenceRules.h"
#include "TempFolder.h"
#include "engine/Platform.h"
#include "engine/Scenes.h"
#include "platform/Utf8.h"
#include "platform/sdl/FontFallback.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/TextRuns.h"
#include "scenes/GameScenes.h"

namespace {

using platform::sdl::FallbackFont;
using platform::sdl::FontFallback;
using platform::sdl::TextRun;

const std::string ROBOTO = VORTELLO_BUILD_ASSETS_DIR "/GUI/Fonts/RobotoBold.ttf";
constexpr char32_t NO_GLYPH = 0xFFFF;  // a code point no font draws: its glyph is the box

std::u32string Decode(const std::string& text) {
  std::u32string out;
  for (size_t at = 0; at < text.size();) out.push_back(platform::utf8::Decode(text, at));
  return out;
}

// SDL_ttf, and the game font at one size, for as long as a test runs.
class Ttf : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    roboto = TTF_OpenFont(ROBOTO.c_str(), 29);
    ASSERT_NE(roboto, nullptr) << TTF_GetError();
    TTF_SetFontKerning(roboto, 0);
  }
  void TearDown() override {
    fallback.reset();
    if (roboto) TTF_CloseFont(roboto);
    TTF_Quit();
  }
  float Width(const std::string& text) {
    float width = 0.0f;
    for (char32_t c : Decode(text)) width += fallback->Advance(roboto, 29, c);
    return width;
  }
  TTF_Font* roboto = nullptr;
  std::unique_ptr<FontFallback> fallback;
  std::vector<std::string> log;
};

// A picture's pixels, read as ink (dark text on the editor's light rows) or not.
class Pixels {
 public:
  explicit Pixels(SDL_Surface* surface) {
    if (!surface) return;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return;
    width = rgba->w, height = rgba->h;
    rgb.resize(static_cast<size_t>(width * height) * 4);
    for (int y = 0; y < height; ++y) {
      std::memcpy(&rgb[static_cast<size_t>(y * width) * 4], static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch,
                  static_cast<size_t>(width) * 4);
    }
    SDL_FreeSurface(rgba);
  }
  const Uint8* At(int x, int y) const { return &rgb[static_cast<size_t>(y * width + x) * 4]; }
  // Darker than the light background by a good part of the way to the text's colour: the text
  // is drawn at fractional positions, and a line one pixel thin spreads over two half-dark ones.
  bool Ink(int x, int y) const {
    const Uint8* p = At(x, y);
    return p[0] + p[1] + p[2] < 3 * 200;
  }
  // A glyph rendered white on transparent pixels: ink is where it is mostly opaque.
  bool Opaque(int x, int y) const { return At(x, y)[3] > 140; }
  bool Clear(int x, int y) const { return x < 0 || y < 0 || x >= width || y >= height || At(x, y)[3] < 40; }
  int width = 0, height = 0;

 private:
  std::vector<Uint8> rgb;
};

struct Box {
  int x0, y0, x1, y1;  // inclusive
};

Box InkBounds(const Pixels& glyph) {
  Box b{glyph.width, glyph.height, -1, -1};
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      if (!glyph.Opaque(x, y)) continue;
      b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
    }
  }
  return b;
}

// Whether the missing-glyph box `glyph` is drawn anywhere in `area` of `screen`: nearly all of its
// outline is ink and nearly all of its hollow inside is not.
bool ShowsBox(const Pixels& screen, const Pixels& glyph, const Box& area) {
  Box ink = InkBounds(glyph);
  std::vector<std::pair<int, int>> outline, inside;
  for (int y = ink.y0; y <= ink.y1; ++y) {
    for (int x = ink.x0; x <= ink.x1; ++x) {
      if (glyph.Opaque(x, y)) outline.emplace_back(x - ink.x0, y - ink.y0);
      bool clear = true;  // and clear of the outline's spread
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) clear = clear && glyph.Clear(x + dx, y + dy);
      }
      if (clear) inside.emplace_back(x - ink.x0, y - ink.y0);
    }
  }
  auto fraction = [&](int ox, int oy, const std::vector<std::pair<int, int>>& points, bool ink) {
    size_t allowed = points.size() / 7, misses = 0;
    for (auto [x, y] : points) {
      if (screen.Ink(ox + x, oy + y) != ink && ++misses > allowed) return false;
    }
    return true;
  };
  for (int oy = area.y0; oy + (ink.y1 - ink.y0) <= area.y1; ++oy) {
    for (int ox = area.x0; ox + (ink.x1 - ink.x0) <= area.x1; ++ox) {
      if (fraction(ox, oy, outline, true) && fraction(ox, oy, inside, false)) return true;
    }
  }
  return false;
}

// How much ink each of `bins` equal slices of columns holds, from left to right.
std::vector<double> Profile(const std::vector<int>& columns, int bins) {
  std::vector<double> out(static_cast<size_t>(bins), 0.0);
  for (size_t i = 0; i < columns.size(); ++i) out[i * static_cast<size_t>(bins) / columns.size()] += columns[i];
  return out;
}

double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
  double ma = std::accumulate(a.begin(), a.end(), 0.0) / static_cast<double>(a.size());
  double mb = std::accumulate(b.begin(), b.end(), 0.0) / static_cast<double>(b.size());
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    ab += (a[i] - ma) * (b[i] - mb), aa += (a[i] - ma) * (a[i] - ma), bb += (b[i] - mb) * (b[i] - mb);
  }
  return ab / std::sqrt(aa * bb);
}

std::vector<int> OpaqueColumns(const Pixels& glyph) {
  Box ink = InkBounds(glyph);
  std::vector<int> columns;
  for (int x = ink.x0; x <= ink.x1; ++x) {
    int n = 0;
    for (int y = 0; y < glyph.height; ++y) n += glyph.Opaque(x, y);
    columns.push_back(n);
  }
  return columns;
}

}  // namespace

TEST(TextRuns, RightToLeftRunsComeInTheOrderTheyAreRead) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<int> fonts;         // empty: font 0 throughout
    std::vector<TextRun> expected;  // begin, end, font, right to left; in drawing order
  };
  const Case cases[] = {
      {"latin", "abc", {}, {{0, 3, 0, false}}},
      {"one hebrew word", "שלום", {}, {{0, 4, 0, true}}},
      {"words of one direction keep their space", "אב גד", {}, {{0, 5, 0, true}}},
      {"hebrew between latin words", "a אב גד b", {}, {{0, 2, 0, false}, {2, 7, 0, true}, {7, 9, 0, false}}},
      {"a number inside hebrew keeps its order", "אב 12 גד", {}, {{5, 8, 0, true}, {3, 5, 0, false}, {0, 3, 0, true}}},
      {"the editor's numbering before arabic", "1) ارقص", {}, {{0, 3, 0, false}, {3, 7, 0, true}}},
      {"a font change cuts a run", "ab", {0, 1}, {{0, 1, 0, false}, {1, 2, 1, false}}},
      {"arabic then hebrew read from the right",
       "سلام שלום",
       {0, 0, 0, 0, 0, 1, 1, 1, 1},
       {{5, 9, 1, true}, {0, 5, 0, true}}},
      {"a mark goes with its letter", "ש\u05B8ם", {}, {{0, 3, 0, true}}},
  };
  for (const Case& c : cases) {
    std::u32string text = Decode(c.text);
    std::vector<int> fonts = c.fonts.empty() ? std::vector<int>(text.size(), 0) : c.fonts;
    std::vector<TextRun> runs = platform::sdl::VisualRuns(text, fonts);
    ASSERT_EQ(runs.size(), c.expected.size()) << c.name;
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].begin, c.expected[i].begin) << c.name << " run " << i;
      EXPECT_EQ(runs[i].end, c.expected[i].end) << c.name << " run " << i;
      EXPECT_EQ(runs[i].font, c.expected[i].font) << c.name << " run " << i;
      EXPECT_EQ(runs[i].rightToLeft, c.expected[i].rightToLeft) << c.name << " run " << i;
    }
  }
}

TEST_F(Ttf, FallbackFontsAreOpenedOnlyForTheGlyphsThatNeedThem) {
  fallback = std::make_unique<FontFallback>(platform::sdl::DebianFallbackFonts(),
                                            [&](const std::string& line) { log.push_back(line); });
  Width("Truth or dare? Верно, Γειά!");
  EXPECT_EQ(fallback->OpenedFonts(), 0) << "Roboto draws Latin, Cyrillic and Greek itself";
  Width("ارقص");
  EXPECT_EQ(fallback->OpenedFonts(), 1);
  Width("你好 🎉");
  EXPECT_EQ(fallback->OpenedFonts(), 3);
  EXPECT_TRUE(log.empty()) << log[0];
}

TEST_F(Ttf, AMissingFallbackFontDrawsBoxesAndIsToldOnce) {
  std::vector<FallbackFont> fonts = platform::sdl::DebianFallbackFonts();
  std::string missing = "/nonexistent/NotoSansHebrew-Bold.ttf";
  for (FallbackFont& font : fonts) {
    if (font.file.find("NotoSansHebrew") != std::string::npos) font.file = missing;
  }
  fallback = std::make_unique<FontFallback>(fonts, [&](const std::string& line) { log.push_back(line); });
  int box = 0;
  TTF_GlyphMetrics32(roboto, NO_GLYPH, nullptr, nullptr, nullptr, nullptr, &box);
  EXPECT_EQ(fallback->Advance(roboto, 29, U'ש'), static_cast<float>(box));
  for (int i = 0; i < 3; ++i) {
    platform::sdl::RenderedLine line = fallback->Render(roboto, 29, "שלום ارقص");
    ASSERT_NE(line.tinted, nullptr);
    SDL_FreeSurface(line.tinted);
    SDL_FreeSurface(line.colour);
  }
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find(missing), std::string::npos) << log[0];
  EXPECT_NE(log[0].find("fonts-noto-core"), std::string::npos) << log[0];
  EXPECT_NE(fallback->Advance(roboto, 29, U'ر'), static_cast<float>(box)) << "Arabic still has its font";
}

TEST_F(Ttf, ALineIsDrawnInTheWidthItsAdvancesMeasure) {
  fallback = std::make_unique<FontFallback>(platform::sdl::DebianFallbackFonts(),
                                            [&](const std::string& line) { log.push_back(line); });
  for (std::string text :
       {"Sing!", "ارقص الآن", "שלום לכולם", "a שלום b ارقص c", "你好 こんにちは", "🎉😀 party", "الآن 12 שיר"}) {
    platform::sdl::RenderedLine line = fallback->Render(roboto, 29, text);
    ASSERT_NE(line.tinted, nullptr) << text;
    float measured = Width(text);
    // Ink may reach a couple of pixels past the last advance, never a glyph further.
    int right = -1;
    for (SDL_Surface* layer : {line.tinted, line.colour}) {
      if (layer) right = std::max(right, InkBounds(Pixels(layer)).x1);
    }
    EXPECT_LE(right, static_cast<int>(measured) + 3) << text;
    EXPECT_GE(right, static_cast<int>(measured * 0.8f)) << text;
  }
}

// The real program, under SDL's offscreen driver: three dares typed into the editor and saved,
// then the pixels of their rows.
TEST(EditorScripts, EverySentenceIsDrawnWithoutBoxesAndArabicRightToLeft) {
  const std::string mixed = "ارقص الآن שיר Привет Γειά 你好 こんにちは 🎉";
  const std::string arabic = "ارقص الآن";
  struct Size {
    int width, height;
    const char* screenshot;  // its name under docs/
  };
  for (Size size : {Size{800, 480, "menu-editor-scripts-800.png"}, Size{1920, 1080, "menu-editor-scripts-1920.png"}}) {
    // The menu is laid out in fractions of the screen: taps are given at 800 x 480 and scaled.
    float k = static_cast<float>(size.width) / 800.0f;
    auto tap = [&](int x, int y) {
      return "tap " + std::to_string(static_cast<int>(x * k)) + " " + std::to_string(static_cast<int>(y * k)) + "\n";
    };
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vortello-scripts-" + std::to_string(size.width));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string shot = (dir / "editor.png").string();
    std::string script = "seconds 3.1\nads rewardedVideo ready\nads result finished\nframes 1\n" + tap(260, 122) +
                         "frames 1\n" + tap(256, 341) + "frames 3\n";
    std::string missing;
    platform::utf8::Append(missing, NO_GLYPH);
    // The README's picture is taken before the box is typed: the group's sentences alone.
    std::string picture = (dir / "sentences.png").string();
    for (const std::string& dare : {mixed, arabic, missing}) {
      if (dare == missing) script += "frames 1\nscreenshot " + picture + "\n";
      script += tap(400, 139) + "type " + dare + "\nframes 1\n" + tap(676, 202) + "frames 1\n";
    }
    script += "frames 1\nscreenshot " + shot + "\ndump\nprefs\n";
    std::ofstream((dir / "script.txt").string()) << script;

    std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software " +
                          std::string(VORTELLO_BINARY) + " --size " + std::to_string(size.width) + "x" +
                          std::to_string(size.height) + " --lang en --data-dir " + (dir / "prefs").string() +
                          " --script " + (dir / "script.txt").string() + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    ASSERT_EQ(pclose(pipe), 0) << output;

    // The rows of the saved dares, as the editor lists them: "N) sentence".
    struct Row {
      Box area;
      int fontSize = 0;
    };
    std::vector<Row> rows;
    for (const std::string& dare : {mixed, arabic, missing}) {
      std::string text = std::to_string(rows.size() + 1) + ") " + dare;
      std::smatch m;
      std::regex line("\"kind\":\"button\",\"text\":\"" + std::regex_replace(text, std::regex(R"([()?])"), R"(\$&)") +
                      "\",\"rect\":\\[([0-9.]+),([0-9.]+),([0-9.]+),([0-9.]+)\\].*?\"fontSize\":([0-9]+)");
      ASSERT_TRUE(std::regex_search(output, m, line)) << text << "\n" << output;
      float x = std::stof(m[1]), y = std::stof(m[2]), w = std::stof(m[3]), h = std::stof(m[4]);
      rows.push_back(
          {{static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + w) - 1, static_cast<int>(y + h) - 1},
           std::stoi(m[5])});
      size_t prefs = output.find("\"cmd\":\"prefs\"");
      EXPECT_NE(output.find(dare, prefs == std::string::npos ? output.size() : prefs), std::string::npos)
          << "the dare is stored as typed: " << dare;
    }
    Pixels screen(IMG_Load(shot.c_str()));
    ASSERT_GT(screen.width, 0) << shot;
    if (const char* docs = std::getenv("VORTELLO_SCREENSHOTS")) {
      std::filesystem::copy_file(picture, std::filesystem::path(docs) / size.screenshot,
                                 std::filesystem::copy_options::overwrite_existing);
    }

    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* roboto = TTF_OpenFont(ROBOTO.c_str(), rows[0].fontSize);
    ASSERT_NE(roboto, nullptr);
    Pixels box(TTF_RenderGlyph32_Blended(roboto, NO_GLYPH, SDL_Color{255, 255, 255, 255}));
    // The check finds the box where it is drawn, so that its silence elsewhere means something.
    EXPECT_TRUE(ShowsBox(screen, box, rows[2].area)) << size.width;
    EXPECT_FALSE(ShowsBox(screen, box, rows[0].area)) << size.width << ": a glyph of the mixed dare is a box";
    EXPECT_FALSE(ShowsBox(screen, box, rows[1].area)) << size.width << ": a glyph of the Arabic dare is a box";

    // The Arabic dare's ink, after its "2) ", matches the word drawn right to left, not left to
    // right.
    const Box& row = rows[1].area;
    std::vector<int> columns;
    int first = -1;
    for (int x = row.x0; x <= row.x1; ++x) {
      int n = 0;
      for (int y = row.y0; y <= row.y1; ++y) n += screen.Ink(x, y);
      if (n && first < 0) first = x;
      columns.push_back(n);
    }
    ASSERT_GE(first, 0);
    int prefix = 0;
    TTF_SizeUTF8(roboto, "2) ", &prefix, nullptr);
    std::vector<int> drawn(columns.begin() + (first - row.x0) + prefix - 2, columns.end());
    while (!drawn.empty() && drawn.back() == 0) drawn.pop_back();
    while (!drawn.empty() && drawn.front() == 0) drawn.erase(drawn.begin());
    ASSERT_GT(drawn.size(), 20u);
    TTF_Font* arabicFont = TTF_OpenFont(platform::sdl::DebianFallbackFonts()[0].file.c_str(), rows[1].fontSize);
    ASSERT_NE(arabicFont, nullptr);
    TTF_SetFontScriptName(arabicFont, "Arab");
    std::vector<double> reading[2];
    for (bool rightToLeft : {true, false}) {
      TTF_SetFontDirection(arabicFont, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
      Pixels word(TTF_RenderUTF8_Blended(arabicFont, arabic.c_str(), SDL_Color{255, 255, 255, 255}));
      reading[rightToLeft] = Profile(OpaqueColumns(word), 40);
    }
    std::vector<double> seen = Profile(drawn, 40);
    double rtl = Correlation(seen, reading[1]), ltr = Correlation(seen, reading[0]);
    EXPECT_GT(rtl, 0.8) << size.width;
    EXPECT_GT(rtl, ltr + 0.2) << size.width << ": right to left " << rtl << ", left to right " << ltr;
    TTF_CloseFont(arabicFont);
    TTF_CloseFont(roboto);
    TTF_Quit();
    std::filesystem::remove_all(dir);
  }
}

// The game's sentence box at 800 x 480, measured with the desktop's own font, whose glyphs are
// wider than the headless backend's even advances.
class DesktopSentenceBox : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    platform::sdl::SdlOptions options;
    options.width = 800;
    options.height = 480;
    options.vsync = false;
    options.fixedStep = true;
    options.assetRoots = {VORTELLO_ASSETS_DIR, VORTELLO_BUILD_ASSETS_DIR};
    std::string reason;
    auto backend = platform::sdl::SdlBackend::Open(options, nullptr, reason);
    ASSERT_NE(backend, nullptr) << reason;
    sdl = backend.get();
    engine::Platform::Install(std::move(backend));
  }
  void TearDown() override { engine::Platform::Install(nullptr); }
  platform::sdl::SdlBackend* sdl = nullptr;
};

TEST_F(DesktopSentenceBox, EachPackSentenceTakesAtMostThreeLines) {
  sentence_rules::SentenceBox box;
  for (const sentence_rules::PackTable& p : sentence_rules::PackTables()) {
    for (const std::string& s : *p.table) {
      EXPECT_LE(box.Lines(s), sentence_rules::MAX_BOX_LINES) << p.file << ": " << s;
    }
  }
}

// As the game draws them, with a dare's Another one and timer over the box, the timer idle and
// counting: every built-in sentence whole (drawn smaller where it needs, never cut), inside the
// box, and no line under a button.
TEST_F(DesktopSentenceBox, EveryBuiltInSentenceDrawsWholeInsideTheBoxClearOfItsButtons) {
  sentence_rules::SentenceBox box;
  for (const sentence_rules::PackTable& t : sentence_rules::BuiltInTables()) {
    for (const std::string& s : *t.table) {
      for (bool timerRunning : {false, true}) {
        sentence_rules::SentenceBox::Shown shown = box.Show(s, timerRunning);
        std::string where = t.file + (timerRunning ? ", timer counting: " : ": ") + s;
        EXPECT_EQ(shown.text, s) << where;
        EXPECT_TRUE(shown.faults.empty()) << where << sentence_rules::Listed(shown.faults);
      }
    }
  }
}

// On the desktop's pixels, a dare's timer counting over the box: the longest French sentence and
// a stored one of ten thousand characters draw their ink inside the box's panel (the box less its
// padding, where a line runs into neither the box's edge nor off it), and nothing changes
// outside the box.
TEST_F(DesktopSentenceBox, OnItsPixelsTheSentenceKeepsInsideTheBoxsPanel) {
  RegisterScenes(SceneOptions::NoVideos());
  engine::Scenes::Load("Game");
  engine::Engine::RunFrame();
  GameGUI* game = engine::Engine::FindComponent<GameGUI>();
  ASSERT_NE(game, nullptr);
  TempFolder folder{"vortello-box"};
  auto shot = [&](const std::string& sentence) {
    game->firstBottleTouch = false;
    game->showSentence = true;
    game->dareOrTruth = "dare";
    game->sentenceToShow = sentence;
    game->timerSeconds = 60.0f;
    // Started afresh for each picture, so that both show the same time left.
    game->timerStart = engine::Time::Now();
    for (int i = 0; i < 2; ++i) engine::Engine::RunFrame();
    std::string path = folder / "box.png", reason;
    EXPECT_TRUE(sdl->Screenshot(path, reason)) << reason;
    return Pixels(IMG_Load(path.c_str()));
  };
  Pixels blank = shot(" ");
  const gui::Rect box = game->sentenceBoxRect;
  const gui::Rect panel = gui::text::ContentBox(box, game->gameLabelStyle);
  for (const std::string& sentence :
       {sentence_rules::LongestSentence(Language::French), sentence_rules::TenThousandCharacters()}) {
    SCOPED_TRACE(sentence.substr(0, 40));
    Pixels drawn = shot(sentence);
    ASSERT_EQ(drawn.width, blank.width);
    long inPanel = 0, outOfPanel = 0, outside = 0;
    for (int y = 0; y < blank.height; ++y) {
      for (int x = 0; x < blank.width; ++x) {
        const Uint8 *a = blank.At(x, y), *b = drawn.At(x, y);
        int change = std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
        if (change == 0) continue;
        auto within = [&](const gui::Rect& r) {
          return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height;
        };
        if (!within(box)) {
          ++outside;
        } else if (within(panel)) {
          ++inPanel;
        } else {
          ++outOfPanel;
        }
      }
    }
    EXPECT_EQ(outside, 0) << "pixels changed outside the box";
    EXPECT_EQ(outOfPanel, 0) << "ink between the panel and the box's edge";
    EXPECT_GT(inPanel, 1000) << "the sentence is drawn";
  }
}
