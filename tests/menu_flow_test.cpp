// The menu screen end to end: the title menu, the context and player choices, sound, links,
// credits and the back key, driven by taps and frames on the headless backend.

#include <cstring>

#include "MenuWorld.h"
#include "data/InterfaceTexts.h"
#include "engine/Prefs.h"
#include "game/GameGUI.h"

using gui::ElementKind;

namespace {

// Thin layer over MenuWorld. Most tests open a scene, tap by label or rectangle, then compare what
// the last frame drew, the menu's show flags and the stored settings, since any one of the three
// could be right while another is wrong.
class MenuFlow : public MenuWorld {
 protected:
  // Reaches the player choice by two taps, so two clicks are already in Sounds() when it returns;
  // tests that compare the whole sound list must count them. The ASSERT leaves this helper alone:
  // after a failure the calling test still runs on, so expect further failures behind the first.
  void ToPlayerChoice(const char* context = "Friends") {
    TapButton("Play");
    TapButton(context);
    ASSERT_TRUE(Menu().showChoosePeopleMenuButtons);
  }
  // Asks the drawn frame and not a flag, so it also catches a title whose flag is set but which
  // was not painted. It looks for the English label "Play", so it can show the title as present
  // only when the menu is in English.
  bool TitleShown() const { return Drawn(ElementKind::Button, "Play").has_value(); }
};

}  // namespace

TEST_F(MenuFlow, ANewcomerGoesFromTheSplashToAGameOfFour) {
  Open("Splash");
  FramesUntil([] { return engine::Scenes::Current() == "Main Menu"; }, "the menu after the splash");
  Frames(1);
  EXPECT_EQ(CountLog(platform::LogLevel::Info, "There is no game version key"), 1);
  EXPECT_TRUE(TitleShown());

  TapButton("Play");
  EXPECT_FALSE(TitleShown());
  TapButton("Friends");
  EXPECT_EQ(GameSettings::LoadContext(), 1);
  EXPECT_TRUE(Drawn(ElementKind::Label, "Number of people: 2"));
  // Slots count from 0 and the newcomer starts with 0 and 1 selected. Adding 2 and 7 turns
  // YYNNNNNNNNNN into YYYNNNNYNNNN, which is four players.
  Tap(Menu().avatarBtnRect[2]);
  Tap(Menu().avatarBtnRect[7]);
  EXPECT_EQ(GameSettings::LoadPeople(), "YYYNNNNYNNNN");
  EXPECT_TRUE(Drawn(ElementKind::Label, "Number of people: 4"));
  TapButton("Start >");
  // Five taps so far, each with one click: Play, Friends, two avatars, Start. The whole list is
  // compared, so an extra or a missing sound fails as well.
  EXPECT_EQ(Sounds(), std::vector<std::string>(5, CLICK));
  // The tap on Start is followed by frames before the scene is checked, and one more runs before
  // the labels of the game screen are looked up. The game's component is fetched after the scene
  // check because it belongs to the new scene.
  Frames(2);
  ASSERT_EQ(engine::Scenes::Current(), "Game");
  Frames(1);
  GameGUI& game = ScreenComponent<GameGUI>();
  EXPECT_EQ(game.peopleNumber, 4);
  EXPECT_EQ(game.avatarPositionRect.size(), 4u);
  EXPECT_TRUE(Drawn(ElementKind::Label, "Welcome! Click the bottle to play!"));
}

