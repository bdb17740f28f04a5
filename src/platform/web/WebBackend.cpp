// The web backend. Sections: the page's functions; opening; frame and input; drawing;
// resources and text; sound; device services; pace and the test hook; log.

#include "platform/web/WebBackend.h"

#include <emscripten.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/NineSlice.h"
#include "platform/web/ChangedRegion.h"
#include "platform/web/LocalStorage.h"
#include "platform/web/StoragePrefStore.h"

namespace platform::web {

// --- The page's functions ----------------------------------------------------------------------
// Each one is a thin call into the page's script (window.vortelloPage, web/page.js), which
// keeps the canvas, the loaded pictures, sounds and fonts, and the queue of browser events.

namespace {

// The EM_JS bodies are JavaScript, which the C++ formatter would break (=== into == =).
// clang-format off
EM_JS(void, PageScreen, (int* size), {
  const s = vortelloPage.screen();
  HEAP32[size >> 2] = s[0];
  HEAP32[(size >> 2) + 1] = s[1];
  HEAP32[(size >> 2) + 2] = Math.round((s[2] || 0) * 1000);
});

// One queued browser event: its type (0 when the queue is empty), its numbers in out[0..2] and
// its typed text in `text`.
EM_JS(int, PageNextEvent, (float* out, char* text, int capacity), {
  const e = vortelloPage.nextEvent();
  if (!e) return 0;
  if (e.type === 8) {
    // Something shared (a link the page was opened with): too long for `text`, it waits for
    // PageTakeShared, its length in UTF-8 bytes in out[2].
    globalThis.vortelloSharedText = e.text;
    HEAPF32[(out >> 2) + 2] = new TextEncoder().encode(e.text).length;
    return e.type;
  }
  HEAPF32[out >> 2] = e.x || 0;
  HEAPF32[(out >> 2) + 1] = e.y || 0;
  HEAPF32[(out >> 2) + 2] = e.key || 0;
  stringToUTF8(e.text || "", text, capacity);
  return e.type;
});

EM_JS(void, PageTakeShared, (char* out, int capacity), {
  stringToUTF8(globalThis.vortelloSharedText || "", out, capacity);
  globalThis.vortelloSharedText = null;
});

EM_JS(int, PageQrCode, (const char* text, char* out, int capacity), {
  const bits = vortelloPage.qrCode(UTF8ToString(text));
  if (!bits || bits.length + 1 > capacity) return 0;
  stringToUTF8(bits, out, capacity);
  return Math.round(Math.sqrt(bits.length));
});
// The page loads its QR encoder when first asked; the browser packs share links.
EM_JS(int, PageQrReady, (), { return vortelloPage.qrReady() ? 1 : 0; });
EM_JS(int, PagePackShareLink, (const char* text, int length), {
  return vortelloPage.packLink(HEAPU8.slice(text, text + length)) ? 1 : 0;
});
// The packed bytes' length: -1 while packing, -2 when it failed.
EM_JS(int, PagePackedLength, (), { return vortelloPage.packedLength(); });
EM_JS(void, PageTakePacked, (char* out), { HEAPU8.set(vortelloPage.takePacked(), out); });
EM_JS(int, PageDownload, (const char* name, const char* text), {
  return vortelloPage.download(UTF8ToString(name), UTF8ToString(text)) ? 1 : 0;
});
EM_JS(int, PageSendLink, (const char* url), { return vortelloPage.sendLink(UTF8ToString(url)); });
EM_JS(int, PagePickFile, (), { return vortelloPage.pickFile() ? 1 : 0; });
EM_JS(void, PageAddress, (char* out, int capacity), { stringToUTF8(vortelloPage.address(), out, capacity); });

EM_JS(void, PageBeginFrame, (int layers), { vortelloPage.beginFrame(!!layers); });
EM_JS(int, PageCanvasReset, (), { return vortelloPage.canvasReset() ? 1 : 0; });
EM_JS(void, PageBeginLayers, (), { vortelloPage.beginLayers(); });
// A frame drawn only inside `count` rectangles of four ints (x, y, width, height) each, over the
// kept layers when `layers`.
EM_JS(void, PageBeginRegion, (const int* rects, int count, int layers), {
  vortelloPage.beginRegion(HEAP32.subarray(rects >> 2, (rects >> 2) + count * 4), !!layers);
});
EM_JS(void, PageEndLayers, (), { vortelloPage.endLayers(); });
// Shows a picture on the layer the browser turns; false when the page cannot, and the picture is
// to be drawn on the canvas.
EM_JS(int, PageLift, (int image, float sx, float sy, float sw, float sh, float x, float y, float w, float h,
                      float rotation, float px, float py), {
  return vortelloPage.lift(image, sx, sy, sw, sh, x, y, w, h, rotation, px, py) ? 1 : 0;
});
EM_JS(void, PageDropLift, (), { vortelloPage.dropLift(); });
EM_JS(void, PageEndFrame, (), { vortelloPage.endFrame(); });
EM_JS(void, PageFill,
      (float x, float y, float w, float h, float r, float g, float b, float a, float rotation, float px, float py),
      { vortelloPage.fill(x, y, w, h, r, g, b, a, rotation, px, py); });
EM_JS(void, PageImage,
      (int image, float sx, float sy, float sw, float sh, float x, float y, float w, float h, float alpha,
       float rotation, float px, float py),
      { vortelloPage.image(image, sx, sy, sw, sh, x, y, w, h, alpha, rotation, px, py); });
EM_JS(void, PageText,
      (const char* text, int font, int size, float x, float y, float r, float g, float b, float a, float rotation,
       float px, float py),
      { vortelloPage.text(UTF8ToString(text), font, size, x, y, r, g, b, a, rotation, px, py); });
EM_JS(void, PagePushClip, (float x, float y, float w, float h), { vortelloPage.pushClip(x, y, w, h); });
EM_JS(void, PagePopClip, (), { vortelloPage.popClip(); });

// A loaded picture's id, with its size in size[0..1]; -1 when the page has none by that path.
EM_JS(int, PageImageId, (const char* path, int* size), {
  const found = vortelloPage.imageId(UTF8ToString(path));
  if (found < 0) return -1;
  const s = vortelloPage.imageSize(found);
  HEAP32[size >> 2] = s[0];
  HEAP32[(size >> 2) + 1] = s[1];
  return found;
});
EM_JS(int, PageAllPicturesArrived, (), { return vortelloPage.allPicturesArrived() ? 1 : 0; });
EM_JS(int, PagePictureArrived, (int image), { return vortelloPage.pictureArrived(image) ? 1 : 0; });
// The part of a picture that is not fully transparent, into part[0..3] (x, y, width, height).
EM_JS(void, PagePictureInk, (int image, int* part), {
  const p = vortelloPage.pictureInk(image);
  for (let i = 0; i < 4; i++) HEAP32[(part >> 2) + i] = p[i];
});
EM_JS(void, PageWaiting, (int on), { vortelloPage.waiting(!!on); });
EM_JS(int, PageFontId, (const char* path), { return vortelloPage.fontId(UTF8ToString(path)); });
EM_JS(float, PageAdvance, (int font, int size, int codePoint), { return vortelloPage.advance(font, size, codePoint); });
EM_JS(float, PageLineHeight, (int font, int size), { return vortelloPage.lineHeight(font, size); });
EM_JS(int, PageSoundId, (const char* path), { return vortelloPage.soundId(UTF8ToString(path)); });
EM_JS(float, PageSoundSeconds, (int sound), { return vortelloPage.soundSeconds(sound); });
EM_JS(int, PageHasAudio, (), { return vortelloPage.hasAudio() ? 1 : 0; });
EM_JS(void, PagePlaySound, (int channel, int sound, int muted), { vortelloPage.playSound(channel, sound, !!muted); });
EM_JS(void, PageMuteSound, (int channel, int muted), { vortelloPage.muteSound(channel, !!muted); });

EM_JS(void, PageLanguage, (char* out, int capacity), { stringToUTF8(vortelloPage.language(), out, capacity); });
EM_JS(void, PageOpenLink, (const char* url), { vortelloPage.openLink(UTF8ToString(url)); });
EM_JS(void, PageGoodbye, (), { vortelloPage.goodbye(); });
EM_JS(void, PageNeverSleep, (int on), { vortelloPage.neverSleep(!!on); });
EM_JS(void, PageSpinner, (int on), { vortelloPage.spinner(!!on); });
EM_JS(void, PageTextInput, (int on), { vortelloPage.textInput(!!on); });
EM_JS(void, PageEnterKeyHint, (const char* hint), { vortelloPage.enterKeyHint(UTF8ToString(hint)); });
EM_JS(void, PageLog, (int error, const char* line), { vortelloPage.log(!!error, UTF8ToString(line)); });

// clang-format on

// Room for one typed chunk; the page never sends more in one event.
constexpr int TEXT_CAPACITY = 512;
constexpr int LANGUAGE_CAPACITY = 64;
// The measured advances kept, in bytes, each entry counted with its hash node.
constexpr size_t ADVANCE_CACHE_BYTES = 512 * 1024;
constexpr size_t ADVANCE_ENTRY_BYTES = sizeof(std::pair<const GlyphKey, float>) + 3 * sizeof(void*);

// The page's id of a resource, kept in the handle's native slot.
std::shared_ptr<void> PageHandle(int id) { return std::make_shared<int>(id); }
int PageId(const std::shared_ptr<void>& native) { return native ? *static_cast<const int*>(native.get()) : -1; }

Key KeyOf(float code) {
  // The page's codes are the Key enumerators' values.
  int k = static_cast<int>(code);
  if (k <= static_cast<int>(Key::None) || k > static_cast<int>(Key::Tab)) return Key::None;
  return static_cast<Key>(k);
}

}  // namespace

// --- Opening -------------------------------------------------------------------------------------

namespace {
// The backend the page draws with, for the test hook.
WebBackend* drawing = nullptr;
}  // namespace

WebBackend::WebBackend()
    : start_(emscripten_get_now()), ink_([this](const TextureData& picture) { return Ink(picture); }) {
  store_ = std::make_unique<StoragePrefStore>(std::make_unique<LocalStorage>(),
                                              [this](std::string_view line) { WriteLog(LogLevel::Error, line); });
  if (!PageHasAudio()) WriteLog(LogLevel::Error, "This browser has no Web Audio; the game plays silently");
  drawing = this;
}

WebBackend::~WebBackend() {
  if (drawing == this) drawing = nullptr;
}

// --- Frame and input ---------------------------------------------------------------------------

double WebBackend::FrameTime() { return (emscripten_get_now() - start_) / 1000.0; }

ScreenSize WebBackend::Screen() {
  int size[3] = {0, 0, 0};
  PageScreen(size);
  // The density comes in thousandths.
  screen_ = {size[0], size[1], static_cast<float>(size[2]) / 1000.0f};
  return screen_;
}

void WebBackend::PollEvents(std::vector<InputEvent>& events) {
  float numbers[3];
  char text[TEXT_CAPACITY];
  for (;;) {
    int type = PageNextEvent(numbers, text, TEXT_CAPACITY);
    if (type == 0) break;
    if (type > static_cast<int>(InputType::Shared) + 1) continue;
    InputEvent event;
    // The page's type codes are the InputType enumerators' values plus one.
    event.type = static_cast<InputType>(type - 1);
    switch (event.type) {
      case InputType::PointerDown:
      case InputType::PointerUp:
      case InputType::PointerMove: event.position = {numbers[0], numbers[1]}; break;
      case InputType::Scroll:
        event.position = {numbers[0], numbers[1]};
        event.scroll = {0.0f, numbers[2]};
        break;
      case InputType::Text: event.text = text; break;
      case InputType::Shared: {
        // At most MAX_SHARED_BYTES + 1 of it: the game refuses a longer one as oversized.
        size_t length = std::min(static_cast<size_t>(numbers[2]), MAX_SHARED_BYTES + 1);
        event.text.assign(length + 1, '\0');
        PageTakeShared(event.text.data(), static_cast<int>(event.text.size()));
        event.text.resize(std::strlen(event.text.c_str()));
        break;
      }
      case InputType::KeyDown:
      case InputType::KeyUp:
        event.key = KeyOf(numbers[2]);
        if (event.key == Key::None) continue;
        break;
    }
    events.push_back(std::move(event));
  }
}

// --- Drawing -----------------------------------------------------------------------------------

namespace {

// The fewest unchanged leading commands worth a picture of the screen: one alone (the
// background) costs a copy either way.
constexpr size_t MIN_LAYERS = 2;
// Frames for which more leading commands must stay the same before the layers take them in.
constexpr int LAYERS_SETTLE_FRAMES = 10;

// Whether every picture the frame draws has arrived; the page loads some while the splash plays.
bool PicturesArrived(const DrawList& drawList) {
  if (PageAllPicturesArrived()) return true;
  return std::all_of(drawList.begin(), drawList.end(), [](const DrawCommand& c) {
    bool picture = c.op == DrawOp::Image || c.op == DrawOp::NineSlice;
    return !picture || !c.texture || !c.texture->native || PagePictureArrived(PageId(c.texture->native));
  });
}

}  // namespace

void WebBackend::Present(const DrawList& drawList) {
  // A screen is never drawn without its pictures: the last frame stays, under the spinner.
  bool arrived = PicturesArrived(drawList);
  if (arrived == waitingForPictures_) {
    waitingForPictures_ = !arrived;
    PageWaiting(waitingForPictures_ ? 1 : 0);
  }
  if (!arrived) return;
  // A resized canvas has lost what it showed, and its kept layers their size.
  bool reset = PageCanvasReset() != 0;
  if (reset) {
    last_.clear();
    layerCommands_.clear();
  }
  // A picture turning with nothing over it goes to the layer the browser turns: the canvas then
  // changes only where something else did. It comes back to the canvas once it stops.
  std::optional<size_t> alone =
      reset ? std::nullopt : TurningAlone(shown_, drawList, screen_.width, screen_.height, ink_);
  if (alone) {
    const DrawCommand& c = drawList[*alone];
    int image = c.texture ? PageId(c.texture->native) : -1;
    if (image < 0 ||
        !PageLift(image, 0.0f, 0.0f, static_cast<float>(c.texture->width), static_cast<float>(c.texture->height),
                  c.rect.x, c.rect.y, c.rect.width, c.rect.height, c.rotation, c.pivot.x, c.pivot.y)) {
      alone.reset();
    }
  }
  if (lifted_ && !alone) PageDropLift();
  lifted_ = alone.has_value();
  shown_ = drawList;
  if (alone) {
    DrawList rest = drawList;
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(*alone));
    DrawOnCanvas(rest);
  } else {
    DrawOnCanvas(drawList);
  }
}

