// The sentence box at every screen size, sideways and upright: a sentence that draws whole at the
// band's size draws as it always did; the longest built-in sentence of each language and a stored
// one of ten thousand characters are drawn smaller (the last one cut) inside the box, and no line
// lies under Another one or the timer, idle or counting.

#include <algorithm>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "SentenceRules.h"
#include "data/GameSettings.h"
#include "engine/Time.h"
#include "game/GameGUI.h"
#include "gui/TextLayout.h"

namespace {

struct Size {
  int width, height;
};
constexpr Size SIZES[] = {{800, 480}, {1280, 720}, {1920, 1080}, {915, 412},
                          {640, 360}, {412, 915},  {360, 640},   {720, 1280}};

constexpr std::string_view ELLIPSIS = "\u2026";

class SentenceBoxes : public GameWorld {
 protected:
  GameGUI& Game() { return ScreenComponent<GameGUI>(); }

  // The game at `size` with `dare` its group's only dare: the welcome text, then the bottle
  // tapped, its spin waited for and Dare tapped.
  void Open(Size size, const std::string& dare) {
    Install(nullptr);
    GameSettings::SaveContext(GameSettings::CUSTOM_CONTEXT);
    GameSettings::SaveDares(dare);
    GameSettings::SaveTruths("Why?");
    GameWorld::Open("Game", size.width, size.height);
    Check("the welcome text");
    EXPECT_EQ(BoxLabel().fontSize, Game().gameLabelStyle.fontSize) << "the welcome text fits";
    Tap(Game().bottleRect);
    FramesUntil([&] { return Game().isChoosingSentence; }, "the bottle to stop");
    Tap(Game().dareRect);
  }

  // The label the last repaint drew in the box.
  gui::Element BoxLabel() {
    for (const gui::Element& e : gui::LastElements()) {
      if (e.kind == gui::ElementKind::Label && e.rect == Game().sentenceBoxRect) return e;
    }
    ADD_FAILURE() << "no label in the sentence box";
    return {};
  }

  // The box's lines of the last repaint: inside the box, none under a button.
  void Check(const std::string& what) {
    GameGUI& g = Game();
    std::vector<gui::Rect> lines = sentence_rules::BoxLines(g.sentenceBoxRect);
    EXPECT_FALSE(lines.empty()) << what;
    std::vector<std::string> faults =
        sentence_rules::BoxLineFaults(lines, g.sentenceBoxRect, {g.anotherOneRect, g.timerRect});
    EXPECT_TRUE(faults.empty()) << what << sentence_rules::Listed(faults);
  }

  // The lines where the toolkit puts `text` in the box at the band's size, unfitted.
  std::vector<gui::Rect> UnfittedLines(const std::string& text) {
    const gui::Style& style = Game().gameLabelStyle;
    std::vector<gui::text::PlacedLine> placed;
    gui::text::Place(text, style, gui::text::Metrics::Of(style), gui::text::ContentBox(Game().sentenceBoxRect, style),
                     placed);
    std::vector<gui::Rect> lines;
    for (const gui::text::PlacedLine& p : placed) lines.push_back(p.box);
    return lines;
  }
};

}  // namespace

TEST_F(SentenceBoxes, EverySentenceDrawsInsideItsBoxClearOfItsButtonsAtEverySize) {
  enum class Drawn { AsBefore, Whole, Cut };
  struct Case {
    const char* name;
    std::string sentence;
    Drawn drawn;
  };
  const std::string tenThousand = sentence_rules::TenThousandCharacters();
  const Case cases[] = {
      {"a short dare", "Hold a plank for thirty seconds.", Drawn::AsBefore},
      {"the longest Italian sentence", sentence_rules::LongestSentence(Language::Italian), Drawn::Whole},
      {"the longest French sentence", sentence_rules::LongestSentence(Language::French), Drawn::Whole},
      {"the longest English sentence", sentence_rules::LongestSentence(Language::English), Drawn::Whole},
      {"ten thousand characters", tenThousand, Drawn::Cut},
  };
  for (Size size : SIZES) {
    SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
    // The stored sentence as the game draws it, then each case in its place.
    Open(size, tenThousand);
    ASSERT_EQ(Game().sentenceToShow, tenThousand);
    const int band = Game().gameLabelStyle.fontSize;
    for (const Case& c : cases) {
      for (bool timerRunning : {false, true}) {
        std::string what = std::string(c.name) + (timerRunning ? ", the timer counting" : "");
        GameGUI& g = Game();
        g.sentenceToShow = c.sentence;
        g.timerSeconds = 60.0f;
        g.timerStart = timerRunning ? engine::Time::Now() : -1.0f;
        Frames(1);
        Check(what);
        gui::Element label = BoxLabel();
        switch (c.drawn) {
          case Drawn::AsBefore:
            EXPECT_EQ(label.text, c.sentence) << what;
            EXPECT_EQ(label.fontSize, band) << what;
            EXPECT_EQ(sentence_rules::BoxLines(g.sentenceBoxRect), UnfittedLines(c.sentence)) << what;
            break;
          case Drawn::Whole:
            EXPECT_EQ(label.text, c.sentence) << what;
            EXPECT_LE(label.fontSize, band) << what;
            break;
          case Drawn::Cut:
            EXPECT_TRUE(label.text.ends_with(ELLIPSIS)) << what << ": " << label.text.substr(0, 200);
            EXPECT_TRUE(c.sentence.starts_with(label.text.substr(0, label.text.rfind(ELLIPSIS)))) << what;
            // Still read across a table.
            EXPECT_GE(2 * label.fontSize, band) << what;
            break;
        }
      }
    }
  }
}
