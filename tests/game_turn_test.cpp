// A turn at the table: the fair spin at any frame rate, Everyone once, the turn card clear of
// the ring at every screen size, Another one, the dare timer and the videos that wait for a tap.

#include <array>
#include <cmath>
#include <set>

#include "GameWorld.h"
#include "data/GameSentence.h"
#include "data/GameSettings.h"
#include "engine/Ads.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "game/BottleSpin.h"
#include "game/GameGUI.h"
#include "platform/FrameStep.h"

using gui::ElementKind;

namespace {

// The comparisons are strict, so rectangles that only share an edge do not overlap: one spanning x
// 0 to 100 and one starting at x 100 are clear of each other.
bool Overlaps(const gui::Rect& a, const gui::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
// A hundredth of a pixel of slack on each side keeps float rounding from failing a rectangle that
// ends exactly on the room's edge.
bool Inside(const gui::Rect& r, const gui::Rect& room) {
  return r.x >= room.x - 0.01f && r.y >= room.y - 0.01f && r.x + r.width <= room.x + room.width + 0.01f &&
         r.y + r.height <= room.y + room.height + 0.01f;
}

// The frame rate of the scripted clock for one test, back to 60 after it.
struct FrameRate {
  explicit FrameRate(int rate) { platform::SetScriptedFrameRate(rate); }
  // Runs on leaving the scope, also when a failed ASSERT returns early. It restores the default
  // rate and not the one before, so these do not nest.
  ~FrameRate() { platform::SetScriptedFrameRate(platform::DEFAULT_FRAME_RATE); }
};

class Turn : public GameWorld {
 protected:
  // Repeats the reset after each test of the fixture, whatever rate the test ended with.
  void TearDown() override { platform::SetScriptedFrameRate(platform::DEFAULT_FRAME_RATE); }
  // Looked up on each call instead of being kept, because tests open the scene again and need the
  // component of the current screen.
  GameGUI& Game() { return ScreenComponent<GameGUI>(); }
  void TapBottle() { Tap(platform::Vec2{static_cast<float>(Width() / 2), static_cast<float>(Height() / 2)}); }
  int Width() const { return world->Screen().width; }
  int Height() const { return world->Screen().height; }
  // Taps the bottle and runs frames until it stops: the time it turned.
  float Spin() {
    TapBottle();
    // Must be read after the tap, which sets it. Measuring from the game's own click time gives
    // both sides the same starting point.
    float start = Game().clickTime;
    // The limit is twenty seconds written in frames, 600 at 30 a second and 2880 at 144, so it
    // means the same time at each rate.
    FramesUntil([&] { return !Game().isRotating; }, "the bottle to stop", 20 * platform::ScriptedFrameRate());
    return engine::Time::Now() - start;
  }
  std::optional<size_t> IndexOf(ElementKind kind, std::string_view text) const {
    const auto& all = gui::LastElements();
    for (size_t i = 0; i < all.size(); ++i) {
      if (all[i].kind == kind && all[i].text == text) return i;
    }
    return std::nullopt;
  }
};

}  // namespace

// Plays the spin calculation without a screen. Each spin starts from the angle where the last one
// stopped, and two tallies are kept: who was picked, and how many places on from the previous pick
// that was. The second would show a leaning towards, say, the neighbour even when the totals per
// player are level.
TEST(FairSpin, EveryOffsetAndEveryPlayerGetsAFifthAtEveryFrameRate) {
  constexpr int PLAYERS = 5;
  constexpr int SPINS = 10000;
  for (int rate : {30, 60, 144}) {
    SCOPED_TRACE(rate);
    // Seeding inside the loop gives every frame rate the same draws, so a difference between rates
    // can only come from the stepping.
    engine::Random::Seed(19);
    std::array<int, PLAYERS> offsets{}, players{};
    float angle = 0.0f;
    int32_t previous = bottle::PlayerAt(angle, PLAYERS);
    float frame = 1.0f / static_cast<float>(rate);
    for (int i = 0; i < SPINS; ++i) {
      // The player is drawn first and the spin is then planned to end on that player; the angle
      // never decides who is picked, it only has to agree.
      bottle::Spin spin = bottle::PlanSpin(angle, PLAYERS, bottle::DrawPlayer(PLAYERS, {}));
      ASSERT_GE(spin.slowEnd, 5.5f);
      ASSERT_LE(spin.slowEnd, 8.2f);
      // As the screen turns it: frame by frame, from the time since the tap.
      int frames = 1;
      // AngleAt takes the whole time since the tap and not a step to add, so rounding does not
      // build up with the number of frames.
      for (; !spin.Over(static_cast<float>(frames) * frame); ++frames)
        angle = spin.AngleAt(static_cast<float>(frames) * frame);
      // The loop leaves before setting the angle for the frame in which the spin is over, so that
      // last frame is done here. This is the angle that must lie on the drawn player.
      angle = spin.AngleAt(static_cast<float>(frames) * frame);
      int32_t picked = bottle::PlayerAt(angle, PLAYERS);
      ASSERT_EQ(picked, spin.player);
      // Adding PLAYERS keeps the remainder from going negative. From player 4 to player 1 it is (1
      // - 4 + 5) % 5 = 2 places on.
      ++offsets[static_cast<size_t>((picked - previous + PLAYERS) % PLAYERS)];
      ++players[static_cast<size_t>(picked)];
      previous = picked;
    }
    for (int k = 0; k < PLAYERS; ++k) {
      // A fair fifth is 2000 of 10000 spins, and 1800 to 2200 pass. Chance alone has a standard
      // deviation of about 40, so the margin is five of them.
      EXPECT_NEAR(100.0 * offsets[static_cast<size_t>(k)] / SPINS, 20.0, 2.0) << "offset " << k;
      EXPECT_NEAR(100.0 * players[static_cast<size_t>(k)] / SPINS, 20.0, 2.0) << "player " << k;
    }
  }
}

TEST(FairSpin, TheLandingFallsAnywhereInsideTheSectorAndTheGapsAreNeverPicked) {
  engine::Random::Seed(3);
  for (int32_t people : {2, 5, 7, 11, 12}) {
    auto step = static_cast<float>(bottle::Step(people));
    // Both start at the wrong end of the range, so the first share replaces them.
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i < 2000; ++i) {
      int32_t player = bottle::DrawPlayer(people, {});
      bottle::Spin spin = bottle::PlanSpin(0.0f, people, player);
      ASSERT_EQ(bottle::PlayerAt(spin.stopAngle, people), player) << people << " players, angle " << spin.stopAngle;
      // Player 0's sector is centred on 90 degrees and the others follow one step apart. With a
      // step of 72, player 0 has 54 to 126 and player 1 starts at 126.
      float lo = 90.0f - 0.5f * step + step * static_cast<float>(player);
      // Adding 720 keeps fmod's result from going negative, and fmod drops whole turns. With a
      // step of 72, player 1 and a stop at 162, it is (162 - 126) / 72 = 0.5, the middle of the
      // sector.
      float share = std::fmod(spin.stopAngle - lo + 720.0f, 360.0f) / step;
      lowest = std::min(lowest, share), highest = std::max(highest, share);
    }
    // With 2000 landings spread evenly, both outer twentieths are as good as certain to be hit; a
    // bottle that kept to the middle of a sector would fail here.
    EXPECT_LT(lowest, 0.05f) << people;
    EXPECT_GT(highest, 0.95f) << people;
  }
}