void WebBackend::DrawOnCanvas(const DrawList& drawList) {
  if (drawList == last_) {
    // What the canvas shows already: nothing is drawn.
    return;
  }
  if (!last_.empty() && DrawChanged(drawList)) {
    last_ = drawList;
    return;
  }
  // The leading commands that stayed the same are drawn once into the page's picture of the
  // screen, which is copied from then on while they stay the same, as on the desktop.
  // Drawing them costs the page a whole screen of pixels: they are drawn only once more of the
  // frame has stayed the same for a while, not at each pause of something moving, and dropped
  // when what they hold changed.
  size_t layered = CommonLayers(drawList, layerCommands_);
  size_t stable = CommonLayers(drawList, last_);
  settledFrames_ = stable > layerCommands_.size() ? settledFrames_ + 1 : 0;
  bool grow = settledFrames_ >= LAYERS_SETTLE_FRAMES && stable >= MIN_LAYERS;
  if (layered < layerCommands_.size() || grow) {
    layerCommands_.clear();
    layered = 0;
    if (grow) {
      settledFrames_ = 0;
      PageBeginLayers();
      DrawCommands(drawList, 0, stable);
      PageEndLayers();
      layerCommands_.assign(drawList.begin(), drawList.begin() + static_cast<std::ptrdiff_t>(stable));
      layered = stable;
    }
  }
  PageBeginFrame(layered > 0 ? 1 : 0);
  DrawCommands(drawList, layered, drawList.size());
  PageEndFrame();
  last_ = drawList;
}

