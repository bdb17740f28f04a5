// The language rule and the interface texts it selects.

#include "TestWorld.h"
#include "data/InterfaceTexts.h"

// The tests set the system language on the test world, ask CurrentLanguage for the result and use
// it to look up the text tables. One test covers the choice of language, a second walks the tables
// of all three languages for empty fields and for the endings and values expected of them. The
// credits links are checked without a world, since they do not depend on a language.
class InterfaceTextsTest : public TestWorld {};

// The rows show that the leading language code decides, in either letter case and with region or
// encoding ignored: "FR-be" gives French and "it_CH.UTF-8" Italian. Other languages, the "C"
// locale and an empty name fall back to English.
TEST_F(InterfaceTextsTest, TheSystemLanguageSelectsItalianFrenchOrElseEnglish) {
  struct Case {
    const char* system;
    Language language;
    const char* dare;
  };
  const Case cases[] = {
      {"it", Language::Italian, "Obbligo"}, {"it_CH.UTF-8", Language::Italian, "Obbligo"},
      {"fr", Language::French, "Action"},   {"FR-be", Language::French, "Action"},
      {"en", Language::English, "Dare"},    {"de", Language::English, "Dare"},
      {"es", Language::English, "Dare"},    {"C", Language::English, "Dare"},
      {"", Language::English, "Dare"},
  };
  for (const Case& c : cases) {
    // The language changes within one running world, so CurrentLanguage has to follow the new
    // setting and must not hold on to its first answer.
    world->SetSystemLanguage(c.system);
    EXPECT_EQ(CurrentLanguage(), c.language) << c.system;
    // The dare label differs in all three languages, so this also catches a table filed under the
    // wrong language.
    EXPECT_EQ(GameScreenTextsFor(CurrentLanguage()).dareBtnLabel, c.dare) << c.system;
  }
}

TEST_F(InterfaceTextsTest, EveryLanguageFillsEveryTextAndKeepsTheShapesTheScreensNeed) {
  for (Language language : {Language::Italian, Language::French, Language::English}) {
    const GameScreenTexts& game = GameScreenTextsFor(language);
    for (std::string_view text : {game.welcomeLabel, game.exitBtnLabel, game.dareBtnLabel, game.truthBtnLabel}) {
      EXPECT_FALSE(text.empty());
    }
    // The list below is written out by hand: a field added to MainMenuTexts is checked only once
    // it is added here as well.
    const MainMenuTexts& menu = MainMenuTextsFor(language);
    // A designated initializer that forgets a field leaves it empty without a warning.
    for (std::string_view text : {menu.gameTitle,
                                  menu.playBtnLabel,
                                  menu.customizeBtnLabel,
                                  menu.audioOnBtnLabel,
                                  menu.audioOffBtnLabel,
                                  menu.creditsBtnLabel,
                                  menu.exitBtnLabel,
                                  menu.premiumBtnLabel,
                                  menu.moreGamesBtnLabel,
                                  menu.peopleLabel,
                                  menu.friendsBtnLabel,
                                  menu.customBtnLabel,
                                  menu.backBtnLabel,
                                  menu.startBtnLabel,
                                  menu.noCustomSentencesLabel,
                                  menu.deleteQuestionLabel,
                                  menu.yesBtnLabel,
                                  menu.noBtnLabel,
                                  menu.customizeDareTabLabel,
                                  menu.customizeTruthTabLabel,
                                  menu.saveNewDareBtnLabel,
                                  menu.saveNewTruthBtnLabel,
                                  menu.insertDareLabel,
                                  menu.insertTruthLabel,
                                  menu.tapToDeleteLabel,
                                  menu.saveFailedLabel,
                                  menu.goToInsertSentencesLabel,
                                  menu.playerNamesBtnLabel,
                                  menu.playerNamesLabel,
                                  menu.doneBtnLabel,
                                  menu.playerNamesNotSavedLabel}) {
      EXPECT_FALSE(text.empty());
    }
    for (std::string_view line : menu.creditsLabel) EXPECT_FALSE(line.empty());

    // The title and the two audio labels are the same in every language.
    EXPECT_EQ(menu.gameTitle, "Vortello!");
    // The credits text opens with its button's label as a heading, so the two have to be changed
    // together.
    EXPECT_EQ(menu.creditsLabel[0], menu.creditsBtnLabel);
    // The sentence to delete is appended two lines below the question.
    EXPECT_TRUE(menu.deleteQuestionLabel.ends_with("?\n\n"));
    EXPECT_TRUE(menu.peopleLabel.ends_with(": "));
    EXPECT_EQ(menu.audioOnBtnLabel, "Audio On");
    EXPECT_EQ(menu.audioOffBtnLabel, "Audio Off");
  }
  EXPECT_EQ(GameScreenTextsFor(Language::English).welcomeLabel, "Welcome! Click the bottle to play!");
  EXPECT_EQ(MainMenuTextsFor(Language::Italian).premiumBtnLabel, "Premium");
}

// The positions of the labels matter here: moving a mail address within the list means changing
// the indexes below.
TEST(CreditsLinks, AreAddressesWithoutSchemeOrMailPrefix) {
  const auto& links = CreditsLinkButtonLabels();
  for (size_t i = 0; i < links.size(); ++i) {
    EXPECT_EQ(links[i].find("://"), std::string_view::npos) << links[i];
    EXPECT_FALSE(links[i].starts_with("mailto:")) << links[i];
    // Elements 1 and 4 are mail addresses, the others web addresses.
    bool mail = i == 1 || i == 4;
    // Checked both ways: a mail address has to contain "@", and a web address must not.
    EXPECT_EQ(links[i].find('@') != std::string_view::npos, mail) << links[i];
  }
}