TEST_F(Turn, OneSeedGivesTheSameSpinsInTheSameTimeAtThirtySixtyAndOneFortyFour) {
  struct Run {
    std::vector<float> stops, lengths, planned;
  };
  // Each run gets its own world, the same seed, the same five players and the same taps, which
  // leaves the frame rate as the one difference. The seed is set after Install and before the
  // scene opens.
  auto play = [&](int rate) {
    FrameRate fps(rate);
    Install(nullptr);
    engine::Random::Seed(42);
    GameSettings::SavePeople("YYYYYNNNNNNN");
    Open("Game");
    Run run;
    for (int i = 0; i < 4; ++i) {
      float took = Spin();
      run.stops.push_back(Game().rotationAngle);
      run.lengths.push_back(took);
      run.planned.push_back(Game().oneDegreesRotationTime);
      Tap(Game().dareRect);
    }
    return run;
  };
  Run at60 = play(60);
  for (int rate : {30, 144}) {
    SCOPED_TRACE(rate);
    Run other = play(rate);
    for (size_t i = 0; i < at60.stops.size(); ++i) {
      // The stop angle and the planned length belong to the plan and not to the frames, so they
      // must agree to within float rounding.
      EXPECT_FLOAT_EQ(other.stops[i], at60.stops[i]);
      EXPECT_FLOAT_EQ(other.planned[i], at60.planned[i]);
      // It stops in the first frame not before the planned end.
      EXPECT_GE(other.lengths[i], other.planned[i] - 1e-3f);
      // A plan of 6.01 s at 30 frames a second is not over at frame 180 (6.0 s) but is at frame
      // 181 (6.033 s), less than one frame late. The extra millisecond is for float rounding.
      EXPECT_LT(other.lengths[i], other.planned[i] + 1.0f / static_cast<float>(rate) + 1e-3f);
    }
  }
}