bool WebBackend::DrawChanged(const DrawList& drawList) {
  std::optional<PixelRegion> region = ChangedRegion(last_, drawList, screen_.width, screen_.height, ink_);
  if (!region) return false;
  // What changed lies off the screen.
  if (region->empty()) return true;
  // The kept layers still serve while the frame starts with all they hold.
  size_t layered = CommonLayers(drawList, layerCommands_);
  if (layered < layerCommands_.size()) {
    layerCommands_.clear();
    layered = 0;
  }
  static_assert(sizeof(PixelRect) == 4 * sizeof(int), "the page reads the rectangles as ints");
  PageBeginRegion(&region->front().x, static_cast<int>(region->size()), layered > 0 ? 1 : 0);
  DrawCommands(drawList, layered, drawList.size(), &*region);
  PageEndFrame();
  return true;
}

Rect WebBackend::Ink(const TextureData& picture) {
  int id = PageId(picture.native);
  auto found = inks_.find(id);
  if (found != inks_.end()) return found->second;
  int part[4] = {0, 0, picture.width, picture.height};
  if (id >= 0) PagePictureInk(id, part);
  Rect ink{static_cast<float>(part[0]), static_cast<float>(part[1]), static_cast<float>(part[2]),
           static_cast<float>(part[3])};
  // Until the picture has arrived the page gives its whole box: asked again once it is there.
  if (id >= 0 && PagePictureArrived(id)) inks_.emplace(id, ink);
  return ink;
}

