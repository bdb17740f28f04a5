// The editor's Enter key: a sentence is one line, so Enter in its field saves it as Save does,
// on either tab, and a line break never reaches the store. The field tells the keyboard so.

#include <gtest/gtest.h>

#include "MenuWorld.h"

namespace {

class MenuEditorEnter : public MenuWorld {
 protected:
  void SetUp() override {
    MenuWorld::SetUp();
    Installed();
    Open("Main Menu");
    OpenEditor();
  }
  void Enter() {
    world->QueueEvent(platform::KeyEvent(platform::InputType::KeyDown, platform::Key::Enter));
    world->QueueEvent(platform::KeyEvent(platform::InputType::KeyUp, platform::Key::Enter));
    Frames(2);
  }
  std::optional<gui::Element> Field() const {
    for (const gui::Element& e : gui::LastElements()) {
      if (e.kind == gui::ElementKind::TextArea) return e;
    }
    return std::nullopt;
  }
};

TEST_F(MenuEditorEnter, EnterSavesTheSentenceOnEitherTabAndNeverStoresALineBreak) {
  Type("Sing a song");
  Enter();
  EXPECT_EQ(GameSettings::LoadDares(), "Sing a song");
  EXPECT_EQ(Field()->text, "");
  EXPECT_EQ(Sounds().back(), CLICK);

  Tap(Menu().truthTabRect);
  Type("Who do you miss?");
  Enter();
  EXPECT_EQ(GameSettings::LoadTruths(), "Who do you miss?");

  // A line break typed or pasted is dropped; a blank field is not saved by Enter either.
  Type("One\nline\r");
  Enter();
  EXPECT_EQ(GameSettings::LoadTruths(), "Who do you miss?|Oneline");
  Tap(Menu().newSentenceTextAreaRect);
  Enter();
  EXPECT_EQ(GameSettings::LoadTruths(), "Who do you miss?|Oneline");
}

TEST_F(MenuEditorEnter, EnterWithoutTheFieldFocusedOrUnderTheDeleteQuestionSavesNothing) {
  Type("Sing a song");
  Enter();
  Type("Dance");
  gui::FocusControl("");
  Frames(1);
  Enter();
  EXPECT_EQ(GameSettings::LoadDares(), "Sing a song");
  Tap(Menu().newSentenceTextAreaRect);
  Tap(Shown(gui::ElementKind::Button, "1) Sing a song").rect);
  ASSERT_TRUE(Menu().showDeleteSentenceWindow);
  Enter();
  EXPECT_EQ(GameSettings::LoadDares(), "Sing a song");
}

TEST_F(MenuEditorEnter, TheFieldTellsTheKeyboardThatEnterIsDone) {
  ASSERT_TRUE(Field());
  EXPECT_EQ(Field()->enterKeyHint, "done");
  // Only the field it was set for: the names window's first field moves on to the next name.
  Tap(Menu().exitInsertSentencesRect);
  Tap(Menu().playRect);
  Tap(Menu().friendsBtnRect);
  Tap(Menu().playerNamesBtnRect);
  ASSERT_TRUE(Field());
  EXPECT_EQ(Field()->enterKeyHint, "next");
}

}  // namespace
