// The engine's frame, scenes and routines, and the shell components that ride on them: the
// loading routine, the splash screen, the sound, the persistent object and the camera fit.

#include "engine/Engine.h"

#include <functional>

#include "TestWorld.h"
#include "data/GameSettings.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "game/GameGUI.h"
#include "platform/Check.h"
#include "shell/AudioManager.h"
#include "shell/CameraAspectRatio.h"
#include "shell/DontDestroyGameObject.h"
#include "shell/Splash.h"
#include "shell/Utility.h"

using engine::Engine;
using engine::Scenes;

namespace {

// Shared by Recorder and Journaling, which are built inside scene lambdas and have no way back to
// the fixture. SetUp points it at the fixture's lines and TearDown sets it to null again. Both
// write through it without a null check, so they may run only between those two calls.
std::vector<std::string>* journal = nullptr;

// Writes each callback into the journal, with the frame it came in.
class Recorder : public engine::Component {
 public:
  explicit Recorder(std::string name) : name_(std::move(name)) {}
  void OnCreated() override { Note("created"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnGuiPass() override { Note("gui"); }

 private:
  void Note(const char* what) {
    journal->push_back(name_ + " " + what + " " + std::to_string(engine::Time::FrameCount()));
  }
  std::string name_;
};

// A routine of at most three steps, each journaled with its frame. A test reads from the number of
// lines how long the engine kept resuming it.
class Journaling : public engine::Routine {
 public:
  engine::Wait Resume() override {
    journal->push_back("routine " + std::to_string(engine::Time::FrameCount()));
    // The count rises before the comparison: steps 1 and 2 ask for a wait of zero seconds, step 3
    // reports the end.
    return ++steps_ < 3 ? engine::Wait::Seconds(0.0f) : engine::Wait::Finished();
  }

 private:
  int steps_ = 0;
};

// Runs `action` in its first frame.
class Starter : public engine::Component {
 public:
  explicit Starter(std::function<void(Starter&)> action) : action_(std::move(action)) {}
  // The component passes itself, so that an action can start routines this component owns or
  // destroy the object it sits on.
  void OnFirstFrame() override { action_(*this); }

 private:
  std::function<void(Starter&)> action_;
};

class EngineTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    journal = &lines;
    // The loading routine picks its scene by index from these names, so each needs a registered
    // builder. Empty ones will do, since most loads here are judged by Scenes::Current() alone.
    for (std::string_view name : GameSettings::sceneNames) {
      Scenes::Register(std::string(name), [](engine::SceneContent&) {});
    }
  }
  void TearDown() override { journal = nullptr; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::RunFrame();
  }
  // A scene "Start" whose one object does `action` in its first frame.
  void StartWith(std::function<void(Starter&)> action) {
    // The builder runs at the start of the next frame, when StartWith has already returned, so the
    // action is captured by value. Nothing has happened yet when StartWith returns: a test must
    // run a frame first.
    Scenes::Register(
        "Start", [action](engine::SceneContent& scene) { scene.AddObject("starter").AddComponent<Starter>(action); });
    Scenes::Load("Start");
  }

  std::vector<std::string> lines;
};

}  // namespace

TEST_F(EngineTest, AFrameRunsItsStepsInOrderWithOnePassPerEventThenTheRepaint) {
  Scenes::Register("Start", [](engine::SceneContent& scene) {
    scene.AddObject("a").AddComponent<Recorder>("a");
    scene.AddObject("b").AddComponent<Recorder>("b");
  });
  Scenes::Load("Start");
  EXPECT_TRUE(lines.empty()) << "a load takes effect at the start of the next frame";
  platform::InputEvent down = platform::PointerEvent(platform::InputType::PointerDown, {1, 1});
  // Both events fall into frame 2. Each recorder then has three GUI passes there, one for each
  // event and one for the repaint, but still a single frame callback.
  world->QueueEvent(down, 1);
  world->QueueEvent(down, 1);
  Frames(2);
  // Every object finishes a step before any object begins the next, hence a, b, a, b. The
  // first-frame callback and the first ordinary frame callback share frame 1.
  EXPECT_EQ(lines, (std::vector<std::string>{"a created 1", "b created 1", "a first 1", "b first 1", "a frame 1",
                                             "b frame 1", "a gui 1", "b gui 1",               // repaint
                                             "a frame 2", "b frame 2", "a gui 2", "b gui 2",  // first event
                                             "a gui 2", "b gui 2",                            // second event
                                             "a gui 2", "b gui 2"}));                         // repaint
  // Frame 1 runs at time 0, so after two frames the clock has moved on by one sixtieth of a
  // second.
  EXPECT_FLOAT_EQ(engine::Time::Now(), 1.0f / 60.0f);
}