void WebBackend::DrawCommands(const DrawList& drawList, size_t from, size_t to, const PixelRegion* region) {
  int clips = 0;
  // Drawn in parts, a command that reaches none of them is left out; each clip is already cut
  // by the ones around it, so the innermost one is what cuts the command.
  clipsOpen_.clear();
  Rect screen{0.0f, 0.0f, static_cast<float>(screen_.width), static_cast<float>(screen_.height)};
  for (size_t i = from; i < to; ++i) {
    const DrawCommand& c = drawList[i];
    bool clip = c.op == DrawOp::PushClip || c.op == DrawOp::PopClip;
    if (region && !clip && !Reaches(c, clipsOpen_.empty() ? screen : clipsOpen_.back(), *region, ink_)) continue;
    switch (c.op) {
      case DrawOp::Fill:
        PageFill(c.rect.x, c.rect.y, c.rect.width, c.rect.height, c.color.r, c.color.g, c.color.b, c.color.a,
                 c.rotation, c.pivot.x, c.pivot.y);
        break;
      case DrawOp::Image:
        if (c.texture && c.texture->native) {
          DrawImage(PageId(c.texture->native),
                    {0, 0, static_cast<float>(c.texture->width), static_cast<float>(c.texture->height)}, c.rect, c);
        }
        break;
      case DrawOp::NineSlice: DrawNineSlice(c); break;
      case DrawOp::Text: DrawText(c); break;
      case DrawOp::PushClip:
        // Each clip is already cut by the ones around it: the page only sets it.
        PagePushClip(c.rect.x, c.rect.y, c.rect.width, c.rect.height);
        clipsOpen_.push_back(c.rect);
        ++clips;
        break;
      case DrawOp::PopClip:
        if (clips > 0) {
          PagePopClip();
          clipsOpen_.pop_back();
          --clips;
        }
        break;
    }
  }
}

