#pragma once
// The desktop backend, on SDL2.
//
// Implements: a resizable window (vsync at the display's rate, or none for measuring), a frame
// that would show what the screen already shows neither drawn nor presented (the loop then waits
// for input or the display's next refresh, so a still screen costs next to nothing), the
// screen size in drawable pixels, mouse and touch as pointer input, the wheel, text input
// while a text area has focus, Escape and the platform's back key as the back key; pictures
// through SDL2_image, or from the QOI the build packs beside a big picture's PNG (it decodes
// several times faster), each read when first drawn and kept in the renderer's own pixel format
// (the screen's own for an opaque one, copied without blending); text through SDL2_ttf with a
// cache of rendered lines bounded in lines and bytes (every script, with Debian's Noto fonts as
// fallbacks: FontFallback.h); nine-slice backgrounds; rotated pictures, of which only the
// visible part is turned; sounds through SDL2_mixer (silent, with one log line, where the
// machine has no sound device); links through the system's opener; the preferred locale as the
// system language; the screen saver off; an animated spinner as the activity indicator; the
// debug log on standard error; PNG screenshots for scripts.
// On the software renderer (a machine without a working GPU driver) it also keeps what the CPU
// would redo in every frame: each picture scaled once per size it is drawn at (bounded in bytes,
// dropped when unused; a picture drawn whole at one size keeps only its copy), and the screen as
// the unchanged first layers of the draw list leave it (the background, a panel at rest).
// Leaves out: rotated solid fills (nothing in the game turns one).
// Its rooms: SdlBackend.cpp the window, input, sound and device services; SdlPictures.cpp the
// drawing, the pictures (LoadTexture, ReadPicture) and their caches; SdlText.cpp the text.

#include <SDL_clipboard.h>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Backend.h"
#include "platform/FrameClock.h"
#include "platform/GlyphKey.h"
#include "platform/ScriptRecorder.h"
#include "platform/ScriptTarget.h"
#include "platform/share/Documents.h"
#include "platform/share/QrEncode.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Surface;

namespace platform::sdl {

class EarlyPictures;
class FontFallback;
struct SoundLibrary;

struct SdlOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  // Fixed frames of the scripted step (platform/FrameStep.h), as on the headless backend: a
  // script gives the same game everywhere.
  bool fixedStep = false;
  std::string language;  // empty: the user's preferred locale
  // Refuse SDL's memory-only drivers unless SDL_VIDEODRIVER asks for one: a player needs a window.
  bool needDisplay = false;
  // Info lines on standard error too; errors always go there.
  bool verbose = false;
  // The sound device and the sound, picture and text libraries open once the first frame is
  // shown, which does not wait for them (a player's window); sounds loaded or played meanwhile
  // are loaded and played then, and a picture or font needed sooner opens its library then.
  // Otherwise (scripts) they open with the window.
  bool deferOpening = false;
  // The first frame's pictures, decoded since the program started (none: each read as drawn).
  std::shared_ptr<EarlyPictures> earlyPictures;
  std::vector<std::string> assetRoots;
};

// How well the text cache does; for the benchmarks.
struct TextCacheStats {
  long hits = 0;
  long misses = 0;
  size_t entries = 0;
  size_t bytes = 0;
};

class SdlBackend final : public Backend, public ScriptTarget {
 public:
  // The rendered lines kept take at most this many bytes, with the lines of the frame drawn.
  static constexpr size_t TEXT_CACHE_BYTES = 16u << 20;

  // Opens the window, with `store` (memory when none). Null, with the reason, where there is no
  // display or SDL fails.
  static std::unique_ptr<SdlBackend> Open(const SdlOptions& options, std::unique_ptr<PrefStore> store,
                                          std::string& reason);
  ~SdlBackend() override;

  double FrameTime() override;
  void PollEvents(std::vector<InputEvent>& events) override;
  ScreenSize Screen() override;
  void Present(const DrawList& drawList) override;
  void Prepare(const DrawCommand& command) override;
  void SceneShown() override {
    // The screen loses the spinner even where the scene draws what it drew.
    redraw_ = redraw_ || indicatorShowing_;
    indicatorShowing_ = false;
  }

  Texture LoadTexture(std::string_view path) override;
  Font LoadFont(std::string_view path) override;
  Clip LoadClip(std::string_view path) override;
  float Advance(const Font& font, int fontSize, char32_t codePoint) override;
  float LineHeight(const Font& font, int fontSize) override;

  void PlaySound(int channel, const Clip& clip, bool muted) override;
  void MuteSound(int channel, bool muted) override;

