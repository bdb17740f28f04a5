// The game screen end to end: the real GameGUI in the real "Game" scene, driven by taps and
// frames on the headless backend.

#include <cmath>

#include "GameWorld.h"
#include "data/GameSentence.h"
#include "data/GameSettings.h"
#include "engine/Ads.h"
#include "engine/Prefs.h"
#include "game/GameGUI.h"

using gui::ElementKind;

namespace {

// Plays the game screen as a user would and compares three things: the public state of GameGUI,
// the elements drawn last and the sounds played. Choices such as the players or the context are
// saved before Open, which builds the scene that reads them. A test that needs another start calls
// Install(nullptr) for a fresh world, saves its choices again and opens the scene anew. References
// obtained from Game() belong to the scene that was open, so they are not used beyond that point.
class GameScreen : public GameWorld {
 protected:
  GameGUI& Game() { return ScreenComponent<GameGUI>(); }

  // The centre of an 800 by 480 screen, where the bottle's tap area lies. On a screen of another
  // size this point need not hit the bottle.
  void TapBottle() { Tap(platform::Vec2{400, 240}); }
  // Runs frames until the bottle stops; returns how many it took.
  int SpinToTheEnd() {
    return FramesUntil([&] { return !Game().isRotating; }, "the bottle to stop");
  }
  // The avatars and discs drawn, in draw order.
  std::vector<gui::Element> RingTextures() const {
    std::vector<gui::Element> ring;
    for (const gui::Element& e : gui::LastElements()) {
      // With the bottle left out, what remains comes in pairs: player i has its disc at index 2i
      // and its avatar at 2i + 1.
      if (e.kind == ElementKind::Texture && e.texture != "Models/Sprites/bottle") ring.push_back(e);
    }
    return ring;
  }
  std::vector<std::string> Sounds() const {
    std::vector<std::string> clips;
    for (const auto& s : world->Sounds()) clips.push_back(s.clip);
    return clips;
  }
};

}  // namespace

TEST_F(GameScreen, RectanglesAreFractionsOfTheScreen) {
  Open("Game", 800, 480);
  GameGUI& g = Game();
  // Horizontal values follow the width and vertical ones the height: 0.84 × 800 = 672 and 0.1 ×
  // 480 = 48.
  ExpectRect(g.exitRect, {672, 2.4f, 120, 48});
  ExpectRect(g.dareRect, {4, 396, 160, 72});
  ExpectRect(g.truthRect, {636, 396, 160, 72});
  ExpectRect(g.sentenceBoxRect, {4, 381.6f, 792, 96});
  // The bottle is a square sized by the height alone: 0.6 × 480 = 288, with its left edge at 400 -
  // 144 = 256.
  ExpectRect(g.bottleRect, {256, 96, 288, 288});
  // Two players at 0 and 180 degrees on a circle of radius 196.8 about (400, 240).
  ASSERT_EQ(g.avatarPositionRect.size(), 2u);
  // The radius is 0.41 of the height, but the avatar's side is a tenth of the width. Half of that
  // side, 40, is taken off the centre to get the corner.
  ExpectRect(g.avatarPositionRect[0], {400 + 196.8f - 40, 200, 80, 80});
  EXPECT_NEAR(g.avatarPositionRect[1].Center().x, 400 - 196.8f, 1e-3);
  EXPECT_NEAR(g.avatarPositionRect[1].Center().y, 240, 1e-3);

  // The open screen must lay itself out again after a change of size, and one frame has to be
  // enough for it.
  world->SetScreen(1920, 1080);
  Frames(1);
  ExpectRect(g.bottleRect, {636, 216, 648, 648});
  ExpectRect(g.dareRect, {9.6f, 891, 384, 162});
  EXPECT_FLOAT_EQ(g.truthRect.y, 891);
  EXPECT_FLOAT_EQ(g.avatarPositionRect[0].width, 192);
  EXPECT_NEAR(g.avatarPositionRect[0].Center().x - 960, 442.8f, 1e-3);

  // An odd width: the bottle centres on the integer half, the ring on the exact one.
  world->SetScreen(1081, 480);
  Frames(1);
  EXPECT_FLOAT_EQ(g.bottleRect.Center().x, 540);
  EXPECT_NEAR(g.avatarPositionRect[1].Center().x, 540.5f - 196.8f, 1e-3);
}

