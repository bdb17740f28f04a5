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
    if (fstat(fd, &st) == 0 && st.st_size > 0) {
      void* bytes = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
      if (bytes != MAP_FAILED) data_ = static_cast<const uint8_t*>(bytes), size_ = static_cast<size_t>(st.st_size);
    }
    close(fd);
  }
  ~FileMap() {
    if (data_) munmap(const_cast<uint8_t*>(data_), size_);
  }
  FileMap(const FileMap&) = delete;
  FileMap& operator=(const FileMap&) = delete;
  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
};

}  // namespace

EarlyPictures::EarlyPictures(const std::vector<std::string>& files, uint64_t maxPixels) {
  for (const std::string& file : files) {
    decoding_[file] = std::async(std::launch::async, [file, maxPixels]() -> std::optional<Decoded> {
      // Mapped, not read: its pages are the file cache's, with no fresh ones to fault in.
      FileMap data(file);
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
