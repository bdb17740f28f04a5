// The desktop backend's drawing and pictures: the frame drawn and presented, its layers, pictures
// read from their files, and their scaled copies.

#include <SDL.h>
#include <SDL_image.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <future>
#include <optional>

#include "platform/NineSlice.h"
#include "platform/PictureHeader.h"
#include "platform/sdl/Bands.h"
#include "platform/sdl/EarlyPictures.h"
#include "platform/sdl/Libraries.h"
#include "platform/sdl/Qoi.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlCaches.h"

namespace platform::sdl {

namespace {

// Scaled copies of pictures: one unused for this many frames goes (a size the window has left);
// past the bytes budget the least recently drawn go first. A copy bigger than a quarter of the
// budget is not kept: such a picture is scaled as it is drawn.
constexpr long SCALED_IDLE_FRAMES = 120;
constexpr size_t SCALED_BYTES_BUDGET = 32u << 20;
// On a big screen the copies also hold the coming screens' full-screen panels, read ahead beside
// the screen's own: the budget is at least this many screens' worth.
constexpr size_t SCALED_BUDGET_SCREENS = 5;
// A picture this big (an avatar, a background) drawn scaled keeps only its scaled copy.
constexpr size_t DROPPED_SOURCE_BYTES = 64u << 10;
// Transparent pixels around the visible part of a turned picture that are turned with it, so
// that its smoothed edge is the same as when the whole picture turns.
constexpr int VISIBLE_MARGIN = 2;
// The fewest unchanged leading commands worth drawing into a picture of the screen: one alone
// (the background) costs a copy either way.
constexpr size_t MIN_LAYERS = 2;
constexpr Color CLEAR_COLOR{0.08f, 0.06f, 0.12f, 1.0f};

// A decoded picture, before it becomes a texture: its pixels in a format of 3 or 4 bytes, whether
// it has a transparent pixel, and the rectangle of its visible pixels.
struct Decoded {
  SDL_Surface* surface = nullptr;
  bool opaque = true;
  SDL_Rect visible{};
};

}  // namespace

// A picture as the desktop keeps it: its texture, whether it has a transparent pixel, and the
// smallest rectangle holding every pixel that is not transparent.
struct SdlBackend::Picture {
  std::string file;
  SDL_Texture* texture = nullptr;  // none while only a scaled copy is kept (see Scaled)
  int width = 0, height = 0;
  bool opaque = false;
  int reads = 0;            // a picture read a second time keeps its full size from then on
  long drawnAt = -1;        // the drawn frame that last needed its full size
  bool unreadable = false;  // its file went bad after it was first read
  SDL_Rect visible{};
  Picture() = default;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture() {
    if (texture) SDL_DestroyTexture(texture);
  }
};

// A QOI picture on its way into its texture, which stays locked meanwhile.
struct SdlBackend::QoiRead {
  std::vector<uint8_t> data;
  QoiInfo info;
  bool headed = false;  // its header was read
  PixelLayout layout;
  void* pixels = nullptr;
  int pitch = 0;
  QoiFound found;
  bool Decode() { return DecodeQoi(data.data(), data.size(), info, layout, pixels, pitch, found); }
  // Read in bands: the piece scaled straight into `pixels`, and whether that copy is opaque.
  ScaledPiece piece;
  bool copyOpaque = false;
  bool Scale(uint32_t alphaMask) {
    if (!ScaleQoi(data.data(), data.size(), info, layout, piece, pixels, pitch, found)) return false;
    copyOpaque = info.channels == 3 || AllOpaque(pixels, piece.toWidth, piece.toHeight, pitch, alphaMask);
    return true;
  }
};

// A picture of a coming screen read, or one of its pieces scaled, on a thread of its own: a QOI
// decoded into its locked texture, a PNG decoded into a surface, or a piece of a picture already
// read scaled from its pixels as the renderer would scale it.
struct SdlBackend::ReadAhead {
  std::shared_ptr<void> native;  // the picture, kept while its thread reads or writes it
  int toldWidth = 0, toldHeight = 0;
  QoiRead qoi;
  std::unique_ptr<Decoded> png;
  std::string error;  // why the PNG could not be read
  // A piece scaled: from the picture's pixels (only read meanwhile) into `scaled`, then into
  // `flat` in the screen's format where it has no transparent pixel.
  bool scaling = false;
  ScaledKey key;
  SDL_Surface* from = nullptr;
  SDL_Surface* scaled = nullptr;
  SDL_Surface* flat = nullptr;
  bool opaque = false;
  // Read in bands (`qoi`): a copy of the picture scaled as it is decoded into `copy`, locked
  // meanwhile; the picture itself is never read whole.
  bool banded = false;
  SDL_Texture* copy = nullptr;
  std::future<bool> decoded;
  ~ReadAhead() {
    if (decoded.valid()) decoded.wait();  // nothing goes while its thread uses it
    if (copy) SDL_DestroyTexture(copy);
    if (png) SDL_FreeSurface(png->surface);
    SDL_FreeSurface(from);
    SDL_FreeSurface(scaled);
    SDL_FreeSurface(flat);
  }
};

size_t SdlBackend::ScaledKeyHash::operator()(const ScaledKey& k) const {
  size_t h = std::hash<const void*>{}(k.picture);
  for (int v : {k.x, k.y, k.width, k.height, k.toWidth, k.toHeight}) h = h * 1000003u ^ static_cast<size_t>(v);
  return h;
}

void SdlBackend::Present(const DrawList& drawList) {
  // The spinner turns with the clock alone; scripts draw every frame, as their screenshots and
  // measurements expect.
  bool unchanged = drawList == last_;
  bool still = !clock_.Fixed() && !redraw_ && !indicatorShowing_ && unchanged;
  // An unchanged frame (not drawn, or in a script drawn as the last) has time to read ahead.
  spare_ = unchanged && !redraw_;
  if (!still) {
    ++frames_;
    Draw(drawList);
    last_ = drawList;
    SDL_RenderPresent(renderer_);
    redraw_ = false;
    ++presented_;
    if (presented_ == 1) FirstFrameShown();
    EvictText();
    EvictScaled();
    ReleaseUnusedReadAhead();
  }
  // The coming pictures are named again after each frame.
  readAheadBytes_ = 0;
  readAheadBandedBytes_ = 0;
  readAheadFull_ = false;
  Pace(!still);
}

namespace {
// The largest picture read ahead, in screens' worth of pixels.
constexpr int64_t READ_AHEAD_SHARE = 2;
// What the coming screens' pictures read and scaled ahead may hold in all: three and a half
// screens' worth of bytes less what the process holds besides the screens' pictures and does not
// shrink with the screen (its libraries, fonts, store), so that a small screen keeps within its
// memory. The first ones named get it.
constexpr size_t READ_AHEAD_HALF_SCREENS = 7;
constexpr size_t READ_AHEAD_RESERVED = 4u << 20;
// A picture read in bands holds only its copy, about a screen for a background; such copies have
// two screens' worth of their own, beside the share above (about one screen on a small screen,
// whose next background would otherwise be read whole in its first frame, far more).
constexpr size_t READ_AHEAD_BANDED_SCREENS = 2;
}  // namespace

// A picture a coming screen draws, made ready as its drawing would make it, one step at a time
// and only on unchanged frames, each on a thread of its own: read (a QOI decoded into its
// texture, a PNG into a surface), then each piece scaled as the renderer scales it. Its first
// frame then copies it (a background costs 10 to 20 ms to read and scale, a panel's middle 15).
// A command of no size only reads its picture. Kept while it stays coming; a scaled copy goes
// as any copy unused once it no longer comes, a picture read for nothing after as long.
void SdlBackend::Prepare(const DrawCommand& c) {
  bool piece = c.op == DrawOp::Image || c.op == DrawOp::NineSlice;
  if (!piece || !c.texture || !c.texture->native || c.rotation != 0.0f) return;
  auto* picture = static_cast<Picture*>(c.texture->native.get());
  // One step at a time; it is taken back on the first frame after it ends.
  if (ahead_ && ahead_->decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready) FinishReadAhead();
  if (picture->unreadable) return;
  ScreenSize s = Screen();
  SlicePieces pieces;
  if (c.op == DrawOp::NineSlice) {
    pieces =
        NineSlicePieces(static_cast<float>(c.texture->width), static_cast<float>(c.texture->height), c.slices, c.rect);
  } else {
    pieces.pieces[0] = {{0, 0, static_cast<float>(c.texture->width), static_cast<float>(c.texture->height)}, c.rect};
    pieces.count = 1;
  }
  // The pieces to scale, what the picture holds once ready, and the first piece not made yet;
  // those made stay while they are named, whatever the rest.
  size_t bytes = 0;
  int scaledPieces = 0;
  std::optional<ScaledKey> missing, whole;
  for (int i = 0; i < pieces.count && scaleOnce_; ++i) {
    const SlicePiece& p = pieces.pieces[static_cast<size_t>(i)];
    SDL_Rect from = Truncated(p.source), to = Truncated(p.dest);
    if (to.w <= 0 || to.h <= 0 || (to.w == from.w && to.h == from.h)) continue;
    if (TextureBytes(to.w, to.h) > SCALED_BYTES_BUDGET / 4) continue;  // drawn scaled as it comes
    ScaledKey key{picture, from.x, from.y, from.w, from.h, to.w, to.h};
    if (pieces.count == 1) whole = key;
    ++scaledPieces;
    bytes += TextureBytes(to.w, to.h);
    auto it = scaled_.find(key);
    if (it != scaled_.end() && !it->second.source.expired()) {
      it->second.lastUsed = frames_;
    } else if (!missing) {
      missing = key;
    }
  }
  bool unscaled = scaledPieces < pieces.count || !scaleOnce_;
  if (unscaled) bytes += TextureBytes(c.texture->width, c.texture->height);
  // Drawn only smaller than itself, it is read in bands: only its copy is ever held, within a
  // share of its own.
  bool banded = whole && !unscaled && Bandable(*picture, *whole);
  (banded ? readAheadBandedBytes_ : readAheadBytes_) += bytes;
  bool ready = !missing && (!unscaled || picture->texture);
  if (picture->texture) MarkReadAhead(c.texture->native, false);
  if (ready || (readAheadFull_ && !banded)) return;
  // A picture much larger than the screen would hold its whole decoded size beside the screen's
  // own pictures: on a small screen that is more memory than the frame it saves is worth.
  int64_t pixels = static_cast<int64_t>(c.texture->width) * c.texture->height;
  if (!banded && pixels > READ_AHEAD_SHARE * static_cast<int64_t>(s.width) * s.height) return;
  if (banded) {
    if (readAheadBandedBytes_ > READ_AHEAD_BANDED_SCREENS * TextureBytes(s.width, s.height)) return;
  } else if (readAheadBytes_ + READ_AHEAD_RESERVED > READ_AHEAD_HALF_SCREENS * TextureBytes(s.width, s.height) / 2) {
    // The rest of the coming pictures wait until these are drawn.
    readAheadFull_ = true;
    return;
  }
  if (banded) {
    if (spare_ && !ahead_) {
      spare_ = false;
      StartBanded(c.texture->native, *missing);
    }
  } else if (!picture->texture) {
    if (spare_ && !ahead_) {
      MarkReadAhead(c.texture->native, true);
      spare_ = false;
      StartReadAhead(c.texture->native);
    }
  } else if (missing && spare_ && !ahead_) {
    spare_ = false;
    StartScaling(c.texture->native, *missing);
  }
}

// A picture read for a coming screen (`read`), or named again: let go if it is neither drawn nor
// coming for a while.
void SdlBackend::MarkReadAhead(const std::shared_ptr<void>& native, bool read) {
  for (auto& [held, wanted] : readAhead_) {
    if (held.lock() == native) {
      wanted = frames_;
      return;
    }
  }
  if (read) readAhead_.emplace_back(native, frames_);
}

// The pictures read ahead that no screen drew and none is coming to go back to unread.
void SdlBackend::ReleaseUnusedReadAhead() {
  std::erase_if(readAhead_, [this](const std::pair<std::weak_ptr<void>, long>& entry) {
    std::shared_ptr<void> native = entry.first.lock();
    if (!native) return true;
    if (frames_ - entry.second <= SCALED_IDLE_FRAMES) return false;
    auto& picture = *static_cast<Picture*>(native.get());
    if (ahead_ && ahead_->native == native) return false;
    if (picture.texture && picture.drawnAt < entry.second) {
      SDL_DestroyTexture(picture.texture);
      picture.texture = nullptr;
      picture.reads = std::max(0, picture.reads - 1);
    }
    return true;
  });
}

void SdlBackend::Draw(const DrawList& drawList) {
  size_t drawn = scaleOnce_ ? DrawLayers(drawList) : 0;
  if (drawn == 0) Clear(drawList);
  DrawCommands(drawList, drawn, drawList.size());
  if (indicatorShowing_) DrawSpinner();
}

void SdlBackend::Clear(const DrawList& drawList) {
  SDL_SetRenderDrawColor(renderer_, Byte(CLEAR_COLOR.r), Byte(CLEAR_COLOR.g), Byte(CLEAR_COLOR.b), 255);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // A scene's background covers the screen: clearing under it first would be a wasted fill.
  if (drawList.empty() || !CoversScreen(drawList.front())) SDL_RenderClear(renderer_);
}

// The leading commands that were drawn the same in the last frame are drawn once into a picture
// of the screen, which is copied from then on while they stay the same: a screen at rest (the
// editor, a menu) costs one copy and what changed. Returns how many commands are on the screen.
size_t SdlBackend::DrawLayers(const DrawList& drawList) {
  ScreenSize s = Screen();
  bool sized = layers_ && layersSize_.width == s.width && layersSize_.height == s.height;
  size_t drawn = sized ? CommonLayers(drawList, layerCommands_) : 0;
  // Made anew when what it holds changed, or when more has stayed the same since it was made.
  size_t stable = CommonLayers(drawList, last_);
  if (drawn == 0 || drawn < layerCommands_.size() || stable > layerCommands_.size()) {
    if (stable < MIN_LAYERS) return 0;
    if (!sized) {
      if (layers_) SDL_DestroyTexture(layers_);
      layers_ = SDL_CreateTexture(renderer_, opaqueFormat_, SDL_TEXTUREACCESS_TARGET, s.width, s.height);
      layersSize_ = s;
      layerCommands_.clear();
    }
    if (!layers_ || SDL_SetRenderTarget(renderer_, layers_) != 0) return 0;
    Clear(drawList);
    DrawCommands(drawList, 0, stable);
    SDL_SetRenderTarget(renderer_, nullptr);
    layerCommands_.assign(drawList.begin(), drawList.begin() + static_cast<std::ptrdiff_t>(stable));
    drawn = stable;
  }
  SDL_SetTextureBlendMode(layers_, SDL_BLENDMODE_NONE);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderCopy(renderer_, layers_, nullptr, nullptr);
  return drawn;
}

void SdlBackend::DrawCommands(const DrawList& drawList, size_t from, size_t to) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  clips_.clear();
  for (size_t i = from; i < to; ++i) {
    const DrawCommand& c = drawList[i];
    switch (c.op) {
      case DrawOp::Fill: {
        SDL_SetRenderDrawColor(renderer_, Byte(c.color.r), Byte(c.color.g), Byte(c.color.b), Byte(c.color.a));
        SDL_FRect r = ToSdl(c.rect);
        SDL_RenderFillRectF(renderer_, &r);
        break;
      }
      case DrawOp::Image:
        if (c.texture && c.texture->native) {
          DrawPicture(c.texture->native,
                      {0, 0, static_cast<float>(c.texture->width), static_cast<float>(c.texture->height)}, c.rect, c);
        }
        break;
      case DrawOp::NineSlice: DrawNineSlice(c); break;
      case DrawOp::Text: DrawText(c); break;
      case DrawOp::PushClip:
      case DrawOp::PopClip: {
        // The toolkit cuts each clip by the ones around it: it is set as it comes.
        if (c.op == DrawOp::PushClip) {
          clips_.push_back(c.rect);
        } else if (!clips_.empty()) {
          clips_.pop_back();
        }
        if (clips_.empty()) {
          SDL_RenderSetClipRect(renderer_, nullptr);
        } else {
          const Rect& r = clips_.back();
          SDL_Rect clip{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                        static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height))};
          SDL_RenderSetClipRect(renderer_, &clip);
        }
        break;
      }
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// One picture (or a piece of one) into dest, turned about the command's pivot.
void SdlBackend::DrawImage(SDL_Texture* texture, const Rect& source, const Rect& dest, const DrawCommand& c) {
  if (dest.width <= 0 || dest.height <= 0) return;
  SDL_SetTextureColorMod(texture, Byte(c.color.r), Byte(c.color.g), Byte(c.color.b));
  SDL_SetTextureAlphaMod(texture, Byte(c.color.a));
  SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.width),
               static_cast<int>(source.height)};
  SDL_FRect dst = ToSdl(dest);
  if (c.rotation == 0.0f) {
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
  } else {
    SDL_FPoint center{c.pivot.x - dest.x, c.pivot.y - dest.y};
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, c.rotation, &center, SDL_FLIP_NONE);
  }
}

