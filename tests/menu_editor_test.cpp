// The custom sentence editor end to end: the invitation and the rewarded video in front of it,
// typing and saving, the delete question and its guards, on the headless backend.

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "MenuWorld.h"
#include "StoreTrouble.h"
#include "TempFolder.h"
#include "data/InterfaceTexts.h"
#include "game/GameGUI.h"
#include "platform/prefs/OpenPrefStore.h"

using engine::Ads;
using engine::ShowResult;
using gui::ElementKind;

namespace {

// The tests drive the main menu as a player would, through taps, typing and wheel turns on the
// headless backend, and check the outcome in the stored settings, the menu's fields, the drawn
// elements and the sounds. Settings are usually stored first, then the menu is opened and the
// editor on top of it. Installing again in the middle of a test begins a new run, with empty sound
// and log records. The on-disk fixture swaps in a real store file, so that full storage, failed
// reads and foreign locks can be tried.
class MenuEditor : public MenuWorld {
 protected:
  // Opens the menu with these lists and the editor on them.
  void EditorOn(const char* dares, const char* truths = "") {
    Installed();
    GameSettings::SaveDares(dares);
    GameSettings::SaveTruths(truths);
    Open("Main Menu");
    OpenEditor();
  }
  // Reads the text as last drawn, not the menu's newSentence field. Without a text area it returns
  // a marker, so that a comparison fails with a readable message.
  std::string Typed() const {
    for (const gui::Element& e : gui::LastElements()) {
      if (e.kind == ElementKind::TextArea) return e.text;
    }
    return "(no text area)";
  }
  // Rows are found by their whole label, number included, such as "2) Dance".
  void TapRow(const std::string& row) { Tap(Shown(ElementKind::Button, row).rect); }
  // A wheel turn of `lines` over the list.
  void Wheel(float lines) {
    // The scroll event is given no position, so the pointer is moved onto the list first.
    world->QueueEvent(platform::PointerEvent(platform::InputType::PointerMove, Menu().sentencesListViewRect.Center()));
    platform::InputEvent scroll;
    scroll.type = platform::InputType::Scroll;
    scroll.scroll = {0.0f, lines};
    world->QueueEvent(scroll);
    Frames(1);
  }
};

// The editor on a store file of its own, which the world can fill or lock.
class MenuEditorOnDisk : public MenuEditor {
 protected:
  void SetUp() override {
    MenuEditor::SetUp();
    // mkdtemp replaces the X's in place, so the pattern has to be a writable array; dir keeps its
    // own copy of the resulting path.
    char pattern[] = "/tmp/vortello-menu-XXXXXX";
    dir = mkdtemp(pattern);
  }
  void TearDown() override {
    // Replacing the backend lets go of the store on the file before the folder is removed.
    engine::Platform::Install(std::make_unique<platform::headless::HeadlessBackend>());
    std::filesystem::remove_all(dir);
  }
  // The lock test's wait is shorter than the game's, yet longer than the brief lock it outlasts.
  void OpenStore() { Install(platform::OpenPrefStore(dir.string(), nullptr, BUSY_WAIT_MS)); }
  // Must stay well above the 300 ms for which the brief lock is held. Each save or delete refused
  // because of a lock can take this long, so a larger value slows the tests.
  static constexpr int BUSY_WAIT_MS = 800;
  std::filesystem::path File() const { return dir / platform::kPrefStoreFileName; }
  // Looks for the English message, so it holds only while the tests run in English.
  bool FailureShown() const { return Drawn(ElementKind::Label, saveFailed).has_value(); }
  size_t Clicks() const { return world->Sounds().size(); }
  // Types `text` and taps Save, which is refused: the text stays, no accept sound, the message.
  void TypeAndSaveRefused(const std::string& text) {
    Type(text);
    // Counted after typing, so that only a sound made by the Save tap could change it.
    size_t clicks = Clicks();
    TapSave();
    EXPECT_EQ(Typed(), text);
    EXPECT_EQ(Clicks(), clicks);
    EXPECT_TRUE(FailureShown());
  }

