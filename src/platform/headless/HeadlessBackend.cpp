/*
 * Runs without a window or decoded resources: loads only test that a file exists, text is measured
 * by formula, and sounds and log lines go to the recorder. QueueEvent fills the per-frame slots
 * that PollEvents empties one per call, so PollEvents has to run once a frame for `framesAhead` to
 * count frames.
 */
#include "platform/headless/HeadlessBackend.h"

#include <cstdio>
#include <filesystem>

#include "platform/prefs/MemoryPrefStore.h"
#ifndef __EMSCRIPTEN__
#include "platform/share/QrEncode.h"
#endif

namespace platform::headless {

// A null `store` is replaced by a MemoryPrefStore, and an empty `assetsRoot` by the directory
// compiled in.
HeadlessBackend::HeadlessBackend(std::unique_ptr<PrefStore> store, std::string assetsRoot)
    : store_(store ? std::move(store) : std::make_unique<MemoryPrefStore>()),
      assetsRoot_(assetsRoot.empty() ? VORTELLO_ASSETS_DIR : std::move(assetsRoot)) {}

double HeadlessBackend::FrameTime() {
  // Frame 0 is at 0 s; the clock never reads a real clock, so runs repeat exactly.
  return clock_.NextFrame();
}

void HeadlessBackend::PollEvents(std::vector<InputEvent>& events) { recorder_.TakeFrame(events); }

void HeadlessBackend::QueueEvent(InputEvent event, int framesAhead) { recorder_.Queue(std::move(event), framesAhead); }

bool HeadlessBackend::AssetExists(std::string_view path, const char* extension) const {
  // With an error code passed in, a path that cannot be examined counts as absent instead of
  // throwing.
  std::error_code ec;
  for (const std::string& root : {assetsRoot_, std::string(VORTELLO_BUILD_ASSETS_DIR)}) {
    if (std::filesystem::is_regular_file(root + "/" + std::string(path) + extension, ec)) return true;
  }
  return false;
}

Texture HeadlessBackend::LoadTexture(std::string_view path) {
  if (!AssetExists(path, ".png")) return nullptr;
  // The picture is not opened, so its size stays 0 x 0 and callers must not divide by it.
  return std::make_shared<TextureData>(TextureData{std::string(path), 0, 0, nullptr});
}

Font HeadlessBackend::LoadFont(std::string_view path) {
  if (!AssetExists(path, ".ttf")) return nullptr;
  return std::make_shared<FontData>(FontData{std::string(path), nullptr});
}

Clip HeadlessBackend::LoadClip(std::string_view path) {
  if (!AssetExists(path, ".wav")) return nullptr;
  return std::make_shared<ClipData>(ClipData{std::string(path), 0.0f, nullptr});
}

// Ignores the font and the character, so layouts do not depend on font files: at size 20 each
// advance is 10 and a line is 25 high.
float HeadlessBackend::Advance(const Font&, int fontSize, char32_t) { return static_cast<float>(fontSize) * 0.5f; }

float HeadlessBackend::LineHeight(const Font&, int fontSize) { return static_cast<float>(fontSize) * 1.25f; }

void HeadlessBackend::PlaySound(int channel, const Clip& clip, bool muted) { recorder_.Sound(clip, channel, muted); }

void HeadlessBackend::WriteLog(LogLevel level, std::string_view line) {
  recorder_.Log(level, line);
  if (echo_) {
    std::fprintf(stderr, "%s: %.*s\n", level == LogLevel::Error ? "error" : "info", static_cast<int>(line.size()),
                 line.data());
  }
}

QrModules HeadlessBackend::QrCode(std::string_view text) {
#ifdef __EMSCRIPTEN__
  // The web build has no QR encoder of its own (its page's headless runs draw no codes).
  (void)text;
  return {};
#else
  return share::QrEncode(text);
#endif
}

bool HeadlessBackend::StartPackingShareLink(std::string_view text) {
  if (!devicePacks_) return false;
  packingText_ = text;
  // Drops any result of an earlier request, so that it cannot pass for this text's.
  packed_.reset();
  return true;
}

// Writes nothing to disk: the content goes into exports_, and the returned path is only a text,
// such as "Documents/a.txt" for "a.txt".
std::string HeadlessBackend::ExportFile(std::string_view fileName, std::string_view content) {
  exports_.emplace_back(fileName, content);
  return "Documents/" + std::string(fileName);
}

}  // namespace platform::headless