TEST_F(Turn, EveryoneOnceGivesEachPlayerOneTurnARoundAcrossVisitsUntilWhoIsInChanges) {
  GameSettings::SavePeople("YYYYYNNNNNNN");
  GameSettings::SaveEveryoneOnce(true);
  Open("Game");
  std::vector<int32_t> picks;
  // Twelve picks are two whole rounds of five and two picks of a third. That third round is still
  // open when the players change below.
  for (int i = 0; i < 12; ++i) {
    Spin();
    picks.push_back(Game().HighlightedPlayer());
    Tap(Game().truthRect);
    // Pick 6 is the second of the second round, so the scene is loaded again in mid-round. A round
    // forgotten there could pick someone twice before the fifth turn.
    if (i == 6) {
      // Out to the menu and back: the round goes on.
      engine::Scenes::Load("Game");
      Frames(1);
    }
  }
  for (size_t round = 0; round + 5 <= 10; round += 5) {
    // The set drops duplicates, so five entries from five picks mean that nobody had two turns.
    std::set<int32_t> seen(picks.begin() + static_cast<long>(round), picks.begin() + static_cast<long>(round) + 5);
    EXPECT_EQ(seen.size(), 5u) << "round from pick " << round;
  }

  // Slot 2 out: four players, every round of four holds them all, and a new round starts.
  GameSettings::SavePeople("YYNYYNNNNNNN");
  // The new players are saved before the load, so the screen opens with them.
  engine::Scenes::Load("Game");
  Frames(1);
  picks.clear();
  for (int i = 0; i < 8; ++i) {
    Spin();
    picks.push_back(Game().HighlightedPlayer());
    Tap(Game().dareRect);
  }
  // If the two picks of the open round still counted, the first four picks here could not hold all
  // four players.
  for (size_t round = 0; round < 8; round += 4) {
    std::set<int32_t> seen(picks.begin() + static_cast<long>(round), picks.begin() + static_cast<long>(round) + 4);
    EXPECT_EQ(seen.size(), 4u) << "round from pick " << round;
  }
}