TEST_F(GameScreen, FontSizesFollowTheWidthBands) {
  Open("Game", 1280, 720);
  const int skinButton = Game().gameSkin.customStyles[3].fontSize;
  const int skinLabel = Game().gameSkin.customStyles[1].fontSize;
  struct Case {
    int width, button, label;
  };
  // Widths on both sides of each border: below 800 small sizes, from 800 to 1279 larger ones, from
  // 1280 the skin's own. The height stays at 720, so the width alone decides.
  for (Case c : {Case{799, 21, 17}, Case{800, 34, 29}, Case{1279, 34, 29}, Case{1280, skinButton, skinLabel}}) {
    world->SetScreen(c.width, 720);
    Frames(1);
    EXPECT_EQ(Game().rectButtonStyle.fontSize, c.button) << c.width;
    EXPECT_EQ(Game().gameLabelStyle.fontSize, c.label) << c.width;
    EXPECT_EQ(Drawn(ElementKind::Button, "Exit")->fontSize, c.button) << c.width;
  }
  // The skin itself never changes.
  EXPECT_EQ(Game().gameSkin.customStyles[3].fontSize, skinButton);
}

TEST_F(GameScreen, AWholeTurnFromWelcomeToADareAndOnToTheNextSpin) {
  // Context 1 plays the friends lists, which is why the dare is looked up in friendsDareSentence
  // further down.
  GameSettings::SaveContext(1);
  Open("Game");
  GameGUI& g = Game();
  // Welcome: the welcome text in the box, no Dare or Truth.
  EXPECT_TRUE(Drawn(ElementKind::Label, "Welcome! Click the bottle to play!"));
  EXPECT_FALSE(Drawn(ElementKind::Button, "Dare"));
  EXPECT_TRUE(Drawn(ElementKind::Button, ""));  // the bottle's tap area

  TapBottle();
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"Sounds/spin"}));
  EXPECT_TRUE(g.isRotating);
  EXPECT_FALSE(g.firstBottleTouch);
  EXPECT_FALSE(Drawn(ElementKind::Box, ""));
  EXPECT_FALSE(Drawn(ElementKind::Button, ""));

  // The three phases: fast for 3 s and what the landing needs (under 1.2 s more), medium for
  // exactly 2 s, slow for 0.5 to 2 s; at 60 frames a second 5, 3 and 1 degrees a frame, with a
  // mixed turn only in the frames where a phase ends.
  EXPECT_GE(g.fiveDegreesRotationTime, 3.0f);
  EXPECT_LT(g.fiveDegreesRotationTime, 4.2f);
  EXPECT_FLOAT_EQ(g.threeDegreesRotationTime - g.fiveDegreesRotationTime, 2.0f);
  float slow = g.oneDegreesRotationTime - g.threeDegreesRotationTime;
  EXPECT_GE(slow, 0.5f);
  EXPECT_LE(slow, 2.0f);
  int turns[6] = {};
  int mixed = 0;
  // The tap in the body is also what moves the world on, by one frame, so each round measures the
  // turn of a single frame.
  for (int frame = 0; g.isRotating; ++frame) {
    ASSERT_LT(frame, 1200) << "the bottle stops within 20 s";
    float before = g.rotationAngle;
    TapBottle();  // no tap area while spinning: nothing happens
    // Adding 360 before the remainder keeps the turn positive across the wrap: from 358 to 3 is
    // -355, then 5.
    float turn = std::fmod(g.rotationAngle - before + 360.0f, 360.0f);
    float whole = std::round(turn);
    // Angles are floats, so a whole turn is recognised within a small tolerance. A frame split
    // between two speeds matches none of the three and counts as mixed.
    if (std::fabs(turn - whole) < 2e-3f && (whole == 5 || whole == 3 || whole == 1)) {
      ++turns[static_cast<int>(whole)];
    } else {
      ++mixed;
    }
    ASSERT_GE(g.rotationAngle, 0.0f);
    ASSERT_LT(g.rotationAngle, 360.0f);
  }
  EXPECT_LE(mixed, 3);
  // Seconds times 60 give the expected frames. Two frames of slack cover those at the phase
  // borders, which may be counted as mixed.
  EXPECT_NEAR(turns[5], g.fiveDegreesRotationTime * 60, 2);
  EXPECT_NEAR(turns[3], 120, 2);
  EXPECT_NEAR(turns[1], slow * 60, 2);
  // The bottle must end on the angle and the player held in the spin's plan, not merely close to
  // them.
  EXPECT_FLOAT_EQ(g.rotationAngle, g.spin.stopAngle);
  EXPECT_EQ(g.HighlightedPlayer(), g.spin.player);
  // Still the one spin sound: the taps made while the bottle turned had no effect.
  EXPECT_EQ(Sounds().size(), 1u);

  // Choosing: Dare and Truth, and no tap area on the bottle.
  EXPECT_TRUE(g.isChoosingSentence);
  float stopped = g.rotationAngle;
  ASSERT_TRUE(Drawn(ElementKind::Button, "Dare"));
  EXPECT_TRUE(Drawn(ElementKind::Button, "Truth"));
  TapBottle();
  EXPECT_TRUE(g.isChoosingSentence);
  EXPECT_EQ(g.rotationAngle, stopped);

  Tap(g.dareRect);
  EXPECT_EQ(Sounds().back(), "Sounds/click");
  EXPECT_TRUE(g.showSentence);
  const SentenceTable& dares = GameSentenceEN::friendsDareSentence;
  EXPECT_NE(std::find(dares.begin(), dares.end(), g.sentenceToShow), dares.end()) << g.sentenceToShow;
  EXPECT_TRUE(Drawn(ElementKind::Label, g.sentenceToShow));
  // One draw stores one entry, so there is no comma yet; "NULL" is what a list never saved reads
  // as.
  EXPECT_EQ(GameSettings::LoadFriendsDareToHide().find(','), std::string::npos);
  EXPECT_NE(GameSettings::LoadFriendsDareToHide(), "NULL");

  // The next tap empties the box and spins on from the same angle.
  TapBottle();
  EXPECT_TRUE(g.isRotating);
  EXPECT_EQ(g.sentenceToShow, "");
  EXPECT_FALSE(Drawn(ElementKind::Box, ""));
  Frames(1);
  // The tap's own frame only starts the spin. The frame after it makes the first fast turn of 5
  // degrees, which may pass 360.
  EXPECT_NEAR(g.rotationAngle, std::fmod(stopped + 5.0f, 360.0f), 1e-3);
}

