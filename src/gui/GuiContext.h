#pragma once
// The toolkit's own state and the steps every control is built from (id, hit test, draw,
// record), shared by the files of gui/. Callers outside gui/ use Gui.h only.
//
// Sections: ids; transform; scopes (groups, areas, scroll views, windows); the context; steps.

#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gui/Gui.h"
#include "gui/TextLayout.h"

namespace gui::detail {

// --- Ids -----------------------------------------------------------------------------------
// The scope of the screen's own controls; a window's controls have the window id as scope.
inline constexpr int SCREEN = std::numeric_limits<int>::min();

struct ControlId {
  int scope = SCREEN;
  int index = -1;  // call order within the scope in this pass; -1: no control
  bool Valid() const { return index >= 0; }
  friend bool operator==(const ControlId&, const ControlId&) = default;
};

// --- Transform -----------------------------------------------------------------------------
// Where local coordinates land on the screen: moved by `offset` (the groups), then turned by
// `degrees` clockwise about `pivot` (screen pixels). A drawn rect is its local rect plus offset,
// and the backend turns it, so this form is what the draw list carries.
struct Transform {
  Vec2 offset;
  float degrees = 0.0f;
  float cos = 1.0f;
  float sin = 0.0f;
  Vec2 pivot;

  bool Rotated() const { return degrees != 0.0f; }
  Vec2 ToScreen(Vec2 local) const;
  Vec2 ToLocal(Vec2 screen) const;
  Rect Unrotated(Rect local) const { return {local.x + offset.x, local.y + offset.y, local.width, local.height}; }
  // The upright screen box around the turned rect.
  Rect Bounds(Rect local) const;
  // What follows turns by `degrees` about `localPivot`.
  void Rotate(float degrees, Vec2 localPivot);
};

// --- Scopes ----------------------------------------------------------------------------------
enum class ScopeKind { Root, Window, Group, Area, Vertical, ScrollView };
inline constexpr int SCOPE_KINDS = 6;

// One open Begin: what its End restores, its clip, and where its layout controls go.
struct Scope {
  ScopeKind kind = ScopeKind::Root;
  Transform savedTransform;
  Rect savedDrawClip;
  bool clips = false;
  Rect clipRect;  // in the coordinates of clipTransform
  Transform clipTransform;
  Rect layout;  // layout bounds, in the scope's own coordinates
  float cursor = 0.0f;
  ControlId scrollView;  // scroll views: whose content height to remember
};

struct WindowRecord {
  int id = 0;
  Rect rect;
  WindowFunction draw;
  std::string title;
  Style style;
  bool ran = false;
};

struct WindowRect {
  int id = 0;
  Rect rect;
};

struct NamedControl {
  std::string name;
  ControlId id;
  bool textArea = false;
};

struct ContentHeight {
  ControlId view;
  float height = 0.0f;
};

// A press inside a scroll view, which becomes a drag once the pointer moves far enough.
struct Drag {
  ControlId view;
  Vec2 start;  // local coordinates of the view's parent
  float startScroll = 0.0f;
  bool dragging = false;
};

// The heights of layout controls' texts in one style at one width, so that a long list in a
// scroll view is not laid out again in every pass for rows that do not show.
struct TextHeights {
  float width = 0.0f;
  const void* font = nullptr;
  int fontSize = 0;
  bool wordWrap = false;
  Edges padding;
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_map<std::string, float, Hash, std::equal_to<>> heights;
};

// The row heights of a list of layout buttons (LayoutButtons), known by the list's first id,
// for as long as its texts, width and style stay.
struct ListRows {
  ControlId list;
  uint64_t version = 0;
  float width = 0.0f;
  const void* font = nullptr;
  int fontSize = 0;
  bool wordWrap = false;
  Edges padding;
  float fixedHeight = 0.0f;
  float minHeight = 0.0f;
  std::vector<float> heights;
  float tallest = 0.0f;
  // Where the rows were placed from the layout's cursor `from` with `margin`: their tops and
  // the cursor after the last; placed again when either changes.
  float from = std::numeric_limits<float>::quiet_NaN();
  Edges margin;
  std::vector<float> tops;
  float to = 0.0f;
};

enum class VisualState { Normal, Hover, Active, Focused };

// --- The context -----------------------------------------------------------------------------
struct Context {
  // Kept between passes.
  ControlId hot;
  ControlId focus;
  bool focusIsText = false;
  std::string nextEnterKeyHint;     // for the next text area called
  std::string focusedEnterKeyHint;  // of the focused text area, as last called
  bool lastTextAreaFocused = false;
  size_t cursor = 0;         // bytes into the focused text area's text
  bool cursorAtEnd = false;  // focus just arrived: the cursor goes to the end of the text
  std::string pendingFocus;  // FocusControl's name, until a control of that name comes
  bool hasPendingFocus = false;
  bool pendingFocusPassEnded = false;   // a pass has ended since the request
  std::vector<int> zOrder;              // window ids, back to front
  std::vector<WindowRect> windowRects;  // of the previous pass, back to front
  std::vector<ContentHeight> contentHeights;
  std::vector<TextHeights> textHeights;  // the most recently used first
  std::vector<ListRows> listRows;        // the most recently used first
  Drag drag;
  Vec2 lastPointer;
  bool hasPointer = false;
  std::vector<std::string> reported;  // imbalance lines already logged
  platform::DrawList lastDrawList;
  std::vector<Element> lastElements;

