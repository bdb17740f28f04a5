/*
 * Recognises a PNG or QOI picture by its first bytes, reads its big-endian width and height, and
 * sets either ok or a refusal. The sizes are filled in before the limits are tested, so a refusal
 * can quote them.
 */
#include "platform/PictureHeader.h"

#include <algorithm>
#include <iterator>

namespace platform {

namespace {

uint32_t Big32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
         p[3];
}

constexpr uint8_t PNG_START[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
constexpr uint8_t QOI_START[] = {'q', 'o', 'i', 'f'};
constexpr size_t QOI_HEADER_BYTES = 14;

}  // namespace

PictureHeader CheckPictureHeader(const uint8_t* data, size_t size) {
  PictureHeader header;
  if (size >= PICTURE_HEADER_BYTES && std::equal(std::begin(PNG_START), std::end(PNG_START), data)) {
    header.width = Big32(data + 16);
    header.height = Big32(data + 20);
  } else if (size >= QOI_HEADER_BYTES && std::equal(std::begin(QOI_START), std::end(QOI_START), data)) {
    header.width = Big32(data + 4);
    header.height = Big32(data + 8);
    if (data[12] != 3 && data[12] != 4) {
      header.refusal = "its header is damaged";
      return header;
    }
  } else {
    header.refusal = "it is not a PNG or QOI picture";
    return header;
  }
  // Widened to 64 bits first, since 65536 x 65536 x 4 would wrap to 0 in 32. Huge sides can wrap
  // even this product, but the side limit refuses those.
  uint64_t bytes = uint64_t{header.width} * header.height * 4;
  if (header.width == 0 || header.height == 0) {
    header.refusal = "its header is damaged";
  } else if (header.width > MAX_PICTURE_SIDE || header.height > MAX_PICTURE_SIDE || bytes > MAX_PICTURE_BYTES) {
    // Either limit can refuse alone: 4096 x 4096 takes exactly 64 MiB and passes, while 8192 x
    // 8192 keeps to the side limit but takes 256 MiB.
    header.refusal = "it is " + std::to_string(header.width) + " x " + std::to_string(header.height) +
                     " pixels, more than the " + std::to_string(MAX_PICTURE_SIDE) + " a side and " +
                     std::to_string(MAX_PICTURE_BYTES >> 20) + " MiB decoded a picture may take";
  } else {
    header.ok = true;
  }
  return header;
}

}  // namespace platform