TEST_F(MenuFlow, TheBackKeyWalksBackOneStepAtATimeAndQuitsFromTheTitle) {
  Open("Main Menu");
  ToPlayerChoice();
  // Each Back is checked on both sides: the step that should open and the one that should close. A
  // key press that fell through two steps would land on the title here and fail the first check.
  Back();
  EXPECT_TRUE(Menu().showChooseContextMenuButtons) << "back to the context choice, not the title";
  EXPECT_FALSE(Menu().showChoosePeopleMenuButtons);
  Back();
  EXPECT_FALSE(Menu().showChooseContextMenuButtons);
  EXPECT_TRUE(TitleShown());
  EXPECT_FALSE(world->QuitRequested());

  TapButton("Credits");
  Back();
  EXPECT_FALSE(Menu().showCreditsWindow);
  EXPECT_TRUE(TitleShown()) << "shown again in the same frame";

  // The invitation closes without touching the first-time flag.
  engine::Ads::ForceReady(engine::Ads::REWARDED_PLACEMENT, true);
  // The title is drawn again after the video becomes ready, so that the Customize button tapped
  // next is the enabled one.
  Frames(1);
  TapButton("Customize");
  ASSERT_TRUE(Menu().showGoToInsertSentencesWindow);
  Back();
  EXPECT_FALSE(Menu().showGoToInsertSentencesWindow);
  // The flag reads true when nothing is stored, so the value alone can't tell an untouched setting
  // from one written as true. The missing key proves that closing the invitation wrote nothing.
  EXPECT_TRUE(GameSettings::LoadFirstTimeCustomization());
  EXPECT_FALSE(engine::Prefs::HasKey(GameSettings::FIRST_TIME_CUSTOMIZAION));

  // The delete question, then the editor, then the game.
  GameSettings::SaveDares("Sing");
  // The dare is saved before the editor opens, so that the list has a row to tap. Rows are
  // numbered from 1, hence "1) Sing" for the first.
  OpenEditor();
  TapButton("1) Sing");
  ASSERT_TRUE(Menu().showDeleteSentenceWindow);
  Back();
  EXPECT_FALSE(Menu().showDeleteSentenceWindow);
  EXPECT_TRUE(Menu().showInsertSentencesWindow);
  Back();
  EXPECT_FALSE(Menu().showInsertSentencesWindow);
  EXPECT_FALSE(world->QuitRequested());
  // Counted just before the last Back, so that the comparison covers that key press alone and not
  // the clicks of the taps above.
  size_t sounds = world->Sounds().size();
  Back();
  EXPECT_TRUE(world->QuitRequested());
  EXPECT_EQ(world->Sounds().size(), sounds) << "the back key plays nothing";
  // Backing out of the delete question must count as a refusal: the dare whose row was tapped is
  // still stored.
  EXPECT_EQ(GameSettings::LoadDares(), "Sing");
}

TEST_F(MenuFlow, PlayersAreAddedFreelyAndRemovedOnlyWhileMoreThanTwoRemain) {
  Open("Main Menu");
  ToPlayerChoice();
  EXPECT_EQ(Menu().peopleNumber, 2);
  EXPECT_EQ(Textures(ElementKind::Button, "Models/Sprites/").size(), 12u);
  EXPECT_EQ(Textures(ElementKind::Button, "Models/Sprites/")[11], "Models/Sprites/11");
  // Slots 0 and 1: no badge; 2 to 11: plus, each on its own slot.
  EXPECT_EQ(Badges(), std::vector<std::string>(10, "GUI/Textures/plus"));
  // Badges() gives names without places, so the rectangles are collected here in drawing order.
  // With slots 0 and 1 selected, the ten plus badges must match plusMinusBtnRect from index 2 to
  // the end, in the same order.
  std::vector<gui::Rect> plusRects;
  for (const gui::Element& e : gui::LastElements()) {
    if (e.texture == "GUI/Textures/plus") plusRects.push_back(e.rect);
  }
  EXPECT_EQ(plusRects, std::vector<gui::Rect>(Menu().plusMinusBtnRect.begin() + 2, Menu().plusMinusBtnRect.end()));

  // At two, a selected slot only clicks.
  Tap(Menu().avatarBtnRect[0]);
  // Play, Friends and the slot make three clicks. The tap is heard, but the mask stays at two
  // players because a removal needs more than two.
  EXPECT_EQ(Sounds(), (std::vector<std::string>{CLICK, CLICK, CLICK}));
  EXPECT_EQ(GameSettings::LoadPeople(), "YYNNNNNNNNNN");

  // A third player: every selected slot shows minus.
  Tap(Menu().avatarBtnRect[5]);
  EXPECT_EQ(Menu().peopleNumber, 3);
  std::vector<std::string> badges = Badges();
  // Slots 0, 1 and 5 are selected, which gives three minus and nine plus badges, twelve in all. At
  // two players the selected slots carry no badge, which is why the earlier count was ten.
  EXPECT_EQ(std::count(badges.begin(), badges.end(), "GUI/Textures/minus"), 3);
  EXPECT_EQ(std::count(badges.begin(), badges.end(), "GUI/Textures/plus"), 9);
  // Back to two: the minus badges go.
  Tap(Menu().avatarBtnRect[0]);
  EXPECT_EQ(GameSettings::LoadPeople(), "NYNNNYNNNNNN");
  EXPECT_EQ(Badges(), std::vector<std::string>(10, "GUI/Textures/plus"));

  // The mask is read again on every pass, and slots already at Y (1 and 5 here) are skipped,
  // because a tap on them would remove a player. The ten others are added one by one, up to
  // twelve.
  for (size_t i = 0; i < 12; ++i) {
    if (GameSettings::LoadPeople()[i] == 'N') Tap(Menu().avatarBtnRect[i]);
  }
  EXPECT_EQ(GameSettings::LoadPeople(), "YYYYYYYYYYYY");
  EXPECT_TRUE(Drawn(ElementKind::Label, "Number of people: 12"));
  EXPECT_EQ(Badges(), std::vector<std::string>(12, "GUI/Textures/minus"));
}