// A loaded picture (or a piece of one) into dest: from its copy at that size where the renderer
// scales on the CPU; turned, only its visible part.
void SdlBackend::DrawPicture(const std::shared_ptr<void>& native, const Rect& source, const Rect& dest,
                             const DrawCommand& c) {
  auto* picture = static_cast<Picture*>(native.get());
  SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.width),
               static_cast<int>(source.height)};
  SDL_Rect to = Truncated(dest);
  if (!scaleOnce_ || to.w <= 0 || to.h <= 0) {
    if (SDL_Texture* texture = Source(*picture)) DrawImage(texture, source, dest, c);
    return;
  }
  bool sameSize = to.w == src.w && to.h == src.h;
  const ScaledCopy* copy = sameSize ? nullptr : Scaled(native, src, to.w, to.h);
  if (!sameSize && !copy) {
    if (SDL_Texture* texture = Source(*picture)) DrawImage(texture, source, dest, c);
    return;
  }
  SDL_Texture* texture = sameSize ? Source(*picture) : copy->texture;
  if (!texture) return;
  if (copy) {
    // An opaque piece of a picture with transparent corners (a panel's middle) is copied.
    SDL_SetTextureBlendMode(texture, copy->opaque && c.color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  }
  Rect from = sameSize ? source : Rect{0, 0, static_cast<float>(to.w), static_cast<float>(to.h)};
  Rect at{dest.x, dest.y, static_cast<float>(to.w), static_cast<float>(to.h)};
  if (c.rotation != 0.0f && src.x == 0 && src.y == 0) {
    // The transparent rest of the picture turns to nothing: turn the visible part alone, at the
    // same place, about the same pivot.
    float sx = static_cast<float>(to.w) / source.width, sy = static_cast<float>(to.h) / source.height;
    int x0 = std::max(0, static_cast<int>(std::floor(static_cast<float>(picture->visible.x) * sx)) - VISIBLE_MARGIN);
    int y0 = std::max(0, static_cast<int>(std::floor(static_cast<float>(picture->visible.y) * sy)) - VISIBLE_MARGIN);
    int x1 =
        std::min(to.w, static_cast<int>(std::ceil(static_cast<float>(picture->visible.x + picture->visible.w) * sx)) +
                           VISIBLE_MARGIN);
    int y1 =
        std::min(to.h, static_cast<int>(std::ceil(static_cast<float>(picture->visible.y + picture->visible.h) * sy)) +
                           VISIBLE_MARGIN);
    if (x1 <= x0 || y1 <= y0) return;
    from = {from.x + static_cast<float>(x0), from.y + static_cast<float>(y0), static_cast<float>(x1 - x0),
            static_cast<float>(y1 - y0)};
    at = {at.x + static_cast<float>(x0), at.y + static_cast<float>(y0), from.width, from.height};
  }
  DrawImage(texture, from, at, c);
}

