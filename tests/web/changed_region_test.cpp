// Where the page redraws a frame that changed in part: every pixel a changed command touched
// before or touches now is inside the region, far pixels are not, and a frame whose clips nest
// otherwise or that changed too much is drawn whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/web/ChangedRegion.h"

namespace platform::web {
namespace {

// Feeds hand-built draw lists for an 800 x 600 screen to ChangedRegion, Reaches and TurningAlone.
// Image and Op build the commands, and Covers and Area question the region that comes back. The
// textures are shared objects, so a command built alike for the earlier and the later frame names
// the same picture and counts as unchanged. An empty optional from ChangedRegion means the whole
// frame is drawn; from TurningAlone it means no picture may turn by itself.
constexpr int WIDTH = 800;
constexpr int HEIGHT = 600;

DrawCommand Image(const Texture& texture, Rect rect, float rotation = 0.0f, Vec2 pivot = {}) {
  DrawCommand c;
  c.op = DrawOp::Image;
  c.texture = texture;
  c.rect = rect;
  c.rotation = rotation;
  c.pivot = pivot;
  return c;
}

DrawCommand Op(DrawOp op, Rect rect = {}) {
  DrawCommand c;
  c.op = op;
  c.rect = rect;
  return c;
}

// Right and bottom edges are excluded: a rectangle at x 100, 50 wide, covers 100 to 149 and not
// 150.
bool Covers(const PixelRegion& region, int x, int y) {
  for (const PixelRect& r : region) {
    if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return true;
  }
  return false;
}

// Widens before multiplying; rectangles that overlapped would be counted twice, so the sum is
// never less than the pixels covered.
long long Area(const PixelRegion& region) {
  long long area = 0;
  for (const PixelRect& r : region) area += static_cast<long long>(r.width) * r.height;
  return area;
}

// A 100 x 100 picture that shows only its middle column, 20 pixels wide, as a bottle does.
const Texture BOTTLE = std::make_shared<TextureData>(TextureData{"bottle", 100, 100, nullptr});
// Takes no notice of which texture is asked about, so AVATAR gets the same rectangle as BOTTLE.
const PictureInk INK = [](const TextureData&) { return Rect{40, 0, 20, 100}; };
const Texture AVATAR = std::make_shared<TextureData>(TextureData{"avatar", 64, 64, nullptr});

TEST(ChangedRegion, CoversWhatChangedAndDrawsWholeWhatItCannotBound) {
  const DrawCommand background = Image(AVATAR, {0, 0, WIDTH, HEIGHT});
  struct Case {
    std::string what;
    DrawList before, now;
    bool drawnWhole;
    std::vector<std::pair<int, int>> inside, outside;
  };
  // The moved picture spans 10.5 to 74.5, so pixels 10 and 74, touched only in part, must both be
  // inside. The bottle's column reaches 50 pixels from its pivot: at 40 degrees its top lies near
  // (432, 262), at 45 near (435, 265). The outside points (445, 345) and (355, 255) fall within
  // the upright bounds of the turned square, about 70 pixels each way, but off the column.
  const std::vector<Case> cases = {
      {"nothing changed", {background}, {background}, false, {}, {{400, 300}}},
      {"a picture moved: where it was and where it is",
       {background, Image(AVATAR, {10.5f, 10.5f, 64, 64})},
       {background, Image(AVATAR, {300, 200, 64, 64})},
       false,
       {{10, 10}, {74, 74}, {300, 200}, {363, 263}},
       {{200, 100}, {700, 500}}},
      {"a turned picture: only what it shows, by bands",
       {background, Image(BOTTLE, {350, 250, 100, 100}, 40.0f, {400, 300})},
       {background, Image(BOTTLE, {350, 250, 100, 100}, 45.0f, {400, 300})},
       false,
       {{432, 262}, {368, 338}, {435, 265}, {365, 335}},
       {{445, 345}, {355, 255}}},
      {"a sentence added at the end",
       {background},
       {background, Op(DrawOp::Fill, {100, 100, 50, 20})},
       false,
       {{100, 100}, {149, 119}},
       {{300, 300}}},
      {"a clip that opens where a picture was",
       {background, Image(AVATAR, {0, 0, 10, 10}), Op(DrawOp::PopClip)},
       {background, Op(DrawOp::PushClip, {0, 0, 10, 10}), Op(DrawOp::PopClip)},
       true,
       {},
       {}},
      {"a clip left open by what came",
       {background, Op(DrawOp::PopClip)},
       {background, Op(DrawOp::PushClip, {0, 0, 10, 10}), Op(DrawOp::PopClip)},
       true,
       {},
       {}},
      {"most of the screen", {background}, {Image(BOTTLE, {0, 0, WIDTH, HEIGHT})}, true, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<PixelRegion> region = ChangedRegion(c.before, c.now, WIDTH, HEIGHT, INK);
    // An unchanged frame must still give a region, one that misses the probed pixel; no region at
    // all would mean drawing everything.
    ASSERT_EQ(!region, c.drawnWhole);
    if (!region) continue;
    for (auto [x, y] : c.inside) EXPECT_TRUE(Covers(*region, x, y)) << x << ", " << y;
    for (auto [x, y] : c.outside) EXPECT_FALSE(Covers(*region, x, y)) << x << ", " << y;
  }
}

TEST(ChangedRegion, ATurnedPictureCostsFarLessThanItsTurnedBox) {
  DrawList before = {Image(BOTTLE, {300, 200, 200, 200}, 10.0f, {400, 300})};
  DrawList now = {Image(BOTTLE, {300, 200, 200, 200}, 15.0f, {400, 300})};
  std::optional<PixelRegion> region = ChangedRegion(before, now, WIDTH, HEIGHT, INK);
  ASSERT_TRUE(region);
  // What the bottle shows turned twice, against its whole box turned (245 x 245 at 15 degrees).
  EXPECT_LT(Area(*region), 245 * 245 / 2);
}

TEST(ChangedRegion, ACommandReachesTheRegionOnlyWhereItsClipLetsIt) {
  const PixelRegion region = {{100, 100, 50, 50}};
  const Rect screen{0, 0, WIDTH, HEIGHT};
  EXPECT_TRUE(Reaches(Image(AVATAR, {120, 120, 10, 10}), screen, region, INK));
  EXPECT_FALSE(Reaches(Image(AVATAR, {300, 300, 10, 10}), screen, region, INK));
  // The same picture as in the first check, refused now because the clip lies elsewhere.
  EXPECT_FALSE(Reaches(Image(AVATAR, {120, 120, 10, 10}), Rect{300, 300, 50, 50}, region, INK));
  // Turned half a turn about a pivot beside it, the picture comes into the region.
  EXPECT_TRUE(Reaches(Image(AVATAR, {190, 115, 10, 10}, 180.0f, {150, 120}), screen, region, INK));
}

// The bottle turning with nothing over it goes to the page's turned layer; anything that could
// show over it, or a change beyond its turn, keeps it on the canvas.
TEST(ChangedRegion, APictureTurnsAloneOnlyWhereNothingCanCoverIt) {
  const DrawCommand background = Image(AVATAR, {0, 0, WIDTH, HEIGHT});
  // It shows 372..428 across and 200..400 down about the pivot: it reaches 104 pixels round it.
  const Rect bottle{300, 200, 200, 200};
  const Vec2 pivot{400, 300};
  auto turned = [&](float degrees, Vec2 at = {400, 300}) { return Image(BOTTLE, bottle, degrees, at); };
  DrawCommand faint = turned(15.0f);
  faint.color.a = 0.5f;
  // Same size as AVATAR, so the highlight case changes in its texture alone.
  const Texture yellow = std::make_shared<TextureData>(TextureData{"yellow", 64, 64, nullptr});
  struct Case {
    std::string what;
    DrawList before, now;
    // Index of the turning picture in the draw list, or empty when it has to stay on the canvas.
    std::optional<size_t> alone;
  };
  // Distance from the pivot decides the plate cases: the corner at (490, 390) is about 127 pixels
  // away, beyond the reach of 104, while (470, 370) is about 99 away and could be turned under.
  // The clips work alike, leaving 50 pixels on each side in one case and 150 in the other. At 0
  // degrees the pivot has no effect on where the picture lies, so a new pivot there is no move.
  // The highlight may change because it is drawn before the bottle.
  const std::vector<Case> cases = {
      {"turning", {background, turned(10.0f)}, {background, turned(15.0f)}, 1},
      {"its pivot worked out anew", {background, turned(359.0f)}, {background, turned(0.0f, {0, 0})}, 1},
      {"the highlight moving on beside it",
       {background, Image(AVATAR, {20, 20, 64, 64}), turned(10.0f)},
       {background, Image(yellow, {20, 20, 64, 64}), turned(15.0f)},
       2},
      {"under a plate clear of its reach, in the corner of its box",
       {background, turned(10.0f), Image(AVATAR, {490, 390, 40, 40})},
       {background, turned(15.0f), Image(AVATAR, {490, 390, 40, 40})},
       1},
      {"under a plate it could turn under",
       {background, turned(10.0f), Image(AVATAR, {470, 370, 40, 40})},
       {background, turned(15.0f), Image(AVATAR, {470, 370, 40, 40})},
       std::nullopt},
      {"in a clip narrower than its reach",
       {Op(DrawOp::PushClip, {350, 250, 100, 100}), turned(10.0f), Op(DrawOp::PopClip)},
       {Op(DrawOp::PushClip, {350, 250, 100, 100}), turned(15.0f), Op(DrawOp::PopClip)},
       std::nullopt},
      {"in a clip that holds its reach",
       {Op(DrawOp::PushClip, {250, 150, 300, 300}), turned(10.0f), Op(DrawOp::PopClip), Image(AVATAR, {0, 0, 64, 64})},
       {Op(DrawOp::PushClip, {250, 150, 300, 300}), turned(15.0f), Op(DrawOp::PopClip), Image(AVATAR, {0, 0, 64, 64})},
       1},
      {"half see-through", {background, turned(10.0f)}, {background, faint}, std::nullopt},
      {"moved as it turned",
       {background, turned(10.0f)},
       {background, Image(BOTTLE, {310, 200, 200, 200}, 15.0f, pivot)},
       std::nullopt},
      {"at rest", {background, turned(10.0f)}, {background, turned(10.0f)}, std::nullopt},
      {"as something came",
       {background, turned(10.0f)},
       {background, turned(15.0f), Op(DrawOp::Fill, {0, 0, 9, 9})},
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TurningAlone(c.before, c.now, WIDTH, HEIGHT, INK), c.alone);
  }
}

}  // namespace
}  // namespace platform::web