TEST_F(GameScreen, TheDareComesFromTheSystemLanguageAndItsOwnList) {
  for (const char* language : {"it", "fr", "en"}) {
    SCOPED_TRACE(language);
    Install(nullptr);
    // Set in the fresh world before the scene opens, so that the whole turn is played in this
    // language.
    world->SetSystemLanguage(language);
    GameSettings::SaveContext(1);
    Open("Game");
    TapBottle();
    SpinToTheEnd();
    Tap(Game().truthRect);
    const SentenceTable& truths = std::string(language) == "it"   ? GameSentenceIT::friendsTruthSentence
                                  : std::string(language) == "fr" ? GameSentenceFR::friendsTruthSentence
                                                                  : GameSentenceEN::friendsTruthSentence;
    EXPECT_NE(std::find(truths.begin(), truths.end(), Game().sentenceToShow), truths.end());
    std::string key = std::string("Friends Truths to hide ") + (std::string(language) == "it"   ? "ITA"
                                                                : std::string(language) == "fr" ? "FRA"
                                                                                                : "ENG");
    EXPECT_TRUE(engine::Prefs::HasKey(key));
  }
}

TEST_F(GameScreen, ContextsWithoutSentencesGiveAnEmptyBoxAndCustomDrawsTheGroups) {
  struct Case {
    int32_t context;
    const char* dares;
    const char* expected;
  };
  // A single custom dare leaves the draw one possible outcome, so the text can be compared
  // exactly. Its comma must survive as part of the sentence.
  for (Case c : {Case{0, "", ""}, Case{2, "", ""}, Case{2, "Sing it, loud!", "Sing it, loud!"}}) {
    SCOPED_TRACE(c.context);
    Install(nullptr);
    GameSettings::SaveContext(c.context);
    GameSettings::SaveDares(c.dares);
    Open("Game");
    TapBottle();
    SpinToTheEnd();
    Tap(Game().dareRect);
    Frames(2);
    EXPECT_TRUE(Drawn(ElementKind::Box, ""));
    EXPECT_EQ(Game().sentenceToShow, c.expected);
    EXPECT_TRUE(Drawn(ElementKind::Label, c.expected));
  }
}

