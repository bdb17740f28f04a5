// GameGUI: the text of the sentence box. A sentence (or the welcome text) that draws whole in
// the box at the band's size, clear of Another one and the timer, draws as it always did; a
// longer one is drawn smaller, below the buttons, down to a share of that size, and then cut
// with an ellipsis. It is measured again only when the text, the box or the buttons change.

#include "game/GameGUI.h"
#include "gui/Gui.h"

namespace {

// A sentence too long for its box shrinks down to this share of the band's size, still read
// across a table, then is cut.
constexpr float SMALLEST_SENTENCE_SHARE = 0.6f;

}  // namespace

void GameGUI::SentenceLabel() {
  if (!gui::IsRepaint()) {
    gui::Label(sentenceBoxRect, sentenceToShow, gameLabelStyle);
    return;
  }
  // The buttons of this pass, which the repaint draws over the box after it.
  LayoutTurn();
  const FittedText& fitted = sentenceFit.Fit(sentenceToShow, gameLabelStyle, sentenceBoxRect,
                                             {anotherOneRect, timerRect}, SMALLEST_SENTENCE_SHARE);
  gui::Label(sentenceBoxRect, fitted.text, fitted.style);
}
