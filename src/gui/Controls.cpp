// The plain controls. Each is the same recipe: id, behaviour (input passes), then draw and
// record (repaint pass).

#include "gui/GuiContext.h"

namespace gui {

using detail::Ctx;
using detail::VisualState;
using platform::InputType;

namespace {

// Hot on a press inside; a tap on the release inside while hot. The hot control is let go at
// the end of every pass with a pointer-up (see EndPass).
bool ButtonBehaviour(detail::ControlId id, Rect rect) {
  auto& c = Ctx();
  if (detail::IsEvent(InputType::PointerDown) && detail::PointerOver(rect)) {
    // A later control is drawn over an earlier one, so it wins the press.
    c.hot = id;
  } else if (detail::IsEvent(InputType::PointerUp) && c.hot == id && detail::PointerOver(rect)) {
    return true;
  }
  return false;
}

VisualState ButtonState(detail::ControlId id, Rect rect) {
  bool over = detail::PointerOver(rect);
  if (over && Ctx().hot == id) return VisualState::Active;
  return over ? VisualState::Hover : VisualState::Normal;
}

// Background, then the text or the image, then the element.
void DrawControl(ElementKind kind, Rect rect, std::string_view text, const Texture* image, const Style& style,
                 VisualState visual) {
  const Texture* background = nullptr;
  const StyleState& state = detail::StateToDraw(style, visual, &background);
  detail::DrawBackground(rect, style, *background);
  if (image) {
    detail::DrawImageContent(rect, *image, style);
  } else {
    detail::DrawTextContent(rect, text, style, state.textColor);
  }
  detail::AddElement(kind, text, rect, image && *image ? *image : *background, text::ResolvedFontSize(style),
                     state.textColor);
}

}  // namespace

void Label(Rect rect, std::string_view text, const Style& style) {
  detail::SkipControlName();
  if (IsRepaint()) DrawControl(ElementKind::Label, rect, text, nullptr, style, VisualState::Normal);
}

bool Button(Rect rect, std::string_view text, const Style& style) {
  detail::ControlId id = detail::NextControl(false);
  if (!IsRepaint()) return ButtonBehaviour(id, rect);
  DrawControl(ElementKind::Button, rect, text, nullptr, style, ButtonState(id, rect));
  return false;
}

bool Button(Rect rect, const Texture& image, const Style& style) {
  detail::ControlId id = detail::NextControl(false);
  if (!IsRepaint()) return ButtonBehaviour(id, rect);
  DrawControl(ElementKind::Button, rect, {}, &image, style, ButtonState(id, rect));
  return false;
}

void Box(Rect rect, std::string_view text, const Style& style) {
  detail::SkipControlName();
  if (IsRepaint()) DrawControl(ElementKind::Box, rect, text, nullptr, style, VisualState::Normal);
}

void DrawTexture(Rect rect, const Texture& texture) {
  detail::SkipControlName();
  if (!IsRepaint() || !texture) return;
  detail::Draw(detail::Command(platform::DrawOp::Image, rect, texture));
  detail::AddElement(ElementKind::Texture, {}, rect, texture, 0, Color{});
}

void FillRect(Rect rect, Color color) {
  if (!IsRepaint()) return;
  detail::Draw(detail::Command(platform::DrawOp::Fill, rect, {}, color));
}

}  // namespace gui
