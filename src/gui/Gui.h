#pragma once
// The immediate-mode GUI toolkit. Every control is a function call made in every pass.
//
// The shape of one frame (the engine drives it):
//   for each input event of the frame, in arrival order:  BeginPass(&event) ... EndPass()
//   then once:                                            BeginPass(nullptr) ... EndPass()
// Between BeginPass and EndPass every component draws its screen; EndPass then runs the windows
// recorded in that pass, in z-order. In an input pass controls react; in the repaint pass
// (event == nullptr) they draw into the draw list and record one Element each.
//
// Rules that hold in every pass:
// - Control ids come from call order within the pass (each window has its own count).
// - A button becomes hot on pointer-down inside it and reports a tap (returns true) on
//   pointer-up inside it while hot, in the pass that handles the pointer-up.
// - A window shown for the first time stands in front of the windows already shown; a window
//   not called in a pass is closed. A pointer event goes only to the front-most window under
//   the pointer; when it is over no window it goes to the screen, and nothing behind reacts.
// - Groups translate and clip; a rotation about a pivot turns everything after it until the
//   end of the enclosing group (or of the pass). Hit tests use the inverse of the rotation.
// - Text is UTF-8, laid out and measured in gui/ with the backend's metrics; lengths are in
//   code points.
// - Begin/End calls must pair; an imbalance is logged at EndPass with the fix, and repaired.
//
// Sections: passes; controls; groups and rotation; windows; text area and focus; layout;
// measuring; what was drawn.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "gui/Style.h"
#include "platform/DrawList.h"
#include "platform/Input.h"

