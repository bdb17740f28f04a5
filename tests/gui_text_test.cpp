// Text in the toolkit with the headless metrics (at 20 px a code point is 10 px wide and a line
// 25 px tall): wrapping, alignment and measuring, and a person typing into a text area.

#include "GuiScreen.h"
#include "gui/TextLayout.h"

using gui::Anchor;
using gui::ElementKind;
using gui::Rect;
using platform::DrawOp;
using platform::Key;

namespace {

// The tests assign an immediate-mode screen to `screen`, let Repaint and the input helpers run it,
// and then read back what the toolkit drew. Layout tests compare drawn lines with positions worked
// out by hand from the headless metrics. Typing tests hold the text in a local variable that each
// pass hands to gui::TextArea and overwrites with the result, so the edits carry over from one
// pass to the next. Keys reach a text area only while it has focus, which comes from a tap or from
// gui::FocusControl.
class GuiTextTest : public GuiScreen {};

// The comparison covers text, position and size together, and the stream operator makes a failed
// row print readable lines.
struct DrawnLine {
  std::string text;
  Rect rect;
  friend bool operator==(const DrawnLine&, const DrawnLine&) = default;
  friend std::ostream& operator<<(std::ostream& out, const DrawnLine& l) {
    return out << '"' << l.text << "\" at " << l.rect.x << "," << l.rect.y << " " << l.rect.width << "x"
               << l.rect.height;
  }
};

// Keeps only the text commands, in drawing order, so a comparison also checks the number of lines
// and their sequence.
std::vector<DrawnLine> DrawnLines() {
  std::vector<DrawnLine> lines;
  for (const platform::DrawCommand& c : gui::LastDrawList()) {
    if (c.op == DrawOp::Text) lines.push_back({c.text, c.rect});
  }
  return lines;
}

}  // namespace

