// The toolkit driven like a person at the screen: taps, the looks of a button, a turned bottle,
// groups, windows in front of each other, scroll views, and Begin/End mistakes.

#include <array>
#include <cmath>
#include <utility>

#include "GuiScreen.h"

using gui::ElementKind;
using gui::Rect;
using gui::Vec2;
using platform::DrawOp;
using platform::InputType;

namespace {

// Adds nothing to GuiScreen; it gives these tests a fixture name of their own.
class GuiTest : public GuiScreen {};

}  // namespace

TEST_F(GuiTest, AButtonTapsOnReleaseOnlyWhenPressedAndReleasedInside) {
  const Rect spinRect{100, 100, 200, 50}, dareRect{100, 200, 200, 50};
  // The corner point is the last whole pixel inside the button, which ends at 300 and 150. The
  // away point lies in neither button.
  const Vec2 spin{150, 120}, spinCorner{299, 149}, dare{150, 220}, away{600, 400};
  struct Row {
    const char* what;
    std::vector<std::pair<InputType, Vec2>> steps;
    int spinTaps;
    int dareTaps;
  };
  const Row rows[] = {
      {"pressed and released inside", {{InputType::PointerDown, spin}, {InputType::PointerUp, spinCorner}}, 1, 0},
      {"released outside", {{InputType::PointerDown, spin}, {InputType::PointerUp, away}}, 0, 0},
      {"pressed outside, released inside", {{InputType::PointerDown, away}, {InputType::PointerUp, spin}}, 0, 0},
      {"released inside with no press", {{InputType::PointerUp, spin}}, 0, 0},
      {"pressed on one, released on the other", {{InputType::PointerDown, spin}, {InputType::PointerUp, dare}}, 0, 0},
      {"slid off and back before the release",
       {{InputType::PointerDown, spin},
        {InputType::PointerMove, away},
        {InputType::PointerMove, spin},
        {InputType::PointerUp, spin}},
       1,
       0},
      {"a second release after the tap",
       {{InputType::PointerDown, dare}, {InputType::PointerUp, dare}, {InputType::PointerUp, dare}},
       0,
       1},
      {"a release outside lets the press go",
       {{InputType::PointerDown, spin}, {InputType::PointerUp, away}, {InputType::PointerUp, spin}},
       0,
       0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Each row starts with no press held over from the row before.
    gui::Reset();
    int spinTaps = 0, dareTaps = 0;
    // The whole screen function runs again for every event sent, so the counters add up what the
    // buttons returned over all the passes of a row.
    screen = [&] {
      bool spun = gui::Button(spinRect, "Spin", Plain());
      bool dared = gui::Button(dareRect, "Dare", Plain());
      // A tap may be reported only in the pass that handles the release, never in the passes for
      // the press or the moves.
      if (spun || dared) {
        EXPECT_EQ(sending, InputType::PointerUp);
      }
      spinTaps += spun, dareTaps += dared;
    };
    for (auto [type, at] : row.steps) Send(type, at);
    EXPECT_EQ(spinTaps, row.spinTaps);
    EXPECT_EQ(dareTaps, row.dareTaps);
  }
}

TEST_F(GuiTest, AButtonShowsTheLookOfItsStateAndALabelWithoutBackgroundOnlyItsText) {
  gui::Style style = Plain();
  style.border = {6, 6, 4, 4};
  // Each state has its own picture and its own text colour, so a mix-up of two states cannot pass
  // unnoticed.
  style.normal = {Picture("GUI/button"), {0, 0, 0, 1}};
  style.hover = {Picture("GUI/button-hover"), {0, 0, 1, 1}};
  style.active = {Picture("GUI/button-pressed"), {1, 0, 0, 1}};
  screen = [&] {
    gui::Button({100, 100, 200, 50}, "Dare", style);
    gui::Label({100, 300, 200, 50}, "Who starts?", Plain());
  };
  struct Row {
    const char* what;
    std::vector<std::pair<InputType, Vec2>> steps;
    const gui::StyleState& look;
  };
  // The rows build on each other, with no reset between them. The last one needs the press of the
  // third still held: the pointer has left, so the button looks normal although it is not
  // released.
  const Row rows[] = {
      {"at rest", {}, style.normal},
      {"pointer over it", {{InputType::PointerMove, {150, 120}}}, style.hover},
      {"held inside", {{InputType::PointerDown, {150, 120}}}, style.active},
      {"held, slid off", {{InputType::PointerMove, {500, 400}}}, style.normal},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    for (auto [type, at] : row.steps) Send(type, at);
    // The events only change the state; the look is read from the draw list of a repaint after
    // them.
    Repaint();
    auto buttons = Elements(ElementKind::Button);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].texture, row.look.background->path);
    EXPECT_EQ(buttons[0].color, row.look.textColor);
    auto slices = Commands(DrawOp::NineSlice);
    ASSERT_EQ(slices.size(), 1u) << "only the button has a background";
    EXPECT_EQ(slices[0].texture, row.look.background);
    EXPECT_EQ(slices[0].slices, style.border);
    EXPECT_EQ(slices[0].rect, (Rect{100, 100, 200, 50}));
    EXPECT_TRUE(Commands(DrawOp::Fill).empty());
    // One text from the button and one from the label, which draws its text even without a
    // background.
    EXPECT_EQ(Commands(DrawOp::Text).size(), 2u);
  }
}