void WebBackend::DrawImage(int image, const Rect& source, const Rect& dest, const DrawCommand& c) {
  if (image < 0 || dest.width <= 0 || dest.height <= 0) return;
  PageImage(image, source.x, source.y, source.width, source.height, dest.x, dest.y, dest.width, dest.height, c.color.a,
            c.rotation, c.pivot.x, c.pivot.y);
}

void WebBackend::DrawNineSlice(const DrawCommand& c) {
  if (!c.texture || !c.texture->native) return;
  int image = PageId(c.texture->native);
  SlicePieces slices =
      NineSlicePieces(static_cast<float>(c.texture->width), static_cast<float>(c.texture->height), c.slices, c.rect);
  for (int i = 0; i < slices.count; ++i) DrawImage(image, slices.pieces[i].source, slices.pieces[i].dest, c);
}

void WebBackend::DrawText(const DrawCommand& c) {
  if (c.text.empty() || c.fontSize <= 0) return;
  int font = c.font ? PageId(c.font->native) : PageFontId(DefaultFont().c_str());
  PageText(c.text.c_str(), font, c.fontSize, c.rect.x, c.rect.y, c.color.r, c.color.g, c.color.b, c.color.a, c.rotation,
           c.pivot.x, c.pivot.y);
}

void WebBackend::SceneShown() { PageSpinner(0); }