// The picture's piece `source` scaled to width x height, made once and kept while it is drawn;
// null where it would not be kept.
const SdlBackend::ScaledCopy* SdlBackend::Scaled(const std::shared_ptr<void>& native, const SDL_Rect& source, int width,
                                                 int height) {
  if (TextureBytes(width, height) > SCALED_BYTES_BUDGET / 4) return nullptr;
  auto* picture = static_cast<Picture*>(native.get());
  ScaledKey key{picture, source.x, source.y, source.w, source.h, width, height};
  // Being scaled ahead: the first frame that draws it waits for it.
  if (ahead_ && (ahead_->scaling || ahead_->banded) && ahead_->key == key) FinishReadAhead();
  auto it = scaled_.find(key);
  if (it != scaled_.end()) {
    // An expired source is another picture at the same address: its copy is made anew.
    if (!it->second.source.expired()) {
      it->second.lastUsed = frames_;
      return &it->second;
    }
    scaledBytes_ -= it->second.bytes;
    SDL_DestroyTexture(it->second.texture);
    scaled_.erase(it);
  }
  if (Bandable(*picture, key)) return ReadBanded(native, key);
  SDL_Texture* full = Source(*picture);
  if (!full) return nullptr;
  Uint32 format = pixelFormat_;
  SDL_QueryTexture(full, &format, nullptr, nullptr, nullptr);
  SDL_Texture* copy = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!copy) return nullptr;
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(full, &mode);
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  // The renderer's own scaling, done once into the copy: drawn 1:1 afterwards, the copy gives
  // the pixels the picture would have given scaled and blended in one go.
  bool made = SDL_SetRenderTarget(renderer_, copy) == 0;
  if (made) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetTextureBlendMode(full, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(full, 255, 255, 255);
    SDL_SetTextureAlphaMod(full, 255);
    made = SDL_RenderCopy(renderer_, full, &source, nullptr) == 0;
    SDL_SetTextureBlendMode(full, mode);
  }
  bool opaque = made && (mode == SDL_BLENDMODE_NONE || Opaque(width, height));
  if (opaque && format != opaqueFormat_) copy = Flattened(copy, width, height);
  SDL_SetRenderTarget(renderer_, target);
  if (!made) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  SDL_SetTextureBlendMode(copy, mode);
  return Kept(native, key, copy, opaque);
}