  std::filesystem::path dir;
  const std::string saveFailed{MainMenuTextsFor(Language::English).saveFailedLabel};
};

}  // namespace

TEST_F(MenuEditor, TheFirstCustomizeShowsTheInvitationAndEitherAnswerRetiresIt) {
  struct Case {
    const char* answer;
    bool readyAtTheAnswer;  // the rewarded video, still ready when the answer is tapped
    size_t videos;          // asked for by the answer
  };
  const Case cases[] = {
      {"NO", true, 0},
      {"YES", true, 1},
      // Yes without a video ready: the flag is retired and nothing else happens.
      {"YES", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.answer) + (c.readyAtTheAnswer ? ", a video ready" : ", no video ready"));
    // A new run for each case brings back the first-time flag that the previous answer retired.
    Install(nullptr);
    Ads::ForceReady(Ads::REWARDED_PLACEMENT, true);
    Open("Main Menu");
    TapButton("Customize");
    ASSERT_TRUE(Menu().showGoToInsertSentencesWindow);
    EXPECT_EQ(Shown(ElementKind::Label, Menu().goToInsertSentencesLabel).window,
              MainMenu::GOTO_INSERT_SENTENCES_WINDOW_ID);
    EXPECT_FALSE(Drawn(ElementKind::Button, "Play")) << "the title menu is hidden";
    // Readiness is set again between the invitation and the answer, so the last case has a video
    // when Customize is tapped and none when YES is.
    Ads::ForceReady(Ads::REWARDED_PLACEMENT, c.readyAtTheAnswer);
    TapButton(c.answer);
    EXPECT_FALSE(Menu().showGoToInsertSentencesWindow);
    EXPECT_FALSE(GameSettings::LoadFirstTimeCustomization());
    // An assertion, because the placement check below indexes the first request.
    ASSERT_EQ(Ads::ShowsRequested().size(), c.videos);
    if (c.videos > 0) {
      EXPECT_EQ(Ads::ShowsRequested()[0].placement, "rewardedVideo");
    }
    // One click for Customize and one for the answer, whether or not a video follows.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{CLICK, CLICK}));
    EXPECT_EQ(world->LogLines().size(), 1u) << "only the fresh install's line";
  }

  // Once the invitation is retired the video comes at once.
  Install(nullptr);
  Ads::ForceReady(Ads::REWARDED_PLACEMENT, true);
  Open("Main Menu");
  // Saved with the menu already open: the flag has to be read when Customize is tapped, not kept
  // from when the menu was opened.
  GameSettings::SaveFirstTimeCustomization(false);
  TapButton("Customize");
  EXPECT_FALSE(Menu().showGoToInsertSentencesWindow);
  ASSERT_EQ(Ads::ShowsRequested().size(), 1u);
  EXPECT_EQ(Ads::ShowsRequested()[0].placement, "rewardedVideo");
}