namespace gui {

// --- Passes ----------------------------------------------------------------------------------
// Forgets everything kept between passes (focus, hot control, window order, scroll sizes).
void Reset();
// Starts a pass for `event`, or the repaint pass when it is nullptr. `screen` is the screen
// size in pixels.
void BeginPass(const platform::InputEvent* event, Vec2 screen);
void EndPass();
// True in the repaint pass.
bool IsRepaint();

// --- Controls ----------------------------------------------------------------------------------
void Label(Rect rect, std::string_view text, const Style& style);
// True in the pass that handles the pointer-up inside it. The press that made it hot is let go
// at the end of any pass with a pointer-up, and when a scroll view under it starts a drag.
bool Button(Rect rect, std::string_view text, const Style& style);
bool Button(Rect rect, const Texture& image, const Style& style);
void Box(Rect rect, std::string_view text, const Style& style);
// The texture stretched into rect; an empty texture draws nothing.
void DrawTexture(Rect rect, const Texture& texture);

// --- Groups and rotation -------------------------------------------------------------------
// Controls inside take coordinates relative to rect's corner and are clipped to it.
void BeginGroup(Rect rect);
void EndGroup();
// Turns what follows clockwise by `degrees` about `pivot` (coordinates of the current group).
void RotateAroundPivot(float degrees, Vec2 pivot);

// --- Windows ---------------------------------------------------------------------------------
// Records a window; after the screen's pass, EndPass draws its background with the title in
// the band of the style's top padding, then calls `draw(id)` with coordinates relative to the
// window's corner, clipped to it. Returns the window's rectangle. Pointer events are routed by
// the windows of the previous pass, so a window takes input from the pass after it first shows.
using WindowFunction = std::function<void(int id)>;
Rect Window(int id, Rect rect, WindowFunction draw, std::string_view title, const Style& style);

// --- Text area and focus -----------------------------------------------------------------------
// An editable text of at most maxLength code points (0 or less: no limit). It takes focus on a
// tap, with the cursor at the end, and edits with typed text, backspace, delete, left, right,
// home, end and enter (a line break), wherever the pointer is. Typed text beyond the limit is
// cut at it; the ASCII characters in `refused` are never inserted. Returns the text as edited in
// this pass. Focus stays until another text area is tapped, FocusControl moves it, or the focused
// control is not called in a pass.
std::string TextArea(Rect rect, std::string_view text, int maxLength, const Style& style,
                     std::string_view refused = {});
// The key a phone's keyboard shows for Enter while the next text area has focus ("done",
// "next", ...; empty: the keyboard's own), kept with its element for the page. What Enter
// does stays the screen's: `refused` decides whether it breaks the line.
void SetNextEnterKeyHint(std::string_view hint);
// True in the pass of a press of `key`.
bool KeyPressed(platform::Key key);
// Names the next control (of any kind), for FocusControl.
void SetNextControlName(std::string_view name);
// Moves keyboard focus to the control of that name: at once when it came earlier in this pass
// (or in the last pass, between passes), else when it comes, up to the end of the next pass.
// The empty name clears focus.
void FocusControl(std::string_view name);
// True while a text area has keyboard focus. The toolkit does not call the backend's
// SetTextInput: the frame loop passes this on.
bool HasTextFocus();
// The hint of the text area that had focus in the last pass; empty for none.
std::string_view FocusedEnterKeyHint();
// True in the pass of a key press that went to the text area called last (which had focus).
bool KeyToLastTextArea(platform::Key key);

// --- Layout ----------------------------------------------------------------------------------
// An area whose layout controls are placed top to bottom, each as wide as the area less the
// style's padding. Like a group, it moves what is inside to its corner and clips to it.
void BeginArea(Rect rect, const Style& style);
void EndArea();
// A view over taller content, filling the rest of the current area. Returns the new scroll
// position (dragging, the wheel at the last pointer position), kept within the content. The
// content's height is the one of the previous pass. The content is as wide as the view less
// the vertical bar (drawn when asked or when the content is taller): there is no horizontal
// scrolling, x is always 0, and alwaysShowHorizontal draws nothing.
Vec2 BeginScrollView(Vec2 scrollPosition, bool alwaysShowHorizontal, bool alwaysShowVertical, const Skin& skin);
void EndScrollView();
void BeginVertical();
void EndVertical();
// A button placed by the layout, stretched to its full width less the style's margins, as tall
// as its text (or the style's fixedHeight). Outside any area the screen (or window) is the area.
bool LayoutButton(std::string_view text, const Style& style);
void LayoutLabel(std::string_view text, const Style& style);
// `count` buttons placed as that many LayoutButton calls place them, with the texts `text(i)`,
// of which only the rows that show are laid out and drawn: the texts are asked for again only
// when `version` changes, which the caller does whenever any text changes. Returns the row
// tapped in this pass, or -1. The rows take `count` ids, drawn or not.
int LayoutButtons(size_t count, uint64_t version, const std::function<std::string(size_t)>& text, const Style& style);

// --- Measuring ---------------------------------------------------------------------------------
// The size of the text's content box in this style (padding included), unwrapped.
Vec2 CalcSize(std::string_view text, const Style& style);
// The height the text takes in this style at this width, wrapped as the style says.
float CalcHeight(std::string_view text, const Style& style, float width);

// --- What was drawn ------------------------------------------------------------------------------
enum class ElementKind { Label, Button, Box, Texture, TextArea, Window };

// One control drawn in a repaint pass, as tests and the script's dump see it.
struct Element {
  ElementKind kind = ElementKind::Label;
  std::string text;
  Rect rect;                 // screen pixels, before rotation
  std::string texture;       // resource path of the image, else of the background drawn; empty when none
  float rotation = 0.0f;     // degrees of the rotation in force
  Vec2 pivot;                // screen pixels
  int fontSize = 0;          // as drawn (0 resolved to DEFAULT_FONT_SIZE)
  Color color;               // of the text, in the state drawn
  int window = -1;           // the window it belongs to; -1 for none
  std::string enterKeyHint;  // a text area's, from SetNextEnterKeyHint
};

// The draw list and the elements of the last repaint pass.
const platform::DrawList& LastDrawList();
const std::vector<Element>& LastElements();

}  // namespace gui