TEST_F(GuiTest, ATurnedButtonIsHitWhereItIsDrawn) {
  // A thin upright button from the top of a group down to its centre, turned a quarter
  // clockwise about that centre: it now points right, from the screen centre (400, 200).
  int taps = 0;
  gui::Style style = Plain();
  style.normal.background = Picture("Sprites/bottle");
  screen = [&] {
    gui::BeginGroup({100, 50, 600, 400});
    // The pivot is given in the group's coordinates: (300, 150) in a group at (100, 50) is (400,
    // 200) on the screen.
    gui::RotateAroundPivot(90, {300, 150});
    taps += gui::Button({290, 50, 20, 100}, "", style);
    gui::EndGroup();
    // The turn ended with its group.
    gui::Label({0, 0, 10, 10}, "x", Plain());
  };
  Repaint();
  auto button = Elements(ElementKind::Button).at(0);
  // The recorded rectangle is the upright one, moved by the group; the turn and its pivot are kept
  // beside it. A reader has to apply them to know where the button shows.
  EXPECT_EQ(button.rect, (Rect{390, 100, 20, 100}));
  EXPECT_FLOAT_EQ(button.rotation, 90);
  EXPECT_EQ(button.pivot, (Vec2{400, 200}));
  auto slice = Commands(DrawOp::NineSlice).at(0);
  EXPECT_FLOAT_EQ(slice.rotation, 90);
  EXPECT_EQ(slice.pivot, (Vec2{400, 200}));
  EXPECT_FLOAT_EQ(Elements(ElementKind::Label).at(0).rotation, 0);

  // Upright, the button covers x 390 to 410 and y 100 to 200. A quarter turn clockwise about (400,
  // 200) takes it to x 400 to 500 and y 190 to 210.
  const std::pair<Vec2, int> taps_at[] = {
      {{480, 200}, 1},  // the far end, where it is drawn
      {{405, 195}, 1},  // next to the pivot
      {{350, 200}, 0},  // the other side of the pivot: turned the wrong way
      {{400, 120}, 0},  // where it would be upright
  };
  for (auto [at, expected] : taps_at) {
    SCOPED_TRACE(testing::Message() << at.x << "," << at.y);
    taps = 0;
    Tap(at);
    EXPECT_EQ(taps, expected);
  }
}