// --- Resources and text ----------------------------------------------------------------------

Texture WebBackend::LoadTexture(std::string_view path) {
  int size[2] = {0, 0};
  int id = PageImageId(std::string(path).c_str(), size);
  if (id < 0) return nullptr;
  return std::make_shared<TextureData>(TextureData{std::string(path), size[0], size[1], PageHandle(id)});
}

Font WebBackend::LoadFont(std::string_view path) {
  int id = PageFontId(std::string(path).c_str());
  if (id < 0) return nullptr;
  return std::make_shared<FontData>(FontData{std::string(path), PageHandle(id)});
}

float WebBackend::Advance(const Font& font, int fontSize, char32_t codePoint) {
  GlyphKey key(font, fontSize, codePoint);
  auto it = advances_.find(key);
  if (it != advances_.end()) return it->second;
  int id = font ? PageId(font->native) : PageFontId(DefaultFont().c_str());
  float advance = PageAdvance(id, fontSize, static_cast<int>(codePoint));
  // Bounded in bytes: a group typing many scripts at many sizes starts the cache anew.
  if ((advances_.size() + 1) * ADVANCE_ENTRY_BYTES > ADVANCE_CACHE_BYTES) advances_.clear();
  advances_.emplace(key, advance);
  return advance;
}

float WebBackend::LineHeight(const Font& font, int fontSize) {
  return PageLineHeight(font ? PageId(font->native) : PageFontId(DefaultFont().c_str()), fontSize);
}

// --- Sound -----------------------------------------------------------------------------------

Clip WebBackend::LoadClip(std::string_view path) {
  int id = PageSoundId(std::string(path).c_str());
  if (id < 0) return nullptr;
  return std::make_shared<ClipData>(ClipData{std::string(path), PageSoundSeconds(id), PageHandle(id)});
}

void WebBackend::PlaySound(int channel, const Clip& clip, bool muted) {
  if (!clip || !clip->native) return;
  PagePlaySound(channel, PageId(clip->native), muted ? 1 : 0);
}

void WebBackend::MuteSound(int channel, bool muted) { PageMuteSound(channel, muted ? 1 : 0); }

// --- Device services ---------------------------------------------------------------------------

std::string WebBackend::SystemLanguage() {
  char language[LANGUAGE_CAPACITY];
  PageLanguage(language, LANGUAGE_CAPACITY);
  return language;
}

