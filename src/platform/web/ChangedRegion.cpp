#include "platform/web/ChangedRegion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace platform::web {

namespace {

// Pixels around what a command covers that its edges may still touch: the canvas smooths edges
// that fall between pixels.
constexpr int EDGE_PIXELS = 1;
// A line of text may reach past its box by its glyphs' overhangs; this part of its size around
// the box holds them.
constexpr float TEXT_OVERHANG = 0.5f;
// A turned picture's pixels reach this far past what it shows, in the picture's own pixels: the
// high-quality scaling and the turn both blend neighbours.
constexpr float INK_MARGIN = 4.0f;
// A turned picture is bounded by horizontal bands of this height, which follow its slant far
// closer than one box.
constexpr int BAND_PIXELS = 32;
// More rectangles than this are drawn as the one box around them all.
constexpr size_t MOST_RECTS = 64;

bool IsClip(DrawOp op) { return op == DrawOp::PushClip || op == DrawOp::PopClip; }

// What a command covers on the screen: a box, turned about the command's pivot when `turned`.
struct Outline {
  std::array<Vec2, 4> corners;
  bool turned = false;
};

Rect Covered(const DrawCommand& c, const PictureInk& ink) {
  Rect r = c.rect;
  if (c.op == DrawOp::Text) {
    float overhang = static_cast<float>(c.fontSize) * TEXT_OVERHANG;
    return {r.x - overhang, r.y - overhang, r.width + 2 * overhang, r.height + 2 * overhang};
  }
  if (c.op == DrawOp::Image && c.rotation != 0.0f && c.texture && c.texture->width > 0 && c.texture->height > 0 &&
      ink) {
    // Only what the picture shows, with the margin its scaling blends in.
    Rect part = ink(*c.texture);
    float w = static_cast<float>(c.texture->width), h = static_cast<float>(c.texture->height);
    float left = std::max(0.0f, part.x - INK_MARGIN), top = std::max(0.0f, part.y - INK_MARGIN);
    float right = std::min(w, part.x + part.width + INK_MARGIN),
          bottom = std::min(h, part.y + part.height + INK_MARGIN);
    if (right <= left || bottom <= top) return {r.x, r.y, 0, 0};
    return {r.x + left * r.width / w, r.y + top * r.height / h, (right - left) * r.width / w,
            (bottom - top) * r.height / h};
  }
  return r;
}

Outline OutlineOf(const DrawCommand& c, const PictureInk& ink) {
  Rect r = Covered(c, ink);
  Outline o;
  o.corners = {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x + r.width, r.y + r.height},
               Vec2{r.x, r.y + r.height}};
  // Clips are never turned.
  if (c.rotation == 0.0f || IsClip(c.op)) return o;
  // Clockwise on a screen whose y grows downwards, as the canvas turns it.
  double angle = static_cast<double>(c.rotation) * 3.14159265358979323846 / 180.0;
  float cosine = static_cast<float>(std::cos(angle)), sine = static_cast<float>(std::sin(angle));
  for (Vec2& p : o.corners) {
    float dx = p.x - c.pivot.x, dy = p.y - c.pivot.y;
    p = {c.pivot.x + dx * cosine - dy * sine, c.pivot.y + dx * sine + dy * cosine};
  }
  o.turned = true;
  return o;
}

Rect BoxOf(const Outline& o) {
  float left = o.corners[0].x, right = left, top = o.corners[0].y, bottom = top;
  for (const Vec2& p : o.corners) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  return {left, top, right - left, bottom - top};
}

long long Area(const PixelRect& r) { return static_cast<long long>(r.width) * r.height; }

PixelRect Around(const PixelRect& a, const PixelRect& b) {
  int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  int right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
  return {left, top, right - left, bottom - top};
}

// Gathers the pixels of changed commands as rectangles within the screen.
class Gatherer {
 public:
  Gatherer(int width, int height, const PictureInk& ink) : width_(width), height_(height), ink_(ink) {}

  void Add(const DrawCommand& c) {
    if (c.op == DrawOp::PopClip) return;
    Outline o = OutlineOf(c, ink_);
    if (!o.turned) {
      AddBox(BoxOf(o));
      return;
    }
    Rect box = BoxOf(o);
    for (float y = std::floor(box.y) - EDGE_PIXELS; y < box.y + box.height + EDGE_PIXELS; y += BAND_PIXELS) {
      AddBand(o, y, y + BAND_PIXELS);
    }
  }

