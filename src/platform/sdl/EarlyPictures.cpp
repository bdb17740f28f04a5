#include "platform/sdl/EarlyPictures.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace platform::sdl {

EarlyPictures::EarlyPictures(const std::vector<std::string>& files, uint64_t maxPixels, std::vector<DrawnSize> drawn) {
  drawn.resize(files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    const std::string& file = files[i];
    decoding_[file].decoding =
        std::async(std::launch::async, [file, maxPixels, size = drawn[i]]() -> std::optional<Decoded> {
          std::ifstream in(file, std::ios::binary);
          std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
          Decoded d;
          if (!ReadQoiHeader(data.data(), data.size(), d.info)) return std::nullopt;
          auto w = static_cast<int>(d.info.width), h = static_cast<int>(d.info.height);
          d.layout = d.info.channels == 3 ? OPAQUE_LAYOUT : ALPHA_LAYOUT;
          if (static_cast<uint64_t>(w) * static_cast<uint64_t>(h) > maxPixels) {
            auto [toWidth, toHeight] = size ? size(w, h) : std::pair{0, 0};
            if (toWidth <= 0 || toHeight <= 0 || toWidth > w || toHeight > h) return std::nullopt;
            d.piece = {0, 0, w, h, toWidth, toHeight};
            d.pixels.reset(new uint32_t[static_cast<size_t>(toWidth) * static_cast<size_t>(toHeight)]);
            if (!ScaleQoi(data.data(), data.size(), d.info, d.layout, d.piece, d.pixels.get(), toWidth * 4, d.found)) {
              return std::nullopt;
            }
            uint32_t alpha = d.layout.alphaShift >= 0 ? 0xffu << d.layout.alphaShift : 0u;
            d.opaque = d.info.channels == 3 || AllOpaque(d.pixels.get(), toWidth, toHeight, toWidth * 4, alpha);
            return d;
          }
          d.pixels.reset(new uint32_t[static_cast<size_t>(w) * static_cast<size_t>(h)]);
          if (!DecodeQoi(data.data(), data.size(), d.info, d.layout, d.pixels.get(), w * 4, d.found))
            return std::nullopt;
          return d;
        });
  }
}

EarlyPictures::~EarlyPictures() = default;  // waits for the threads still at work

// The picture decoded from `file`, given up, if it has that header and layout.
std::optional<EarlyPictures::Decoded> EarlyPictures::Taken(const std::string& file, const QoiInfo& info,
                                                           PixelLayout layout) {
  std::optional<Decoded> d;
  if (Decoded* ready = Ready(file)) d = std::move(*ready);
  decoding_.erase(file);
  if (!d || d->info.width != info.width || d->info.height != info.height || d->info.channels != info.channels ||
      d->layout != layout) {
    return std::nullopt;
  }
  return d;
}

bool EarlyPictures::Take(const std::string& file, const QoiInfo& info, PixelLayout layout, void* out, int pitch,
                         QoiFound& found) {
  std::optional<Decoded> d = Taken(file, info, layout);
  if (!d || d->piece.toWidth != 0) return false;
  size_t row = static_cast<size_t>(info.width) * 4;
  for (uint32_t y = 0; y < info.height; ++y) {
    std::memcpy(static_cast<uint8_t*>(out) + static_cast<ptrdiff_t>(y) * pitch,
                d->pixels.get() + static_cast<size_t>(y) * info.width, row);
  }
  found = d->found;
  ++given_;
  return true;
}

bool EarlyPictures::TakeScaled(const std::string& file, const QoiInfo& info, PixelLayout layout,
                               const ScaledPiece& piece, void* out, int pitch, QoiFound& found, bool& opaque) {
  std::optional<Decoded> d = Taken(file, info, layout);
  const ScaledPiece& p = d ? d->piece : piece;
  if (!d || p.x != piece.x || p.y != piece.y || p.width != piece.width || p.height != piece.height ||
      p.toWidth != piece.toWidth || p.toHeight != piece.toHeight) {
    return false;
  }
  auto row = static_cast<size_t>(piece.toWidth);
  for (int y = 0; y < piece.toHeight; ++y) {
    std::memcpy(static_cast<uint8_t*>(out) + static_cast<ptrdiff_t>(y) * pitch,
                d->pixels.get() + static_cast<size_t>(y) * row, row * 4);
  }
  found = d->found;
  opaque = d->opaque;
  ++given_;
  return true;
}

bool EarlyPictures::Whole(const std::string& file) {
  const Decoded* d = Ready(file);
  return d && d->piece.toWidth == 0;
}

// The picture decoded from `file`, waiting for it; null when none was.
EarlyPictures::Decoded* EarlyPictures::Ready(const std::string& file) {
  auto it = decoding_.find(file);
  if (it == decoding_.end()) return nullptr;
  Picture& p = it->second;
  if (p.decoding.valid()) p.decoded = p.decoding.get();
  return p.decoded ? &*p.decoded : nullptr;
}

}  // namespace platform::sdl