// An opaque piece of a transparent picture (a panel's middle), copied into the screen's format
// (the render target is left on it); `copy` itself where that fails.
SDL_Texture* SdlBackend::Flattened(SDL_Texture* copy, int width, int height) {
  SDL_Texture* flat = SDL_CreateTexture(renderer_, opaqueFormat_, SDL_TEXTUREACCESS_TARGET, width, height);
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
  if (flat && SDL_SetRenderTarget(renderer_, flat) == 0 && SDL_RenderCopy(renderer_, copy, nullptr, nullptr) == 0) {
    SDL_DestroyTexture(copy);
    copy = flat;
  } else if (flat) {
    SDL_DestroyTexture(flat);
  }
  return copy;
}

// A scaled copy made, kept under its key.
const SdlBackend::ScaledCopy* SdlBackend::Kept(const std::shared_ptr<void>& native, const ScaledKey& key,
                                               SDL_Texture* copy, bool opaque) {
  auto* picture = static_cast<Picture*>(native.get());
  size_t bytes = TextureBytes(key.toWidth, key.toHeight);
  scaledBytes_ += bytes;
  ++scaledMade_;
  // A picture drawn whole at one size (a background, an avatar) is drawn from its copy alone:
  // its full size goes. Read again for another size, it stays from then on, so that a picture
  // drawn at several sizes is read twice at most. Not while a thread reads it.
  bool whole = key.x == 0 && key.y == 0 && key.width == picture->width && key.height == picture->height;
  size_t fullBytes = TextureBytes(picture->width, picture->height);
  bool read = ahead_ && ahead_->native.get() == picture;
  if (whole && picture->texture && picture->reads == 1 && fullBytes >= DROPPED_SOURCE_BYTES && fullBytes > bytes &&
      !read) {
    SDL_DestroyTexture(picture->texture);
    picture->texture = nullptr;
#ifdef __GLIBC__
    // A big picture's pixels go back to the system: the next screen's, read ahead, would
    // otherwise come on top of them.
    malloc_trim(0);
#endif
  }
  return &scaled_.emplace(key, ScaledCopy{native, copy, opaque, bytes, frames_}).first->second;
}

// Whether the render target, width x height, has no transparent pixel; read a band at a time.
bool SdlBackend::Opaque(int width, int height) {
  constexpr int BAND = 32;
  std::vector<Uint32> band(static_cast<size_t>(width) * BAND);
  Uint32 alpha = alphaMask_;
  for (int y = 0; y < height; y += BAND) {
    SDL_Rect rows{0, y, width, std::min(BAND, height - y)};
    if (SDL_RenderReadPixels(renderer_, &rows, pixelFormat_, band.data(), width * 4) != 0) return false;
    auto end = band.begin() + static_cast<std::ptrdiff_t>(width) * rows.h;
    if (std::any_of(band.begin(), end, [alpha](Uint32 p) { return (p & alpha) != alpha; })) return false;
  }
  return true;
}

void SdlBackend::EvictScaled() {
  // What the kept layers hold is drawn in every frame, though from the layers: its copies stay,
  // or the frame that next draws the layers anew (the spin's end) would scale them all again.
  if (scaleOnce_ && !layerCommands_.empty() && CommonLayers(last_, layerCommands_) == layerCommands_.size()) {
    std::vector<const void*> layered;
    for (const DrawCommand& c : layerCommands_) {
      if (c.texture && c.texture->native) layered.push_back(c.texture->native.get());
    }
    for (auto& [key, copy] : scaled_) {
      if (std::find(layered.begin(), layered.end(), key.picture) != layered.end()) copy.lastUsed = frames_;
    }
  }
  ScreenSize s = Screen();
  size_t budget = std::max(SCALED_BYTES_BUDGET, SCALED_BUDGET_SCREENS * TextureBytes(s.width, s.height));
  // What the coming screens named after the last frame stays too: let go, it would be scaled
  // again at once, over and over, and keep the read-ahead from the rest.
  Evict(scaled_, scaledBytes_, budget, frames_ - 1, [this](const ScaledCopy& copy) {
    return copy.source.expired() || frames_ - copy.lastUsed > SCALED_IDLE_FRAMES;
  });
}

// An opaque picture over the whole screen, as drawn without a tint.
bool SdlBackend::CoversScreen(const DrawCommand& c) {
  if (c.op != DrawOp::Image || c.rotation != 0.0f || !c.texture || !c.texture->native) return false;
  auto& picture = *static_cast<Picture*>(c.texture->native.get());
  // Whether it is opaque is known once it is read, as it is drawn right after: its copy alone
  // where that is all its drawing reads.
  if (picture.reads == 0 && !picture.unreadable) {
    SDL_Rect to = Truncated(c.rect);
    SDL_Rect whole{0, 0, picture.width, picture.height};
    if (!scaleOnce_ || !Bandable(picture, {&picture, 0, 0, whole.w, whole.h, to.w, to.h}) ||
        !Scaled(c.texture->native, whole, to.w, to.h)) {
      Source(picture);
    }
  }
  if (picture.unreadable || !picture.opaque || !(c.color == Color{})) return false;
  SDL_Rect r = Truncated(c.rect);
  ScreenSize s = Screen();
  return r.x <= 0 && r.y <= 0 && r.x + r.w >= s.width && r.y + r.h >= s.height;
}

