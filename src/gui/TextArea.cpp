// The text area: focus on a tap, editing by typed text and keys, the limit in code points, and
// its look with the cursor.

#include "gui/GuiContext.h"

namespace gui {

using detail::Ctx;
using platform::InputType;
using platform::Key;

namespace {

// The cursor: a bar this wide, in the text colour, drawn only while the area has focus.
constexpr float CURSOR_WIDTH = 2.0f;

// Inserts the code points of `typed` at the cursor, as many as the limit leaves room for.
// Invalid bytes and the refused characters are dropped, so the text stays valid UTF-8 and the
// cursor stays right after what was inserted.
void Insert(std::string& text, size_t& cursor, std::string_view typed, int maxLength, std::string_view refused) {
  size_t room = std::string::npos;
  if (maxLength > 0) {
    size_t length = text::CountCodePoints(text);
    room = length >= static_cast<size_t>(maxLength) ? 0 : static_cast<size_t>(maxLength) - length;
  }
  std::string accepted;
  for (size_t at = 0; at < typed.size() && room > 0;) {
    size_t start = at;
    // Only an invalid byte reads as one byte of REPLACEMENT.
    if (text::Decode(typed, at) == text::REPLACEMENT && at - start == 1) continue;
    if (at - start == 1 && refused.find(typed[start]) != std::string_view::npos) continue;
    accepted.append(typed.substr(start, at - start));
    --room;
  }
  text.insert(cursor, accepted);
  cursor += accepted.size();
}

void Edit(std::string& text, size_t& cursor, int maxLength, std::string_view refused) {
  const platform::InputEvent& event = *Ctx().event;
  if (event.type == InputType::Text) {
    Insert(text, cursor, event.text, maxLength, refused);
    return;
  }
  if (event.type != InputType::KeyDown) return;
  switch (event.key) {
    case Key::Backspace:
      if (cursor > 0) {
        size_t previous = text::PreviousBoundary(text, cursor);
        text.erase(previous, cursor - previous);
        cursor = previous;
      }
      break;
    case Key::Delete: text.erase(cursor, text::NextBoundary(text, cursor) - cursor); break;
    case Key::Left: cursor = text::PreviousBoundary(text, cursor); break;
    case Key::Right: cursor = text::NextBoundary(text, cursor); break;
    case Key::Home: cursor = 0; break;
    case Key::End: cursor = text.size(); break;
    case Key::Enter: Insert(text, cursor, "\n", maxLength, refused); break;
    default: break;
  }
}

void DrawCursor(Rect rect, std::string_view text, size_t cursor, const Style& style, Color color) {
  auto& c = Ctx();
  text::Metrics metrics = text::Metrics::Of(style);
  std::vector<text::PlacedLine>& placed = c.scratchPlaced;
  text::Place(text, style, metrics, text::ContentBox(rect, style), placed);
  const text::PlacedLine* on = &placed.front();
  for (const text::PlacedLine& line : placed) {
    if (line.line.begin <= cursor) on = &line;
  }
  size_t end = std::min(cursor, on->line.end);
  float x = on->box.x + metrics.Width(text.substr(on->line.begin, end - on->line.begin));
  if (style.clipping) detail::PushClip(rect);
  detail::Draw(detail::Command(platform::DrawOp::Fill, {x, on->box.y, CURSOR_WIDTH, metrics.lineHeight}, {}, color));
  if (style.clipping) detail::PopClip();
}

}  // namespace

std::string TextArea(Rect rect, std::string_view text, int maxLength, const Style& style, std::string_view refused) {
  auto& c = Ctx();
  detail::ControlId id = detail::NextControl(true);
  std::string hint = std::move(c.nextEnterKeyHint);
  c.nextEnterKeyHint.clear();
  std::string edited(text);
  if (detail::IsEvent(InputType::PointerDown) && detail::PointerOver(rect) && c.focus != id) {
    c.focus = id;
    c.focusIsText = true;
    c.focusSeen = true;
    c.cursorAtEnd = true;
  }
  bool focused = c.focus == id;
  c.lastTextAreaFocused = focused;
  if (focused) c.focusedEnterKeyHint = hint;
  if (focused) {
    // The text may have changed since the last pass: keep the cursor inside it, on a boundary.
    c.cursor = c.cursorAtEnd ? edited.size() : text::SnapToBoundary(edited, c.cursor);
    c.cursorAtEnd = false;
    if (!IsRepaint()) Edit(edited, c.cursor, maxLength, refused);
  }
  if (!IsRepaint()) return edited;

  detail::VisualState visual = focused                     ? detail::VisualState::Focused
                               : detail::PointerOver(rect) ? detail::VisualState::Hover
                                                           : detail::VisualState::Normal;
  const Texture* background = nullptr;
  const StyleState& state = detail::StateToDraw(style, visual, &background);
  detail::DrawBackground(rect, style, *background);
  detail::DrawTextContent(rect, edited, style, state.textColor);
  if (focused) DrawCursor(rect, edited, c.cursor, style, state.textColor);
  detail::AddElement(ElementKind::TextArea, edited, rect, *background, text::ResolvedFontSize(style), state.textColor);
  c.elements.back().enterKeyHint = std::move(hint);
  return edited;
}

}  // namespace gui