TEST_F(MenuEditor, OnlyAFinishedVideoOpensTheEditorAndEachResultIsLogged) {
  struct Case {
    ShowResult result;
    platform::LogLevel level;
    const char* line;
    bool opens;
  };
  const Case cases[] = {
      {ShowResult::Skipped, platform::LogLevel::Info, "Video was skipped.", false},
      {ShowResult::Failed, platform::LogLevel::Error, "Video failed to show.", false},
      {ShowResult::Finished, platform::LogLevel::Info, "Video completed. Offer a reward to the player.", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Install(nullptr);
    // Without this the fresh install's line would be logged too, and the count of one line below
    // would fail.
    Installed();
    GameSettings::SaveFirstTimeCustomization(false);
    Ads::ForceReady(Ads::REWARDED_PLACEMENT, true);
    Open("Main Menu");
    // Has to be set before the tap that asks for the video.
    Ads::ForceNextResult(c.result);
    TapButton("Customize");
    Frames(2);
    EXPECT_EQ(CountLog(c.level, c.line), 1);
    EXPECT_EQ(world->LogLines().size(), 1u);
    EXPECT_EQ(Menu().showInsertSentencesWindow, c.opens);
    EXPECT_EQ(Drawn(ElementKind::Label, "CUSTOMIZE DARES").has_value(), c.opens);
    // After a skipped or failed video the player is back at the title menu, with its Play button.
    EXPECT_EQ(Drawn(ElementKind::Button, "Play").has_value(), !c.opens);
  }
}

TEST_F(MenuEditor, ASentenceIsSavedExactlyAsTypedUnlessBlankOrHoldingTheSeparator) {
  EditorOn("");
  EXPECT_TRUE(Rows().empty());
  SaveSentence("Sing a song");
  EXPECT_EQ(GameSettings::LoadDares(), "Sing a song");
  EXPECT_EQ(Typed(), "");
  EXPECT_FALSE(gui::HasTextFocus()) << "the focus goes with the saved text";
  SaveSentence("  Dance, then bow  ");
  EXPECT_EQ(GameSettings::LoadDares(), "Sing a song|  Dance, then bow  ");
  // The row is the number, ") " and the sentence unchanged, so the two leading blanks follow the
  // label's own space.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1) Sing a song", "2)   Dance, then bow  "}));

  // Sentences are joined with "|" in the store, so "a|b" would come back as two sentences; it is
  // refused for that reason and not for being blank.
  struct Case {
    const char* typed;
    bool saved;
  };
  // Blank in every script: Unicode's white space and the zero-width characters; a sentence with
  // anything else in it is stored exactly as typed, its blanks too.
  const Case cases[] = {
      {"   ", false},
      {" \t", false},
      {"a|b", false},
      {"|", false},
      {"\u00a0", false},                          // no-break space
      {"\u3000\u3000", false},                    // the space of Japanese keyboards
      {"\u2003", false},                          // em space
      {"\u2028", false},                          // line separator
      {"\u0085", false},                          // next line
      {"\u200b\u200c\u200d\u2060\ufeff", false},  // zero-width
      {" \u00a0\u1680\u202f\u205f ", false},
      {"\u00a0Sing\u3000", true},
      {"\u200bx", true},
      {"Però è già l'una 🎉, dài!", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Two sentences are already stored, so a new one is always preceded by a separator in the
    // expected value.
    std::string before = GameSettings::LoadDares();
    Type(c.typed);
    size_t sounds = world->Sounds().size();
    TapSave();
    if (c.saved) {
      EXPECT_EQ(GameSettings::LoadDares(), before + "|" + c.typed);
      EXPECT_EQ(world->Sounds().size(), sounds + 1);
      EXPECT_EQ(Typed(), "");
    } else {
      EXPECT_EQ(GameSettings::LoadDares(), before);
      EXPECT_EQ(world->Sounds().size(), sounds) << "a refused tap is silent";
      EXPECT_EQ(Typed(), c.typed) << "and the text stays";
      // A refused text stays in the field, so it is cleared by hand; otherwise the next case would
      // be typed on top of it.
      Menu().newSentence.clear();
    }
  }
  // The list holds it as its fifth row (drawn once scrolled to: the view shows the first rows).
  ASSERT_EQ(Menu().savedSentence.size(), 5u);
  EXPECT_EQ(Menu().savedSentence.back(), "Però è già l'una 🎉, dài!");
}

TEST_F(MenuEditor, TheTextAreaTakesAtMostOneHundredFortyCodePoints) {
  EditorOn("");
  std::string accents;
  // One more than the limit: 141 letters are 282 bytes, and the field keeps the first 280.
  for (int i = 0; i < 141; ++i) accents += "é";
  Type(accents);
  EXPECT_EQ(Menu().newSentence, accents.substr(0, 280)) << "140 two-byte code points";
  Type("x");
  // A full field ignores further typing, even a single-byte letter.
  EXPECT_EQ(Menu().newSentence.size(), 280u);
  TapSave();
  EXPECT_EQ(GameSettings::LoadDares(), accents.substr(0, 280));
}

TEST_F(MenuEditor, TheTypedTextSurvivesATabSwitchAndSavesIntoTheOtherList) {
  EditorOn("Sing", "");
  EXPECT_TRUE(Drawn(ElementKind::Label, "CUSTOMIZE DARES"));
  Type("Who do you like?");
  TapButton("CUSTOMIZE TRUTHS");
  EXPECT_EQ(Sounds().back(), CLICK);
  // "T" stands for the truths tab and "D" for the dares tab.
  EXPECT_EQ(Menu().customizeDaresOrTruths, "T");
  EXPECT_TRUE(Drawn(ElementKind::Label, "CUSTOMIZE TRUTHS")) << "the current tab is a label";
  EXPECT_TRUE(Drawn(ElementKind::Button, "CUSTOMIZE DARES"));
  EXPECT_TRUE(Drawn(ElementKind::Label, "Insert new truth (maximum 140 letters):"));
  // Both tabs share one text field, so the sentence goes to whichever list is current when it is
  // saved.
  EXPECT_EQ(Typed(), "Who do you like?");
  EXPECT_TRUE(Rows().empty());
  TapButton("SAVE NEW TRUTH");
  EXPECT_EQ(GameSettings::LoadTruths(), "Who do you like?");
  EXPECT_EQ(GameSettings::LoadDares(), "Sing");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1) Who do you like?"}));
}

TEST_F(MenuEditor, DeletingATappedSentenceRejoinsTheRest) {
  EditorOn("Sing|Dance|Bow", "Why?");
  TapRow("2) Dance");
  ASSERT_TRUE(Menu().showDeleteSentenceWindow);
  // The question's label ends with the tapped sentence itself, without its row number.
  gui::Element question = Shown(ElementKind::Label, "Delete this sentence?\n\nDance");
  EXPECT_EQ(question.window, MainMenu::DELETE_SENTENCE_WINDOW_ID);
  TapButton("NO");
  EXPECT_FALSE(Menu().showDeleteSentenceWindow);
  EXPECT_EQ(GameSettings::LoadDares(), "Sing|Dance|Bow");

  TapRow("2) Dance");
  TapButton("YES");
  EXPECT_EQ(GameSettings::LoadDares(), "Sing|Bow");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1) Sing", "2) Bow"}));
  // One click from opening the editor, then one for each of the four taps: row, NO, row, YES.
  EXPECT_EQ(Sounds(), std::vector<std::string>(5, CLICK));
  EXPECT_TRUE(Menu().showInsertSentencesWindow);

  // The only sentence: the list is empty, and a Custom game is refused again.
  Install(nullptr);
  EditorOn("Sing", "Why?");
  TapRow("1) Sing");
  TapButton("YES");
  EXPECT_EQ(GameSettings::LoadDares(), "");
  EXPECT_TRUE(Rows().empty());
  TapButton("Exit");
  TapButton("Play");
  // One empty list is enough for the refusal: the truths still hold "Why?".
  TapButton("Custom");
  EXPECT_TRUE(Drawn(ElementKind::Label, MainMenuTextsFor(Language::English).noCustomSentencesLabel));
  EXPECT_FALSE(Drawn(ElementKind::Button, "Start >"));
}