  std::string SystemLanguage() override;
  void OpenLink(std::string_view url) override;
  void Quit() override { quit_ = true; }
  bool QuitRequested() override { return quit_; }
  void SetNeverSleep(bool neverSleep) override;
  void StartActivityIndicator() override;
  void SetTextInput(bool active) override;
  QrModules QrCode(std::string_view text) override { return share::QrEncode(text); }
  LinkSent SendLink(std::string_view url) override {
    return SDL_SetClipboardText(std::string(url).c_str()) == 0 ? LinkSent::Copied : LinkSent::Failed;
  }
  std::string ExportFile(std::string_view fileName, std::string_view content) override {
    return share::WriteExport(share::DocumentsFolder(), fileName, content);
  }

  void WriteLog(LogLevel level, std::string_view line) override;
  PrefStore& Prefs() override;
  // The store still opening beside the window: whatever reads it first waits for `take`, as
  // does the frame after the first, so that the store's lines come before what follows them.
  void UseStore(std::function<std::unique_ptr<PrefStore>()> take) { takeStore_ = std::move(take); }

  // ScriptTarget
  void QueueEvent(InputEvent event, int framesAhead) override;
  void SetScreen(int width, int height) override;
  void SetSystemLanguage(std::string language) override { options_.language = std::move(language); }
  bool Screenshot(const std::string& path, std::string& reason) override;
  const std::vector<LogLine>& LogLines() const override { return recorder_.LogLines(); }
  const std::vector<SoundPlayed>& Sounds() const override { return recorder_.Sounds(); }
  const std::vector<std::string>& Links() const override { return recorder_.Links(); }
  bool IndicatorStarted() const override { return indicatorStarted_; }

  TextCacheStats TextCache() const;
  // Scaled copies of pictures made so far, in frames and ahead of them.
  long ScaledCopiesMade() const { return scaledMade_; }
  // Frames drawn and presented: a frame that would show what the screen shows is not.
  long FramesPresented() const { return presented_; }

 private:
  struct Picture;
  struct QoiRead;
  struct ReadAhead;
  struct CachedLine {
    SDL_Texture* texture = nullptr;
    SDL_Texture* colour = nullptr;  // colour glyphs (emoji), drawn untinted over the texture
    int width = 0;
    int height = 0;
    size_t bytes = 0;
    long lastUsed = 0;
  };
  // A picture (or a piece of one) scaled to one size: its source and the size it was made for.
  struct ScaledKey {
    const Picture* picture = nullptr;
    int x = 0, y = 0, width = 0, height = 0;  // the piece of the picture
    int toWidth = 0, toHeight = 0;
    friend bool operator==(const ScaledKey&, const ScaledKey&) = default;
  };
  struct ScaledKeyHash {
    size_t operator()(const ScaledKey& k) const;
  };
  struct ScaledCopy {
    std::weak_ptr<void> source;  // expired once the picture is gone
    SDL_Texture* texture = nullptr;
    bool opaque = false;  // not one transparent pixel: copied, not blended
    size_t bytes = 0;
    long lastUsed = 0;
  };

  SdlBackend(const SdlOptions& options, std::unique_ptr<PrefStore> store);
  std::string FindAsset(std::string_view path, const char* extension) const;
  void* TtfFont(const Font& font, int fontSize);
  void Draw(const DrawList& drawList);
  void Clear(const DrawList& drawList);
  size_t DrawLayers(const DrawList& drawList);
  void DrawCommands(const DrawList& drawList, size_t from, size_t to);
  void DrawImage(SDL_Texture* texture, const Rect& source, const Rect& dest, const DrawCommand& command);
  void DrawPicture(const std::shared_ptr<void>& native, const Rect& source, const Rect& dest,
                   const DrawCommand& command);
  const ScaledCopy* Scaled(const std::shared_ptr<void>& native, const SDL_Rect& source, int width, int height);
  bool Opaque(int width, int height);
  bool CoversScreen(const DrawCommand& command);
  std::string ReadSize(Picture& picture);
  bool ReadPicture(Picture& picture);
  bool Readable(Picture& picture, bool read, const std::string& reason);
  bool OpenQoi(Picture& picture, QoiRead& qoi, std::string& reason);
  bool CloseQoi(Picture& picture, QoiRead& qoi, bool decoded);
  void CheckToldSize(Picture& picture, int width, int height);
  void StartReadAhead(const std::shared_ptr<void>& native);
  void FinishReadAhead();
  SDL_Texture* Source(Picture& picture);
  void EvictScaled();
  void DrawNineSlice(const DrawCommand& command);
  void DrawText(const DrawCommand& command);
  void DrawSpinner();
  void EvictText();
  float PointerScale() const;
  void Pace(bool drawn);
  void ReadRefreshRate();
  void FirstFrameShown();
  void OpenLibraries();
  void OpenAudio();
  Clip LoadChunk(const std::string& path, const std::string& file);

