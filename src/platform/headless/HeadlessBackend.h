#pragma once
// The headless backend: deterministic, nothing on a screen. It drives the tests and the
// scripted runs.
//
// Implements: a clock of exactly one scripted frame step per frame (platform/FrameStep.h); input queued from outside
// for coming frames; a screen size set from outside; resources found as files under an assets folder (nothing is
// decoded); fixed text metrics (each code point half the font size wide, lines 1.25 times the font size tall); and a
// record of the last draw list, sounds, links, log lines, quit, the sleep setting, the activity indicator and text
// input. Leaves out: any picture or sound output.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/FrameClock.h"
#include "platform/ScriptRecorder.h"
#include "platform/ScriptTarget.h"

namespace platform::headless {

using platform::LogLine;
using platform::SoundPlayed;

class HeadlessBackend final : public Backend, public ScriptTarget {
 public:
  // `store`: the preference store (memory when none). `assetsRoot`: where resource paths are
  // looked up (the project's assets/ when empty).
  explicit HeadlessBackend(std::unique_ptr<PrefStore> store = nullptr, std::string assetsRoot = {});

  double FrameTime() override;
  void PollEvents(std::vector<InputEvent>& events) override;
  ScreenSize Screen() override { return screen_; }
  void Present(const DrawList& drawList) override { lastDrawList_ = drawList; }
  void SceneShown() override { indicatorShowing_ = false; }

  Texture LoadTexture(std::string_view path) override;
  Font LoadFont(std::string_view path) override;
  Clip LoadClip(std::string_view path) override;
  float Advance(const Font& font, int fontSize, char32_t codePoint) override;
  float LineHeight(const Font& font, int fontSize) override;

  void PlaySound(int channel, const Clip& clip, bool muted) override;
  void MuteSound(int channel, bool muted) override { (void)channel, (void)muted; }

  std::string SystemLanguage() override { return language_; }
  void OpenLink(std::string_view url) override { recorder_.Link(url); }
  void Quit() override { quit_ = true; }
  bool QuitRequested() override { return quit_; }
  void SetNeverSleep(bool neverSleep) override { neverSleep_ = neverSleep; }
  void StartActivityIndicator() override { indicatorStarted_ = indicatorShowing_ = true; }
  void SetTextInput(bool active) override { textInput_ = active; }
  void SetEnterKeyHint(std::string_view hint) override { enterKeyHint_ = hint; }
  QrModules QrCode(std::string_view text) override;
  bool QrReady() override { return qrReady_; }
  // Only once DevicePacksShareLinks(true): then as the web page does, a few frames later.
  bool StartPackingShareLink(std::string_view text) override;
  std::optional<std::string> ShareLinkPacked() override { return packed_; }
  // Onto a clipboard of its own (Clipboard()).
  LinkSent SendLink(std::string_view url) override {
    clipboard_ = url;
    return LinkSent::Copied;
  }
  // Kept in memory (Exports()): a scripted run writes nothing into the user's documents.
  std::string ExportFile(std::string_view fileName, std::string_view content) override;

  void WriteLog(LogLevel level, std::string_view line) override;
  PrefStore& Prefs() override { return *store_; }

  // --- Driving it ---------------------------------------------------------------------------
  void SetSystemLanguage(std::string language) override { language_ = std::move(language); }
  void SetScreen(int width, int height) override { screen_ = {width, height, screen_.touchDensity}; }
  // A touch screen of this density from the next frame (0: none), as a phone's page reports it.
  void SetTouchDensity(float density) { screen_.touchDensity = density; }
  void QueueEvent(InputEvent event, int framesAhead = 0) override;
  // A device that packs share links itself, as the web page does: each start waits for
  // FinishPacking, with the text it was given in PackingText().
  void DevicePacksShareLinks(bool on) { devicePacks_ = on; }
  void FinishPacking(std::string packed) { packed_ = std::move(packed); }
  const std::string& PackingText() const { return packingText_; }
  // A QR encoder still loading (false), as the web page's first share screen finds it.
  void SetQrReady(bool ready) { qrReady_ = ready; }
  // Also prints each log line on standard error as it comes.
  void EchoLog(bool echo) { echo_ = echo; }

  // --- What it recorded -------------------------------------------------------------------------
  const std::vector<LogLine>& LogLines() const override { return recorder_.LogLines(); }
  const std::vector<SoundPlayed>& Sounds() const override { return recorder_.Sounds(); }
  const std::vector<std::string>& Links() const override { return recorder_.Links(); }
  // The exported files by name, in the order they were written.
  const std::vector<std::pair<std::string, std::string>>& Exports() const { return exports_; }
  const std::string& Clipboard() const { return clipboard_; }
  const DrawList& LastDrawList() const { return lastDrawList_; }
  bool NeverSleep() const { return neverSleep_; }
  bool IndicatorStarted() const override { return indicatorStarted_; }
  bool IndicatorShowing() const { return indicatorShowing_; }
  bool TextInput() const { return textInput_; }
  const std::string& EnterKeyHint() const { return enterKeyHint_; }
  long Frames() const { return clock_.Frames(); }

 private:
  bool AssetExists(std::string_view path, const char* extension) const;

  std::unique_ptr<PrefStore> store_;
  std::string assetsRoot_;
  std::string language_ = "en";
  ScreenSize screen_{800, 480};
  FrameClock clock_{true};
  DrawList lastDrawList_;
  ScriptRecorder recorder_;
  std::vector<std::pair<std::string, std::string>> exports_;
  std::string clipboard_;
  bool qrReady_ = true;
  bool devicePacks_ = false;
  std::string packingText_;
  std::optional<std::string> packed_;
  bool quit_ = false;
  bool neverSleep_ = false;
  bool indicatorStarted_ = false;
  bool indicatorShowing_ = false;
  bool textInput_ = false;
  std::string enterKeyHint_;
  bool echo_ = false;
};

}  // namespace platform::headless