TEST_F(MenuEditor, WhileTheQuestionIsOpenTheEditorBeneathItChangesNothing) {
  EditorOn("Sing|Dance");
  Type("Bow");
  TapRow("1) Sing");
  ASSERT_TRUE(Menu().showDeleteSentenceWindow);
  size_t sounds = world->Sounds().size();
  // These three taps land on the Save button, the exit button and the other tab, all of which lie
  // under the question. "Bow" is in the field, so a Save that got through would show in the store.
  TapSave();
  Tap(Menu().exitInsertSentencesRect);
  Tap(Menu().truthTabRect);
  EXPECT_EQ(GameSettings::LoadDares(), "Sing|Dance");
  EXPECT_TRUE(Menu().showInsertSentencesWindow);
  EXPECT_EQ(Menu().customizeDaresOrTruths, "D");
  // Still the index of the row first tapped; indexes count from 0 while the rows are numbered from
  // 1.
  EXPECT_EQ(Menu().deleteSentenceIndex, 0);
  EXPECT_EQ(world->Sounds().size(), sounds);
  EXPECT_TRUE(Drawn(ElementKind::Label, "Delete this sentence?\n\nSing"));
  // Back closes only the topmost window and counts as a no: the editor stays open and the list is
  // untouched.
  Back();
  EXPECT_FALSE(Menu().showDeleteSentenceWindow);
  EXPECT_TRUE(Menu().showInsertSentencesWindow);
  EXPECT_EQ(GameSettings::LoadDares(), "Sing|Dance");
}