void SdlBackend::DrawNineSlice(const DrawCommand& c) {
  if (!c.texture || !c.texture->native) return;
  SlicePieces slices =
      NineSlicePieces(static_cast<float>(c.texture->width), static_cast<float>(c.texture->height), c.slices, c.rect);
  for (int i = 0; i < slices.count; ++i)
    DrawPicture(c.texture->native, slices.pieces[i].source, slices.pieces[i].dest, c);
}

// Twelve dots on a circle, the brightest one going round once a second.
void SdlBackend::DrawSpinner() {
  if (!dot_) return;
  ScreenSize s = Screen();
  float size = static_cast<float>(std::min(s.width, s.height));
  float radius = size * 0.06f, dot = size * 0.022f;
  // Low in the middle, clear of the title and logo that scenes put in their centre.
  float cx = static_cast<float>(s.width) * 0.5f, cy = static_cast<float>(s.height) * 0.82f;
  double now = clock_.Elapsed();
  int lead = static_cast<int>(std::fmod(now - indicatorSince_, 1.0) * 12.0);
  for (int i = 0; i < 12; ++i) {
    float angle = static_cast<float>(i) * 3.14159265f / 6.0f;
    int age = (lead - i + 12) % 12;
    SDL_SetTextureAlphaMod(dot_, static_cast<Uint8>(255 - age * 18));
    SDL_FRect r{cx + radius * std::sin(angle) - dot / 2, cy - radius * std::cos(angle) - dot / 2, dot, dot};
    SDL_RenderCopyF(renderer_, dot_, nullptr, &r);
  }
}

namespace {

Decoded Decode(const std::string& file, uint32_t fallbackFormat) {
  Decoded d;
  d.surface = ReadPictureFile(file.c_str());
  if (!d.surface) return d;
  int bytes = d.surface->format->BytesPerPixel;
  if (SDL_ISPIXELFORMAT_INDEXED(d.surface->format->format) || (bytes != 3 && bytes != 4)) {
    SDL_Surface* direct = SDL_ConvertSurfaceFormat(d.surface, fallbackFormat, 0);
    SDL_FreeSurface(d.surface);
    d.surface = direct;
    if (!d.surface) return d;
  }
  const SDL_Surface* s = d.surface;
  d.visible = {0, 0, s->w, s->h};
  Uint32 alphaMask = s->format->Amask;
  if (alphaMask == 0) return d;
  // A picture without a transparent pixel is copied, not blended: the backgrounds cost far
  // less. A turned one turns only the rectangle of its visible pixels.
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint32 alpha = row[x] & alphaMask;
      if (alpha != alphaMask) d.opaque = false;
      if (alpha != 0) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
    }
  }
  d.visible = x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  return d;
}

// Writes the decoded pixels into `pixels` (rows `pitch` bytes apart) in `format`: by masks and
// shifts where both formats have whole bytes per channel, several times faster than SDL's general
// conversion for these; else by SDL's.
bool Convert(const SDL_Surface* from, uint32_t format, void* pixels, int pitch) {
  const SDL_PixelFormat* f = from->format;
  SDL_PixelFormat* to = SDL_AllocFormat(format);
  auto whole = [](const SDL_PixelFormat* p) { return p->Rloss == 0 && p->Gloss == 0 && p->Bloss == 0; };
  bool direct =
      to && to->BytesPerPixel == 4 && whole(to) && whole(f) && (f->BytesPerPixel == 3 || f->BytesPerPixel == 4);
  if (!direct) {
    SDL_FreeFormat(to);
    return SDL_ConvertPixels(from->w, from->h, f->format, from->pixels, from->pitch, format, pixels, pitch) == 0;
  }
  int bytes = f->BytesPerPixel;
  for (int y = 0; y < from->h; ++y) {
    const Uint8* in = static_cast<const Uint8*>(from->pixels) + y * from->pitch;
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
    for (int x = 0; x < from->w; ++x, in += bytes) {
      // As SDL reads a pixel: its bytes as a little-endian number.
      Uint32 p = in[0] | in[1] << 8 | in[2] << 16 | (bytes == 4 ? static_cast<Uint32>(in[3]) << 24 : 0u);
      Uint32 r = (p & f->Rmask) >> f->Rshift, g = (p & f->Gmask) >> f->Gshift, b = (p & f->Bmask) >> f->Bshift;
      Uint32 a = f->Amask ? (p & f->Amask) >> f->Ashift : 255u;
      out[x] = r << to->Rshift | g << to->Gshift | b << to->Bshift | (to->Amask ? a << to->Ashift : 0u);
    }
  }
  SDL_FreeFormat(to);
  return true;
}

// A QOI file read into memory, its header read and its pixels' layout chosen: the screen's format
// for a picture with no transparent pixel, else the renderer's own (`format`). False, with the
// reason, when it is not a QOI picture.
bool ReadQoiFile(const std::string& file, uint32_t opaqueFormat, uint32_t alphaFormat, std::vector<uint8_t>& data,
                 QoiInfo& info, PixelLayout& layout, uint32_t& format, std::string& reason) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  data.resize(in ? static_cast<size_t>(in.tellg()) : 0);
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()))) data.clear();
  reason = "not a QOI picture";
  if (!ReadQoiHeader(data.data(), data.size(), info)) return false;
  format = info.channels == 3 ? opaqueFormat : alphaFormat;
  SDL_PixelFormat* f = SDL_AllocFormat(format);
  if (f) layout = {f->Rshift, f->Gshift, f->Bshift, f->Amask ? f->Ashift : -1};
  SDL_FreeFormat(f);
  return true;
}

// Whether scaling in bands gives what this SDL's linear stretch gives, bit for bit: tried once on
// a small picture of noise. (Bands weigh as SDL's vector code does; an SDL that weighs otherwise
// keeps every picture on the old way.)
bool BandsMatchStretch() {
  static const bool match = [] {
    constexpr int W = 37, H = 23, TO_W = 16, TO_H = 9;
    std::vector<Uint32> pixels(W * H);
    Uint32 v = 12345;
    for (Uint32& p : pixels) p = v = v * 1103515245u + 12345u;
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), W, H, 32, W * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, TO_W, TO_H, 32, SDL_PIXELFORMAT_ARGB8888);
    std::vector<Uint32> banded(TO_W * TO_H);
    int row = 0;
    auto next = [&](uint32_t* r) {
      std::copy_n(pixels.data() + W * row++, W, r);
      return true;
    };
    bool same = from && to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0 &&
                ScaleRows(W, 0, 0, W, H, next, TO_W, TO_H, banded.data(), TO_W * 4);
    for (int y = 0; same && y < TO_H; ++y) {
      same = std::equal(banded.begin() + y * TO_W, banded.begin() + (y + 1) * TO_W,
                        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(to->pixels) + y * to->pitch));
    }
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    return same;
  }();
  return match;
}

}  // namespace

