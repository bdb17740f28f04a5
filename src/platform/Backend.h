#pragma once
// The one narrow interface between the engine layer and the outside world. The engine's static
// facades forward here; game code never includes a backend. Backends: headless (tests and
// scripted runs), sdl (the desktop game), web (a phone's browser).
//
// Sections: frame and screen; resources and text metrics; sound; device services; log and store.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DrawList.h"
#include "platform/Input.h"
#include "platform/PrefStore.h"
#include "platform/Types.h"

namespace platform {

enum class LogLevel { Info, Error };

// A QR code's modules, row by row from the top left; `size` modules a side, without the quiet
// zone. Empty (size 0) when the text does not fit a code.
struct QrModules {
  int size = 0;
  std::vector<bool> dark;
};

enum class LinkSent { Failed, ShareSheet, Copied };

struct ScreenSize {
  int width = 0;
  int height = 0;
  // On a touch screen, its pixels per CSS pixel (the unit phones' guidelines size a thumb's
  // target in); 0 on a screen that is not one.
  float touchDensity = 0.0f;
};

class Backend {
  std::string defaultFont_;

 public:
  virtual ~Backend() = default;

  // --- Frame and screen ---------------------------------------------------------------------
  // Seconds since the program started, read once at the start of each frame.
  virtual double FrameTime() = 0;
  // Appends the input events that arrived since the last call, in arrival order.
  virtual void PollEvents(std::vector<InputEvent>& events) = 0;
  // The drawable size in pixels (not window points on high-density displays).
  virtual ScreenSize Screen() = 0;
  // Shows what the frame's repaint pass drew.
  virtual void Present(const DrawList& drawList) = 0;
  // The first frame of a newly loaded scene has been presented.
  virtual void SceneShown() {}
  // A picture a coming screen will draw as `command` does: a backend may read and scale it ahead,
  // on a frame with time to spare, so that the screen's first frame is not late. Asked again
  // after each presented frame while it stays coming.
  virtual void Prepare(const DrawCommand& /*command*/) {}

  // --- Resources and text metrics ------------------------------------------------------------
  // A picture, font or sound by resource path ("GUI/Textures/plus"), or nothing when there is
  // none. Called once per path: the engine caches what it gets.
  virtual Texture LoadTexture(std::string_view path) = 0;
  virtual Font LoadFont(std::string_view path) = 0;
  virtual Clip LoadClip(std::string_view path) = 0;
  // Text metrics in pixels. `font` may be empty (the default font); `fontSize` > 0.
  virtual float Advance(const Font& font, int fontSize, char32_t codePoint) = 0;
  virtual float LineHeight(const Font& font, int fontSize) = 0;
  // The resource path of the font a text without one is measured and drawn with. The engine
  // sets it when it installs the backend; a backend knows no game path of its own.
  void SetDefaultFont(std::string path) { defaultFont_ = std::move(path); }
  const std::string& DefaultFont() const { return defaultFont_; }

  // --- Sound -----------------------------------------------------------------------------
  // Plays `clip` from its start on `channel` (one per audio source), replacing what played
  // there. A muted channel plays silently.
  virtual void PlaySound(int channel, const Clip& clip, bool muted) = 0;
  virtual void MuteSound(int channel, bool muted) = 0;

  // --- Device services ---------------------------------------------------------------------
  // The device's language as the system reports it ("it", "fr_FR.UTF-8", "en-GB", ...), asked
  // anew at every call so that a change shows at the next use.
  virtual std::string SystemLanguage() = 0;
  // Hands a link to the system. The engine passes only http, https and mailto links.
  virtual void OpenLink(std::string_view url) = 0;
  // Ends the program once the current frame is over.
  virtual void Quit() = 0;
  virtual bool QuitRequested() = 0;
  virtual void SetNeverSleep(bool neverSleep) = 0;
  // The large activity indicator, over the scene; it goes when the next scene is shown.
  virtual void StartActivityIndicator() = 0;
  // The QR code of `text` (binary mode, low error correction: the most a code carries).
  virtual QrModules QrCode(std::string_view text) {
    (void)text;
    return {};
  }
  // Whether QrCode answers now. Where the encoder is loaded when first needed (the web page),
  // false until it has arrived; asking starts its loading. True again once it failed to load,
  // for QrCode to give no code.
  virtual bool QrReady() { return true; }
  // Where the device compresses a share link's text itself (the web page: the game has no zlib
  // there, the browser compresses asynchronously), starts packing `text` in the zlib format and
  // returns true; ShareLinkPacked() gives the bytes once ready. A new start replaces the one
  // before. False where the game packs its links itself.
  virtual bool StartPackingShareLink(std::string_view text) {
    (void)text;
    return false;
  }
  // Nothing while the packing goes on; then its bytes, or "" when it failed (a zlib stream is
  // never empty).
  virtual std::optional<std::string> ShareLinkPacked() { return std::string(); }
  // Writes `content` as the file `fileName` (a plain name, never a path) where the user keeps
  // documents. The file's full path, or "" when it could not be written.
  virtual std::string ExportFile(std::string_view fileName, std::string_view content) {
    (void)fileName, (void)content;
    return "";
  }
  // Hands a share link on: the device's share sheet where there is one, else the clipboard.
  // What happened to it.
  virtual LinkSent SendLink(std::string_view url) {
    (void)url;
    return LinkSent::Failed;
  }
  // Opens the device's file picker; a file picked arrives as a Shared input event. False where
  // there is none (the desktop takes files dropped on its window instead).
  virtual bool PickSharedFile() { return false; }
  virtual bool HasFilePicker() { return false; }
  // The address share links open when it is known at run time (the web page's own), else "".
  virtual std::string SharePage() { return ""; }
  // A text area has keyboard focus (the desktop turns text input on, a phone its keyboard).
  virtual void SetTextInput(bool active) { (void)active; }
  // What the on-screen keyboard's enter key says for the focused text area: "next", "done", or
  // empty for the keyboard's own choice.
  virtual void SetEnterKeyHint(std::string_view hint) { (void)hint; }

  // --- Log and store -------------------------------------------------------------------------
  // One line of the debug log, which the player never sees.
  virtual void WriteLog(LogLevel level, std::string_view line) = 0;
  // The preference store; owned by the backend and alive as long as it is.
  virtual PrefStore& Prefs() = 0;
};

}  // namespace platform
