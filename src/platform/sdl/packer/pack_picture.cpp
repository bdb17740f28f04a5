// vortello_pack_picture IN.png OUT.qoi: the build's step that makes a shipped QOI picture from
// its PNG (see Qoi.h). Exits with 1, and a line on standard error, when it cannot.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>

#include "platform/sdl/Qoi.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: vortello_pack_picture IN.png OUT.qoi\n");
    return 2;
  }
  SDL_Surface* loaded = IMG_Load(argv[1]);
  // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, which the copy and the
  // alpha scan below count on.
  SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  SDL_FreeSurface(loaded);
  if (!rgba) {
    std::fprintf(stderr, "vortello_pack_picture: cannot read %s: %s\n", argv[1], IMG_GetError());
    return 1;
  }
  std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are copied one by one because a surface's pitch may exceed width * 4; the encoder gets
    // them without padding.
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
    std::copy(row, row + rgba->w * 4, pixels.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
  }
  bool opaque = true;
  // Alpha is byte 3 of each pixel, so the scan visits 3, 7, 11 and stops at the first value below
  // 255. One such pixel makes the picture four-channel.
  for (size_t i = 3; i < pixels.size() && opaque; i += 4) opaque = pixels[i] == 255;
  std::vector<uint8_t> qoi = platform::sdl::EncodeQoi(pixels.data(), static_cast<uint32_t>(rgba->w),
                                                      static_cast<uint32_t>(rgba->h), opaque ? 3 : 4);
  SDL_FreeSurface(rgba);
  FILE* out = std::fopen(argv[2], "wb");
  bool written = out && std::fwrite(qoi.data(), 1, qoi.size(), out) == qoi.size();
  // Buffered bytes may reach the disk only at fclose, so a full disk can first show here.
  if (out && std::fclose(out) != 0) written = false;
  if (!written) {
    std::fprintf(stderr, "vortello_pack_picture: cannot write %s\n", argv[2]);
    std::remove(argv[2]);
    return 1;
  }
  return 0;
}