// A mask the menu did not write is read as its first twelve characters, any but "Y" as "N",
// on both screens; the first tap writes back twelve clean slots that keep every "Y" of them.
TEST_F(MenuFlow, AStoredMaskIsReadAsTwelveSlotsAndTheFirstTapCleansIt) {
  struct Case {
    const char* name;
    std::string mask;
    int32_t players;
    size_t tapped;
    const char* afterTap;
  };
  // The first mask has twelve characters but more bytes in UTF-8: the accented letter takes two
  // and the wide space three, fifteen in all. Its capital Ys are at characters 0, 2 and 11, so
  // three players; cutting at twelve bytes would lose the last. The lower-case y counts as N.
  // Tapping slot 1 then gives YYYNNNNNNNNY. In the last case slot 0 is already selected, so the
  // tap removes it and leaves eleven.
  const Case cases[] = {
      {"multi-byte", "Y\u00c9Yy\u3000NNNNNNY", 3, 1, "YYYNNNNNNNNY"},
      {"empty", "", 0, 0, "YNNNNNNNNNNN"},
      {"short", "YNY", 2, 1, "YYYNNNNNNNNN"},
      {"thirteenth Y", "YYNNNNNNNNNNY", 2, 2, "YYYNNNNNNNNN"},
      {"1 MB", std::string(1 << 20, 'Y'), 12, 0, "NYYYYYYYYYYY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Install(nullptr);
    Installed();
    // Saved before either screen opens, so that both read the same raw mask. The game screen comes
    // first because the tap in the menu later rewrites the mask.
    GameSettings::SavePeople(c.mask);
    Open("Game");
    EXPECT_EQ(ScreenComponent<GameGUI>().peopleNumber, c.players) << "the game screen";
    // With the empty mask there are no avatars, and the bottle alone makes the count 1.
    EXPECT_EQ(Textures(ElementKind::Texture, "Models/Sprites/").size(), static_cast<size_t>(c.players) + 1)
        << "an avatar for each player, and the bottle";

    Open("Main Menu");
    ToPlayerChoice();
    EXPECT_EQ(Menu().peopleNumber, c.players);
    EXPECT_EQ(Textures(ElementKind::Button, "Models/Sprites/").size(), 12u) << "every slot can be tapped";
    Tap(Menu().avatarBtnRect[c.tapped]);
    EXPECT_EQ(GameSettings::LoadPeople(), c.afterTap);
    // The expected count comes from the expected mask itself: the empty case has one player after
    // the tap, the short one three. Start is still expected with that single player.
    EXPECT_EQ(Menu().peopleNumber, std::count(c.afterTap, c.afterTap + 12, 'Y'));
    EXPECT_TRUE(Drawn(ElementKind::Button, "Start >"));
  }
}

TEST_F(MenuFlow, ACustomGameNeedsADareAndATruthOfTheGroupsOwn) {
  struct Case {
    const char* context;
    const char* dares;
    const char* truths;
    bool playable;
  };
  // Friends is playable with both lists empty, because the need for own sentences applies to
  // Custom. The two half-filled Custom cases show that one kind does not make up for the other.
  const Case cases[] = {
      {"Friends", "", "", true}, {"Custom", "Sing", "", false},    {"Custom", "", "Why?", false},
      {"Custom", "", "", false}, {"Custom", "Sing", "Why?", true},
  };
  const std::string warning(MainMenuTextsFor(Language::English).noCustomSentencesLabel);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.context) + " [" + c.dares + "] [" + c.truths + "]");
    Install(nullptr);
    Installed();
    GameSettings::SaveDares(c.dares);
    GameSettings::SaveTruths(c.truths);
    Open("Main Menu");
    ToPlayerChoice(c.context);
    // Warning and player choice exclude each other. When a custom game can't be played, the count,
    // Start, the twelve avatars and the badges must all be gone, so that no tap can start it. Back
    // is tapped in every case, as it must work beside the warning too.
    EXPECT_EQ(Drawn(ElementKind::Label, warning).has_value(), !c.playable);
    EXPECT_EQ(Drawn(ElementKind::Label, "Number of people: 2").has_value(), c.playable);
    EXPECT_EQ(Drawn(ElementKind::Button, "Start >").has_value(), c.playable);
    EXPECT_EQ(Textures(ElementKind::Button, "Models/Sprites/").size(), c.playable ? 12u : 0u);
    EXPECT_TRUE(Badges().empty() != c.playable);
    TapButton("< Back");
    EXPECT_TRUE(Menu().showChooseContextMenuButtons);
  }
}