TEST_F(GameScreen, TheRingShowsTheMaskedSlotsAndHighlightsThePlayerPointedAt) {
  GameSettings::SavePeople("YYNNNNNNNNNN");
  Open("Game");
  GameGUI& g = Game();
  std::vector<gui::Element> ring = RingTextures();
  ASSERT_EQ(ring.size(), 4u);  // a disc and an avatar for each player
  EXPECT_EQ(ring[0].texture, "GUI/Textures/yellowCircle");
  EXPECT_EQ(ring[1].texture, "Models/Sprites/0");
  EXPECT_EQ(ring[2].texture, "GUI/Textures/blueCircle");
  EXPECT_EQ(ring[3].texture, "Models/Sprites/1");
  EXPECT_GT(ring[1].rect.x, 400);  // slot 0 right of the centre, slot 1 left
  EXPECT_LT(ring[3].rect.x, 400);
  // Rotation 0 points up, while ring angle 0 lies to the right. Player 0 is thus centred on
  // rotation 90 and owns 0 to 179.
  for (int angle = 0; angle < 360; ++angle) {
    g.rotationAngle = static_cast<float>(angle);
    ASSERT_EQ(g.HighlightedPlayer(), angle < 180 ? 0 : 1) << angle;
  }

  Install(nullptr);
  // Slots 1, 3 and 11 play. The sprite is named after the slot, but the place on the ring follows
  // the order among the players, so slot 3 stands second, at 120 degrees.
  GameSettings::SavePeople("NYNYNNNNNNNY");
  Open("Game");
  ring = RingTextures();
  ASSERT_EQ(ring.size(), 6u);
  EXPECT_EQ(ring[1].texture, "Models/Sprites/1");
  EXPECT_EQ(ring[3].texture, "Models/Sprites/3");
  EXPECT_EQ(ring[5].texture, "Models/Sprites/11");
  // At 0, 120 and 240 degrees.
  EXPECT_NEAR(ring[3].rect.Center().y, 240 + 196.8f * std::sin(120 * 0.017453292f), 1e-3);
}

TEST_F(GameScreen, AtAngleZeroTheHighlightedPlayerIsTheOneNearestTheTop) {
  // Indexed by the player count itself, so the first two entries are fillers. The top is ring
  // angle 270: four players stand 90 degrees apart, which puts player 3 there. With two players
  // both are equally far and 0 wins.
  const int expected[] = {0, 0, 0, 2, 3, 4, 5, 5, 6, 7, 8, 8, 9};  // by player count 2 to 12
  for (int players = 2; players <= 12; ++players) {
    Install(nullptr);
    GameSettings::SavePeople(std::string(static_cast<size_t>(players), 'Y') + std::string(12u - players, 'N'));
    Open("Game");
    EXPECT_EQ(Game().HighlightedPlayer(), expected[players]) << players << " players";
  }
}

TEST_F(GameScreen, SectorsWrapPastThreeSixtyAndLeaveGapsForSevenAndElevenPlayers) {
  struct Case {
    const char* mask;
    int angle;
    int player;  // -1: nobody
  };
  // The step is 360 divided by the count in whole degrees, and each sector reaches half a step
  // either side of its player. Seven players get 51, and 7 × 51 = 357 leaves 62 to 64 to nobody;
  // eleven get 32, and 352 leaves 66 to 73. Player 0 begins at 90 - 25 = 65 and 90 - 16 = 74. With
  // four players the sector of player 3 runs from 315 past 360 to 44.
  const Case cases[] = {
      {"YYYYNNNNNNNN", 44, 3},  {"YYYYNNNNNNNN", 45, 0},  {"YYYYNNNNNNNN", 359, 3}, {"YYYYYYYNNNNN", 62, -1},
      {"YYYYYYYNNNNN", 63, -1}, {"YYYYYYYNNNNN", 64, -1}, {"YYYYYYYNNNNN", 65, 0},  {"YYYYYYYYYYYN", 66, -1},
      {"YYYYYYYYYYYN", 73, -1}, {"YYYYYYYYYYYN", 74, 0},
  };
  for (const Case& c : cases) {
    Install(nullptr);
    GameSettings::SavePeople(c.mask);
    Open("Game");
    Game().rotationAngle = static_cast<float>(c.angle);
    EXPECT_EQ(Game().HighlightedPlayer(), c.player) << c.mask << " at " << c.angle;
  }
  // 7 players stand one 51-degree step apart.
  Install(nullptr);
  GameSettings::SavePeople("YYYYYYYNNNNN");
  Open("Game");
  const gui::Rect& last = Game().avatarPositionRect[6];
  // The seventh player stands at 6 × 51 = 306 degrees, where an exact division would give about
  // 308.6.
  EXPECT_NEAR(last.Center().x, 400 + 196.8f * std::cos(306 * 0.017453292f), 1e-3);

  // Twelve players: every angle highlights exactly one.
  Install(nullptr);
  GameSettings::SavePeople("YYYYYYYYYYYY");
  Open("Game");
  // 360 / 12 is exactly 30, so no degrees are left over for a gap.
  for (int angle = 0; angle < 360; ++angle) {
    Game().rotationAngle = static_cast<float>(angle);
    ASSERT_GE(Game().HighlightedPlayer(), 0) << angle;
  }
}