TEST_F(MenuEditor, AQuestionAboutASentenceNoLongerThereClosesWithoutDeleting) {
  EditorOn("Sing|Dance");
  TapRow("2) Dance");
  ASSERT_TRUE(Menu().showDeleteSentenceWindow);
  // The list changes by other means under the open question.
  GameSettings::SaveDares("Sing");
  // The question holds index 1, but only index 0 is left, so the menu has to notice this while
  // drawing and close the question.
  Frames(2);
  EXPECT_FALSE(Menu().showDeleteSentenceWindow);
  EXPECT_EQ(GameSettings::LoadDares(), "Sing");

  // Set by hand to cover the other end of the range: a negative index must close the question too,
  // without touching the list.
  Menu().deleteSentenceIndex = -1;
  Menu().showDeleteSentenceWindow = true;
  Frames(2);
  EXPECT_FALSE(Menu().showDeleteSentenceWindow);
  EXPECT_EQ(GameSettings::LoadDares(), "Sing");
}

TEST_F(MenuEditor, EveryStoredSentenceIsShownEvenAnEmptyOneFirst) {
  EditorOn("|Sing");
  // The text before a leading separator counts as a sentence, so "|Sing" is two rows and the empty
  // one keeps its number.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1) ", "2) Sing"}));
  TapRow("2) Sing");
  TapButton("YES");
  // One empty sentence remains, and joined it is the empty string, the same value that a list
  // without sentences is stored as.
  EXPECT_EQ(GameSettings::LoadDares(), "");
}

TEST_F(MenuEditor, TheListScrollsByWheelAndDragAndADragDeletesNothing) {
  std::string dares = "Dare 1";
  for (int i = 2; i <= 30; ++i) dares += "|Dare " + std::to_string(i);
  EditorOn(dares.c_str());
  EXPECT_EQ(Menu().scrollPosition.y, 0);
  Wheel(2);
  // A wheel line moves the list by 40 px, so two make 80.
  EXPECT_FLOAT_EQ(Menu().scrollPosition.y, 80);
  // A finger drags the list up by 60 pixels.
  platform::Vec2 from = Menu().sentencesListViewRect.Center();
  platform::Vec2 to = {from.x, from.y - 60};
  // Press, move and release are all handled within a single frame, so the drag has to be
  // recognised from the order of events rather than over several frames.
  world->QueueEvent(platform::PointerEvent(platform::InputType::PointerDown, from));
  world->QueueEvent(platform::PointerEvent(platform::InputType::PointerMove, to));
  world->QueueEvent(platform::PointerEvent(platform::InputType::PointerUp, to));
  Frames(1);
  // The 60 px of the drag are added to the 80 already scrolled.
  EXPECT_FLOAT_EQ(Menu().scrollPosition.y, 140);
  // The finger goes down and up over the rows, but having moved it is not a tap, so no delete
  // question appears.
  EXPECT_FALSE(Menu().showDeleteSentenceWindow);
  // Far more than the list is long: the position stops where the last row is in view.
  Wheel(1000);
  EXPECT_TRUE(Drawn(ElementKind::Button, "30) Dare 30"));
  EXPECT_GT(Menu().scrollPosition.y, 140);
}