TEST_F(GuiTest, TurnsAddUpAndTheTapAreaFollowsTheDrawing) {
  struct Row {
    const char* what;
    std::function<void()> turns;
    float degrees;
    int groups = 0;  // that the turns open
  };
  // The angles add up: 30 + 60 = 90, and 45 - 20 = 25 across a group. The last row makes 360,
  // reported as 0, but its pivots differ, so what remains is a shift and not the button's plain
  // place.
  const Row rows[] = {
      {"two turns about different pivots",
       [] {
         gui::RotateAroundPivot(30, {100, 100}), gui::RotateAroundPivot(60, {250, 110});
       },
       90},
      {"a turn, a group, a turn back",
       [] {
         gui::RotateAroundPivot(45, {0, 0});
         gui::BeginGroup({100, 0, 400, 300});
         gui::RotateAroundPivot(-20, {10, 10});
       },
       25, 1},
      {"a whole turn in two halves",
       [] {
         gui::RotateAroundPivot(90, {0, 0}), gui::RotateAroundPivot(270, {50, 50});
       },
       0},
  };
  const Rect local{200, 100, 100, 20};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    gui::Reset();
    int taps = 0;
    screen = [&] {
      gui::BeginGroup({50, 40, 700, 400});
      row.turns();
      taps += gui::Button(local, "", Plain());
      // Closes the outer group as well as those the turns opened, hence one round more than
      // row.groups: two for the second row.
      for (int i = 0; i <= row.groups; ++i) gui::EndGroup();
    };
    Repaint();
    gui::Element drawn = Elements(ElementKind::Button).at(0);
    EXPECT_NEAR(drawn.rotation, row.degrees, 1e-4);
    // Where a point of the button shows on the screen, by the element's own rect, turn and pivot.
    auto shown = [&](Vec2 p) {
      // The point and the button's local rectangle share one coordinate system, so their
      // difference is the place within the button. Added to the drawn rectangle and measured from
      // the pivot, it is ready to be turned.
      float x = drawn.rect.x + p.x - local.x - drawn.pivot.x, y = drawn.rect.y + p.y - local.y - drawn.pivot.y;
      float r = drawn.rotation * 3.14159265f / 180.0f;
      // With y pointing down, this turns clockwise for positive angles: at 90 degrees a point 10
      // above the pivot, (0, -10), goes to (10, 0), on its right.
      return Vec2{drawn.pivot.x + std::cos(r) * x - std::sin(r) * y, drawn.pivot.y + std::sin(r) * x + std::cos(r) * y};
    };
    // Two points just inside opposite corners of the button, then one ten pixels off its left,
    // right and lower edges.
    const std::pair<Vec2, int> points[] = {
        {{205, 105}, 1}, {{295, 115}, 1}, {{190, 110}, 0}, {{310, 110}, 0}, {{250, 130}, 0}};
    for (auto [p, hit] : points) {
      SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
      taps = 0;
      // The place comes from the recorded drawing and not from the turns themselves, so the test
      // fails when the tap area and the drawing part ways.
      Tap(shown(p));
      EXPECT_EQ(taps, hit);
    }
  }
  // Groups left open or closed too often would have been logged.
  EXPECT_TRUE(world->LogLines().empty());
}

TEST_F(GuiTest, AGroupMovesAndClipsWhatIsInside) {
  int taps = 0;
  screen = [&] {
    gui::BeginGroup({100, 100, 200, 100});
    // Half of it hangs out of the group, on the right.
    taps += gui::Button({150, 0, 100, 50}, "Edit", Plain());
    gui::EndGroup();
  };
  Repaint();
  // The recorded rectangle is moved but not cut: it keeps its full width of 100 although the group
  // ends at x 300.
  EXPECT_EQ(Elements(ElementKind::Button).at(0).rect, (Rect{250, 100, 100, 50}));
  EXPECT_EQ(Commands(DrawOp::PushClip).at(0).rect, (Rect{100, 100, 200, 100}));
  // The group shows x 100 to 300, so of the button's 250 to 350 only the left half is visible. 270
  // falls in it and 320 does not.
  Tap({270, 120});
  EXPECT_EQ(taps, 1);
  Tap({320, 120});
  EXPECT_EQ(taps, 1) << "the hidden half does not react";
}

