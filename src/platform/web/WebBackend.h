#pragma once
// The web backend: the game on a page in a phone's browser, built to WebAssembly. The page's
// script (web/page.js) owns the canvas, the pictures, sounds and font it loads (the font before
// the first frame, pictures and sounds as they arrive), and the browser's events; this backend
// reaches it through small EM_JS functions. A frame that would draw a picture not yet arrived is
// not drawn: the last one stays, under the spinner.
//
// Implements: the screen size as the canvas size in device pixels (following rotation and
// resizing), landscape on a portrait page too, which shows the canvas turned a quarter; pointer
// and touch input in canvas pixels, through that turn (one pointer; a cancelled touch taps
// nothing) and the wheel; typing through a hidden input element that phones show their keyboard for, with
// backspace, delete, enter, arrows, home and end; Escape and the browser's back button as the
// back key; Canvas 2D drawing of pictures stretched and turned about a pivot, nine-slice
// backgrounds, text runs in the web font with metrics from the canvas, solid fills and clips;
// a frame that changed in part drawn only where it changed, and one that did not change not at
// all (the page then runs the game on a timer at half the rate, see page.js); a picture turning
// with nothing over it (the spinning bottle) on a layer the page turns, off the canvas;
// sounds through Web Audio (silent, with one log line, where the browser has none); the browser's
// language as the system language; links in a new tab; the screen wake lock for never-sleep; a
// CSS spinner as the activity indicator; a goodbye screen on quit; the debug log on the
// browser's console; the preference store in local storage.
// Leaves out: tinting pictures by colour (only their alpha is applied; the game tints none) and
// screenshots for scripts (the browser test takes them).

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Backend.h"
#include "platform/GlyphKey.h"
#include "platform/web/ChangedRegion.h"

namespace platform::web {

class WebBackend final : public Backend {
 public:
  // With the preference store in the page's local storage (memory when it cannot be used).
  WebBackend();
  ~WebBackend() override;

  double FrameTime() override;
  void PollEvents(std::vector<InputEvent>& events) override;
  ScreenSize Screen() override;
  void Present(const DrawList& drawList) override;
  void SceneShown() override;
  // Draws the frame the canvas shows again, whole and at once (for the browser test).
  void RedrawWhole();

  Texture LoadTexture(std::string_view path) override;
  Font LoadFont(std::string_view path) override;
  Clip LoadClip(std::string_view path) override;
  float Advance(const Font& font, int fontSize, char32_t codePoint) override;
  float LineHeight(const Font& font, int fontSize) override;

  void PlaySound(int channel, const Clip& clip, bool muted) override;
  void MuteSound(int channel, bool muted) override;

  std::string SystemLanguage() override;
  void OpenLink(std::string_view url) override;
  // Shows the goodbye screen; the main loop stops after this frame.
  void Quit() override;
  bool QuitRequested() override { return quit_; }
  void SetNeverSleep(bool neverSleep) override;
  void StartActivityIndicator() override;
  void SetTextInput(bool active) override;
  void SetEnterKeyHint(std::string_view hint) override;
  QrModules QrCode(std::string_view text) override;
  bool QrReady() override;
  bool StartPackingShareLink(std::string_view text) override;
  std::optional<std::string> ShareLinkPacked() override;
  std::string ExportFile(std::string_view fileName, std::string_view content) override;
  std::string SharePage() override;
  LinkSent SendLink(std::string_view url) override;
  bool PickSharedFile() override;
  bool HasFilePicker() override { return true; }

  void WriteLog(LogLevel level, std::string_view line) override;
  PrefStore& Prefs() override { return *store_; }

 private:
  // Draws only where the frame differs from the last one, if that pays; false when it is to be
  // drawn whole.
  bool DrawChanged(const DrawList& drawList);
  // Draws the frame on the canvas: whole, in part, or not at all when it shows it already.
  void DrawOnCanvas(const DrawList& drawList);
  // The commands from `from` to `to`; with `region`, only those that reach it.
  void DrawCommands(const DrawList& drawList, size_t from, size_t to, const PixelRegion* region = nullptr);
  // The part of a picture that shows, asked of the page once.
  Rect Ink(const TextureData& picture);
  void DrawImage(int image, const Rect& source, const Rect& dest, const DrawCommand& command);
  void DrawNineSlice(const DrawCommand& command);
  void DrawText(const DrawCommand& command);

  std::unique_ptr<PrefStore> store_;
  double start_ = 0.0;
  ScreenSize screen_;
  AdvanceCache advances_;
  DrawList shown_;          // the last frame presented
  DrawList last_;           // what the canvas shows: the last frame, less a picture on the turned layer
  bool lifted_ = false;     // whether a picture shows on the turned layer
  DrawList layerCommands_;  // what the page's picture of the screen holds
  int settledFrames_ = 0;   // frames in a row with more the same than the layers hold
  std::vector<Rect> clipsOpen_;
  std::unordered_map<int, Rect> inks_;  // by the page's picture id
  PictureInk ink_;
  bool waitingForPictures_ = false;
  bool textInput_ = false;
  std::string enterKeyHint_;
  bool quit_ = false;
};

}  // namespace platform::web
