#pragma once
// Where the next frame differs from the one the canvas shows, so that the page draws only there:
// a few whole-pixel rectangles around what changed between two draw lists. The spinning bottle
// and the highlighted player's circle are a small part of the screen; a full screen of pixels
// every frame is what a phone's processor cannot afford.
//
// Each rectangle is drawn anew as a whole: the screen's clear colour (or the kept layers) first,
// then every command of the frame that reaches it, in order, clipped to the rectangles. Pixels
// outside them are left as they are, which is right because nothing drawn there changed.

#include <functional>
#include <optional>
#include <vector>

#include "platform/DrawList.h"

namespace platform::web {

// A rectangle of the canvas in whole pixels.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};
using PixelRegion = std::vector<PixelRect>;

// The part of a picture that shows (its pixels that are not fully transparent), in the
// picture's own pixels. Only asked for turned pictures: their box turned is far larger than
// what they show.
using PictureInk = std::function<Rect(const TextureData&)>;

// More of the screen than this drawn in parts costs more than drawing the frame whole.
constexpr float MOST_CHANGED = 0.5f;

// The rectangles where `now` may draw other pixels than `before` on a screen of `width` x
// `height`. Nothing (std::nullopt) when the frame is better drawn whole: when the clips nest
// differently, or when the change covers more than MOST_CHANGED of the screen. Empty when the
// lists are equal.
std::optional<PixelRegion> ChangedRegion(const DrawList& before, const DrawList& now, int width, int height,
                                         const PictureInk& ink);

// A picture turning while nothing over it moves (the spinning bottle) is shown by the page on a
// layer of its own that the browser turns, and the canvas keeps everything else: no pixel of the
// canvas changes as it turns. Whether the picture `list[index]` may be so shown: it lies inside
// the clip it is drawn in and no later command may touch it, at whatever angle it stands.
bool ShowsAlone(const DrawList& list, size_t index, int width, int height, const PictureInk& ink);

// The index in `now` of the first picture that differs from `before` by its turn alone and
// ShowsAlone, where the two lists hold the same commands in the same places; std::nullopt when
// there is none.
std::optional<size_t> TurningAlone(const DrawList& before, const DrawList& now, int width, int height,
                                   const PictureInk& ink);

// Whether `command`, cut by `clip` (the clips open around it), may draw a pixel in `region`.
bool Reaches(const DrawCommand& command, const Rect& clip, const PixelRegion& region, const PictureInk& ink);

}  // namespace platform::web