TEST_F(EngineTest, ARoutineRunsItsFirstStepAtOnceThenOncePerFrame) {
  StartWith([](Starter& s) {
    s.StartRoutine(std::make_unique<Journaling>());
    // Written after StartRoutine returns. That "routine 1" stands before it in the journal proves
    // the first step ran inside the call.
    journal->push_back("started");
  });
  // One frame more than the routine has steps, to show that nothing resumes it after Finished. A
  // wait of zero seconds still lasts until the next frame, so the steps fall in frames 1, 2 and 3.
  Frames(4);
  EXPECT_EQ(lines, (std::vector<std::string>{"routine 1", "started", "routine 2", "routine 3"}));
}

TEST_F(EngineTest, LoadingRoutineShowsTheIndicatorAtOnceAndLoadsAtTheNextResume) {
  StartWith([](Starter& s) { s.StartRoutine(Utility::LoadSceneWithLoadingIndex(2, 0.0f)); });
  Frames(1);
  EXPECT_TRUE(world->IndicatorStarted());
  EXPECT_EQ(Scenes::Current(), "Start");
  Frames(1);  // resumed: the load is asked for, and applied at the start of the next frame
  EXPECT_EQ(Scenes::Current(), "Start");
  Frames(1);
  EXPECT_EQ(Scenes::Current(), "Game");
}

TEST_F(EngineTest, ARoutineDiesWithItsScene) {
  StartWith([](Starter& s) {
    s.StartRoutine(Utility::LoadSceneWithLoadingIndex(1, 0.0f));
    // This one waits half a second, about 30 frames, while the first routine replaces the scene by
    // frame 3. It is therefore still waiting when its component goes, and the 60 further frames
    // are twice the time it would have needed.
    s.StartRoutine(Utility::LoadSceneWithLoadingIndex(2, 0.5f));
  });
  Frames(3);
  EXPECT_EQ(Scenes::Current(), "Main Menu");
  // The second routine died with the scene that started it, so "Game" never comes.
  Frames(60);
  EXPECT_EQ(Scenes::Current(), "Main Menu");
}

// A programmer's mistake is a check that names it: in a release build one line of the debug log
// (however often it happens) and a safe way on; in debug and sanitizer builds an abort.
TEST_F(EngineTest, AProgrammersMistakeIsANamedCheck) {
  // The message serves two checks: EXPECT_DEATH looks for it in the output of the dying process,
  // and the log count expects it right after "check failed: ". Each `make` commits its mistake
  // twice, so that a repeated log line would show.
  struct Case {
    const char* message;
    std::function<void()> make;
  };
  // Loads a fresh screen whose manager holds two clips, then runs one frame so that the scene
  // exists before the component is looked up. Valid clip indices are 0 and 1, which makes 2 and -1
  // the nearest wrong ones on either side.
  auto audio = [this] {
    Scenes::Register("Start", [](engine::SceneContent& scene) {
      engine::Object& o = scene.AddObject("screen");
      o.AddComponent<engine::AudioSource>();
      o.AddComponent<AudioManager>(std::vector<platform::Clip>{nullptr, nullptr});
    });
    Scenes::Load("Start");
    Frames(1);
    return engine::Engine::FindComponent<AudioManager>();
  };
  const Case cases[] = {
      {"no scene has this index",
       [this] {
         for (int32_t index : {3, -1}) {
           StartWith([index](Starter& s) { s.StartRoutine(Utility::LoadSceneWithLoadingIndex(index, 0.0f)); });
           // A valid index with no wait would have changed the scene by frame 3, so five frames
           // are enough to see that nothing loads.
           Frames(5);
           EXPECT_EQ(Scenes::Current(), "Start") << "nothing is loaded";
         }
       }},
      {"no clip at this index",
       [&] {
         for (int clip : {2, -1}) audio()->PlaySelectedAudioClip(clip);
         EXPECT_TRUE(world->Sounds().empty());
       }},
      {"the skin fills no custom style in this slot",
       [] {
         gui::Skin skin;
         // Slots 0 and 1 exist. Slot 2 is just past the end and 4 well past it; both must fall
         // back to a default style instead of reading outside the vector.
         skin.customStyles.resize(2);
         for (size_t slot : {2, 4}) EXPECT_EQ(skin.Custom(slot).fontSize, gui::Style{}.fontSize);
       }},
      {"the game screen plays through an AudioManager",
       [this] {
         for (int i = 0; i < 2; ++i) {
           Scenes::Register("Start",
                            [](engine::SceneContent& scene) { scene.AddObject("Game").AddComponent<GameGUI>(); });
           Scenes::Load("Start");
           Frames(2);
         }
       }},
  };
  for (const Case& c : cases) {
    if (platform::ChecksAbort()) {
      // The death test runs the case in a child process, so this process neither aborts nor sees
      // its effects. The log lines cannot be counted here, hence the `continue`.
      EXPECT_DEATH(c.make(), c.message);
      continue;
    }
    // Each case starts in a new world with an empty log, and the scene names are registered again
    // as SetUp did.
    Install(nullptr);
    for (std::string_view name : GameSettings::sceneNames) Scenes::Register(std::string(name), [](auto&) {});
    c.make();
    long logged = std::count_if(world->LogLines().begin(), world->LogLines().end(), [&](const auto& line) {
      // Searching backwards from position 0 can match only at the start, so this tests for a
      // prefix and allows further detail after the message.
      return line.text.rfind(std::string("check failed: ") + c.message, 0) == 0;
    });
    EXPECT_EQ(logged, 1) << c.message;
  }
}