  std::optional<PixelRegion> Finish() {
    Merge();
    if (rects_.size() > MOST_RECTS) {
      PixelRect all = rects_[0];
      for (const PixelRect& r : rects_) all = Around(all, r);
      rects_ = {all};
    }
    long long area = 0;
    for (const PixelRect& r : rects_) area += Area(r);
    if (static_cast<double>(area) > MOST_CHANGED * static_cast<double>(width_) * height_) return std::nullopt;
    return rects_;
  }

 private:
  // The box in whole pixels with its edges' spill, within the screen.
  void AddBox(const Rect& box) {
    AddPixels(static_cast<int>(std::floor(box.x)) - EDGE_PIXELS, static_cast<int>(std::floor(box.y)) - EDGE_PIXELS,
              static_cast<int>(std::ceil(box.x + box.width)) + EDGE_PIXELS,
              static_cast<int>(std::ceil(box.y + box.height)) + EDGE_PIXELS);
  }

  // The rows from `top` to `bottom` of a turned outline: as wide as the outline is in them and
  // in the row of spill above and below, which a nearly level edge can reach far along.
  void AddBand(const Outline& o, float top, float bottom) {
    float from = top - EDGE_PIXELS, to = bottom + EDGE_PIXELS;
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    auto take = [&](float x) {
      left = std::min(left, x);
      right = std::max(right, x);
    };
    for (size_t i = 0; i < o.corners.size(); ++i) {
      Vec2 a = o.corners[i], b = o.corners[(i + 1) % o.corners.size()];
      if (a.y >= from && a.y <= to) take(a.x);
      if (a.y == b.y) continue;
      for (float y : {from, to}) {
        if ((y - a.y) * (y - b.y) <= 0.0f) take(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
      }
    }
    if (left > right) return;
    AddPixels(static_cast<int>(std::floor(left)) - EDGE_PIXELS, static_cast<int>(top),
              static_cast<int>(std::ceil(right)) + EDGE_PIXELS, static_cast<int>(bottom));
  }

  void AddPixels(int left, int top, int right, int bottom) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width_);
    bottom = std::min(bottom, height_);
    if (right <= left || bottom <= top) return;
    rects_.push_back({left, top, right - left, bottom - top});
  }

  // Two rectangles whose box costs no more pixels than both become that box: the bottle's bands
  // before and after a frame's turn overlap almost wholly.
  void Merge() {
    for (bool merged = true; merged;) {
      merged = false;
      for (size_t i = 0; i < rects_.size() && !merged; ++i) {
        for (size_t j = i + 1; j < rects_.size(); ++j) {
          PixelRect both = Around(rects_[i], rects_[j]);
          if (Area(both) > Area(rects_[i]) + Area(rects_[j])) continue;
          rects_[i] = both;
          rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
          break;
        }
      }
    }
  }

  int width_;
  int height_;
  const PictureInk& ink_;
  PixelRegion rects_;
};

// Whether the commands from `from` to `to` open and close their clips among themselves.
bool ClipsBalanced(const DrawList& list, size_t from, size_t to) {
  int depth = 0;
  for (size_t i = from; i < to; ++i) {
    if (list[i].op == DrawOp::PushClip) ++depth;
    if (list[i].op == DrawOp::PopClip && --depth < 0) return false;
  }
  return depth == 0;
}

}  // namespace

std::optional<PixelRegion> ChangedRegion(const DrawList& before, const DrawList& now, int width, int height,
                                         const PictureInk& ink) {
  Gatherer changed(width, height, ink);
  if (before.size() == now.size()) {
    // The same commands in the same places, some of them changed: a clip may move, but a clip
    // opened or closed elsewhere changes what everything after it may cover.
    for (size_t i = 0; i < now.size(); ++i) {
      if (before[i] == now[i]) continue;
      if ((IsClip(before[i].op) || IsClip(now[i].op)) && before[i].op != now[i].op) return std::nullopt;
      changed.Add(before[i]);
      changed.Add(now[i]);
    }
    return changed.Finish();
  }
  // Commands came or went: everything between the same first and the same last ones changed.
  size_t shorter = std::min(before.size(), now.size());
  size_t first = 0;
  while (first < shorter && before[first] == now[first]) ++first;
  size_t last = 0;
  while (last < shorter - first && before[before.size() - 1 - last] == now[now.size() - 1 - last]) ++last;
  if (!ClipsBalanced(before, first, before.size() - last) || !ClipsBalanced(now, first, now.size() - last)) {
    return std::nullopt;
  }
  for (size_t i = first; i < before.size() - last; ++i) changed.Add(before[i]);
  for (size_t i = first; i < now.size() - last; ++i) changed.Add(now[i]);
  return changed.Finish();
}

