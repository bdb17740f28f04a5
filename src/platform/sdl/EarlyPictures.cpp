/*
 * Decodes a list of QOI files on one thread each and hands the finished pixels over on request.
 * The constructor starts the threads, whose results come back through futures kept in a map by
 * file name. Both ways of taking a picture wait for its future, drop its map entry and copy the
 * rows out only if header, layout and size fit. A picture can thus be asked for once, and Whole
 * has to be called before that. The threads work on their own copies of the arguments and never
 * touch the map.
 */
#include "platform/sdl/EarlyPictures.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace platform::sdl {

namespace {

// A file's bytes mapped read-only for as long as it lives; empty when it cannot be.
class FileMap {
 public:
  explicit FileMap(const std::string& file) {
    int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    // An empty file is left out, since mmap refuses a length of zero.
    if (fstat(fd, &st) == 0 && st.st_size > 0) {
      void* bytes = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
      if (bytes != MAP_FAILED) data_ = static_cast<const uint8_t*>(bytes), size_ = static_cast<size_t>(st.st_size);
    }
    // The mapping stays valid after its descriptor is closed.
    close(fd);
  }
  ~FileMap() {
    if (data_) munmap(const_cast<uint8_t*>(data_), size_);
  }
  // A copy would unmap the same bytes a second time.
  FileMap(const FileMap&) = delete;
  FileMap& operator=(const FileMap&) = delete;
  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
};

}  // namespace

EarlyPictures::EarlyPictures(const std::vector<std::string>& files, uint64_t maxPixels, std::vector<DrawnSize> drawn) {
  // A shorter list is filled up with empty functions, so that drawn[i] exists for each file; an
  // empty one means the size is not known.
  drawn.resize(files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    const std::string& file = files[i];
    // Name and size function are captured by value, as the thread may outlive this loop and its
    // arguments. The size function runs on that thread, not on the caller's.
    decoding_[file].decoding =
        std::async(std::launch::async, [file, maxPixels, size = drawn[i]]() -> std::optional<Decoded> {
          // Mapped, not read: its pages are the file cache's, with no fresh ones to fault in.
          FileMap data(file);
          Decoded d;
          if (!ReadQoiHeader(data.data(), data.size(), d.info)) return std::nullopt;
          auto w = static_cast<int>(d.info.width), h = static_cast<int>(d.info.height);
          d.layout = d.info.channels == 3 ? OPAQUE_LAYOUT : ALPHA_LAYOUT;
          // Multiplied in 64 bits, as the product of two large sides would overflow an int.
          if (static_cast<uint64_t>(w) * static_cast<uint64_t>(h) > maxPixels) {
            // Without a size function the size is 0 x 0, which the next check turns away.
            auto [toWidth, toHeight] = size ? size(w, h) : std::pair{0, 0};
            if (toWidth <= 0 || toHeight <= 0 || toWidth > w || toHeight > h) return std::nullopt;
            d.piece = {0, 0, w, h, toWidth, toHeight};
            d.pixels.reset(static_cast<uint32_t*>(ReadyAllocate(static_cast<size_t>(toWidth) * toHeight * 4)));
            if (!d.pixels) return std::nullopt;
            if (!ScaleQoi(data.data(), data.size(), d.info, d.layout, d.piece, d.pixels.get(), toWidth * 4, d.found)) {
              return std::nullopt;
            }
            // The opaque layout's alpha shift is -1, which must not be shifted by; with a shift of
            // 24 the mask is 0xff000000.
            uint32_t alpha = d.layout.alphaShift >= 0 ? 0xffu << d.layout.alphaShift : 0u;
            d.opaque = d.info.channels == 3 || AllOpaque(d.pixels.get(), toWidth, toHeight, toWidth * 4, alpha);
            return d;
          }
          d.pixels.reset(static_cast<uint32_t*>(ReadyAllocate(static_cast<size_t>(w) * h * 4)));
          if (!d.pixels) return std::nullopt;
          // `piece` keeps its zeros here, and toWidth 0 is what marks the picture as whole.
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
  // Moved out before the erase, because `ready` points into the map entry. The entry goes even
  // when the header or layout then differs, so a second request finds nothing.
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
    // The decoded rows lie without gaps, while those of `out` may be padded: at width 3 and pitch
    // 16, 12 bytes are copied and 4 left alone.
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
  // With nothing decoded, `p` only needs something to refer to; `!d` is tested first.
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
  // A future gives its result once and is invalid afterwards, so later calls use the kept one. The
  // returned pointer holds until the entry is erased.
  if (p.decoding.valid()) p.decoded = p.decoding.get();
  return p.decoded ? &*p.decoded : nullptr;
}

}  // namespace platform::sdl
