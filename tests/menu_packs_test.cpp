// The context choice's packs: their place after Friends and Custom, the context each stores,
// the Spicy pack's one question, the switch that mixes the group's sentences in, and a layout
// in which nothing overlaps at any size.

#include <set>

#include "MenuWorld.h"
#include "SentenceRules.h"
#include "data/InterfaceTexts.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "game/GameGUI.h"

using gui::ElementKind;

namespace {

// Both helpers concern the context choice. Packs are tapped by their label in the tested language,
// while Play is tapped by its rectangle, since its label changes with the language.
class MenuPacks : public MenuWorld {
 protected:
  // The language is set before the menu opens, so that its first texts are already the right ones.
  // Store values a test needs are saved before this call or, as with the switch, changed by taps
  // after it.
  void ToContextChoice(const char* language = "en", int width = 800, int height = 480) {
    Installed();
    world->SetSystemLanguage(language);
    Open("Main Menu", width, height);
    Tap(Menu().playRect);
    ASSERT_TRUE(Menu().showChooseContextMenuButtons);
  }
  // Looks for the English "Friends", so it is of use only to a test that runs in English.
  bool ContextChoiceShown() const { return Drawn(ElementKind::Button, "Friends").has_value(); }
};

// Two rectangles overlap when they cross on both axes. The comparisons are strict, so shared edges
// do not count: x from 0 to 10 and x from 10 to 20 are apart, because 10 < 10 is false.
bool Overlap(const gui::Rect& a, const gui::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

TEST_F(MenuPacks, PacksFollowFriendsAndCustomAndEachStoresItsContext) {
  struct Case {
    const char* language;
    const char* pack;
    int32_t context;
  };
  const Case cases[] = {{"en", "Icebreakers", 3},
                        {"en", "Couples", 4},
                        {"it", "Rompighiaccio", 3},
                        {"fr", "En couple", 4},
                        {"fr", "Épicé", 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pack);
    Install(nullptr);
    // Spicy would stop at its question, and the checks after the tap expect the player choice at
    // once. The yes is therefore stored first, for that case alone.
    if (c.context == GameSettings::SPICY_CONTEXT) GameSettings::SaveAdultsConfirmed(true);
    ToContextChoice(c.language);
    // Friends, Custom and back are drawn first, as before; the packs come after them.
    std::vector<std::string> buttons;
    for (const gui::Element& e : gui::LastElements()) {
      if (e.kind == ElementKind::Button) buttons.push_back(e.text);
    }
    const MainMenuTexts& menu = MainMenuTextsFor(CurrentLanguage());
    const ContextChoiceTexts& texts = ContextChoiceTextsFor(CurrentLanguage());
    // The whole list is compared in drawing order, so a button that is added, dropped or moved
    // fails here, even when its label is right.
    EXPECT_EQ(buttons, (std::vector<std::string>{std::string(menu.customBtnLabel), std::string(menu.friendsBtnLabel),
                                                 std::string(menu.backBtnLabel), std::string(texts.icebreakersBtnLabel),
                                                 std::string(texts.couplesBtnLabel), std::string(texts.spicyBtnLabel),
                                                 std::string(texts.addOursBtnLabel)}));
    for (std::string_view description :
         {texts.friendsDescriptionLabel, texts.customDescriptionLabel, texts.icebreakersDescriptionLabel,
          texts.couplesDescriptionLabel, texts.spicyDescriptionLabel}) {
      // The returned element is not needed; the call is made to look up each description as a
      // label on the screen.
      Shown(ElementKind::Label, description);
    }
    TapButton(c.pack);
    EXPECT_EQ(GameSettings::LoadContext(), c.context);
    EXPECT_TRUE(Menu().showChoosePeopleMenuButtons);
    EXPECT_FALSE(Menu().showChooseContextMenuButtons);
    EXPECT_EQ(Sounds().back(), CLICK);
  }
}

TEST_F(MenuPacks, SpicyAsksOnceWhetherEveryoneIsAnAdultAndRemembersAYes) {
  const char* question = "Adults only: are you all 18 or older?";
  ToContextChoice();
  TapButton("Spicy");
  Shown(ElementKind::Label, question);
  EXPECT_FALSE(ContextChoiceShown()) << "the question stands in place of the context choice";

  // A no leaves no trace: the context remains 0 and no key is written, so the next tap on Spicy
  // asks again. Storing the refusal would shut the pack for good or skip the question.
  TapButton("No");
  EXPECT_TRUE(ContextChoiceShown());
  EXPECT_EQ(GameSettings::LoadContext(), 0);
  EXPECT_FALSE(engine::Prefs::HasKey(GameSettings::ADULTS_CONFIRMED));

  // The back key closes the question alone.
  TapButton("Spicy");
  Back();
  EXPECT_TRUE(ContextChoiceShown());
  EXPECT_FALSE(Menu().showAdultsQuestionWindow);
  EXPECT_EQ(GameSettings::LoadContext(), 0);

  TapButton("Spicy");
  // Yes does three things in one tap: it stores the answer, stores the context and goes on to the
  // player choice, with no second tap on Spicy.
  TapButton("Yes");
  EXPECT_EQ(GameSettings::LoadContext(), GameSettings::SPICY_CONTEXT);
  EXPECT_TRUE(Menu().showChoosePeopleMenuButtons);
  EXPECT_TRUE(GameSettings::LoadAdultsConfirmed());

  // Asked no more, on this visit or the next.
  Tap(Menu().backBtnRect);
  TapButton("Spicy");
  EXPECT_TRUE(Menu().showChoosePeopleMenuButtons);
  // Opened again without a new install, so the store is kept while the menu is new. This tells a
  // remembered answer from one held merely in the menu's own fields.
  Open("Main Menu");
  Tap(Menu().playRect);
  TapButton("Spicy");
  EXPECT_TRUE(Menu().showChoosePeopleMenuButtons);
  EXPECT_FALSE(Drawn(ElementKind::Label, question).has_value());
}

TEST_F(MenuPacks, TheSwitchIsOffUntilTappedAndIsStored) {
  ToContextChoice("it");
  // Reads the switch's state from what is painted: its mark is the one plain texture from that
  // folder on this panel, a blue circle for off and a yellow one for on.
  auto mark = [&] { return Textures(ElementKind::Texture, "GUI/Textures/"); };
  // Drawing the switch must not write it. An absent key reads as off.
  EXPECT_FALSE(engine::Prefs::HasKey(GameSettings::ADD_OUR_SENTENCES));
  EXPECT_EQ(mark(), std::vector<std::string>{"GUI/Textures/blueCircle"});
  TapButton("Aggiungi le nostre");
  EXPECT_TRUE(GameSettings::LoadAddOurSentences());
  EXPECT_EQ(mark(), std::vector<std::string>{"GUI/Textures/yellowCircle"});
  EXPECT_TRUE(Menu().showChooseContextMenuButtons) << "the switch leaves the choice open";
  Open("Main Menu");
  Tap(Menu().playRect);
  EXPECT_EQ(mark(), std::vector<std::string>{"GUI/Textures/yellowCircle"});
  TapButton("Aggiungi le nostre");
  // The second tap stores an explicit N and does not remove the key.
  EXPECT_EQ(engine::Prefs::GetString(GameSettings::ADD_OUR_SENTENCES), "N");
}

TEST_F(MenuPacks, NothingOverlapsOnTheContextChoiceOrTheQuestionAtAnySize) {
  // Landscape and portrait sizes both matter: 412 by 915 leaves the least width for the labels,
  // 640 by 360 the least height.
  const std::pair<int, int> sizes[] = {{800, 480}, {1280, 720}, {1920, 1080}, {640, 360},
                                       {412, 915}, {720, 1280}, {1024, 600}};
  for (const char* language : {"it", "fr", "en"}) {
    for (auto [w, h] : sizes) {
      SCOPED_TRACE(std::string(language) + " " + std::to_string(w) + "x" + std::to_string(h));
      Install(nullptr);
      ToContextChoice(language, w, h);
      // The order counts: the plain choice is checked first, and then Spicy, the third pack, is
      // tapped on that same screen to bring up the question. Three languages, seven sizes and two
      // states make 42 layouts.
      for (bool question : {false, true}) {
        if (question) Tap(Menu().packBtnRect[2]);
        ASSERT_EQ(Menu().showAdultsQuestionWindow, question);
        // Buttons, panels and the switch's mark; each label lies inside its own panel or button.
        std::vector<gui::Element> parts;
        for (const gui::Element& e : gui::LastElements()) {
          // The question's full-screen window holds its box, which holds its buttons.
          if (e.kind == ElementKind::Label || e.kind == ElementKind::Window) continue;
          // Checked for each part before the pairs are compared, since two parts could well be
          // apart and still lie off the screen.
          EXPECT_GE(e.rect.x, 0.0f) << e.text;
          EXPECT_GE(e.rect.y, 0.0f) << e.text;
          EXPECT_LE(e.rect.x + e.rect.width, static_cast<float>(w)) << e.text;
          EXPECT_LE(e.rect.y + e.rect.height, static_cast<float>(h)) << e.text;
          parts.push_back(e);
        }
        // The question is judged by other rules, as its buttons are meant to lie on the box and a
        // plain comparison of all pairs would fail. The continue keeps it out of the pairwise
        // check below.
        if (question) {
          ASSERT_FALSE(parts.empty());
          // The box first, then its two buttons inside it and apart.
          const gui::Rect& box = parts.front().rect;
          ASSERT_EQ(parts.size(), 3u);
          for (size_t k = 1; k < 3; ++k) EXPECT_TRUE(Overlap(parts[k].rect, box)) << parts[k].text;
          EXPECT_FALSE(Overlap(parts[1].rect, parts[2].rect));
          continue;
        }
        EXPECT_EQ(parts.size(), 13u) << "five buttons, five panels, back, the switch and its mark";
        // Starting b after a compares each pair once and no part with itself: 13 parts give 78
        // pairs.
        for (size_t a = 0; a < parts.size(); ++a) {
          for (size_t b = a + 1; b < parts.size(); ++b) {
            EXPECT_FALSE(Overlap(parts[a].rect, parts[b].rect)) << parts[a].text << " / " << parts[b].text;
          }
        }
        // Each description is drawn inside its panel, at a size still read at arm's length.
        for (const gui::Element& e : gui::LastElements()) {
          if (e.kind != ElementKind::Label) continue;
          // A text too long for its place is drawn smaller, so a description could fit and yet be
          // unreadable. This sets the floor for that shrinking.
          EXPECT_GE(e.fontSize, 11) << e.text;
        }
      }
    }
  }
}

// From the menu to a turn: the pack chosen is the one the game screen draws from, mixed with
// the group's own dares once the switch is on.
TEST_F(MenuPacks, APackChosenInTheMenuIsWhatTheGameScreenDraws) {
  for (bool mixed : {false, true}) {
    SCOPED_TRACE(mixed);
    Install(nullptr);
    // The group's dare is stored in both passes, so the switch is the one difference between them.
    GameSettings::SaveDares("Our only dare");
    ToContextChoice("fr");
    if (mixed) Tap(Menu().addOursBtnRect);
    TapButton("En couple");
    TapButton(MainMenuTextsFor(Language::French).startBtnLabel);
    // Waits for the component and not for a set number of frames, because the game screen is used
    // right after.
    FramesUntil([] { return engine::Engine::FindComponent<GameGUI>() != nullptr; }, "the game screen");
    GameGUI& game = ScreenComponent<GameGUI>();
    const SentenceTable& couples = PackSentences(Language::French, GameSettings::COUPLES_CONTEXT, true);
    std::set<std::string> shown;
    // Runs one turn more than the pack has dares, enough for the pack and the group's single dare.
    // That it has surely turned up by then rests on no dare being drawn twice before the others
    // have had their turn.
    for (size_t turn = 0; turn <= couples.size(); ++turn) {
      Tap(platform::Vec2{400, 240});
      // The dare button is tapped after the spin has ended, so each pass of the loop is one
      // complete turn.
      FramesUntil([&] { return !game.isRotating; }, "the bottle to stop");
      Tap(game.dareRect);
      // Accepts the group's dare in both passes, so this line alone would not notice it with the
      // switch off. The count after the loop does: 1 when mixed, 0 when not.
      ASSERT_TRUE(game.sentenceToShow == "Our only dare" ||
                  std::find(couples.begin(), couples.end(), game.sentenceToShow) != couples.end())
          << game.sentenceToShow;
      shown.insert(game.sentenceToShow);
    }
    EXPECT_EQ(shown.count("Our only dare"), mixed ? 1u : 0u);
    // The record of dares to hide is kept by context and language. Playing Couples in French must
    // write its own key and leave the one of Friends alone.
    EXPECT_EQ(engine::Prefs::HasKey("Couples Dares to hide FRA"), true);
    EXPECT_EQ(engine::Prefs::HasKey("Friends Dares to hide FRA"), false);
  }
}

// Needs no world or screen: it reads the text tables directly.
TEST(ContextChoiceTexts, EachLanguageHasItsOwnAndFrenchKeepsItsSpacing) {
  const ContextChoiceTexts& it = ContextChoiceTextsFor(Language::Italian);
  const ContextChoiceTexts& fr = ContextChoiceTextsFor(Language::French);
  const ContextChoiceTexts& en = ContextChoiceTextsFor(Language::English);
  EXPECT_EQ(en.adultsQuestionLabel, "Adults only: are you all 18 or older?");
  EXPECT_EQ(en.addOursBtnLabel, "Add our sentences");
  EXPECT_EQ(it.addOursBtnLabel, "Aggiungi le nostre");
  EXPECT_EQ(fr.addOursBtnLabel, "Ajouter les nôtres");
  for (std::string_view text :
       {fr.friendsDescriptionLabel, fr.customDescriptionLabel, fr.icebreakersBtnLabel, fr.icebreakersDescriptionLabel,
        fr.couplesBtnLabel, fr.couplesDescriptionLabel, fr.spicyBtnLabel, fr.spicyDescriptionLabel,
        fr.adultsQuestionLabel, fr.adultsYesBtnLabel, fr.adultsNoBtnLabel, fr.addOursBtnLabel}) {
    // Each French text is passed through the spacing rules and must come back with no faults; the
    // text is printed on failure, as the loop hides which field it was.
    EXPECT_TRUE(sentence_rules::FrenchSpacingFaults(std::string(text), sentence_rules::NO_BREAK).empty()) << text;
  }
  // Guards against a language that merely repeats the English question.
  EXPECT_NE(it.adultsQuestionLabel, en.adultsQuestionLabel);
  EXPECT_NE(fr.adultsQuestionLabel, en.adultsQuestionLabel);
}
