// The transform of groups and rotations, and the drawing steps shared by every control:
// background, text, image, clip, and the element that tests and the dump see.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "gui/GuiContext.h"

namespace gui::detail {

// --- Transform -----------------------------------------------------------------------------

namespace {

// Below this, a composed rotation is a whole turn: only its translation is left.
constexpr float WHOLE_TURN_EPSILON = 1e-6f;

Vec2 Turn(Vec2 v, float cos, float sin) { return {cos * v.x - sin * v.y, sin * v.x + cos * v.y}; }

}  // namespace

Vec2 Transform::ToScreen(Vec2 local) const {
  Vec2 moved = {local.x + offset.x, local.y + offset.y};
  if (!Rotated()) return moved;
  Vec2 turned = Turn({moved.x - pivot.x, moved.y - pivot.y}, cos, sin);
  return {pivot.x + turned.x, pivot.y + turned.y};
}

Vec2 Transform::ToLocal(Vec2 screen) const {
  Vec2 moved = screen;
  if (Rotated()) {
    Vec2 back = Turn({screen.x - pivot.x, screen.y - pivot.y}, cos, -sin);
    moved = {pivot.x + back.x, pivot.y + back.y};
  }
  return {moved.x - offset.x, moved.y - offset.y};
}

Rect Transform::Bounds(Rect local) const {
  if (!Rotated()) return Unrotated(local);
  Vec2 corners[] = {ToScreen({local.x, local.y}), ToScreen({local.x + local.width, local.y}),
                    ToScreen({local.x, local.y + local.height}),
                    ToScreen({local.x + local.width, local.y + local.height})};
  float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
  for (Vec2 corner : corners) {
    left = std::min(left, corner.x), right = std::max(right, corner.x);
    top = std::min(top, corner.y), bottom = std::max(bottom, corner.y);
  }
  return {left, top, right - left, bottom - top};
}

void Transform::Rotate(float turnDegrees, Vec2 localPivot) {
  // The new map is q -> old(p + R(turn)(q - p)) = R q + t with R the whole rotation. Keep the
  // offset and find the single screen pivot P that gives it: (I - R) P = t - R offset.
  Vec2 anchor = ToScreen(localPivot);
  float total = degrees + turnDegrees;
  float radians = total * std::numbers::pi_v<float> / 180.0f;
  float c = std::cos(radians), s = std::sin(radians);
  Vec2 turnedPivot = Turn(localPivot, c, s);
  Vec2 t = {anchor.x - turnedPivot.x, anchor.y - turnedPivot.y};
  float det = 2.0f - 2.0f * c;
  if (det < WHOLE_TURN_EPSILON) {
    *this = {};
    offset = t;
    return;
  }
  Vec2 turnedOffset = Turn(offset, c, s);
  Vec2 b = {t.x - turnedOffset.x, t.y - turnedOffset.y};
  degrees = total;
  cos = c;
  sin = s;
  pivot = {((1.0f - c) * b.x - s * b.y) / det, (s * b.x + (1.0f - c) * b.y) / det};
}

// --- Drawing -------------------------------------------------------------------------------

platform::DrawCommand Command(platform::DrawOp op, Rect rect, const Texture& texture, Color color) {
  platform::DrawCommand command;
  command.op = op;
  command.rect = rect;
  command.texture = texture;
  command.color = color;
  return command;
}

void Draw(platform::DrawCommand command) {
  auto& c = Ctx();
  command.rect = c.transform.Unrotated(command.rect);
  if (c.transform.Rotated()) {
    command.rotation = c.transform.degrees;
    command.pivot = c.transform.pivot;
  }
  c.drawList.push_back(std::move(command));
}

Rect Intersect(Rect a, Rect b) {
  float left = std::max(a.x, b.x);
  float top = std::max(a.y, b.y);
  float right = std::min(a.x + a.width, b.x + b.width);
  float bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

void PushClip(Rect local) {
  auto& c = Ctx();
  // Each clip is already cut by the ones around it, so a backend only has to set it.
  c.drawList.push_back(Command(platform::DrawOp::PushClip, Intersect(c.transform.Bounds(local), c.drawClip)));
}

void PopClip() { Ctx().drawList.push_back(Command(platform::DrawOp::PopClip, {})); }

const StyleState& StateToDraw(const Style& style, VisualState state, const Texture** background) {
  const StyleState* chosen = &style.normal;
  switch (state) {
    case VisualState::Normal: break;
    case VisualState::Hover: chosen = &style.hover; break;
    case VisualState::Active: chosen = &style.active; break;
    case VisualState::Focused: chosen = &style.focused; break;
  }
  // A state that has no picture of its own keeps the one at rest: skins made for touch often
  // give only the normal and pressed looks.
  *background = chosen->background ? &chosen->background : &style.normal.background;
  return *chosen;
}

void DrawBackground(Rect local, const Style& style, const Texture& background) {
  if (!background) return;
  platform::DrawCommand command = Command(platform::DrawOp::NineSlice, local, background);
  command.slices = style.border;
  Draw(std::move(command));
}

void DrawTextContent(Rect local, std::string_view text, const Style& style, Color color) {
  if (text.empty()) return;
  auto& c = Ctx();
  text::Metrics metrics = text::Metrics::Of(style);
  std::vector<text::PlacedLine>& placed = c.scratchPlaced;
  text::Place(text, style, metrics, text::ContentBox(local, style), placed);
  // Text never draws outside its control: clipped where the style says, and wherever a line
  // leaves the rectangle (a long stored sentence, a tall font), so that text that fits draws
  // as it always did.
  auto inside = [&local](const Rect& box) {
    return box.x >= local.x && box.y >= local.y && box.x + box.width <= local.x + local.width &&
           box.y + box.height <= local.y + local.height;
  };
  bool clip = style.clipping || !std::all_of(placed.begin(), placed.end(), [&](const text::PlacedLine& line) {
                return line.line.begin == line.line.end || inside(line.box);
              });
  Rect shown;
  if (clip) {
    PushClip(local);
    shown = c.drawList.back().rect;
  }
  for (const text::PlacedLine& line : placed) {
    if (line.line.begin == line.line.end) continue;
    // A line wholly outside the clip costs the backend nothing.
    if (clip) {
      Rect seen = Intersect(c.transform.Bounds(line.box), shown);
      if (seen.width <= 0.0f || seen.height <= 0.0f) continue;
    }
    platform::DrawCommand command = Command(platform::DrawOp::Text, line.box, {}, color);
    text::AppendDrawn(command.text, text.substr(line.line.begin, line.line.end - line.line.begin));
    command.font = metrics.font;
    command.fontSize = metrics.fontSize;
    Draw(std::move(command));
  }
  if (clip) PopClip();
}

void DrawImageContent(Rect local, const Texture& image, const Style& style) {
  if (!image) return;
  if (style.clipping) PushClip(local);
  Draw(Command(platform::DrawOp::Image, text::ContentBox(local, style), image));
  if (style.clipping) PopClip();
}

void AddElement(ElementKind kind, std::string_view text, Rect local, const Texture& texture, int fontSize,
                Color color) {
  auto& c = Ctx();
  Element element;
  element.kind = kind;
  element.text.assign(text);
  element.rect = c.transform.Unrotated(local);
  if (texture) element.texture = texture->path;
  if (c.transform.Rotated()) {
    element.rotation = c.transform.degrees;
    element.pivot = c.transform.pivot;
  }
  element.fontSize = fontSize;
  element.color = color;
  element.window = c.scope == SCREEN ? -1 : c.scope;
  c.elements.push_back(std::move(element));
}

}  // namespace gui::detail