Texture SdlBackend::LoadTexture(std::string_view path) {
  // The shipped QOI decodes several times faster than the PNG it is made from.
  std::string file = FindAsset(path, ".qoi");
  if (file.empty()) file = FindAsset(path, ".png");
  if (file.empty()) return nullptr;
  auto picture = std::make_shared<Picture>();
  picture->file = file;
  // Only its size now: its pixels are read when it is first drawn, so that a scene's first
  // frame waits for the pictures it shows alone, one at a time (a big one read, scaled and let
  // go before the next). A file whose size cannot be told is read at once.
  // Too big or damaged, told by its header: refused before any decoding, its place draws nothing.
  if (std::string refusal = ReadSize(*picture); !refusal.empty()) {
    WriteLog(LogLevel::Error, "The picture " + file + " is refused (" + refusal + "); it is not drawn");
    picture->unreadable = true;
  }
  int width = picture->width, height = picture->height;
  return std::make_shared<TextureData>(TextureData{std::string(path), width, height, std::move(picture)});
}

// Reads the picture's file into its texture, in the renderer's own format: the screen's own for
// an opaque picture, so that it is copied as it is. A QOI is decoded straight into the texture.
bool SdlBackend::ReadPicture(Picture& picture) {
  std::string reason;
  bool read = false;
  if (picture.file.ends_with(".qoi")) {
    QoiRead qoi;
    bool opened = OpenQoi(picture, qoi, reason);
    EarlyPictures* early = options_.earlyPictures.get();
    bool copied = opened && early && early->Take(picture.file, qoi.info, qoi.layout, qoi.pixels, qoi.pitch, qoi.found);
    read = CloseQoi(picture, qoi, copied || (opened && qoi.Decode()));
  } else {
    Decoded decoded = Decode(picture.file, pixelFormat_);
    reason = IMG_GetError();
    read = Upload(picture, decoded.surface, decoded.opaque, decoded.visible, reason);
  }
  return Readable(picture, read, reason);
}

// A decoded picture into its texture, in the renderer's format (the screen's for an opaque one);
// the surface goes.
bool SdlBackend::Upload(Picture& picture, SDL_Surface* loaded, bool opaque, const SDL_Rect& visible,
                        std::string& reason) {
  if (!loaded) return false;
  bool read = false;
  uint32_t format = opaque ? opaqueFormat_ : pixelFormat_;
  picture.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, loaded->w, loaded->h);
  void* pixels = nullptr;
  int pitch = 0;
  if (picture.texture && SDL_LockTexture(picture.texture, nullptr, &pixels, &pitch) == 0) {
    read = Convert(loaded, format, pixels, pitch);
    SDL_UnlockTexture(picture.texture);
  }
  reason = SDL_GetError();
  picture.width = loaded->w;
  picture.height = loaded->h;
  picture.opaque = opaque;
  picture.visible = visible;
  SDL_FreeSurface(loaded);
  return read;
}

// The end of a read: the texture ready to draw, or gone with a log line saying why.
bool SdlBackend::Readable(Picture& picture, bool read, const std::string& reason) {
  if (!read) {
    WriteLog(LogLevel::Error, "Cannot read the picture " + picture.file + ": " + reason);
    if (picture.texture) SDL_DestroyTexture(picture.texture);
    picture.texture = nullptr;
    return false;
  }
  SDL_SetTextureBlendMode(picture.texture, picture.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return true;
}

// A QOI file read into memory and its texture made and locked, for decoding straight into it
// (on any thread: nothing else touches a locked texture). False, with the reason, when it is not.
bool SdlBackend::OpenQoi(Picture& picture, QoiRead& qoi, std::string& reason) {
  uint32_t format = 0;
  qoi.headed = ReadQoiFile(picture.file, opaqueFormat_, pixelFormat_, qoi.data, qoi.info, qoi.layout, format, reason);
  if (!qoi.headed) return false;
  picture.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, static_cast<int>(qoi.info.width),
                                      static_cast<int>(qoi.info.height));
  picture.width = static_cast<int>(qoi.info.width);
  picture.height = static_cast<int>(qoi.info.height);
  reason = "damaged";
  return picture.texture && SDL_LockTexture(picture.texture, nullptr, &qoi.pixels, &qoi.pitch) == 0;
}

// Unlocks the texture and takes what decoding found; returns whether it was decoded.
bool SdlBackend::CloseQoi(Picture& picture, QoiRead& qoi, bool decoded) {
  if (qoi.pixels) SDL_UnlockTexture(picture.texture);
  qoi.pixels = nullptr;
  if (qoi.headed) {
    picture.opaque = qoi.found.opaque;
    picture.visible = {qoi.found.left, qoi.found.top, qoi.found.right - qoi.found.left,
                       qoi.found.bottom - qoi.found.top};
  }
  return decoded;
}

// Starts reading a picture on a thread of its own, for a coming screen: a QOI decoded into its
// texture, a PNG into a surface; one that cannot be opened is read here as its drawing would.
void SdlBackend::StartReadAhead(const std::shared_ptr<void>& native) {
  auto& picture = *static_cast<Picture*>(native.get());
  auto ahead = std::make_shared<ReadAhead>();
  ahead->native = native;
  ahead->toldWidth = picture.width;
  ahead->toldHeight = picture.height;
  std::string reason;
  if (!picture.file.ends_with(".qoi")) {
    ahead->png = std::make_unique<Decoded>();
    Decoded* png = ahead->png.get();
    std::string file = picture.file;
    uint32_t format = pixelFormat_;
    std::string* error = &ahead->error;
    ahead->decoded = std::async(std::launch::async, [png, file, format, error] {
      *png = Decode(file, format);
      // SDL keeps its errors by thread.
      if (!png->surface) *error = IMG_GetError();
      return png->surface != nullptr;
    });
  } else if (OpenQoi(picture, ahead->qoi, reason)) {
    QoiRead* qoi = &ahead->qoi;
    ahead->decoded = std::async(std::launch::async, [qoi] {
      bool decoded = qoi->Decode();
      // The file's bytes are not needed past here: they go before the picture is scaled.
      std::vector<uint8_t>().swap(qoi->data);
      return decoded;
    });
  } else {
    CloseQoi(picture, ahead->qoi, false);
    if (picture.texture) SDL_DestroyTexture(picture.texture);
    picture.texture = nullptr;
    picture.width = ahead->toldWidth;
    picture.height = ahead->toldHeight;
    Source(picture);
    return;
  }
  ahead_ = std::move(ahead);
}