TEST_F(EngineTest, TwoStartedRoutinesBothLoad) {
  // Kept across loads, the component's two routines both reach their load.
  Scenes::Register("Start", [](engine::SceneContent& scene) {
    engine::Object& keeper = scene.AddObject("keeper");
    // The difference from ARoutineDiesWithItsScene: the object outlives the first load, so the
    // second routine's wait goes on in "Main Menu".
    keeper.KeepAcrossLoads();
    keeper.AddComponent<Starter>([](Starter& s) {
      s.StartRoutine(Utility::LoadSceneWithLoadingIndex(1, 0.0f));
      s.StartRoutine(Utility::LoadSceneWithLoadingIndex(2, 0.5f));
    });
  });
  Scenes::Load("Start");
  Frames(3);
  EXPECT_EQ(Scenes::Current(), "Main Menu");
  // Half a second is reached in frame 31 and the load is applied in frame 32. These frames end at
  // 33, one to spare.
  Frames(30);
  EXPECT_EQ(Scenes::Current(), "Game");
}

TEST_F(EngineTest, DestroyingAComponentDropsItsRoutines) {
  StartWith([](Starter& s) {
    s.StartRoutine(std::make_unique<Journaling>());
    // The first step has already run inside StartRoutine. Steps 2 and 3 would come in the next two
    // frames, so four frames show that they were dropped.
    s.GetObject().Destroy();
  });
  Frames(4);
  EXPECT_EQ(lines, (std::vector<std::string>{"routine 1"}));
}

TEST_F(EngineTest, SplashKeepsTheScreenAwakeAndOpensTheMenuAfterThreeSeconds) {
  Scenes::Register("Splash", [](engine::SceneContent& scene) { scene.AddObject("Splash").AddComponent<Splash>(); });
  Scenes::Load("Splash");
  Frames(1);
  EXPECT_TRUE(world->NeverSleep());
  EXPECT_TRUE(world->IndicatorShowing());
  // Frame n runs at (n - 1) / 60 s: the wait ends in frame 181, the menu is built in 182.
  Frames(180);
  // After 181 frames the load has been asked for but not applied, so the splash and its indicator
  // must still be there.
  EXPECT_EQ(Scenes::Current(), "Splash");
  EXPECT_TRUE(world->IndicatorShowing());
  Frames(1);
  EXPECT_EQ(Scenes::Current(), "Main Menu");
  EXPECT_FLOAT_EQ(engine::Time::Now(), 3.0f + 1.0f / 60.0f);
}