  SdlOptions options_;
  std::unique_ptr<PrefStore> store_;
  std::function<std::unique_ptr<PrefStore>()> takeStore_;  // the store until it is taken
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* dot_ = nullptr;         // the spinner's dot
  uint32_t pixelFormat_ = 0;           // the renderer's own: pictures in it are copied unconverted
  uint32_t alphaMask_ = 0xFF000000u;   // of a pixel in that format
  uint32_t opaqueFormat_ = 0;          // the screen's own, for pictures without transparency
  bool scaleOnce_ = false;             // the renderer scales on the CPU: keep scaled copies
  const SoundLibrary* mix_ = nullptr;  // loaded with the sound device
  bool audio_ = false;
  bool textOpened_ = false;  // the text library started, with the first font
  // Until the sound device opens (deferOpening): the log lines written meanwhile, held so that its
  // line keeps its place before them; the clips loaded and the sounds played meanwhile.
  bool audioPending_ = false;
  bool afterFirstFrame_ = false;  // the first frame has shown: the next opens what it did not need
  std::vector<LogLine> heldLog_;
  struct WaitingClip {
    std::weak_ptr<ClipData> clip;
    std::string file;
  };
  std::vector<WaitingClip> waitingClips_;
  struct WaitingSound {
    int channel = 0;
    Clip clip;
    bool muted = false;
  };
  std::vector<WaitingSound> waitingSounds_;
  FrameClock clock_;
  double frameStart_ = 0.0;             // wall seconds at the start of the running frame
  double refreshSeconds_ = 1.0 / 60.0;  // the display's: still frames wait so long at most
  bool inputWakes_ = true;              // waiting for input can end a wait (not in memory)
  bool redraw_ = true;                  // the window lost what it showed (exposed, resized)
  bool spare_ = false;                  // the last frame was unchanged: time for reading ahead
  long presented_ = 0;
  long frames_ = 0;  // frames drawn: the caches' clock
  DrawList last_;
  // The screen as the first layerCommands_ of the draw list leave it (software renderer).
  SDL_Texture* layers_ = nullptr;
  ScreenSize layersSize_;
  DrawList layerCommands_;
  std::vector<Rect> clips_;
  // Fonts by path and size; the default font under the empty path.
  std::map<std::pair<std::string, int>, void*> ttf_;
  AdvanceCache advances_;
  std::unique_ptr<FontFallback> fallback_;  // the fonts for the scripts the game font lacks
  std::unordered_map<std::string, CachedLine> lines_;
  size_t lineBytes_ = 0;
  std::unordered_map<ScaledKey, ScaledCopy, ScaledKeyHash> scaled_;
  size_t scaledBytes_ = 0;
  long scaledMade_ = 0;
  std::shared_ptr<ReadAhead>
      ahead_;  // a coming screen's picture being decoded (shared: its type is the pictures' room's)
  long textHits_ = 0;
  long textMisses_ = 0;
  bool textInput_ = false;
  bool indicatorStarted_ = false;
  bool indicatorShowing_ = false;
  double indicatorSince_ = 0.0;
  bool quit_ = false;
  ScriptRecorder recorder_;

  // Reading ahead for the coming screens (SdlPictures.cpp): what the pictures named since the
  // last frame hold, whether the next ones wait, and the pictures read for them, each with the
  // last drawn frame that named it.
  size_t readAheadBytes_ = 0;
  bool readAheadFull_ = false;
  std::vector<std::pair<std::weak_ptr<void>, long>> readAhead_;
  void StartScaling(const std::shared_ptr<void>& native, const ScaledKey& key);
  void FinishScaling(ReadAhead& ahead, bool done);
  void MarkReadAhead(const std::shared_ptr<void>& native, bool read);
  void ReleaseUnusedReadAhead();
  bool Upload(Picture& picture, SDL_Surface* loaded, bool opaque, const SDL_Rect& visible, std::string& reason);
  const ScaledCopy* Kept(const std::shared_ptr<void>& native, const ScaledKey& key, SDL_Texture* copy, bool opaque);

  // A big picture drawn only smaller than itself, its copy scaled from its file a band at a time
  // (SdlPictures.cpp): its full size never held. What the coming ones named hold.
  size_t readAheadBandedBytes_ = 0;
  bool Bandable(const Picture& picture, const ScaledKey& key) const;
  const ScaledCopy* ReadBanded(const std::shared_ptr<void>& native, const ScaledKey& key);
  bool OpenBanded(Picture& picture, const ScaledKey& key, QoiRead& qoi, SDL_Texture*& copy, std::string& reason);
  const ScaledCopy* CloseBanded(const std::shared_ptr<void>& native, const ScaledKey& key, QoiRead& qoi,
                                SDL_Texture* copy, bool scaled, const std::string& reason);
  void StartBanded(const std::shared_ptr<void>& native, const ScaledKey& key);
  SDL_Texture* Flattened(SDL_Texture* copy, int width, int height);
};

}  // namespace platform::sdl