TEST_F(Turn, TheTurnCardShowsThePickedAvatarAboveTheBottleAndClearOfEveryOtherAvatar) {
  struct Size {
    int w, h;
  };
  // Long enough to press on the card's width, so the label is compared by its first three letters,
  // which differ for all twelve names.
  const GameSettings::PlayerNames longNames = {"Alessandra",  "Bartolomeo",   "Cunegonda",  "Desdemona",
                                               "Ermenegildo", "Filiberto",    "Guendalina", "Ildebranda",
                                               "Lancillotto", "Massimiliano", "Nicoletta",  "Ottaviano"};
  // Two namings, five sizes, 27 players over the four table sizes and two states of the card make
  // 540 layouts.
  for (bool named : {false, true}) {
    for (Size size : {Size{800, 480}, Size{1280, 720}, Size{1920, 1080}, Size{915, 412}, Size{2400, 1080}}) {
      for (int people : {2, 5, 8, 12}) {
        Install(nullptr);
        GameSettings::SavePeople(std::string(static_cast<size_t>(people), 'Y') +
                                 std::string(12 - static_cast<size_t>(people), 'N'));
        if (named) GameSettings::SavePlayerNames(longNames);
        Open("Game", size.w, size.h);
        GameGUI& g = Game();
        gui::Rect screen{0, 0, static_cast<float>(size.w), static_cast<float>(size.h)};
        for (int32_t p = 0; p < people; ++p) {
          for (bool showing : {false, true}) {
            SCOPED_TRACE(testing::Message() << size.w << "x" << size.h << ", " << people << " players, player " << p
                                            << (showing ? ", showing" : ", choosing") << (named ? ", named" : ""));
            // The fields are set directly instead of spinning, so every player gets to be the
            // picked one. The frame after them must run before the rectangles are read.
            g.spin.player = p;
            g.isChoosingSentence = !showing;
            g.showSentence = showing;
            g.dareOrTruth = "dare";
            g.sentenceToShow = "Hold a plank for thirty seconds.";
            Frames(1);
            const gui::Rect card = g.turnCardRect;
            // Checked first, because an empty rectangle could pass the overlap checks below
            // without the card being there.
            ASSERT_GT(card.width, 0.0f);
            EXPECT_TRUE(Inside(card, screen));
            for (int32_t other = 0; other < people; ++other) {
              if (other != p) {
                EXPECT_FALSE(Overlaps(card, g.avatarPositionRect[static_cast<size_t>(other)])) << other;
              }
            }
            EXPECT_FALSE(Overlaps(card, g.exitRect));
            // Drawn after the bottle: the card's box, then the picked avatar inside it.
            const auto& all = gui::LastElements();
            // An avatar that is not found leaves face at 0, which then fails the comparison with
            // bottle.
            size_t bottle = 0, face = 0;
            for (size_t i = 0; i < all.size(); ++i) {
              if (all[i].texture == "Models/Sprites/bottle") bottle = i;
              // The ring draws the same picture for this player, so the position inside the card
              // tells the two apart.
              if (all[i].texture == "Models/Sprites/" + std::to_string(p) && Inside(all[i].rect, card)) face = i;
            }
            EXPECT_GT(face, bottle);
            if (named) {
              std::optional<gui::Element> name;
              for (size_t i = face; i < all.size(); ++i) {
                if (all[i].kind == ElementKind::Label && Inside(all[i].rect, card)) name = all[i];
              }
              ASSERT_TRUE(name);
              EXPECT_TRUE(name->text.starts_with(longNames[static_cast<size_t>(p)].substr(0, 3))) << name->text;
            }
            if (showing) {
              // On the box's top edge; Another one and the timer clear of the card and the ring.
              EXPECT_LT(card.y, g.sentenceBoxRect.y);
              EXPECT_GT(card.y + card.height, g.sentenceBoxRect.y);
              for (const gui::Rect& tool : {g.anotherOneRect, g.timerRect}) {
                ASSERT_GT(tool.width, 0.0f);
                EXPECT_TRUE(Inside(tool, screen));
                EXPECT_FALSE(Overlaps(tool, card));
                // Here the picked player's avatar is not left out as it is for the card: the two
                // tools must miss the whole ring.
                for (const gui::Rect& avatar : g.avatarPositionRect) EXPECT_FALSE(Overlaps(tool, avatar));
              }
            }
          }
        }
      }
    }
  }
}