void WebBackend::OpenLink(std::string_view url) { PageOpenLink(std::string(url).c_str()); }

void WebBackend::Quit() {
  if (quit_) return;
  quit_ = true;
  PageGoodbye();
}

void WebBackend::SetNeverSleep(bool neverSleep) { PageNeverSleep(neverSleep ? 1 : 0); }

void WebBackend::StartActivityIndicator() { PageSpinner(1); }

void WebBackend::SetTextInput(bool active) {
  if (active == textInput_) return;
  textInput_ = active;
  PageTextInput(active ? 1 : 0);
}

void WebBackend::SetEnterKeyHint(std::string_view hint) {
  if (hint == enterKeyHint_) return;
  enterKeyHint_ = hint;
  PageEnterKeyHint(enterKeyHint_.c_str());
}

QrModules WebBackend::QrCode(std::string_view text) {
  // The largest code has 177 modules a side.
  constexpr int MAX_MODULES = 177 * 177;
  std::string bits(MAX_MODULES + 1, '\0');
  QrModules modules;
  int size = PageQrCode(std::string(text).c_str(), bits.data(), static_cast<int>(bits.size()));
  if (size <= 0) return modules;
  modules.size = size;
  modules.dark.resize(static_cast<size_t>(size) * static_cast<size_t>(size));
  for (size_t i = 0; i < modules.dark.size(); ++i) modules.dark[i] = bits[i] == '1';
  return modules;
}

bool WebBackend::QrReady() { return PageQrReady() != 0; }

bool WebBackend::StartPackingShareLink(std::string_view text) {
  return PagePackShareLink(text.data(), static_cast<int>(text.size())) != 0;
}

std::optional<std::string> WebBackend::ShareLinkPacked() {
  int length = PagePackedLength();
  if (length == -1) return std::nullopt;
  if (length <= 0) return std::string();
  std::string packed(static_cast<size_t>(length), '\0');
  PageTakePacked(packed.data());
  return packed;
}

std::string WebBackend::ExportFile(std::string_view fileName, std::string_view content) {
  // The browser keeps downloads where its user chose: the game knows the name only.
  if (!PageDownload(std::string(fileName).c_str(), std::string(content).c_str())) return "";
  return std::string(fileName);
}

LinkSent WebBackend::SendLink(std::string_view url) {
  switch (PageSendLink(std::string(url).c_str())) {
    case 1: return LinkSent::ShareSheet;
    case 2: return LinkSent::Copied;
    default: return LinkSent::Failed;
  }
}

bool WebBackend::PickSharedFile() { return PagePickFile() != 0; }

std::string WebBackend::SharePage() {
  char address[2048];
  PageAddress(address, sizeof address);
  return address;
}

// --- Pace and the test hook --------------------------------------------------------------------

// The page paces the game's frames: the display's refresh while anything moves, a timer of
// `stillMilliseconds` while the screen is still (0 for the refresh again), so that the browser
// does no frame work of its own for a screen that draws nothing.
extern "C" EMSCRIPTEN_KEEPALIVE void vortello_pace(int stillMilliseconds) {
  if (stillMilliseconds > 0) {
    emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, stillMilliseconds);
  } else {
    emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
  }
}

void WebBackend::RedrawWhole() {
  DrawList shown = std::move(shown_);
  shown_.clear();
  last_.clear();
  layerCommands_.clear();
  Present(shown);
}

// The browser test's: the frame the canvas shows drawn again at once, whole, to compare it with
// what drawing only the changes left.
extern "C" EMSCRIPTEN_KEEPALIVE void vortello_redraw_whole() {
  if (drawing) drawing->RedrawWhole();
}

// --- Log -----------------------------------------------------------------------------------------

void WebBackend::WriteLog(LogLevel level, std::string_view line) {
  PageLog(level == LogLevel::Error ? 1 : 0, std::string(line).c_str());
}

}  // namespace platform::web