bool ShowsAlone(const DrawList& list, size_t index, int width, int height, const PictureInk& ink) {
  if (index >= list.size()) return false;
  const DrawCommand& picture = list[index];
  if (picture.op != DrawOp::Image || !picture.texture || picture.color.a < 1.0f) return false;
  // The disk it sweeps as it turns about its pivot, with its edges' smoothing.
  Rect shown = Covered(picture, ink);
  float far = 0.0f;
  for (float x : {shown.x, shown.x + shown.width}) {
    for (float y : {shown.y, shown.y + shown.height}) {
      far = std::max(far, std::hypot(x - picture.pivot.x, y - picture.pivot.y));
    }
  }
  float radius = far + 2.0f * EDGE_PIXELS;
  Vec2 centre = picture.pivot;
  // The clip it is drawn in holds the disk wherever it is on the screen.
  std::vector<Rect> clips{{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}};
  for (size_t i = 0; i < index; ++i) {
    if (list[i].op == DrawOp::PushClip) clips.push_back(list[i].rect);
    if (list[i].op == DrawOp::PopClip && clips.size() > 1) clips.pop_back();
  }
  const Rect& clip = clips.back();
  float left = std::max(centre.x - radius, 0.0f), top = std::max(centre.y - radius, 0.0f);
  float right = std::min(centre.x + radius, static_cast<float>(width));
  float bottom = std::min(centre.y + radius, static_cast<float>(height));
  if (left < clip.x || top < clip.y || right > clip.x + clip.width || bottom > clip.y + clip.height) return false;
  // Nothing drawn after it comes near the disk.
  for (size_t i = index + 1; i < list.size(); ++i) {
    if (IsClip(list[i].op)) continue;
    Rect box = BoxOf(OutlineOf(list[i], ink));
    float nearX = std::clamp(centre.x, box.x - EDGE_PIXELS, box.x + box.width + EDGE_PIXELS);
    float nearY = std::clamp(centre.y, box.y - EDGE_PIXELS, box.y + box.height + EDGE_PIXELS);
    if (std::hypot(nearX - centre.x, nearY - centre.y) < radius) return false;
  }
  return true;
}

std::optional<size_t> TurningAlone(const DrawList& before, const DrawList& now, int width, int height,
                                   const PictureInk& ink) {
  if (before.size() != now.size()) return std::nullopt;
  for (size_t i = 0; i < now.size(); ++i) {
    if (now[i].op != DrawOp::Image || before[i].rotation == now[i].rotation) continue;
    // The pivot goes with the turn: the toolkit works it out anew from each angle, and near a
    // whole turn it wanders far, while the picture stays where it was.
    DrawCommand turnedBack = now[i];
    turnedBack.rotation = before[i].rotation;
    turnedBack.pivot = before[i].pivot;
    if (turnedBack == before[i] && ShowsAlone(now, i, width, height, ink)) return i;
  }
  return std::nullopt;
}

bool Reaches(const DrawCommand& command, const Rect& clip, const PixelRegion& region, const PictureInk& ink) {
  Rect box = BoxOf(OutlineOf(command, ink));
  float left = std::max(box.x, clip.x) - EDGE_PIXELS, top = std::max(box.y, clip.y) - EDGE_PIXELS;
  float right = std::min(box.x + box.width, clip.x + clip.width) + EDGE_PIXELS;
  float bottom = std::min(box.y + box.height, clip.y + clip.height) + EDGE_PIXELS;
  if (right <= left || bottom <= top) return false;
  return std::any_of(region.begin(), region.end(), [&](const PixelRect& r) {
    return left < static_cast<float>(r.x + r.width) && right > static_cast<float>(r.x) &&
           top < static_cast<float>(r.y + r.height) && bottom > static_cast<float>(r.y);
  });
}

}  // namespace platform::web