  // This pass.
  bool inPass = false;
  const platform::InputEvent* event = nullptr;
  bool repaint = false;
  Vec2 screen;
  Vec2 pointer;
  int pointerScope = SCREEN;  // who the pointer is over: a window id or SCREEN
  int scope = SCREEN;
  int nextIndex = 0;
  Transform transform;
  Rect drawClip;
  std::vector<Scope> scopes;
  std::vector<WindowRecord> windows;
  std::string nextName;
  bool hasNextName = false;
  std::vector<NamedControl> names;  // this pass's, until the next pass starts
  bool focusSeen = false;
  int openLeft[SCOPE_KINDS] = {};
  int extraEnds[SCOPE_KINDS] = {};
  platform::DrawList drawList;
  std::vector<Element> elements;

  // Scratch space reused by every pass.
  std::vector<text::Line> scratchLines;
  std::vector<text::PlacedLine> scratchPlaced;
};

Context& Ctx();

// --- Steps -----------------------------------------------------------------------------------
// Gives the next control its id, the name set by SetNextControlName, and focus if
// FocusControl asked for that name.
ControlId NextControl(bool textArea);
// A control without id (label, box, texture) still uses up the name set for "the next control".
void SkipControlName();
// What `count` calls of NextControl(false) would do, at once.
void SkipControls(int count);
// True when nothing of `local` shows inside the clips in force.
bool ClippedAway(Rect local);

bool IsEvent(platform::InputType type);
// The pointer reaches `local` in this pass: it is over this window (or the screen, with no
// window above), inside every clip in force, and inside the rect turned as it is drawn.
bool PointerOver(Rect local);

// Opens a scope moved by `translate`, clipped to `clip` when `clips`; its layout is `layout`.
Scope& OpenScope(ScopeKind kind, Vec2 translate, bool clips, Rect clip, Rect layout);
// Closes the innermost open scope of `kind`, closing (and counting) any left open above it.
// False, counted and ignored when none is open.
bool CloseScope(ScopeKind kind, Scope* closed = nullptr);
// The scope layout controls go into.
Scope& CurrentLayout();

// Drawing, in local coordinates; only in the repaint pass.
platform::DrawCommand Command(platform::DrawOp op, Rect rect, const Texture& texture = {}, Color color = {});
void Draw(platform::DrawCommand command);
// The part of `a` inside `b` (empty when none).
Rect Intersect(Rect a, Rect b);
// Clips to `local` as well as to what is in force, until PopClip.
void PushClip(Rect local);
void PopClip();
const StyleState& StateToDraw(const Style& style, VisualState state, const Texture** background);
void DrawBackground(Rect local, const Style& style, const Texture& background);
void DrawTextContent(Rect local, std::string_view text, const Style& style, Color color);
void DrawImageContent(Rect local, const Texture& image, const Style& style);
void AddElement(ElementKind kind, std::string_view text, Rect local, const Texture& texture, int fontSize, Color color);

}  // namespace gui::detail
