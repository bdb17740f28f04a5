#include "platform/sdl/EarlyPictures.h"

#include <cstring>
#include <fstream>
#include <vector>

namespace platform::sdl {

EarlyPictures::EarlyPictures(const std::vector<std::string>& files, uint64_t maxPixels) {
  for (const std::string& file : files) {
    decoding_[file] = std::async(std::launch::async, [file, maxPixels]() -> std::optional<Decoded> {
      // Read at once at its size: byte by byte, the background alone took milliseconds.
      std::ifstream in(file, std::ios::binary | std::ios::ate);
      std::vector<uint8_t> data(in ? static_cast<size_t>(in.tellg()) : 0);
      in.seekg(0);
      if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()))) data.clear();
      Decoded d;
      if (!ReadQoiHeader(data.data(), data.size(), d.info)) return std::nullopt;
      if (static_cast<uint64_t>(d.info.width) * d.info.height > maxPixels) return std::nullopt;
      d.layout = d.info.channels == 3 ? OPAQUE_LAYOUT : ALPHA_LAYOUT;
      d.pixels.reset(static_cast<uint32_t*>(ReadyAllocate(static_cast<size_t>(d.info.width) * d.info.height * 4)));
      if (!d.pixels) return std::nullopt;
      int pitch = static_cast<int>(d.info.width * 4);
      if (!DecodeQoi(data.data(), data.size(), d.info, d.layout, d.pixels.get(), pitch, d.found)) return std::nullopt;
      return d;
    });
  }
}

EarlyPictures::~EarlyPictures() = default;  // waits for the threads still at work

bool EarlyPictures::Take(const std::string& file, const QoiInfo& info, PixelLayout layout, void* out, int pitch,
                         QoiFound& found) {
  auto it = decoding_.find(file);
  if (it == decoding_.end()) return false;
  std::optional<Decoded> d = it->second.get();
  decoding_.erase(it);
  if (!d || d->info.width != info.width || d->info.height != info.height || d->info.channels != info.channels ||
      d->layout != layout) {
    return false;
  }
  size_t row = static_cast<size_t>(info.width) * 4;
  for (uint32_t y = 0; y < info.height; ++y) {
    std::memcpy(static_cast<uint8_t*>(out) + static_cast<ptrdiff_t>(y) * pitch,
                d->pixels.get() + static_cast<size_t>(y) * info.width, row);
  }
  found = d->found;
  return true;
}

}  // namespace platform::sdl