TEST_F(MenuEditor, TabTextAndScrollLastAsLongAsTheMenu) {
  std::string truths = "Why 1";
  for (int i = 2; i <= 30; ++i) truths += "|Why " + std::to_string(i);
  EditorOn("Sing", truths.c_str());
  TapButton("CUSTOMIZE TRUTHS");
  Type("half a tru");
  Wheel(3);
  // A copy of the position, to compare with after the editor has been left and opened again.
  gui::Vec2 scrolled = Menu().scrollPosition;
  ASSERT_GT(scrolled.y, 0);
  TapButton("Exit");
  OpenEditor();
  EXPECT_TRUE(Drawn(ElementKind::Label, "CUSTOMIZE TRUTHS"));
  EXPECT_EQ(Typed(), "half a tru");
  // Leaving the editor does not replace the menu object, whose fields hold the tab, the text and
  // the scroll position.
  EXPECT_EQ(Menu().scrollPosition, scrolled);

  // A visit to the game gives a new menu.
  TapButton("Exit");
  TapButton("Play");
  TapButton("Friends");
  TapButton("Start >");
  Frames(3);
  ASSERT_EQ(engine::Scenes::Current(), "Game");
  engine::Scenes::Load("Main Menu");
  // The new menu has to be running before the editor can be opened on it.
  Frames(1);
  OpenEditor();
  EXPECT_TRUE(Drawn(ElementKind::Label, "CUSTOMIZE DARES"));
  EXPECT_EQ(Typed(), "");
  EXPECT_EQ(Menu().scrollPosition, (gui::Vec2{0, 0}));
}

TEST_F(MenuEditor, SavedSentencesOutliveARestartAndAreDrawnInACustomGame) {
  TempFolder dir("vortello-menu");
  Install(platform::OpenPrefStore(dir.Path().string(), nullptr));
  Open("Main Menu");
  OpenEditor();
  SaveSentence("Sing like a star");
  TapButton("CUSTOMIZE TRUTHS");
  SaveSentence("What scares you?");

  // A new run on the same store.
  Install(platform::OpenPrefStore(dir.Path().string(), nullptr));
  Open("Main Menu");
  // The first run left its version key in the store, so this one does not count as a fresh
  // install.
  EXPECT_EQ(CountLog(platform::LogLevel::Info, "There is no game version key"), 0);
  OpenEditor();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1) Sing like a star"}));
  TapButton("Exit");
  TapButton("Play");
  TapButton("Custom");
  TapButton("Start >");
  Frames(3);
  ASSERT_EQ(engine::Scenes::Current(), "Game");
  GameGUI& game = ScreenComponent<GameGUI>();
  Tap(platform::Vec2{400, 240});
  // The dare button is tapped only once the bottle has stopped turning.
  FramesUntil([&] { return !game.isRotating; }, "the bottle to stop");
  Tap(game.dareRect);
  // The list holds a single dare, so the draw can have only this outcome.
  EXPECT_EQ(game.sentenceToShow, "Sing like a star");
  EXPECT_TRUE(Drawn(ElementKind::Label, "Sing like a star"));

  // The store closes before its folder goes.
  engine::Platform::Install(std::make_unique<platform::headless::HeadlessBackend>());
}

TEST_F(MenuEditorOnDisk, ASaveTheDeviceHasNoRoomForKeepsTheTextAndSaysSoUntilItIsWritten) {
  const std::string sentence = "Sing the whole chorus \u266b";
  {
    // Created before the store is opened, and the order is the same in the next test.
    ConnectionCapture capture;
    OpenStore();
    EditorOn("Dance|Bow");
    // Storage is filled only after the two sentences are written, so they are safely stored and
    // just the new one finds no room.
    ConnectionCapture::FullToTheLastByte();
    Type(sentence);
    size_t clicks = Clicks();
    TapSave();
    EXPECT_EQ(Typed(), sentence) << "the text stays in the field";
    EXPECT_EQ(Clicks(), clicks) << "no accept sound";
    EXPECT_TRUE(FailureShown());
    // The failure message takes the place of the hint about deleting; the hint returns once a save
    // succeeds.
    EXPECT_FALSE(Drawn(ElementKind::Label, "Tap the sentence to delete."));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1) Dance", "2) Bow"}));
    // Another tab and back: still there, still said.
    TapButton("CUSTOMIZE TRUTHS");
    TapButton("CUSTOMIZE DARES");
    EXPECT_EQ(Typed(), sentence);
    EXPECT_TRUE(FailureShown());

    ConnectionCapture::Room();
    TapSave();
    EXPECT_EQ(Typed(), "");
    // Two tab switches and the save that went through; the refused one adds nothing.
    EXPECT_EQ(Clicks(), clicks + 3);
    EXPECT_FALSE(FailureShown());
    EXPECT_TRUE(Drawn(ElementKind::Label, "Tap the sentence to delete."));
  }
  // The next run on the same file has every sentence once.
  OpenStore();
  Open("Main Menu");
  OpenEditor();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1) Dance", "2) Bow", "3) " + sentence}));
}

