#pragma once
// Pictures of the first frame decoded on threads of their own from the program's first moment,
// while the window and the store open: the first frame then copies them into their textures
// instead of decoding them (the splash's background alone takes about 10 ms to decode).

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/Bands.h"
#include "platform/sdl/Qoi.h"
#include "platform/sdl/ReadyMemory.h"

namespace platform::sdl {

class EarlyPictures {
 public:
  // The size the first frame draws a picture of width x height at; {0, 0}: not known.
  using DrawnSize = std::function<std::pair<int, int>(int width, int height)>;

  // Starts decoding each QOI file of at most `maxPixels` pixels; a bigger one, or one that cannot
  // be read, is left to the frame that draws it. A window smaller than a picture keeps only its
  // scaled copy: decoded early, the picture would be held twice at once, its decoding and its
  // texture, the start's biggest memory. A bigger picture that `drawn[i]` (for files[i]) says
  // is drawn smaller is decoded so all the same, as its copy at that size, scaled as it decodes.
  EarlyPictures(const std::vector<std::string>& files, uint64_t maxPixels, std::vector<DrawnSize> drawn = {});
  ~EarlyPictures();
  EarlyPictures(const EarlyPictures&) = delete;
  EarlyPictures& operator=(const EarlyPictures&) = delete;

  // Copies the picture decoded from `file` into `out` (rows `pitch` bytes apart), waiting for
  // it, and gives it up; false when none was decoded from it with that header and layout (it
  // is then decoded as any other).
  bool Take(const std::string& file, const QoiInfo& info, PixelLayout layout, void* out, int pitch, QoiFound& found);
  // The same for a picture decoded as its copy: false unless it was, from that header and in that
  // layout, as `piece`; `opaque` tells whether the copy has no transparent pixel.
  bool TakeScaled(const std::string& file, const QoiInfo& info, PixelLayout layout, const ScaledPiece& piece, void* out,
                  int pitch, QoiFound& found, bool& opaque);
  // Whether the picture of `file` is being decoded whole (waiting to know).
  bool Whole(const std::string& file);
  // How many pictures were taken, as decoded or as copies.
  int Given() const { return given_; }

  // The layouts pictures are decoded in: those of SDL's software renderer on a 32-bit screen.
  static constexpr PixelLayout OPAQUE_LAYOUT{16, 8, 0, -1};
  static constexpr PixelLayout ALPHA_LAYOUT{16, 8, 0, 24};

 private:
  struct Decoded {
    QoiInfo info;
    PixelLayout layout;
    ReadyBuffer<uint32_t> pixels;  // not zeroed first: decoding writes every one
    QoiFound found;
    ScaledPiece piece;  // of a copy (toWidth 0: the whole picture)
    bool opaque = false;
  };
  struct Picture {
    std::future<std::optional<Decoded>> decoding;
    std::optional<Decoded> decoded;  // once its decoding ended
  };
  Decoded* Ready(const std::string& file);
  std::optional<Decoded> Taken(const std::string& file, const QoiInfo& info, PixelLayout layout);
  std::map<std::string, Picture> decoding_;
  int given_ = 0;
};

}  // namespace platform::sdl