TEST_F(GuiTest, InputGoesOnlyToTheFrontWindowUnderThePointer) {
  constexpr int EDITOR = 3, QUESTION = 7;
  gui::Style windowStyle = Plain();
  windowStyle.padding.top = 30;
  windowStyle.normal.background = Picture("GUI/window");
  bool showEditor = true, showQuestion = false;
  int screenTaps = 0, editorTaps = 0, questionTaps = 0;
  screen = [&] {
    // The screen's own button lies under everything.
    screenTaps += gui::Button({0, 0, 800, 480}, "", Plain());
    if (showEditor) {
      gui::Window(
          EDITOR, {100, 100, 400, 300},
          [&](int) {
            editorTaps += gui::Button({0, 0, 400, 300}, "Save", Plain());
          },
          "Editor", windowStyle);
    }
    if (showQuestion) {
      gui::Window(
          QUESTION, {300, 200, 400, 200},
          [&](int) {
            questionTaps += gui::Button({0, 0, 400, 200}, "Yes", Plain());
          },
          "Question", windowStyle);
    }
  };
  // Windows are recorded in drawing order, back to front; inserting each at the beginning turns
  // the list round.
  auto frontToBack = [] {
    std::vector<std::string> titles;
    for (const gui::Element& e : Elements(ElementKind::Window)) titles.insert(titles.begin(), e.text);
    return titles;
  };
  // The order is screen, editor, question, and the counts add up over the whole test.
  auto counts = [&] { return std::array{screenTaps, editorTaps, questionTaps}; };

  Repaint();
  Tap({150, 150});
  EXPECT_EQ(counts(), (std::array{0, 1, 0})) << "the screen's button under the editor does not react";
  Tap({700, 50});
  EXPECT_EQ(counts(), (std::array{1, 1, 0})) << "away from windows the screen reacts";

  showQuestion = true;
  Repaint();
  EXPECT_EQ(frontToBack(), (std::vector<std::string>{"Question", "Editor"}));
  // This point lies in both windows, the editor up to (500, 400) and the question from (300, 200),
  // so the order alone decides who gets the tap.
  Tap({400, 300});
  EXPECT_EQ(counts(), (std::array{1, 1, 1})) << "the window opened later stands in front";

  showEditor = false;
  // A pass without the editor has to run before it is shown again. Switching the flag off and on
  // with no pass between would change nothing the toolkit could see.
  Repaint();
  showEditor = true;
  Repaint();
  EXPECT_EQ(frontToBack(), (std::vector<std::string>{"Editor", "Question"}));
  Tap({400, 300});
  EXPECT_EQ(counts(), (std::array{1, 2, 1})) << "closed and shown again, the editor is in front";

  // What a window draws is placed at its corner and carries its id.
  auto buttons = Elements(ElementKind::Button);
  // One button each from the screen, the question and the editor, in drawing order. The window id
  // -1 marks a control outside any window.
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_EQ(buttons[0].window, -1);
  EXPECT_EQ(buttons[2].window, EDITOR);
  EXPECT_EQ(buttons[2].rect, (Rect{100, 100, 400, 300}));
  auto titles = Commands(DrawOp::Text);
  ASSERT_FALSE(titles.empty());
  // The screen's button has no text, so the first text drawn is the title of the window at the
  // back.
  EXPECT_EQ(titles[0].text, "Question");
  EXPECT_FLOAT_EQ(titles[0].rect.y, 200) << "the title sits in the top padding";
}