TEST_F(EngineTest, AudioManagerFollowsTheSoundSettingEveryFrame) {
  Scenes::Register("Start", [](engine::SceneContent& scene) {
    engine::Object& o = scene.AddObject("screen");
    o.AddComponent<engine::AudioSource>();
    o.AddComponent<AudioManager>(std::vector<platform::Clip>{nullptr, nullptr});
  });
  Scenes::Load("Start");
  Frames(1);
  auto* audio = engine::Engine::Objects()[0]->GetComponent<AudioManager>();
  EXPECT_FALSE(audio->audioSource->Mute());
  struct Step {
    const char* setting;
    bool muted;
  };
  // The values switch the mute on and off again, so a manager that read the setting once, or could
  // only mute, would fail. The last step leaves the source muted for the check after the loop.
  for (Step step : {Step{"N", true}, Step{"maybe", true}, Step{"Y", false}, Step{"", false}, Step{"N", true}}) {
    GameSettings::SaveAudioActive(step.setting);
    Frames(1);
    EXPECT_EQ(audio->audioSource->Mute(), step.muted) << '"' << step.setting << '"';
  }
  audio->PlaySelectedAudioClip(1);
  ASSERT_EQ(world->Sounds().size(), 1u);
  EXPECT_TRUE(world->Sounds()[0].muted) << "a muted source still plays, silently";
}

TEST_F(EngineTest, ASecondPersistentObjectDestroysItselfAndTheFirstKeepsItsState) {
  Scenes::Register("Start", [](engine::SceneContent& scene) {
    scene.AddObject("persistent").AddComponent<DontDestroyGameObject>();
    scene.AddObject("other");
  });
  Scenes::Load("Start");
  Frames(1);
  DontDestroyGameObject* first = DontDestroyGameObject::Instance();
  ASSERT_NE(first, nullptr);
  // Building the same scene again creates a second persistent object beside the one kept from the
  // first load.
  Scenes::Load("Start");
  Frames(1);
  std::vector<std::string> names;
  for (engine::Object* o : Engine::Objects()) names.push_back(o->Name());
  // The old "other" went with its scene and the new one took its place; of the two persistent
  // objects only the first is left.
  EXPECT_EQ(names, (std::vector<std::string>{"persistent", "other"}));
  EXPECT_EQ(DontDestroyGameObject::Instance(), first);
}

TEST_F(EngineTest, CameraFitFollowsTheDesignRatio) {
  struct Case {
    float tw, th;
    int sw, sh;
    float expected;
  };
  // S is the design size 5. For a portrait target r is screen width over height, for a landscape
  // one height over width, and t is the target's ratio taken the same way. So 1080x2400 gives 0.45
  // × 5 = 2.25, and 2400x1080 against 16:9 gives 0.45 / 0.5625 × 5 = 4.
  const Case cases[] = {
      {9, 16, 1080, 2400, 2.25f},                          // portrait, narrower: r × S
      {9, 16, 1080, 1920, 5.0f},                           // same ratio: unchanged
      {9, 16, 1200, 1600, 5.0f},                           // wider: unchanged
      {16, 9, 2400, 1080, 4.0f},                           // landscape, wider: r / t × S
      {16, 9, 1920, 1080, 5.0f},  {1, 1, 800, 480, 3.0f},  // square takes the landscape case: t = 1, r = 0.6
      {0, 0, 800, 480, 5.0f},                              // no target: unchanged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tw << "x" << c.th << " on " << c.sw << "x" << c.sh);
    Install(nullptr);
    world->SetScreen(c.sw, c.sh);
    Scenes::Register("Start", [c](engine::SceneContent& scene) {
      engine::Object& camera = scene.AddObject("camera");
      camera.AddComponent<engine::Camera>(5.0f, "");
      camera.AddComponent<CameraAspectRatio>(c.tw, c.th, 5.0f);
    });
    Scenes::Load("Start");
    Frames(1);
    EXPECT_FLOAT_EQ(engine::Camera::Main()->orthographicSize, c.expected);
  }
}

TEST(FindIndexInArray, GivesTheFirstMatchOrTheLength) {
  const std::vector<std::string> three = {"a", "b", "b"};
  EXPECT_EQ(Utility::FindIndexInArray("b", three), 1);
  // The length stands for "not found", so a caller must compare the result with the size before
  // using it as an index. For an empty array that makes 0 a miss, not a match.
  EXPECT_EQ(Utility::FindIndexInArray("c", three), 3);
  EXPECT_EQ(Utility::FindIndexInArray("B", three), 3);
  EXPECT_EQ(Utility::FindIndexInArray("a", {}), 0);
}
