// Layout areas, vertical groups, scroll views and the controls they place top to bottom.

#include <algorithm>
#include <cmath>

#include "gui/GuiContext.h"

namespace gui {

using detail::Ctx;
using detail::Scope;
using detail::ScopeKind;
using platform::InputType;

namespace {

// A press on a scroll view becomes a drag of its content once the pointer is this far away
// from where it went down; the tap of the button under it is then cancelled.
constexpr float DRAG_THRESHOLD = 8.0f;
// How far one line of the wheel scrolls.
constexpr float WHEEL_STEP = 40.0f;
// The vertical bar takes this share of the view's width, and never less than the minimum, so
// that it stays visible on a narrow phone and thin on a wide desktop.
constexpr float SCROLLBAR_WIDTH_SHARE = 0.04f;
constexpr float SCROLLBAR_MIN_WIDTH = 12.0f;
// The thumb stays big enough to see however long the content.
constexpr float THUMB_MIN_HEIGHT = 24.0f;
// Text heights kept for this many style and width pairs, and this many texts in each; past
// that the least recently used pair, or all the texts of one, are forgotten.
constexpr size_t TEXT_HEIGHT_STYLES = 8;
constexpr size_t TEXT_HEIGHT_TEXTS = 50000;
// Row heights kept for this many lists (LayoutButtons), the most recently drawn.
constexpr size_t KEPT_LISTS = 8;

// The height of `text` in `style` at `width`, laid out once and then remembered.
float TextHeight(std::string_view text, const Style& style, float width) {
  auto& all = Ctx().textHeights;
  auto same = [&](const detail::TextHeights& h) {
    return h.width == width && h.font == style.font.get() && h.fontSize == style.fontSize &&
           h.wordWrap == style.wordWrap && h.padding == style.padding;
  };
  auto it = std::find_if(all.begin(), all.end(), same);
  if (it == all.end()) {
    if (all.size() >= TEXT_HEIGHT_STYLES) all.pop_back();
    all.insert(all.begin(), {width, style.font.get(), style.fontSize, style.wordWrap, style.padding, {}});
    it = all.begin();
  } else if (it != all.begin()) {
    std::rotate(all.begin(), it, it + 1);
    it = all.begin();
  }
  auto& heights = it->heights;
  auto known = heights.find(text);
  if (known != heights.end()) return known->second;
  if (heights.size() >= TEXT_HEIGHT_TEXTS) heights.clear();
  float height = CalcHeight(text, style, width);
  heights.emplace(std::string(text), height);
  return height;
}

// The next layout control's rect in the current layout, which moves down past it.
Rect Place(std::string_view text, const Style& style) {
  Scope& layout = detail::CurrentLayout();
  const Edges& m = style.margin;
  float width = std::max(0.0f, layout.layout.width - static_cast<float>(m.left + m.right));
  float height =
      style.fixedHeight > 0.0f ? style.fixedHeight : std::max(style.minHeight, TextHeight(text, style, width));
  Rect rect = {layout.layout.x + static_cast<float>(m.left), layout.cursor + static_cast<float>(m.top), width, height};
  layout.cursor = rect.y + rect.height + static_cast<float>(m.bottom);
  return rect;
}

// A list's rows, measured again only when its version, width or style changed.
detail::ListRows& ListRowsOf(detail::ControlId list, uint64_t version, size_t count, float width, const Style& style,
                             const std::function<std::string(size_t)>& text) {
  auto& all = Ctx().listRows;
  auto it = std::find_if(all.begin(), all.end(), [&](const detail::ListRows& r) { return r.list == list; });
  if (it == all.end()) {
    if (all.size() >= KEPT_LISTS) all.pop_back();
    all.insert(all.begin(), detail::ListRows{});
    it = all.begin();
    it->list = list;
    it->version = version + 1;  // measured below
  } else if (it != all.begin()) {
    std::rotate(all.begin(), it, it + 1);
    it = all.begin();
  }
  detail::ListRows& rows = *it;
  bool same = rows.version == version && rows.heights.size() == count && rows.width == width &&
              rows.font == style.font.get() && rows.fontSize == style.fontSize && rows.wordWrap == style.wordWrap &&
              rows.padding == style.padding && rows.fixedHeight == style.fixedHeight &&
              rows.minHeight == style.minHeight;
  if (!same) {
    rows = detail::ListRows{};
    rows.list = list;
    rows.version = version;
    rows.width = width;
    rows.font = style.font.get();
    rows.fontSize = style.fontSize;
    rows.wordWrap = style.wordWrap;
    rows.padding = style.padding;
    rows.fixedHeight = style.fixedHeight;
    rows.minHeight = style.minHeight;
    rows.heights.reserve(count);
    for (size_t i = 0; i < count; ++i) {
      // Measured here and kept here: a long list's texts are not kept twice.
      rows.heights.push_back(style.fixedHeight > 0.0f ? style.fixedHeight
                                                      : std::max(style.minHeight, CalcHeight(text(i), style, width)));
      rows.tallest = std::max(rows.tallest, rows.heights.back());
    }
  }
  return rows;
}

// What is left of the current layout below its cursor.
Rect Rest() {
  const Scope& layout = detail::CurrentLayout();
  float bottom = layout.layout.y + layout.layout.height;
  return {layout.layout.x, layout.cursor, layout.layout.width, std::max(0.0f, bottom - layout.cursor)};
}

float& ContentHeight(detail::ControlId view) {
  auto& heights = Ctx().contentHeights;
  for (detail::ContentHeight& known : heights) {
    if (known.view == view) return known.height;
  }
  heights.push_back({view, 0.0f});
  return heights.back().height;
}

void DrawPart(Rect rect, const Style& style) {
  const Texture* background = nullptr;
  const StyleState& state = detail::StateToDraw(style, detail::VisualState::Normal, &background);
  detail::DrawBackground(rect, style, *background);
  detail::AddElement(ElementKind::Box, {}, rect, *background, text::ResolvedFontSize(style), state.textColor);
}

// The scroll position after this pass's event: a drag of the content or the wheel.
float ScrollBehaviour(detail::ControlId id, Rect view, float scroll) {
  auto& c = Ctx();
  if (detail::IsEvent(InputType::PointerDown) && detail::PointerOver(view)) {
    c.drag = {id, c.transform.ToLocal(c.pointer), scroll, false};
  } else if (detail::IsEvent(InputType::PointerMove) && c.drag.view == id) {
    // The view holds the pointer once pressed, wherever it moves.
    Vec2 now = c.transform.ToLocal(c.pointer);
    float dx = now.x - c.drag.start.x, dy = now.y - c.drag.start.y;
    if (!c.drag.dragging && std::hypot(dx, dy) > DRAG_THRESHOLD) {
      c.drag.dragging = true;
      c.hot = {};
    }
    if (c.drag.dragging) scroll = c.drag.startScroll - dy;
  } else if (detail::IsEvent(InputType::Scroll) && detail::PointerOver(view)) {
    scroll += c.event->scroll.y * WHEEL_STEP;
  }
  return scroll;
}

}  // namespace

void BeginArea(Rect rect, const Style& style) {
  detail::SkipControlName();
  if (IsRepaint()) {
    const Texture* background = nullptr;
    detail::StateToDraw(style, detail::VisualState::Normal, &background);
    detail::DrawBackground(rect, style, *background);
  }
  const Edges& p = style.padding;
  Rect layout = {static_cast<float>(p.left), static_cast<float>(p.top),
                 rect.width - static_cast<float>(p.left + p.right), rect.height - static_cast<float>(p.top + p.bottom)};
  detail::OpenScope(ScopeKind::Area, {rect.x, rect.y}, true, rect, layout);
}

void EndArea() { detail::CloseScope(ScopeKind::Area); }

void BeginVertical() { detail::OpenScope(ScopeKind::Vertical, {}, false, {}, Rest()); }

void EndVertical() {
  Scope closed;
  if (detail::CloseScope(ScopeKind::Vertical, &closed)) detail::CurrentLayout().cursor = closed.cursor;
}

Vec2 BeginScrollView(Vec2 scrollPosition, bool alwaysShowHorizontal, bool alwaysShowVertical, const Skin& skin) {
  (void)alwaysShowHorizontal;
  detail::ControlId id = detail::NextControl(false);
  Rect view = Rest();
  detail::CurrentLayout().cursor = view.y + view.height;

  float contentHeight = ContentHeight(id);
  float maxScroll = std::max(0.0f, contentHeight - view.height);
  float scroll = scrollPosition.y;
  if (!IsRepaint()) scroll = ScrollBehaviour(id, view, std::clamp(scroll, 0.0f, maxScroll));
  scroll = std::clamp(scroll, 0.0f, maxScroll);

  float barWidth = 0.0f;
  if (alwaysShowVertical || contentHeight > view.height) {
    barWidth = std::min(view.width, std::max(SCROLLBAR_MIN_WIDTH, view.width * SCROLLBAR_WIDTH_SHARE));
    if (IsRepaint()) {
      Rect track = {view.x + view.width - barWidth, view.y, barWidth, view.height};
      float shown = contentHeight > view.height ? view.height / contentHeight : 1.0f;
      float thumbHeight = std::min(view.height, std::max(THUMB_MIN_HEIGHT, view.height * shown));
      float thumbTop = maxScroll > 0.0f ? (view.height - thumbHeight) * scroll / maxScroll : 0.0f;
      DrawPart(track, skin.verticalScrollbar);
      DrawPart({track.x, view.y + thumbTop, barWidth, thumbHeight}, skin.verticalScrollbarThumb);
    }
  }

  float contentWidth = view.width - barWidth;
  Scope& content =
      detail::OpenScope(ScopeKind::ScrollView, {view.x, view.y - scroll}, true,
                        {view.x, view.y, contentWidth, view.height}, {0.0f, 0.0f, contentWidth, view.height});
  content.cursor = 0.0f;
  content.scrollView = id;
  return {0.0f, scroll};
}

void EndScrollView() {
  Scope closed;
  if (detail::CloseScope(ScopeKind::ScrollView, &closed)) ContentHeight(closed.scrollView) = closed.cursor;
}

// A layout control that does not show (a row scrolled out of its view) takes its place and its
// id, and nothing else: the content height and the ids after it stay as if it were drawn.
bool LayoutButton(std::string_view text, const Style& style) {
  Rect rect = Place(text, style);
  if (detail::ClippedAway(rect)) {
    detail::NextControl(false);
    return false;
  }
  return Button(rect, text, style);
}

int LayoutButtons(size_t count, uint64_t version, const std::function<std::string(size_t)>& text, const Style& style) {
  auto& c = Ctx();
  Scope& layout = detail::CurrentLayout();
  const Edges& m = style.margin;
  float width = std::max(0.0f, layout.layout.width - static_cast<float>(m.left + m.right));
  int first = c.nextIndex;
  detail::ListRows& rows = ListRowsOf({c.scope, first}, version, count, width, style, text);
  const std::vector<float>& heights = rows.heights;
  if (!(rows.from == layout.cursor) || rows.margin != m || rows.tops.size() != count) {
    // The same arithmetic as Place, row after row, so that the rows land where LayoutButton
    // puts them.
    rows.from = layout.cursor;
    rows.margin = m;
    rows.tops.resize(count);
    float cursor = layout.cursor;
    for (size_t i = 0; i < count; ++i) {
      rows.tops[i] = cursor + static_cast<float>(m.top);
      cursor = rows.tops[i] + heights[i] + static_cast<float>(m.bottom);
    }
    rows.to = cursor;
  }
  layout.cursor = rows.to;

  // Upright, a row shows where it (with a row's height around it, as ClippedAway keeps) meets
  // the clip's band, and only rows near the band are looked at.
  float x = layout.layout.x + static_cast<float>(m.left);
  size_t begin = 0;
  bool upright = !c.transform.Rotated();
  float top = c.drawClip.y - c.transform.offset.y, bottom = top + c.drawClip.height;
  float screenX = x + c.transform.offset.x;
  if (upright && !(screenX < c.drawClip.x + c.drawClip.width && screenX + width > c.drawClip.x)) begin = count;
  if (upright && begin == 0) {
    begin = static_cast<size_t>(std::lower_bound(rows.tops.begin(), rows.tops.end(), top - 2.0f * rows.tallest) -
                                rows.tops.begin());
  }
  int tapped = -1;
  size_t given = 0;  // rows that have their ids
  for (size_t i = begin; i < count; ++i) {
    float y = rows.tops[i], h = heights[i];
    if (upright && y - rows.tallest >= bottom) break;
    Rect rect = {x, y, width, h};
    bool hidden = upright ? y + 2.0f * h <= top || y - h >= bottom : detail::ClippedAway(rect);
    if (hidden) continue;
    detail::SkipControls(static_cast<int>(i - given));
    given = i + 1;
    if (Button(rect, text(i), style)) tapped = static_cast<int>(i);
  }
  detail::SkipControls(static_cast<int>(count - given));
  return tapped;
}

void LayoutLabel(std::string_view text, const Style& style) {
  Rect rect = Place(text, style);
  if (detail::ClippedAway(rect)) {
    detail::SkipControlName();
    return;
  }
  Label(rect, text, style);
}

}  // namespace gui