TEST_F(GuiTest, AScrollViewFollowsADragAndTheWheelWithinItsContent) {
  // Twenty rows of 50 px in a view of 300: it scrolls from 0 to 700.
  gui::Skin skin;
  skin.verticalScrollbar.normal.background = Picture("GUI/track");
  skin.verticalScrollbarThumb.normal.background = Picture("GUI/thumb");
  gui::Style row = Plain();
  row.fixedHeight = 50;
  Vec2 scroll;
  std::array<int, 20> taps{};
  screen = [&] {
    gui::BeginArea({0, 0, 400, 300}, Plain());
    // The toolkit returns the new position and the caller keeps it. Without storing it and passing
    // it in again, the view would not stay scrolled.
    scroll = gui::BeginScrollView(scroll, false, false, skin);
    for (int& t : taps) t += gui::LayoutButton("Dare", row);
    gui::EndScrollView();
    gui::EndArea();
  };
  Repaint();
  // The height of the content is known only after the rows have been laid out, so a second pass
  // runs before anything is checked.
  Repaint();
  // Only the rows that show are drawn (and one row's height around them): six, and a seventh.
  auto rows = Elements(ElementKind::Button);
  ASSERT_EQ(rows.size(), 7u);
  // 4% of the view's width goes to the bar.
  EXPECT_EQ(rows[1].rect, (Rect{0, 50, 384, 50}));
  auto bar = Elements(ElementKind::Box);
  // The track and the thumb; the view asks for no horizontal bar.
  ASSERT_EQ(bar.size(), 2u);
  EXPECT_EQ(bar[0].texture, "GUI/track");
  EXPECT_EQ(bar[0].rect, (Rect{384, 0, 16, 300}));

  // The drag counts from the press and not from where it was recognised: 225 to 125 scrolls by
  // 100, including the first five pixels.
  Down({100, 225});
  Move({100, 220});
  EXPECT_EQ(scroll.y, 0) << "a few pixels are still a tap";
  Move({100, 125});
  EXPECT_EQ(scroll.y, 100);
  Up({100, 125});
  EXPECT_EQ(taps, (std::array<int, 20>{})) << "a drag is no tap";
  // At a scroll of 100, row 0 ends at -50, more than the one row of spare height allows. Row 1,
  // from -50 to 0, is the first still drawn.
  Repaint();
  EXPECT_FLOAT_EQ(Elements(ElementKind::Button).at(0).rect.y, -50) << "row 0, wholly above the view, is not drawn";

  // One wheel step is 40 pixels: 100 + 3 * 40 = 220. Ten steps back would give -180 and stop at 0;
  // thirty forward would give 1200 and stop at 700.
  Wheel(3);
  EXPECT_EQ(scroll.y, 220);
  Wheel(-10);
  EXPECT_EQ(scroll.y, 0);
  Wheel(30);
  EXPECT_EQ(scroll.y, 700);
  Down({100, 100});
  Move({100, 290});
  // Pulling the content down by 190 pixels scrolls back from 700 to 510.
  EXPECT_EQ(scroll.y, 510);
  Up({100, 290});

  // Row 14 is at 700..750 of the content, under y 190..240 of the view at 510.
  Tap({100, 200});
  EXPECT_EQ(taps[14], 1);
  // Below the view the rows are hidden and do not react.
  Tap({100, 350});
  // Counts the rows tapped exactly once; row 14 must still be the only one.
  EXPECT_EQ(std::count(taps.begin(), taps.end(), 1), 1);
}

TEST_F(GuiTest, RowsScrolledOutOfViewKeepTheIdsOfTheControlsAfterThem) {
  // A button under the list, pressed; the wheel scrolls other rows into view before the release.
  gui::Style row = Plain();
  row.fixedHeight = 50;
  Vec2 scroll;
  int exits = 0;
  screen = [&] {
    gui::BeginArea({0, 0, 400, 300}, Plain());
    scroll = gui::BeginScrollView(scroll, false, false, gui::Skin{});
    for (int i = 0; i < 20; ++i) gui::LayoutButton("Dare", row);
    gui::EndScrollView();
    gui::EndArea();
    // The button comes after the list in the same pass. If its id depended on how many rows were
    // drawn, the wheel would change it and the press would no longer match the release.
    exits += gui::Button({0, 320, 400, 50}, "Exit", Plain());
  };
  Repaint();
  Repaint();
  Down({100, 340});
  // The wheel acts on the view under the pointer, so the pointer goes there first, with the button
  // still held.
  Move({100, 100});
  Wheel(10);
  Move({100, 340});
  Up({100, 340});
  // Ten wheel steps of 40. The press began outside the view, so moving across it added no drag to
  // the scroll.
  EXPECT_EQ(scroll.y, 400);
  EXPECT_EQ(exits, 1);
}