TEST_F(Turn, AnotherOneDrawsTheSameKindFromTheSameContextWithoutARespin) {
  struct Case {
    int32_t context;
    const char* kind;
  };
  for (Case c : {Case{1, "dare"}, Case{1, "truth"}, Case{2, "dare"}, Case{2, "truth"}}) {
    SCOPED_TRACE(testing::Message() << "context " << c.context << ", " << c.kind);
    Install(nullptr);
    GameSettings::SaveContext(c.context);
    // The custom lists are saved for context 1 as well, so a draw from them there would fail the
    // lookup in the built-in table.
    GameSettings::SaveDares("Dance|Sing|Jump");
    GameSettings::SaveTruths("First crush?|Worst gift?");
    Open("Game");
    Spin();
    bool dare = std::string_view(c.kind) == "dare";
    Tap(dare ? Game().dareRect : Game().truthRect);
    float angle = Game().rotationAngle;
    for (int i = 0; i < 6; ++i) {
      // A copy, because the tap replaces the sentence; a reference would compare the new text with
      // itself. With only two truths, six taps must go back and forth without an immediate repeat.
      std::string before = Game().sentenceToShow;
      Tap(Game().anotherOneRect);
      const std::string& now = Game().sentenceToShow;
      EXPECT_NE(now, before);
      EXPECT_EQ(Game().dareOrTruth, c.kind);
      EXPECT_TRUE(Game().showSentence);
      EXPECT_FALSE(Game().isRotating);
      EXPECT_EQ(Game().rotationAngle, angle);
      EXPECT_TRUE(Drawn(ElementKind::Label, now));
      if (c.context == 1) {
        const SentenceTable& table = dare ? GameSentenceEN::friendsDareSentence : GameSentenceEN::friendsTruthSentence;
        EXPECT_NE(std::find(table.begin(), table.end(), now), table.end()) << now;
        std::string shown = dare ? GameSettings::LoadFriendsDareToHide() : GameSettings::LoadFriendsTruthToHide();
        // The first sentence came with the tap on the kind and i + 1 more followed. Read as
        // separators, the commas are one fewer than the sentences: two sentences and one comma at
        // i = 0.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), ','), i + 1) << "each one recorded as shown";
      } else {
        std::string list = dare ? GameSettings::LoadDares() : GameSettings::LoadTruths();
        EXPECT_NE(list.find(now), std::string::npos) << now;
      }
    }
  }
  // A custom list of one gives it again.
  Install(nullptr);
  GameSettings::SaveContext(2);
  GameSettings::SaveDares("Dance");
  GameSettings::SaveTruths("Why?");
  Open("Game");
  Spin();
  Tap(Game().dareRect);
  Tap(Game().anotherOneRect);
  EXPECT_EQ(Game().sentenceToShow, "Dance");
}