TEST_F(GameScreen, AMaskWithoutPlayersDrawsAnEmptyRingAndStillPlays) {
  GameSettings::SavePeople("NNNNNNNNNNNN");
  Open("Game");
  EXPECT_EQ(Game().peopleNumber, 0);
  EXPECT_TRUE(RingTextures().empty());
  TapBottle();
  SpinToTheEnd();
  EXPECT_TRUE(Drawn(ElementKind::Button, "Dare"));
  // -1 means that no player is pointed at. The spin must still end and offer the choice, though it
  // has nobody to land on.
  EXPECT_EQ(Game().HighlightedPlayer(), -1);
}

TEST_F(GameScreen, ExitWithASoundAndTheBackKeyWithoutOneReturnToTheMenu) {
  Open("Game");
  Tap(Game().exitRect);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"Sounds/click"}));
  EXPECT_TRUE(world->IndicatorStarted());
  Frames(1);  // the routine's next resume asks for the menu
  EXPECT_EQ(engine::Scenes::Current(), "Game");
  Frames(1);
  EXPECT_EQ(engine::Scenes::Current(), "Main Menu");

  Install(nullptr);
  Open("Game");
  TapBottle();
  // Half a second, well inside the fast phase of at least 3 s, so the back key is tried in the
  // middle of a spin.
  Frames(30);
  ASSERT_TRUE(Game().isRotating);
  // The spin has already made its sound, so the count is compared with this one instead of zero.
  size_t sounds = world->Sounds().size();
  Back();  // released in the second of its frames, the routine starts then
  Frames(1);
  EXPECT_EQ(engine::Scenes::Current(), "Game");
  Frames(1);
  EXPECT_EQ(engine::Scenes::Current(), "Main Menu");
  EXPECT_EQ(world->Sounds().size(), sounds);
}

TEST_F(GameScreen, TheStartUpVideoIsShownOnlyWhenReadyAndIntervalVideosWaitTheirTime) {
  SceneOptions options = SceneOptions::NoVideos();
  options.showStartAd = true;
  Open("Game", 800, 480, options);
  EXPECT_TRUE(engine::Ads::ShowsRequested().empty()) << "none ready at the start: dropped";
  Frames(600);
  EXPECT_TRUE(engine::Ads::ShowsRequested().empty()) << "and not retried";

  Install(nullptr);
  // Forced after Install and before Open, because a start-up video that is not ready when the
  // screen opens is dropped for good.
  engine::Ads::ForceReady(engine::Ads::DEFAULT_PLACEMENT, true);
  options.showAdDelayTime = 60.0f;
  Open("Game", 800, 480, options);
  ASSERT_EQ(engine::Ads::ShowsRequested().size(), 1u);
  EXPECT_EQ(engine::Ads::ShowsRequested()[0].placement, "default");
  // The first interval counts from the screen's start (0 s): the first frame after 60 s.
  FramesUntil([] { return engine::Ads::ShowsRequested().size() >= 2; }, "the first interval video", 70 * 60);
  // The wait must be strictly over, so the video comes in the first frame later than 60 s. One and
  // a half frames of margin admit that frame but not a much later one.
  EXPECT_GT(engine::Ads::ShowsRequested()[1].time, 60.0f);
  EXPECT_LT(engine::Ads::ShowsRequested()[1].time, 60.0f + 1.5f / 60.0f);
  FramesUntil([] { return engine::Ads::ShowsRequested().size() >= 3; }, "the second interval video", 70 * 60);
  // The second interval counts from the video before it, not from the screen's start.
  EXPECT_NEAR(engine::Ads::ShowsRequested()[2].time - engine::Ads::ShowsRequested()[1].time, 60.0f, 1.5f / 60.0f);
}
