#pragma once
// The size limits of a picture, checked from the first bytes of its file before anything is
// decoded: a picture too big for the game's memory, or whose header is damaged, is refused at
// once instead of costing seconds and gigabytes. PNG (its IHDR chunk) and QOI headers.

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// At most this many pixels a side, and this many bytes decoded at 4 bytes a pixel.
inline constexpr uint32_t MAX_PICTURE_SIDE = 8192;
inline constexpr uint64_t MAX_PICTURE_BYTES = uint64_t{64} << 20;
// The bytes of a file's start that the check reads: the PNG signature and IHDR, or the QOI header.
inline constexpr size_t PICTURE_HEADER_BYTES = 24;

struct PictureHeader {
  bool ok = false;
  uint32_t width = 0;  // as the header says, also when refused for its size
  uint32_t height = 0;
  std::string refusal;  // why it is refused, in a few words, when not ok
};

// The header of a PNG or QOI file from its first `size` bytes (PICTURE_HEADER_BYTES suffice).
PictureHeader CheckPictureHeader(const uint8_t* data, size_t size);

}  // namespace platform
