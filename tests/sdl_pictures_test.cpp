// The desktop's QOI pictures: what the build's packer writes, SDL2_image (a second decoder)
// reads back to the same pixels, and so does the backend's own decoder, which also tells
// whether a picture is opaque and where its visible pixels are; damaged files are refused.
// The shipped backgrounds are their PNGs' pixels exactly.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/Qoi.h"

namespace {

using platform::sdl::DecodeQoi;
using platform::sdl::EncodeQoi;
using platform::sdl::PixelLayout;
using platform::sdl::QoiFound;
using platform::sdl::QoiInfo;
using platform::sdl::ReadQoiHeader;

// RGBA pixels of a surface, row after row.
std::vector<uint8_t> Rgba(SDL_Surface* surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  std::vector<uint8_t> out;
  for (int y = 0; rgba && y < rgba->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
    out.insert(out.end(), row, row + rgba->w * 4);
  }
  SDL_FreeSurface(rgba);
  return out;
}

std::vector<uint8_t> ReadWithSdlImage(const std::vector<uint8_t>& file) {
  SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
  EXPECT_NE(s, nullptr) << IMG_GetError();
  std::vector<uint8_t> out = s ? Rgba(s) : std::vector<uint8_t>{};
  SDL_FreeSurface(s);
  return out;
}

// Every kind of step the format has: runs (longer than one step holds), colours seen before,
// small and middle changes, big jumps, and alpha changes; a transparent border around them.
std::vector<uint8_t> Sample(uint32_t w, uint32_t h, bool transparentBorder) {
  std::vector<uint8_t> p(w * h * 4);
  for (uint32_t y = 0; y < h; ++y) {
    for (uint32_t x = 0; x < w; ++x) {
      uint8_t* q = &p[(y * w + x) * 4];
      uint32_t band = x / 16;
      q[0] = band % 4 == 0 ? 200 : static_cast<uint8_t>(x * 3 + y);
      q[1] = band % 4 == 1 ? static_cast<uint8_t>((x * 37) ^ (y * 11)) : static_cast<uint8_t>(x + y);
      q[2] = band % 4 == 2 ? static_cast<uint8_t>(x % 3 * 90) : static_cast<uint8_t>(y * 2);
      q[3] = band % 4 == 3 ? static_cast<uint8_t>(x * 5) : 255;
      bool border = x < 3 || y < 2 || x >= w - 5 || y >= h - 4;
      if (transparentBorder && border) q[0] = q[1] = q[2] = q[3] = 0;
    }
  }
  return p;
}

TEST(QoiPictures, WhatIsPackedReadsBackTheSameWithBothDecoders) {
  struct Case {
    uint32_t width, height;
    bool transparentBorder;
  };
  for (Case c : {Case{97, 41, true}, Case{300, 7, false}, Case{1, 1, false}}) {
    std::vector<uint8_t> pixels = Sample(c.width, c.height, c.transparentBorder);
    std::vector<uint8_t> file = EncodeQoi(pixels.data(), c.width, c.height, 4);
    EXPECT_EQ(ReadWithSdlImage(file), pixels) << c.width;

    QoiInfo info;
    ASSERT_TRUE(ReadQoiHeader(file.data(), file.size(), info));
    EXPECT_EQ(info.width, c.width);
    EXPECT_EQ(info.height, c.height);
    std::vector<uint32_t> out(c.width * c.height);
    QoiFound found;
    ASSERT_TRUE(DecodeQoi(file.data(), file.size(), info, PixelLayout{0, 8, 16, 24}, out.data(),
                          static_cast<int>(c.width * 4), found));
    EXPECT_EQ(std::vector<uint8_t>(reinterpret_cast<uint8_t*>(out.data()),
                                   reinterpret_cast<uint8_t*>(out.data() + out.size())),
              pixels)
        << c.width;
    bool opaque = true;
    for (size_t i = 3; i < pixels.size(); i += 4) opaque = opaque && pixels[i] == 255;
    EXPECT_EQ(found.opaque, opaque) << c.width;
    if (c.transparentBorder) {
      EXPECT_EQ(found.left, 3);
      EXPECT_EQ(found.top, 2);
      EXPECT_EQ(found.right, static_cast<int>(c.width) - 5);
      EXPECT_EQ(found.bottom, static_cast<int>(c.height) - 4);
    }
  }
}

TEST(QoiPictures, DamagedFilesAreRefused) {
  std::vector<uint8_t> pixels = Sample(40, 30, false);
  std::vector<uint8_t> file = EncodeQoi(pixels.data(), 40, 30, 4);
  QoiInfo info;
  ASSERT_TRUE(ReadQoiHeader(file.data(), file.size(), info));
  std::vector<uint32_t> out(40 * 30);
  QoiFound found;
  std::vector<uint8_t> cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(file.size() / 2));
  EXPECT_FALSE(DecodeQoi(cut.data(), cut.size(), info, {}, out.data(), 160, found)) << "ends early";
  EXPECT_FALSE(DecodeQoi(file.data(), 10, info, {}, out.data(), 160, found)) << "shorter than a header";

  std::vector<uint8_t> png = file;
  png[0] = 0x89;
  EXPECT_FALSE(ReadQoiHeader(png.data(), png.size(), info)) << "not a QOI";
  std::vector<uint8_t> huge = file;
  huge[4] = 0x7f;  // a width of two thousand million pixels
  EXPECT_FALSE(ReadQoiHeader(huge.data(), huge.size(), info));
  std::vector<uint8_t> noPixels = file;
  noPixels[8] = noPixels[9] = noPixels[10] = noPixels[11] = 0;
  EXPECT_FALSE(ReadQoiHeader(noPixels.data(), noPixels.size(), info));
}

TEST(QoiPictures, TheShippedBackgroundsAreTheirPngsPixels) {
  for (const char* name : {"Backgrounds/splash", "Backgrounds/menu", "Backgrounds/game", "GUI/Textures/splash"}) {
    SDL_Surface* png = IMG_Load((std::string(VORTELLO_ASSETS_DIR) + "/" + name + ".png").c_str());
    SDL_Surface* qoi = IMG_Load((std::string(VORTELLO_BUILD_ASSETS_DIR) + "/" + name + ".qoi").c_str());
    ASSERT_NE(png, nullptr) << name;
    ASSERT_NE(qoi, nullptr) << name << ": " << IMG_GetError();
    EXPECT_TRUE(Rgba(png) == Rgba(qoi)) << name;
    SDL_FreeSurface(png);
    SDL_FreeSurface(qoi);
  }
}

}  // namespace