TEST_F(MenuFlow, TheAudioButtonNamesWhatItDoesAndTheSoundFollowsWithinAFrame) {
  Open("Main Menu");
  ASSERT_TRUE(Drawn(ElementKind::Button, "Audio Off"));
  // The label names the action, so "Audio Off" is shown while the sound is on. Tapping it stores N
  // and turns the label to "Audio On".
  TapButton("Audio Off");
  EXPECT_EQ(GameSettings::LoadAudioActive(), "N");
  EXPECT_FALSE(world->Sounds().back().muted) << "the click comes before the setting";
  EXPECT_TRUE(Drawn(ElementKind::Button, "Audio On"));
  // The next tap is there to make a sound after the setting has changed, and its click must be
  // muted. Back then returns to the title, where the audio button is.
  TapButton("Play");
  EXPECT_TRUE(world->Sounds().back().muted);
  Back();
  TapButton("Audio On");
  EXPECT_EQ(GameSettings::LoadAudioActive(), "Y");
  TapButton("Play");
  EXPECT_FALSE(world->Sounds().back().muted);
}

TEST_F(MenuFlow, CustomizeLooksDisabledAndOnlyClicksUntilAVideoIsReady) {
  // Set before the menu opens, so that its first frame already draws Customize as disabled.
  engine::Ads::ForceReady(engine::Ads::REWARDED_PLACEMENT, false);
  Open("Main Menu");
  gui::Element disabled = Shown(ElementKind::Button, "Customize");
  EXPECT_EQ(disabled.color, (gui::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(disabled.color, Menu().disabledPlateButtonStyle.normal.textColor);
  TapButton("Customize");
  // A refused tap plays its own sound and no click; it opens no window and asks for no video.
  EXPECT_EQ(Sounds(), (std::vector<std::string>{REFUSED}));
  EXPECT_FALSE(Menu().showGoToInsertSentencesWindow);
  EXPECT_TRUE(engine::Ads::ShowsRequested().empty());
  EXPECT_TRUE(TitleShown());

  engine::Ads::ForceReady(engine::Ads::REWARDED_PLACEMENT, true);
  // The button takes its look when drawn, so one frame must pass after the video becomes ready
  // before the colour is compared.
  Frames(1);
  EXPECT_EQ(Shown(ElementKind::Button, "Customize").color, Menu().plateButtonStyle.normal.textColor);
  TapButton("Customize");
  EXPECT_EQ(Sounds().back(), CLICK);
  EXPECT_TRUE(Menu().showGoToInsertSentencesWindow);
}

TEST_F(MenuFlow, TheStoreLinksOpenWithAClick) {
  Open("Main Menu");
  TapButton("More Games");
  TapButton("Premium");
  EXPECT_EQ(world->Links(), (std::vector<std::string>{"https://store.example.com/developer/vortello",
                                                      "https://store.example.com/app/vortello-premium"}));
  EXPECT_EQ(Sounds(), (std::vector<std::string>{CLICK, CLICK}));
  TapButton("Exit");
  EXPECT_TRUE(world->QuitRequested());
}

TEST_F(MenuFlow, CreditsOpenTheirLinksWithTheirPrefixesSilentlyAndCloseWithAClick) {
  // English comes last on purpose for what follows: the screen left open by the final pass is the
  // one whose rows and links are checked below. The label is copied from the menu, so the loop
  // needs no translations of its own.
  for (const char* language : {"it", "fr", "en"}) {
    SCOPED_TRACE(language);
    Install(nullptr);
    world->SetSystemLanguage(language);
    Open("Main Menu");
    const std::string credits = Menu().creditsBtnLabel;
    TapButton(credits);
    ASSERT_TRUE(Menu().showCreditsWindow);
    EXPECT_FALSE(TitleShown());
    // The heading is the credits button's text.
    EXPECT_EQ(Shown(ElementKind::Label, credits).rect, Menu().creditsLabelRect[0]);
  }

  // Top to bottom: each line, then its links.
  std::vector<std::string> rows;
  // The window and box are left out, which leaves five lines, five links and Exit, eleven rows in
  // drawing order. The first line has no link and the fourth has two, so line and link indexes do
  // not run side by side.
  for (const gui::Element& e : gui::LastElements()) {
    if (e.window == MainMenu::CREDITS_WINDOW_ID && e.kind != ElementKind::Box && e.kind != ElementKind::Window) {
      rows.push_back(e.text);
    }
  }
  const auto& t = MainMenuTextsFor(Language::English);
  const auto& links = CreditsLinkButtonLabels();
  EXPECT_EQ(rows,
            (std::vector<std::string>{std::string(t.creditsLabel[0]), std::string(t.creditsLabel[1]),
                                      std::string(links[0]), std::string(t.creditsLabel[2]), std::string(links[1]),
                                      std::string(t.creditsLabel[3]), std::string(links[2]), std::string(links[3]),
                                      std::string(t.creditsLabel[4]), std::string(links[4]), "Exit"}));

  size_t sounds = world->Sounds().size();
  // The five links are tapped in order, and the list below compares both the order and the prefix
  // of each address. The sound count taken before the loop must not change, and the window must
  // stay open.
  for (size_t k = 0; k < 5; ++k) Tap(Menu().creditsLinkButtonLabelRect[k]);
  EXPECT_EQ(world->Links(),
            (std::vector<std::string>{"http://vortello.example.org", "mailto:game@vortello.example.org",
                                      "https://art.vortello.example.org", "http://art.vortello.example.org/gallery",
                                      "mailto:music@vortello.example.org"}));
  EXPECT_EQ(world->Sounds().size(), sounds);
  EXPECT_TRUE(Menu().showCreditsWindow);
  Tap(Menu().exitCreditsRect);
  EXPECT_EQ(Sounds().back(), CLICK);
  EXPECT_FALSE(Menu().showCreditsWindow);
  EXPECT_TRUE(TitleShown());
}

TEST_F(MenuFlow, ClearPrefsErasesTheStoreAtEveryEntryOfTheMenu) {
  SceneOptions options = SceneOptions::NoVideos();
  options.clearPrefs = true;
  // Saved before the menu opens, so that there is something to erase on the first entry.
  GameSettings::SaveDares("Sing");
  Open("Main Menu", 800, 480, options);
  EXPECT_EQ(GameSettings::LoadDares(), "");
  EXPECT_EQ(CountLog(platform::LogLevel::Info, "There is no game version key"), 1);

  ToPlayerChoice();
  Tap(Menu().avatarBtnRect[4]);
  // Written after the first erasing, as is the third player. If the store were cleared on the
  // first entry alone, "Why?" and a mask with slot 4 set would still be there when the menu loads
  // again.
  GameSettings::SaveTruths("Why?");
  TapButton("Start >");
  Frames(2);
  ASSERT_EQ(engine::Scenes::Current(), "Game");
  engine::Scenes::Load("Main Menu");
  Frames(2);
  EXPECT_EQ(GameSettings::LoadTruths(), "");
  // With the mask erased, reading it gives the default again: slots 0 and 1 selected.
  EXPECT_EQ(GameSettings::LoadPeople(), "YYNNNNNNNNNN");
  EXPECT_EQ(Menu().peopleNumber, 2) << "a new menu reads the count again";
  EXPECT_FALSE(Menu().showChoosePeopleMenuButtons) << "and starts on the title";
}

TEST_F(MenuFlow, ReturningFromTheGameGivesAFreshMenuThatReadsTheStore) {
  Open("Main Menu");
  ToPlayerChoice();
  // Slot 3 makes three players. Without clearPrefs the stored mask outlives the trip to the game,
  // so the new menu must count three and not the default two, while its panels start again from
  // the title.
  Tap(Menu().avatarBtnRect[3]);
  TapButton("Start >");
  Frames(3);
  ASSERT_EQ(engine::Scenes::Current(), "Game");
  Back();
  Frames(2);
  ASSERT_EQ(engine::Scenes::Current(), "Main Menu");
  EXPECT_EQ(Menu().peopleNumber, 3);
  EXPECT_TRUE(TitleShown());
  EXPECT_EQ(CountLog(platform::LogLevel::Info, "There is no game version key"), 1) << "stamped on the first entry";
}