TEST_F(GuiTextTest, TextWrapsAtSpacesAndAlignsInItsBox) {
  struct Row {
    const char* text;
    bool wrap;
    Anchor alignment;
    std::vector<DrawnLine> lines;
  };
  // The box is 100 px square. "aaa bbb ccc" has 11 code points, 110 px, so it breaks after "aaa
  // bbb" (70 px). Centred, that line starts at (100 - 70) / 2 = 15, and two lines of 25 px leave
  // 50 px, hence y = 25. Unwrapped, it overhangs both sides evenly: (100 - 110) / 2 = -5.
  const Row rows[] = {
      {"aaa bbb ccc", true, Anchor::UpperLeft, {{"aaa bbb", {0, 0, 70, 25}}, {"ccc", {0, 25, 30, 25}}}},
      {"aaa bbb ccc", true, Anchor::MiddleCenter, {{"aaa bbb", {15, 25, 70, 25}}, {"ccc", {35, 50, 30, 25}}}},
      {"aaa bbb ccc", true, Anchor::LowerRight, {{"aaa bbb", {30, 50, 70, 25}}, {"ccc", {70, 75, 30, 25}}}},
      {"aaa bbb ccc", false, Anchor::UpperCenter, {{"aaa bbb ccc", {-5, 0, 110, 25}}}},
      // Spaces at the break belong to neither line.
      {"aaaa  bbbbbb", true, Anchor::UpperLeft, {{"aaaa", {0, 0, 40, 25}}, {"bbbbbb", {0, 25, 60, 25}}}},
      // A word wider than the box breaks between code points.
      {"abcdefghijkl", true, Anchor::UpperLeft, {{"abcdefghij", {0, 0, 100, 25}}, {"kl", {0, 25, 20, 25}}}},
      {"one\ntwo", false, Anchor::UpperRight, {{"one", {70, 0, 30, 25}}, {"two", {70, 25, 30, 25}}}},
      // Measured in code points, not bytes.
      {"ééé ààà ùùù", true, Anchor::UpperLeft, {{"ééé ààà", {0, 0, 70, 25}}, {"ùùù", {0, 25, 30, 25}}}},
      {"a\xFF"
       "b",
       false,
       Anchor::UpperLeft,
       {{"a\uFFFDb", {0, 0, 30, 25}}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    gui::Style style = Plain();
    style.wordWrap = row.wrap;
    style.alignment = row.alignment;
    // The lambda refers to this iteration's row and style, so it has to be painted before they go
    // out of scope.
    screen = [&] { gui::Label({0, 0, 100, 100}, row.text, style); };
    Repaint();
    EXPECT_EQ(DrawnLines(), row.lines);
  }
}

TEST_F(GuiTextTest, PaddingAndContentOffsetMoveTheTextAndCountInItsSize) {
  gui::Style style = Plain();
  // The order is left, right, top, bottom. The text starts at 100 + 10 + 3 = 113 across and 100 +
  // 5 + 2 = 107 down, the last term being the content offset.
  style.padding = {10, 6, 5, 3};
  style.contentOffset = {3, 2};
  style.wordWrap = true;
  screen = [&] { gui::Label({100, 100, 116, 100}, "ab cd", style); };
  Repaint();
  EXPECT_EQ(DrawnLines(), (std::vector<DrawnLine>{{"ab cd", {113, 107, 50, 25}}}));

  // The wider line is 50 px plus 16 of padding, and two lines are 50 px plus 8. The content offset
  // moves the text but adds nothing to its size.
  EXPECT_EQ(gui::CalcSize("ab cd\nü", style), (gui::Vec2{66, 58}));
  // 100 px of content: wraps to two lines.
  EXPECT_FLOAT_EQ(gui::CalcHeight("aaaaaaa bbbbb", style, 116), 58);
  // 146 - 16 leaves 130 px, exactly the width of the 13 code points, so the text stays on one
  // line: 25 + 8.
  EXPECT_FLOAT_EQ(gui::CalcHeight("aaaaaaa bbbbb", style, 146), 33);
  gui::Style unsized;
  // A code point is half the font size wide, so two of them measure one font size.
  EXPECT_FLOAT_EQ(gui::CalcSize("ab", unsized).x, gui::DEFAULT_FONT_SIZE);
}

TEST_F(GuiTextTest, TypingEditsAtTheCursorByCodePoints) {
  std::string text;
  gui::Style style = Plain();
  // A colour of its own for the focused state lets the check on area.color below prove that the
  // area was drawn as focused.
  style.focused.textColor = {1, 0, 0, 1};
  screen = [&] { text = gui::TextArea({100, 100, 300, 100}, text, 140, style); };
  Repaint();
  Type("ignored");
  EXPECT_EQ(text, "") << "no focus yet";
  EXPECT_FALSE(gui::HasTextFocus());

  Tap({150, 150});
  EXPECT_TRUE(gui::HasTextFocus());
  Type("Hello");
  // The keyboard goes to the focused area wherever the pointer is.
  Move({700, 450});
  Press(Key::Left), Press(Key::Left);
  Type("XY");
  EXPECT_EQ(text, "HelXYlo");
  // The cursor stands between "HelXY" and "lo": Backspace takes the Y before it, Delete the l
  // after it.
  Press(Key::Backspace);
  Press(Key::Delete);
  EXPECT_EQ(text, "HelXo");
  Press(Key::Home);
  Type("¿");
  Press(Key::Home), Press(Key::Right), Press(Key::Delete);
  EXPECT_EQ(text, "¿elXo") << "right steps over the whole ¿";
  Press(Key::End), Press(Key::Enter);
  Type("🎲");
  EXPECT_EQ(text, "¿elXo\n🎲");
  // Backspace removes the whole four-byte die, and Left then steps back over the line break, so
  // "!" lands at the end of the first line.
  Press(Key::Backspace);
  Press(Key::Left);
  Type("!");
  EXPECT_EQ(text, "¿elXo!\n");

  Repaint();
  auto area = Elements(ElementKind::TextArea).at(0);
  EXPECT_EQ(area.text, "¿elXo!\n");
  EXPECT_EQ(area.color, style.focused.textColor);
  // The cursor stands after "!" on the first line.
  auto cursor = Commands(DrawOp::Fill).at(0);
  // Six code points before the cursor: 100 + 6 * 10.
  EXPECT_FLOAT_EQ(cursor.rect.x, 160);
  EXPECT_FLOAT_EQ(cursor.rect.y, 100);
}

TEST_F(GuiTextTest, TypedTextStopsAt140CodePoints) {
  auto times = [](int n, std::string_view piece) {
    std::string s;
    for (int i = 0; i < n; ++i) s += piece;
    return s;
  };
  struct Row {
    std::string before;
    std::string typed;  // empty: the Enter key
    std::string after;
  };
  // Text that does not fit whole is taken as far as it fits: after 138 letters, "ñçü" adds two. A
  // line break counts as one code point, so Enter works at 139 and does nothing at 140.
  const Row rows[] = {
      {times(139, "é"), "🎲🎲", times(139, "é") + "🎲"}, {times(138, "a"), "ñçü", times(138, "a") + "ñç"},
      {times(140, "🎲"), "a", times(140, "🎲")},        {times(140, "a"), "", times(140, "a")},
      {times(139, "a"), "", times(139, "a") + "\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.typed);
    gui::Reset();
    std::string text = row.before;
    screen = [&] { text = gui::TextArea({0, 0, 800, 200}, text, 140, Plain()); };
    Repaint();
    // The tap is near the start of the text, yet the expected strings have the typed part at the
    // end: taking focus this way leaves the cursor after the last code point.
    Tap({10, 10});
    if (row.typed.empty()) {
      Press(Key::Enter);
    } else {
      Type(row.typed);
    }
    EXPECT_EQ(text, row.after);
    EXPECT_LE(gui::text::CountCodePoints(text), 140u);
  }
}

TEST_F(GuiTextTest, FocusMovesByNameAndByTapAndClearsWithTheEmptyName) {
  std::string names, dare;
  bool focusDare = true, showDare = true;
  screen = [&] {
    // Asked for before the area comes: it takes focus when it does.
    if (focusDare) gui::FocusControl("dare");
    // Asked for once only; repeated on later passes, the request would take focus back from
    // "names" after the tap on it.
    focusDare = false;
    // The name applies to the next control, so it has to be set just before the area it is meant
    // for.
    gui::SetNextControlName("names");
    names = gui::TextArea({0, 0, 400, 100}, names, 140, Plain());
    if (showDare) {
      gui::SetNextControlName("dare");
      dare = gui::TextArea({0, 200, 400, 100}, dare, 140, Plain());
    }
  };
  Repaint();
  EXPECT_TRUE(gui::HasTextFocus());
  Type("sing");
  Tap({10, 10});
  Type("Ada");
  EXPECT_EQ(dare, "sing");
  EXPECT_EQ(names, "Ada");

  gui::FocusControl("");
  EXPECT_FALSE(gui::HasTextFocus());
  Type("!");
  EXPECT_EQ(names, "Ada");

  Tap({10, 210});
  showDare = false;
  Repaint();
  EXPECT_FALSE(gui::HasTextFocus()) << "focus goes with the area";
}