TEST_F(Turn, TheTimerCountsTheDaresDurationInRealTimeSoundsAtZeroAndStops) {
  struct Case {
    const char* lang;
    const char* dare;  // custom; "" for the built-in dare below
    int seconds;
    const char* timeUp;
  };
  // The length comes from the dare's own text, as a word in the language of the game or in digits.
  // A dare that names no length gets 60 seconds.
  const Case cases[] = {
      {"en", "", 30, "Time's up!"},  // "Hold a plank for thirty seconds." of the built-in table
      {"it", "Canta per due minuti", 120, "Tempo scaduto!"},
      {"fr", "Danse pendant une minute", 60, "Temps écoulé\u00a0!"},
      {"en", "Stand on one leg for 45 seconds", 45, "Time's up!"},
      {"en", "Tell a joke", 60, "Time's up!"},
  };
  for (int rate : {30, 144}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.lang << " " << c.dare << " at " << rate);
      FrameRate fps(rate);
      Install(nullptr);
      world->SetSystemLanguage(c.lang);
      GameSettings::SaveContext(2);
      // Each list holds a single dare, so the one drawn is certain whatever the random numbers
      // are.
      GameSettings::SaveDares(*c.dare ? c.dare : "Hold a plank for thirty seconds.");
      GameSettings::SaveTruths("Why?");
      Open("Game");
      Spin();
      Tap(Game().dareRect);
      Tap(Game().timerRect);
      float started = engine::Time::Now();
      EXPECT_EQ(Game().timerSeconds, static_cast<float>(c.seconds));
      char full[16];
      // 120 seconds give 2:00 and 45 give 0:45. The button must show the full length right after
      // the tap.
      std::snprintf(full, sizeof full, "%d:%02d", c.seconds / 60, c.seconds % 60);
      EXPECT_TRUE(Drawn(ElementKind::Button, full)) << full;
      FramesUntil([&] { return Game().timerEnded; }, "the time to run out", (c.seconds + 2) * rate);
      // One and a half frames of tolerance, 0.05 s at 30 and about 0.01 s at 144: a timer that
      // counted frames instead of time would miss it at one of the rates.
      EXPECT_NEAR(engine::Time::Now() - started, static_cast<float>(c.seconds), 1.5f / static_cast<float>(rate));
      EXPECT_EQ(world->Sounds().back().clip, "Sounds/timeup");
      EXPECT_TRUE(Drawn(ElementKind::Button, c.timeUp));
    }
  }

  // A second tap stops it; so do the next spin and the back key.
  GameSettings::SaveDares("Sing for ten seconds");
  // The loop's FrameRate is gone, so the clock is back at 60 frames a second and Frames(60) is one
  // second. World, language and context are still those of the last case.
  Open("Game");
  Spin();
  Tap(Game().dareRect);
  Tap(Game().timerRect);
  Frames(60);
  EXPECT_TRUE(Drawn(ElementKind::Button, "0:09"));
  Tap(Game().timerRect);
  EXPECT_TRUE(Drawn(ElementKind::Button, "Timer"));
  // Eleven seconds are more than the dare's ten, so a timer that was merely hidden would have
  // ended by now.
  Frames(11 * 60);
  EXPECT_FALSE(Game().timerEnded);
  Tap(Game().timerRect);
  TapBottle();
  // A negative start is how the screen marks that no timer is running.
  EXPECT_LT(Game().timerStart, 0.0f);
  FramesUntil([&] { return !Game().isRotating; }, "the bottle to stop");
  EXPECT_FALSE(Game().timerEnded);
  Tap(Game().dareRect);
  Tap(Game().timerRect);
  Back();
  EXPECT_LT(Game().timerStart, 0.0f);
}

TEST_F(Turn, AnIntervalVideoDueDuringATurnWaitsForTheNextTapAndPlaysBeforeTheSpin) {
  engine::Ads::ForceReady(engine::Ads::DEFAULT_PLACEMENT, true);
  SceneOptions options = SceneOptions::NoVideos();
  // Only the interval is set on top of NoVideos, so the one request counted below can be put down
  // to it.
  options.showAdDelayTime = 10.0f;
  GameSettings::SaveContext(1);
  Open("Game", 800, 480, options);
  Spin();
  Tap(Game().dareRect);
  Frames(15 * 60);  // Showing, well past the interval
  EXPECT_TRUE(engine::Ads::ShowsRequested().empty());
  // One tap has to do three things in order: put the sentence away, ask for the video, and keep
  // the spin for after it.
  TapBottle();
  ASSERT_EQ(engine::Ads::ShowsRequested().size(), 1u);
  EXPECT_FALSE(Game().isRotating) << "the spin waits for the video";
  EXPECT_FALSE(Game().showSentence);
  FramesUntil([] { return !engine::Ads::IsShowing(); }, "the video to end", 10 * 60);
  // The game needs a frame after the video's end to notice it and start the waiting spin.
  Frames(1);
  EXPECT_TRUE(Game().isRotating);
  FramesUntil([&] { return !Game().isRotating; }, "the bottle to stop");
  // Still one: neither the delayed spin nor its end asked for a second video.
  EXPECT_EQ(engine::Ads::ShowsRequested().size(), 1u);
}