// A list that could not be read is not written over: the save is refused, says so and keeps the
// text; the next tap reads the list again.
TEST_F(MenuEditorOnDisk, ASaveIsRefusedWhileItsListCannotBeRead) {
  {
    ConnectionCapture capture;
    OpenStore();
    EditorOn("Dance|Bow");
    ConnectionCapture::FailReads(true);
    TypeAndSaveRefused("Jump");
    // A second try under the same failure is refused again, so the first did not leave behind an
    // empty list to build on.
    TapSave();
    EXPECT_TRUE(FailureShown());

    ConnectionCapture::FailReads(false);
    TapSave();
    EXPECT_EQ(Typed(), "");
    EXPECT_FALSE(FailureShown());
  }
  OpenStore();
  // Read through a newly opened store: the old sentences are still in front of the new one, so the
  // failed reads were never taken for an empty list.
  EXPECT_EQ(GameSettings::LoadDares(), "Dance|Bow|Jump");
}

TEST_F(MenuEditorOnDisk, UnderAnotherProgramsWriteLockTheSaveAndTheDeleteKeepTheirSentences) {
  OpenStore();
  EditorOn("Sing|Dance");
  {
    // A lock let go within the busy wait costs nothing.
    WriteLock brief(File());
    ASSERT_TRUE(brief.Held());
    // Saving blocks this thread while it waits for the lock, so the release has to come from
    // another. At 300 ms it falls well within the 800 ms wait.
    std::thread release([&brief] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      brief.Release();
    });
    SaveSentence("Bow");
    // Joined before the block ends, because the thread holds a reference to the lock declared in
    // it.
    release.join();
  }
  EXPECT_EQ(Typed(), "");
  EXPECT_EQ(GameSettings::LoadDares(), "Sing|Dance|Bow");

  // From here the lock outlasts the busy wait, so both the save and the delete are refused.
  WriteLock lock(File());
  ASSERT_TRUE(lock.Held());
  TypeAndSaveRefused("Jump");
  size_t clicks = Clicks();
  TapRow("1) Sing");
  TapButton("YES");
  EXPECT_TRUE(Menu().showDeleteSentenceWindow) << "the question stays on its sentence";
  EXPECT_TRUE(Drawn(ElementKind::Label, "Delete this sentence?\n\nSing"));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1) Sing", "2) Dance", "3) Bow"}));
  EXPECT_EQ(Clicks(), clicks + 1) << "the row's click only";

  lock.Release();
  // The question stayed open on the same sentence, so answering it again is enough; the row need
  // not be tapped anew.
  TapButton("YES");
  EXPECT_FALSE(Menu().showDeleteSentenceWindow);
  // A delete that is written clears the failure message as well, although "Jump" is still unsaved
  // in the field until the next tap.
  EXPECT_FALSE(FailureShown());
  TapSave();
  EXPECT_EQ(Typed(), "");
  // Opened afresh so that the final list comes from the file: "Sing" deleted once, "Jump" added
  // once, despite the refused attempts.
  OpenStore();
  EXPECT_EQ(GameSettings::LoadDares(), "Dance|Bow|Jump");
}