TEST_F(GuiTest, AListOfButtonsLandsWhereLayoutButtonsWouldAndCostsWhatItShows) {
  // Wrapped rows of one or two lines (25 px each, 10 px a letter) in a view of 100 px, 400 wide.
  gui::Style row = Plain();
  row.wordWrap = true;
  row.margin = {2, 2, 3, 1};
  std::vector<std::string> texts;
  // Every third row gets fifty more letters, over 500 pixels in a view of 400, and wraps to a
  // second line. The place of a row far down is then right only if the mixed heights above it are.
  for (int i = 0; i < 1000; ++i)
    texts.push_back("row " + std::to_string(i) + (i % 3 ? "" : " " + std::string(50, 'x')));
  // Tells the list whether its texts are still those it measured; it has to be raised whenever
  // they change, as further down.
  uint64_t version = 1;
  int asked = 0;
  bool list = true;
  Vec2 scroll;
  int tapped = -1;
  screen = [&] {
    gui::BeginArea({0, 0, 400, 100}, Plain());
    scroll = gui::BeginScrollView(scroll, false, false, gui::Skin{});
    if (list) {
      int t = gui::LayoutButtons(
          texts.size(), version, [&](size_t i) { return ++asked, texts[i]; }, row);
      // Passes without a tap return a negative index, which must not wipe out the one already
      // found.
      if (t >= 0) tapped = t;
    } else {
      for (size_t i = 0; i < texts.size(); ++i) {
        if (gui::LayoutButton(texts[i], row)) tapped = static_cast<int>(i);
      }
    }
    gui::EndScrollView();
    gui::EndArea();
    gui::Button({0, 150, 100, 40}, "Exit", Plain());
  };
  auto drawn = [&] {
    Repaint();
    std::vector<std::pair<std::string, Rect>> rows;
    for (const gui::Element& e : Elements(ElementKind::Button)) rows.emplace_back(e.text, e.rect);
    return rows;
  };
  Repaint();
  // 300 steps of 40 are 12000 pixels, well inside a content of 334 tall rows of 54 and 666 short
  // ones of 29, together 37350.
  Wheel(300);  // far down the list
  auto fromList = drawn();
  list = false;
  auto fromButtons = drawn();
  EXPECT_EQ(fromList, fromButtons) << "the same rows at the same places, the exit button too";
  // Rows are at least 29 pixels high with their margins, so a view of 100 needs only a few; the
  // limit leaves room for the spare rows and the exit button.
  EXPECT_LT(fromList.size(), 12u);

  list = true;
  // This pass takes any measuring after the switch back to the list, so that the count below
  // covers a plain repaint.
  drawn();
  asked = 0;
  auto shown = drawn();
  EXPECT_LT(asked, 12) << "only the rows that show are asked for their text";
  Tap({100, 50});
  auto under = std::find_if(shown.begin(), shown.end(), [](const auto& r) { return r.second.Contains({100, 50}); });
  ASSERT_NE(under, shown.end());
  ASSERT_GE(tapped, 0);
  EXPECT_EQ(texts[static_cast<size_t>(tapped)], under->first) << "the tap goes to the row under it";

  // New texts under a new version are measured again: all short, the content shrinks.
  for (std::string& t : texts) t = "short";  // one line each
  ++version;
  // The shorter content has to be measured before the wheel can run to its new end.
  drawn();
  Wheel(10000);
  drawn();
  // Each row takes its top margin of 3, one line of 25 and its bottom margin of 1; neighbouring
  // margins add up and do not merge. That is 29000 in all, less the view's 100.
  EXPECT_FLOAT_EQ(scroll.y, 1000.0f * (3 + 25 + 1) - 100);
}

TEST_F(GuiTest, TheScrollBarShowsWhenAskedOrWhenTheContentIsTaller) {
  gui::Skin skin;
  skin.verticalScrollbar.normal.background = Picture("GUI/track");
  gui::Style row = Plain();
  row.fixedHeight = 50;
  struct Case {
    int rows;
    bool always;
    bool bar;
  };
  // Two rows take 100 pixels and fit in the view of 300, so they show a bar only when it is asked
  // for. Twenty take 1000 and get one anyway.
  for (Case c : {Case{2, false, false}, Case{2, true, true}, Case{20, false, true}}) {
    SCOPED_TRACE(testing::Message() << c.rows << " rows, always " << c.always);
    gui::Reset();
    screen = [&] {
      gui::BeginArea({0, 0, 400, 300}, Plain());
      gui::BeginScrollView({}, false, c.always, skin);
      for (int i = 0; i < c.rows; ++i) gui::LayoutLabel("Truth", row);
      gui::EndScrollView();
      gui::EndArea();
    };
    Repaint();
    Repaint();
    EXPECT_EQ(Elements(ElementKind::Box).empty(), !c.bar);
    // The bar takes its 16 pixels from the rows; without it they have the full 400.
    EXPECT_FLOAT_EQ(Elements(ElementKind::Label).at(0).rect.width, c.bar ? 384 : 400);
  }
}

