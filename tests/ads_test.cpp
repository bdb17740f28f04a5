// The local advertising service: readiness after start and after each show, the house video's
// three results, and the overrides that scripts use.

#include "engine/Ads.h"

#include "TestWorld.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "gui/Gui.h"
#include "scenes/GameScenes.h"

using engine::Ads;
using engine::ShowResult;

namespace {

// Drives the advertising service through whole engine frames, so readiness delays and video
// lengths are counted in frames. Each test starts with a fresh backend and an empty scene, makes a
// placement ready by waiting or by force, shows it, then reads the outcome from the vector that
// Into fills and from the gui elements of the last repaint. Nothing advances between calls unless
// Frames or Tap runs a frame.
class AdsTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    engine::Scenes::Register("Empty", [](engine::SceneContent&) {});
    engine::Scenes::Load("Empty");
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::RunFrame();
  }
  // The callback keeps a reference, so `results` must outlive any show that can still report to
  // it.
  Ads::ResultCallback Into(std::vector<ShowResult>& results) {
    return [&results](ShowResult r) { results.push_back(r); };
  }
  // The skip button of the house video, as drawn in the last repaint pass.
  platform::Vec2 SkipButton() {
    // The match is on the English label, so this works only while the system language is English
    // and after a frame has drawn the video.
    for (const gui::Element& e : gui::LastElements()) {
      if (e.kind == gui::ElementKind::Button && e.text == "Skip") return e.rect.Center();
    }
    ADD_FAILURE() << "no skip button";
    return {};
  }
  void Tap(platform::Vec2 at) {
    // Press and release are both queued before the single frame, so one call is a complete click.
    world->QueueEvent(platform::PointerEvent(platform::InputType::PointerDown, at));
    world->QueueEvent(platform::PointerEvent(platform::InputType::PointerUp, at));
    Frames(1);
  }
};

}  // namespace

TEST_F(AdsTest, PlacementsBecomeReadyAfterTheDelayAndAgainAfterEachShow) {
  EXPECT_FALSE(Ads::IsReady());
  Ads::SetReadyDelay(1.0f);
  Ads::Initialize("1234567", false);
  EXPECT_FALSE(Ads::IsReady());
  // At 60 frames a second this is exactly the 1.0 second delay set above.
  Frames(60);
  EXPECT_TRUE(Ads::IsReady());
  EXPECT_TRUE(Ads::IsReady(Ads::REWARDED_PLACEMENT));

  std::vector<ShowResult> results;
  Ads::Show(Ads::DEFAULT_PLACEMENT, Into(results));
  EXPECT_TRUE(Ads::IsShowing());
  EXPECT_FALSE(Ads::IsReady(Ads::REWARDED_PLACEMENT));
  // A show asked for while one is on fails at once.
  Ads::Show(Ads::REWARDED_PLACEMENT, Into(results));
  // No frame has run since the first Show, so the only result is the refusal of the second; the
  // first video is still on.
  EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Failed}));
  Frames(5 * 60);
  EXPECT_FALSE(Ads::IsShowing());
  EXPECT_EQ(results.back(), ShowResult::Finished);
  EXPECT_TRUE(Ads::IsReady(Ads::REWARDED_PLACEMENT));
  EXPECT_FALSE(Ads::IsReady()) << "the shown placement loads its next video";
  Frames(61);
  EXPECT_TRUE(Ads::IsReady());
  // The refused show counts as a request too: one that played plus one that failed makes 2.
  EXPECT_EQ(Ads::ShowsRequested().size(), 2u);
}

TEST_F(AdsTest, TheHouseVideoCoversTheScreenAndItsSkipButtonSkips) {
  Ads::ForceReady(Ads::REWARDED_PLACEMENT, true);
  std::vector<ShowResult> results;
  Ads::Show(Ads::REWARDED_PLACEMENT, Into(results));
  Frames(1);
  bool window = false;
  for (const gui::Element& e : gui::LastElements()) {
    if (e.kind == gui::ElementKind::Window) {
      // Each window element overwrites the flag, so the video must be the last window in the list,
      // not merely one of them; with no window the flag stays false.
      window = e.window == Ads::VIDEO_WINDOW_ID && e.rect == platform::Rect{0, 0, 800, 480};
    }
  }
  EXPECT_TRUE(window);
  Tap(SkipButton());
  EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Skipped}));
  EXPECT_FALSE(Ads::IsShowing());
}

TEST_F(AdsTest, ForcedReadinessAndAForcedResult) {
  EXPECT_FALSE(Ads::IsReady());
  Ads::ForceReady(Ads::DEFAULT_PLACEMENT, true);
  EXPECT_TRUE(Ads::IsReady());
  std::vector<ShowResult> results;
  for (ShowResult forced : {ShowResult::Finished, ShowResult::Skipped, ShowResult::Failed}) {
    Ads::ForceNextResult(forced);
    Ads::Show(Ads::DEFAULT_PLACEMENT, Into(results));
    // The three forced values differ, so an early callback would show here: in the second round
    // the last result must still be Finished, not Skipped.
    EXPECT_TRUE(results.empty() || results.back() != forced) << "the result comes at the next frame";
    Frames(1);
    EXPECT_EQ(results.back(), forced);
    EXPECT_TRUE(Ads::IsReady()) << "forced ready stays ready";
  }
  Ads::ForceReady(Ads::DEFAULT_PLACEMENT, false);
  Ads::Show(Ads::DEFAULT_PLACEMENT, Into(results));
  EXPECT_EQ(results.back(), ShowResult::Failed);
}

TEST_F(AdsTest, TheHouseVideoSpeaksTheSystemLanguage) {
  // The game's scenes bring the texts in the game's languages.
  RegisterScenes();
  struct Case {
    const char* language;
    const char* card;
    const char* countdown;
    const char* skip;
  };
  for (const Case& c : {
           Case{"it", "Vortello\n\nGira la bottiglia, scegli obbligo o verità, e ridete insieme.",
                "Il video finisce tra 5", "Salta"},
           Case{"fr", "Vortello\n\nFais tourner la bouteille, choisis action ou vérité, et riez ensemble.",
                "Fin de la vidéo dans 5", "Passer"},
           Case{"en", "Vortello\n\nSpin the bottle, pick dare or truth, and laugh together.", "Video ends in 5",
                "Skip"},
       }) {
    SCOPED_TRACE(c.language);
    world->SetSystemLanguage(c.language);
    Ads::ForceReady(Ads::REWARDED_PLACEMENT, true);
    Ads::Show(Ads::REWARDED_PLACEMENT, nullptr);
    Frames(1);
    std::vector<std::string> texts;
    for (const gui::Element& e : gui::LastElements()) {
      // Keeps only the video's own elements that carry text; the comparison below then also fixes
      // their order: card, countdown, skip button.
      if (e.window == Ads::VIDEO_WINDOW_ID && !e.text.empty()) texts.push_back(e.text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{c.card, c.countdown, c.skip}));
    // The forced result also ends a video that is already on. Without it this one would still be
    // showing when the next language calls Show, and that call would be refused.
    Ads::ForceNextResult(ShowResult::Skipped);
    Frames(1);
    EXPECT_FALSE(Ads::IsShowing());
  }
}
