#pragma once
// Pictures of the first frame decoded on threads of their own from the program's first moment,
// while the window and the store open: the first frame then copies them into their textures
// instead of decoding them (the splash's background alone takes about 10 ms to decode).

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/Qoi.h"
#include "platform/sdl/ReadyMemory.h"

namespace platform::sdl {

class EarlyPictures {
 public:
  // Starts decoding each QOI file of at most `maxPixels` pixels; a bigger one, or one that cannot
  // be read, is left to the frame that draws it. A window smaller than a picture keeps only its
  // scaled copy: decoded early, the picture would be held twice at once, its decoding and its
  // texture, the start's biggest memory.
  EarlyPictures(const std::vector<std::string>& files, uint64_t maxPixels);
  ~EarlyPictures();
  EarlyPictures(const EarlyPictures&) = delete;
  EarlyPictures& operator=(const EarlyPictures&) = delete;

  // Copies the picture decoded from `file` into `out` (rows `pitch` bytes apart), waiting for
  // it, and gives it up; false when none was decoded from it with that header and layout (it
  // is then decoded as any other).
  bool Take(const std::string& file, const QoiInfo& info, PixelLayout layout, void* out, int pitch, QoiFound& found);

  // The layouts pictures are decoded in: those of SDL's software renderer on a 32-bit screen.
  static constexpr PixelLayout OPAQUE_LAYOUT{16, 8, 0, -1};
  static constexpr PixelLayout ALPHA_LAYOUT{16, 8, 0, 24};

 private:
  struct Decoded {
    QoiInfo info;
    PixelLayout layout;
    ReadyBuffer<uint32_t> pixels;  // not zeroed first: decoding writes every one
    QoiFound found;
  };
  std::map<std::string, std::future<std::optional<Decoded>>> decoding_;
};

}  // namespace platform::sdl