// Starts scaling a piece of a picture already read on a thread of its own, as Scaled() makes it
// through the renderer: SDL's own stretch of the renderer's scale mode, then (where the piece has
// no transparent pixel) SDL's own copy into the screen's format. The picture's pixels are only
// read meanwhile, so the screen may go on drawing it.
void SdlBackend::StartScaling(const std::shared_ptr<void>& native, const ScaledKey& key) {
  auto& picture = *static_cast<Picture*>(native.get());
  Uint32 format = pixelFormat_;
  SDL_QueryTexture(picture.texture, &format, nullptr, nullptr, nullptr);
  void* pixels = nullptr;
  int pitch = 0;
  // The software renderer's texture is its pixels: locking only tells where they are.
  if (SDL_LockTexture(picture.texture, nullptr, &pixels, &pitch) != 0) return;
  SDL_UnlockTexture(picture.texture);
  auto ahead = std::make_shared<ReadAhead>();
  ahead->native = native;
  ahead->scaling = true;
  ahead->key = key;
  ahead->from = SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.width, picture.height, 32, pitch, format);
  if (!ahead->from) return;
  SDL_SetSurfaceBlendMode(ahead->from, SDL_BLENDMODE_NONE);
  SDL_ScaleMode mode = SDL_ScaleModeNearest;
  SDL_GetTextureScaleMode(picture.texture, &mode);
  bool opaquePicture = picture.opaque;
  Uint32 opaqueFormat = opaqueFormat_;
  ReadAhead* job = ahead.get();
  ahead->decoded = std::async(std::launch::async, [job, format, mode, opaquePicture, opaqueFormat] {
    const ScaledKey& k = job->key;
    job->scaled = SDL_CreateRGBSurfaceWithFormat(0, k.toWidth, k.toHeight, 32, format);
    if (!job->scaled) return false;
    SDL_Rect source{k.x, k.y, k.width, k.height};
    int stretched = mode == SDL_ScaleModeNearest ? SDL_SoftStretch(job->from, &source, job->scaled, nullptr)
                                                 : SDL_SoftStretchLinear(job->from, &source, job->scaled, nullptr);
    if (stretched != 0) return false;
    const SDL_PixelFormat* f = job->scaled->format;
    job->opaque = opaquePicture || f->Amask == 0;
    if (!job->opaque) {
      job->opaque = true;
      for (int y = 0; y < k.toHeight && job->opaque; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(job->scaled->pixels) + y * job->scaled->pitch);
        job->opaque = std::all_of(row, row + k.toWidth, [f](Uint32 p) { return (p & f->Amask) == f->Amask; });
      }
    }
    if (job->opaque && format != opaqueFormat) {
      job->flat = SDL_CreateRGBSurfaceWithFormat(0, k.toWidth, k.toHeight, 32, opaqueFormat);
      SDL_SetSurfaceBlendMode(job->scaled, SDL_BLENDMODE_NONE);
      if (job->flat && SDL_BlitSurface(job->scaled, nullptr, job->flat, nullptr) != 0) {
        SDL_FreeSurface(job->flat);
        job->flat = nullptr;
      }
    }
    return true;
  });
  ahead_ = std::move(ahead);
}

// Takes back the picture read or the piece scaled ahead, waiting for its thread if it is still at
// work.
void SdlBackend::FinishReadAhead() {
  std::shared_ptr<ReadAhead> ahead = std::move(ahead_);
  auto& picture = *static_cast<Picture*>(ahead->native.get());
  bool done = ahead->decoded.get();
  if (ahead->scaling) {
    FinishScaling(*ahead, done);
    return;
  }
  if (ahead->banded) {
    CloseBanded(ahead->native, ahead->key, ahead->qoi, std::exchange(ahead->copy, nullptr), done, "damaged");
    return;
  }
  std::string reason = ahead->png ? ahead->error : "damaged";
  bool read = false;
  if (ahead->png) {
    Decoded& png = *ahead->png;
    read = Upload(picture, std::exchange(png.surface, nullptr), png.opaque, png.visible, reason);
  } else {
    read = CloseQoi(picture, ahead->qoi, done);
  }
  picture.unreadable = !Readable(picture, read, reason);
  // Read again for a coming screen's size, it still keeps only its copies.
  picture.reads = std::max(picture.reads, 1);
  CheckToldSize(picture, ahead->toldWidth, ahead->toldHeight);
}

// A piece scaled on a thread into a texture of its own, kept as Scaled() keeps one.
void SdlBackend::FinishScaling(ReadAhead& ahead, bool done) {
  if (!done || scaled_.count(ahead.key)) return;
  SDL_Surface* made = ahead.flat ? ahead.flat : ahead.scaled;
  SDL_Texture* copy = SDL_CreateTexture(renderer_, made->format->format, SDL_TEXTUREACCESS_STREAMING, made->w, made->h);
  void* pixels = nullptr;
  int pitch = 0;
  if (!copy || SDL_LockTexture(copy, nullptr, &pixels, &pitch) != 0) {
    if (copy) SDL_DestroyTexture(copy);
    return;
  }
  size_t row = static_cast<size_t>(made->w) * 4;
  for (int y = 0; y < made->h; ++y) {
    std::copy_n(static_cast<const Uint8*>(made->pixels) + static_cast<ptrdiff_t>(y) * made->pitch, row,
                static_cast<Uint8*>(pixels) + static_cast<ptrdiff_t>(y) * pitch);
  }
  SDL_UnlockTexture(copy);
  auto& picture = *static_cast<Picture*>(ahead.native.get());
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(picture.texture, &mode);
  SDL_SetTextureBlendMode(copy, mode);
  Kept(ahead.native, ahead.key, copy, ahead.opaque);
}

// Whether the piece `key` of the picture is made from its file a band at a time, its full size
// never held: a big QOI picture not read yet, drawn whole and smaller than itself, on the software
// renderer's linear scaling, where bands give its pixels exactly. Once read whole (drawn at its
// own size, or at a size bands cannot make) it is scaled from its full size as before.
bool SdlBackend::Bandable(const Picture& picture, const ScaledKey& key) const {
  if (!scaleOnce_ || picture.unreadable || picture.texture || picture.reads > 0 || !picture.file.ends_with(".qoi")) {
    return false;
  }
  bool whole = key.x == 0 && key.y == 0 && key.width == picture.width && key.height == picture.height;
  size_t fullBytes = TextureBytes(picture.width, picture.height);
  if (!whole || key.width < 2 || key.height < 2 || key.toWidth > key.width || key.toHeight > key.height ||
      fullBytes < DROPPED_SOURCE_BYTES || fullBytes <= TextureBytes(key.toWidth, key.toHeight)) {
    return false;
  }
  // Being read whole for a coming screen, or since the start: its drawing waits for that.
  if (ahead_ && !ahead_->banded && !ahead_->scaling && ahead_->native.get() == &picture) return false;
  if (EarlyPictures* early = options_.earlyPictures.get(); early && early->Whole(picture.file)) return false;
  const char* quality = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
  bool linear = quality && (std::string_view(quality) == "1" || std::string_view(quality) == "linear");
  return linear && BandsMatchStretch();
}

