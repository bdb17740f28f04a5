// Passes, ids and names, input routing, groups and rotation, windows, the Begin/End stack and
// focus.
//
// Sections: the context; passes; ids and routing; scopes; groups and rotation; windows; focus;
// what was drawn.

#include "gui/Gui.h"

#include <algorithm>

#include "gui/GuiContext.h"
#include "gui/Host.h"

namespace gui {

using detail::Ctx;
using detail::Scope;
using detail::ScopeKind;

// --- The context -----------------------------------------------------------------------------

namespace detail {

Context& Ctx() {
  static Context context;
  return context;
}

}  // namespace detail

namespace {

const char* ScopeName(ScopeKind kind) {
  switch (kind) {
    case ScopeKind::Group: return "Group";
    case ScopeKind::Area: return "Area";
    case ScopeKind::Vertical: return "Vertical";
    case ScopeKind::ScrollView: return "ScrollView";
    case ScopeKind::Root: return "Root";
    case ScopeKind::Window: return "Window";
  }
  return "?";
}

bool IsPointerEvent(const platform::InputEvent& event) {
  using platform::InputType;
  return event.type == InputType::PointerDown || event.type == InputType::PointerUp ||
         event.type == InputType::PointerMove;
}

// The front-most window of the previous pass under `point`, or SCREEN.
int WindowUnder(Vec2 point) {
  const auto& rects = Ctx().windowRects;
  for (auto it = rects.rbegin(); it != rects.rend(); ++it) {
    if (it->rect.Contains(point)) return it->id;
  }
  return detail::SCREEN;
}

// Starts the controls of `scope` (the screen or a window at `rect`): their count from 0, and
// their stack with a root whose layout controls go into `layout`.
void EnterScope(int scope, Rect rect, Rect layout) {
  auto& c = Ctx();
  c.scope = scope;
  c.nextIndex = 0;
  c.transform = {};
  c.transform.offset = {rect.x, rect.y};
  c.drawClip = {0.0f, 0.0f, c.screen.x, c.screen.y};
  Scope root;
  root.kind = scope == detail::SCREEN ? ScopeKind::Root : ScopeKind::Window;
  root.savedTransform = c.transform;
  root.savedDrawClip = c.drawClip;
  root.layout = layout;
  root.cursor = layout.y;
  if (root.kind == ScopeKind::Window) {
    root.clips = true;
    root.clipRect = {0.0f, 0.0f, rect.width, rect.height};
    root.clipTransform = c.transform;
    c.drawClip = detail::Intersect(rect, c.drawClip);
    if (c.repaint) c.drawList.push_back(detail::Command(platform::DrawOp::PushClip, c.drawClip));
  }
  c.scopes.push_back(root);
}

void PopScope() {
  auto& c = Ctx();
  const Scope& top = c.scopes.back();
  if (top.clips && c.repaint) detail::PopClip();
  c.transform = top.savedTransform;
  c.drawClip = top.savedDrawClip;
  c.scopes.pop_back();
}

// Closes what was left open above the scope's root, then the root.
void LeaveScope() {
  auto& c = Ctx();
  while (c.scopes.size() > 1) {
    ++c.openLeft[static_cast<int>(c.scopes.back().kind)];
    PopScope();
  }
  if (!c.scopes.empty()) PopScope();
}

void RunWindows() {
  auto& c = Ctx();
  auto zIndex = [&](int id) { return std::find(c.zOrder.begin(), c.zOrder.end(), id) - c.zOrder.begin(); };
  // A window function may show further windows: they run in a later round.
  for (;;) {
    int next = -1;
    for (int i = 0; i < static_cast<int>(c.windows.size()); ++i) {
      if (c.windows[i].ran) continue;
      if (next < 0 || zIndex(c.windows[i].id) < zIndex(c.windows[next].id)) next = i;
    }
    if (next < 0) break;
    detail::WindowRecord& record = c.windows[next];
    record.ran = true;
    int id = record.id;
    Rect rect = record.rect;
    const Style& style = record.style;
    // Moved out: the records may grow while it runs.
    WindowFunction draw = std::move(record.draw);

    const Edges& p = style.padding;
    Rect layout = {static_cast<float>(p.left), static_cast<float>(p.top),
                   rect.width - static_cast<float>(p.left + p.right),
                   rect.height - static_cast<float>(p.top + p.bottom)};
    if (c.repaint) {
      c.scope = id;
      c.transform = {};
      const Texture* background = nullptr;
      const StyleState& state = detail::StateToDraw(style, detail::VisualState::Normal, &background);
      detail::DrawBackground(rect, style, *background);
      // The title sits in the band of the top padding (one line when there is none), unwrapped.
      Style titleStyle = style;
      titleStyle.padding.top = titleStyle.padding.bottom = 0;
      titleStyle.wordWrap = titleStyle.clipping = false;
      float band = p.top > 0 ? static_cast<float>(p.top) : text::Metrics::Of(style).lineHeight;
      detail::DrawTextContent({rect.x, rect.y, rect.width, band}, record.title, titleStyle, state.textColor);
      detail::AddElement(ElementKind::Window, record.title, rect, *background, text::ResolvedFontSize(style),
                         state.textColor);
    }
    EnterScope(id, rect, layout);
    if (draw) draw(id);
    LeaveScope();
  }
}

void LogLine(std::string_view line) {
  if (Host* host = CurrentHost()) host->Log(line);
}

// Logs a line once: the same mistake repeats in every pass.
void ReportOnce(std::string line) {
  auto& reported = Ctx().reported;
  if (std::find(reported.begin(), reported.end(), line) != reported.end()) return;
  LogLine(line);
  reported.push_back(std::move(line));
}

void ReportImbalance() {
  auto& c = Ctx();
  for (int kind = 0; kind < detail::SCOPE_KINDS; ++kind) {
    if (c.openLeft[kind] == 0 && c.extraEnds[kind] == 0) continue;
    std::string name = ScopeName(static_cast<ScopeKind>(kind));
    if (c.openLeft[kind] > 0) {
      ReportOnce("gui: " + std::to_string(c.openLeft[kind]) + " Begin" + name + " without End" + name +
                 " in this pass; call End" + name + " for each Begin" + name);
    }
    if (c.extraEnds[kind] > 0) {
      ReportOnce("gui: " + std::to_string(c.extraEnds[kind]) + " End" + name + " without Begin" + name +
                 " in this pass; remove the extra End" + name + " or add its Begin" + name);
    }
  }
}

}  // namespace

// --- Passes ----------------------------------------------------------------------------------

void Reset() {
  auto& c = Ctx();
  // Keep the buffers' capacity; drop everything they hold.
  c.hot = {};
  c.focus = {};
  c.focusIsText = false;
  c.cursor = 0;
  c.cursorAtEnd = false;
  c.pendingFocus.clear();
  c.hasPendingFocus = false;
  c.pendingFocusPassEnded = false;
  c.zOrder.clear();
  c.windowRects.clear();
  c.contentHeights.clear();
  // Heights come from the backend's metrics, which may be another backend's next time.
  c.textHeights.clear();
  c.listRows.clear();
  c.drag = {};
  c.lastPointer = {};
  c.hasPointer = false;
  c.reported.clear();
  // Both lists of drawn commands go: they hold the backend's pictures, which must not outlive it.
  c.drawList.clear();
  c.elements.clear();
  c.lastDrawList.clear();
  c.lastElements.clear();
  c.inPass = false;
  c.event = nullptr;
  c.repaint = false;
  c.scopes.clear();
  c.windows.clear();
  c.hasNextName = false;
  c.names.clear();
}

void BeginPass(const platform::InputEvent* event, Vec2 screen) {
  auto& c = Ctx();
  if (c.inPass) {
    LogLine("gui: BeginPass while a pass is open; call EndPass after each BeginPass");
    EndPass();
  }
  c.inPass = true;
  c.event = event;
  c.repaint = event == nullptr;
  c.screen = screen;
  if (event && IsPointerEvent(*event)) {
    c.lastPointer = event->position;
    c.hasPointer = true;
  }
  // Scroll events act where the pointer last was.
  c.pointer = c.lastPointer;
  c.pointerScope = WindowUnder(c.pointer);
  c.windows.clear();
  c.hasNextName = false;
  c.names.clear();
  c.focusSeen = false;
  std::fill(std::begin(c.openLeft), std::end(c.openLeft), 0);
  std::fill(std::begin(c.extraEnds), std::end(c.extraEnds), 0);
  if (c.repaint) {
    c.drawList.clear();
    c.elements.clear();
  }
  c.scopes.clear();
  EnterScope(detail::SCREEN, {0.0f, 0.0f, screen.x, screen.y}, {0.0f, 0.0f, screen.x, screen.y});
}

void EndPass() {
  auto& c = Ctx();
  if (!c.inPass) {
    LogLine("gui: EndPass without BeginPass; call BeginPass first");
    return;
  }
  LeaveScope();
  RunWindows();

  // Windows not shown in this pass are closed; the others are hit tested next pass.
  std::erase_if(c.zOrder, [&](int id) {
    return std::none_of(c.windows.begin(), c.windows.end(), [&](const auto& w) { return w.id == id; });
  });
  c.windowRects.clear();
  for (int id : c.zOrder) {
    auto it = std::find_if(c.windows.begin(), c.windows.end(), [&](const auto& w) { return w.id == id; });
    c.windowRects.push_back({id, it->rect});
  }

  ReportImbalance();

  if (c.event && c.event->type == platform::InputType::PointerUp) {
    c.hot = {};
    c.drag = {};
  }
  // Focus goes with a control that is no longer there.
  if (c.focus.Valid() && !c.focusSeen) {
    c.focus = {};
    c.focusIsText = false;
  }
  if (c.hasPendingFocus) {
    // A name asked for is looked for until the end of the pass after the request.
    if (c.pendingFocusPassEnded) c.hasPendingFocus = false;
    c.pendingFocusPassEnded = true;
  }

  if (c.repaint) {
    std::swap(c.drawList, c.lastDrawList);
    std::swap(c.elements, c.lastElements);
  }
  c.inPass = false;
  c.event = nullptr;
  c.scope = detail::SCREEN;
}

bool IsRepaint() { return Ctx().repaint; }

// --- Ids and routing -----------------------------------------------------------------------

namespace detail {

ControlId NextControl(bool textArea) {
  auto& c = Ctx();
  ControlId id{c.scope, c.nextIndex++};
  if (c.hasNextName) {
    c.hasNextName = false;
    c.names.push_back({c.nextName, id, textArea});
    if (c.hasPendingFocus && c.pendingFocus == c.nextName) {
      c.hasPendingFocus = false;
      c.focus = id;
      c.cursorAtEnd = true;
    }
  }
  if (c.focus == id) {
    c.focusSeen = true;
    c.focusIsText = textArea;
  }
  return id;
}

void SkipControlName() { Ctx().hasNextName = false; }

void SkipControls(int count) {
  auto& c = Ctx();
  if (count > 0 && c.hasNextName) {
    NextControl(false);
    --count;
  }
  if (count <= 0) return;
  int first = c.nextIndex;
  c.nextIndex += count;
  if (c.focus.scope == c.scope && c.focus.index >= first && c.focus.index < c.nextIndex) {
    c.focusSeen = true;
    c.focusIsText = false;
  }
}

bool ClippedAway(Rect local) {
  auto& c = Ctx();
  // A text may reach a little past its rectangle: a rectangle as tall again on each side is kept.
  Rect around{local.x, local.y - local.height, local.width, local.height * 3.0f};
  Rect shown = Intersect(c.transform.Bounds(around), c.drawClip);
  return shown.width <= 0.0f || shown.height <= 0.0f;
}

bool IsEvent(platform::InputType type) { return Ctx().event && Ctx().event->type == type; }

bool PointerOver(Rect local) {
  auto& c = Ctx();
  if (!c.hasPointer || c.scope != c.pointerScope) return false;
  for (const Scope& scope : c.scopes) {
    if (scope.clips && !scope.clipRect.Contains(scope.clipTransform.ToLocal(c.pointer))) return false;
  }
  return local.Contains(c.transform.ToLocal(c.pointer));
}

// --- Scopes ------------------------------------------------------------------------------------

Scope& OpenScope(ScopeKind kind, Vec2 translate, bool clips, Rect clip, Rect layout) {
  auto& c = Ctx();
  Scope scope;
  scope.kind = kind;
  scope.savedTransform = c.transform;
  scope.savedDrawClip = c.drawClip;
  if (clips) {
    scope.clips = true;
    scope.clipRect = clip;
    scope.clipTransform = c.transform;
    if (c.repaint) PushClip(clip);
    c.drawClip = Intersect(c.transform.Bounds(clip), c.drawClip);
  }
  c.transform.offset.x += translate.x;
  c.transform.offset.y += translate.y;
  scope.layout = layout;
  scope.cursor = layout.y;
  c.scopes.push_back(scope);
  return c.scopes.back();
}

bool CloseScope(ScopeKind kind, Scope* closed) {
  auto& c = Ctx();
  size_t at = c.scopes.size();
  while (at > 0) {
    ScopeKind k = c.scopes[at - 1].kind;
    if (k == kind) break;
    // A window's or the screen's own root is never closed by an End.
    if (k == ScopeKind::Root || k == ScopeKind::Window) {
      at = 0;
      break;
    }
    --at;
  }
  if (at == 0) {
    ++c.extraEnds[static_cast<int>(kind)];
    return false;
  }
  while (c.scopes.size() > at) {
    ++c.openLeft[static_cast<int>(c.scopes.back().kind)];
    PopScope();
  }
  if (closed) *closed = c.scopes.back();
  PopScope();
  return true;
}

Scope& CurrentLayout() { return Ctx().scopes.back(); }

}  // namespace detail

// --- Groups and rotation -------------------------------------------------------------------

void BeginGroup(Rect rect) {
  detail::OpenScope(ScopeKind::Group, {rect.x, rect.y}, true, rect, {0.0f, 0.0f, rect.width, rect.height});
}

void EndGroup() { detail::CloseScope(ScopeKind::Group); }

void RotateAroundPivot(float degrees, Vec2 pivot) { Ctx().transform.Rotate(degrees, pivot); }

// --- Windows ---------------------------------------------------------------------------------

Rect Window(int id, Rect rect, WindowFunction draw, std::string_view title, const Style& style) {
  auto& c = Ctx();
  if (std::find(c.zOrder.begin(), c.zOrder.end(), id) == c.zOrder.end()) c.zOrder.push_back(id);
  auto it = std::find_if(c.windows.begin(), c.windows.end(), [&](const auto& w) { return w.id == id; });
  if (it == c.windows.end()) it = c.windows.emplace(c.windows.end());
  if (!it->ran) {
    it->id = id;
    it->rect = rect;
    it->draw = std::move(draw);
    it->title.assign(title);
    it->style = style;
  }
  return rect;
}

// --- Focus -----------------------------------------------------------------------------------

void SetNextEnterKeyHint(std::string_view hint) { Ctx().nextEnterKeyHint.assign(hint); }

bool KeyPressed(platform::Key key) {
  const platform::InputEvent* event = Ctx().event;
  return event && event->type == platform::InputType::KeyDown && event->key == key;
}

void SetNextControlName(std::string_view name) {
  auto& c = Ctx();
  c.nextName.assign(name);
  c.hasNextName = true;
}

void FocusControl(std::string_view name) {
  auto& c = Ctx();
  c.hasPendingFocus = false;
  if (name.empty()) {
    c.focus = {};
    c.focusIsText = false;
    return;
  }
  // A control met earlier in this pass takes focus now; a later one when it comes.
  for (const detail::NamedControl& known : c.names) {
    if (known.name == name) {
      c.focus = known.id;
      c.focusIsText = known.textArea;
      c.focusSeen = true;
      c.cursorAtEnd = true;
      return;
    }
  }
  c.pendingFocus.assign(name);
  c.hasPendingFocus = true;
  c.pendingFocusPassEnded = false;
}

bool HasTextFocus() {
  auto& c = Ctx();
  return c.focus.Valid() && c.focusIsText;
}

std::string_view FocusedEnterKeyHint() { return HasTextFocus() ? Ctx().focusedEnterKeyHint : std::string_view(); }

bool KeyToLastTextArea(platform::Key key) {
  auto& c = Ctx();
  return c.lastTextAreaFocused && !IsRepaint() && detail::IsEvent(platform::InputType::KeyDown) && c.event->key == key;
}

// --- What was drawn ------------------------------------------------------------------------------

const platform::DrawList& LastDrawList() { return Ctx().lastDrawList; }

const std::vector<Element>& LastElements() { return Ctx().lastElements; }

}  // namespace gui