TEST_F(GuiTest, LayoutControlsGoTopToBottomWithTheirMargins) {
  gui::Style area = Plain();
  // Padding and margins are listed left, right, top, bottom.
  area.padding = {10, 10, 20, 0};
  gui::Style line = Plain();
  line.wordWrap = true;
  line.margin = {5, 5, 4, 6};
  screen = [&] {
    gui::BeginArea({100, 50, 220, 400}, area);
    gui::LayoutLabel("Players", line);
    gui::BeginVertical();
    // 190 px wide: twenty code points wrap onto two lines.
    gui::LayoutButton("aaaaaaaaaa bbbbbbbbb", line);
    gui::EndVertical();
    gui::LayoutLabel("Start", line);
    gui::EndArea();
  };
  Repaint();
  const auto& e = gui::LastElements();
  ASSERT_EQ(e.size(), 3u);
  // Left is 100 + 10 + 5 = 115, width 220 - 20 - 10 = 190, top 50 + 20 + 4 = 74. Each next row
  // starts after the height, the 6 below and the 4 above: 74 + 25 + 10 = 109, then 109 + 50 + 10 =
  // 169.
  EXPECT_EQ(e[0].rect, (Rect{115, 74, 190, 25}));
  EXPECT_EQ(e[1].rect, (Rect{115, 109, 190, 50}));
  EXPECT_EQ(e[2].rect, (Rect{115, 169, 190, 25}));
}

TEST_F(GuiTest, AnUnpairedBeginOrEndIsLoggedOnceWithItsFixAndRepaired) {
  struct Row {
    const char* line;
    std::function<void()> mistake;
  };
  const Row rows[] = {
      {"gui: 1 BeginGroup without EndGroup in this pass; call EndGroup for each BeginGroup",
       [] {
         gui::BeginGroup({50, 50, 100, 100});
       }},
      {"gui: 2 BeginVertical without EndVertical in this pass; call EndVertical for each BeginVertical",
       [] { gui::BeginVertical(), gui::BeginVertical(); }},
      {"gui: 1 BeginScrollView without EndScrollView in this pass; call EndScrollView for each BeginScrollView",
       [] { gui::BeginScrollView({}, false, false, gui::Skin{}); }},
      {"gui: 1 EndArea without BeginArea in this pass; remove the extra EndArea or add its BeginArea",
       [] {
         gui::BeginGroup({50, 50, 100, 100});
         gui::EndArea();
         // Still inside the group: the stray End closed nothing.
         gui::Label({10, 10, 20, 20}, "in", Plain());
         gui::EndGroup();
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    gui::Reset();
    screen = [&] {
      row.mistake();
      gui::Label({10, 10, 20, 20}, "after", Plain());
    };
    // The same mistake is made in two passes, yet the line may appear in the log only once.
    Repaint();
    Repaint();
    EXPECT_EQ(CountLog(platform::LogLevel::Error, row.line), 1);
    // A clip pushed by a Begin that was never closed would cut off whatever is drawn after it, so
    // the repair has to pop it too.
    EXPECT_EQ(Commands(DrawOp::PushClip).size(), Commands(DrawOp::PopClip).size());
    for (const gui::Element& e : gui::LastElements()) {
      if (e.text == "in") {
        // The group's corner plus the label's own place, 50 + 10. Had the stray EndArea closed the
        // group, the label would be at (10, 10).
        EXPECT_EQ(e.rect, (Rect{60, 60, 20, 20}));
      }
    }
    // The next pass starts clean.
    screen = [&] { gui::Label({10, 10, 20, 20}, "clean", Plain()); };
    Repaint();
    // A group left over from the pass before would move this label to (60, 60).
    EXPECT_EQ(gui::LastElements().at(0).rect, (Rect{10, 10, 20, 20}));
  }
  // One line for each of the four mistakes and none from the clean passes between them.
  EXPECT_EQ(world->LogLines().size(), 4u);
}

TEST_F(GuiTest, AnEmptyTextureDrawsAndRecordsNothing) {
  screen = [&] {
    gui::DrawTexture({0, 0, 100, 100}, nullptr);
    gui::DrawTexture({0, 0, 100, 100}, Picture("Sprites/bottle"));
  };
  Repaint();
  // The second picture shows that drawing is recorded at all, so the single entry means that the
  // null texture left no trace, not even an empty one.
  ASSERT_EQ(gui::LastElements().size(), 1u);
  EXPECT_EQ(gui::LastElements()[0].texture, "Sprites/bottle");
  ASSERT_EQ(gui::LastDrawList().size(), 1u);
  EXPECT_EQ(gui::LastDrawList()[0].op, DrawOp::Image);
}