// The piece `key` of the picture made from its file in bands, in the frame that draws it (or
// copied, made so since the start).
const SdlBackend::ScaledCopy* SdlBackend::ReadBanded(const std::shared_ptr<void>& native, const ScaledKey& key) {
  auto& picture = *static_cast<Picture*>(native.get());
  QoiRead qoi;
  SDL_Texture* copy = nullptr;
  std::string reason;
  EarlyPictures* early = options_.earlyPictures.get();
  bool scaled = OpenBanded(picture, key, qoi, copy, reason) &&
                ((early && early->TakeScaled(picture.file, qoi.info, qoi.layout, qoi.piece, qoi.pixels, qoi.pitch,
                                             qoi.found, qoi.copyOpaque)) ||
                 qoi.Scale(alphaMask_));
  return CloseBanded(native, key, qoi, copy, scaled, reason);
}

// The picture's file read and its copy's texture made and locked, for scaling straight into it
// (on any thread). False, with the reason (empty when it is logged already), when it is not.
bool SdlBackend::OpenBanded(Picture& picture, const ScaledKey& key, QoiRead& qoi, SDL_Texture*& copy,
                            std::string& reason) {
  uint32_t format = 0;
  qoi.headed = ReadQoiFile(picture.file, opaqueFormat_, pixelFormat_, qoi.data, qoi.info, qoi.layout, format, reason);
  if (!qoi.headed) return false;
  if (static_cast<int>(qoi.info.width) != picture.width || static_cast<int>(qoi.info.height) != picture.height) {
    // The engine lays it out by the size its header told: draw nothing rather than stretched.
    WriteLog(LogLevel::Error, "The picture " + picture.file + " is not the size its header says");
    reason.clear();
    return false;
  }
  qoi.piece = {key.x, key.y, key.width, key.height, key.toWidth, key.toHeight};
  copy = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, key.toWidth, key.toHeight);
  reason = "damaged";
  return copy && SDL_LockTexture(copy, nullptr, &qoi.pixels, &qoi.pitch) == 0;
}

// The end of a read in bands: the copy kept as Scaled() keeps one, with what its decoding found
// about the picture; or, when it failed, nothing drawn from it and a log line saying why.
const SdlBackend::ScaledCopy* SdlBackend::CloseBanded(const std::shared_ptr<void>& native, const ScaledKey& key,
                                                      QoiRead& qoi, SDL_Texture* copy, bool scaled,
                                                      const std::string& reason) {
  auto& picture = *static_cast<Picture*>(native.get());
  if (qoi.pixels) SDL_UnlockTexture(copy);
  qoi.pixels = nullptr;
  if (!scaled || scaled_.count(key)) {
    if (copy) SDL_DestroyTexture(copy);
    if (scaled) return &scaled_.find(key)->second;  // made meanwhile by a frame that could not wait
    if (!reason.empty()) WriteLog(LogLevel::Error, "Cannot read the picture " + picture.file + ": " + reason);
    picture.unreadable = true;
    return nullptr;
  }
  picture.opaque = qoi.found.opaque;
  picture.visible = {qoi.found.left, qoi.found.top, qoi.found.right - qoi.found.left, qoi.found.bottom - qoi.found.top};
  bool opaque = picture.opaque || qoi.copyOpaque;
  if (opaque && qoi.info.channels == 4 && pixelFormat_ != opaqueFormat_) {
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    copy = Flattened(copy, key.toWidth, key.toHeight);
    SDL_SetRenderTarget(renderer_, target);
  }
  // Blended as the picture's full size would be.
  SDL_SetTextureBlendMode(copy, picture.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return Kept(native, key, copy, opaque);
}

// Starts reading a picture in bands on a thread of its own, for a coming screen: its copy at the
// size that screen draws it, scaled as it is decoded.
void SdlBackend::StartBanded(const std::shared_ptr<void>& native, const ScaledKey& key) {
  auto& picture = *static_cast<Picture*>(native.get());
  auto ahead = std::make_shared<ReadAhead>();
  ahead->native = native;
  ahead->banded = true;
  ahead->key = key;
  std::string reason;
  if (!OpenBanded(picture, key, ahead->qoi, ahead->copy, reason)) {
    CloseBanded(native, key, ahead->qoi, std::exchange(ahead->copy, nullptr), false, reason);
    return;
  }
  QoiRead* qoi = &ahead->qoi;
  Uint32 alphaMask = alphaMask_;
  ahead->decoded = std::async(std::launch::async, [qoi, alphaMask] {
    bool scaled = qoi->Scale(alphaMask);
    std::vector<uint8_t>().swap(qoi->data);
    return scaled;
  });
  ahead_ = std::move(ahead);
}

// The picture's size from the start of its file (QOI and PNG headers); why it is refused (not
// one of those, damaged, or beyond the size limits), or empty.
std::string SdlBackend::ReadSize(Picture& picture) {
  std::ifstream in(picture.file, std::ios::binary);
  uint8_t head[PICTURE_HEADER_BYTES] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  PictureHeader header = CheckPictureHeader(head, static_cast<size_t>(in.gcount()));
  picture.width = static_cast<int>(std::min<uint32_t>(header.width, INT32_MAX));
  picture.height = static_cast<int>(std::min<uint32_t>(header.height, INT32_MAX));
  return header.refusal;
}

// The picture's texture at full size: read at its first use, and again if only a scaled copy
// was kept.
SDL_Texture* SdlBackend::Source(Picture& picture) {
  // Being read ahead: its first frame waits for it.
  if (ahead_ && !ahead_->scaling && ahead_->native.get() == &picture) FinishReadAhead();
  picture.drawnAt = frames_;
  if (!picture.texture && !picture.unreadable) {
    int width = picture.width, height = picture.height;
    picture.unreadable = !ReadPicture(picture);
    ++picture.reads;
    CheckToldSize(picture, width, height);
  }
  return picture.texture;
}

void SdlBackend::CheckToldSize(Picture& picture, int width, int height) {
  if (!picture.unreadable && width > 0 && (picture.width != width || picture.height != height)) {
    // The engine lays it out by the size its header told: draw nothing rather than stretched.
    WriteLog(LogLevel::Error, "The picture " + picture.file + " is not the size its header says");
    SDL_DestroyTexture(picture.texture);
    picture.texture = nullptr;
    picture.unreadable = true;
  }
}

}  // namespace platform::sdl
