// Every screen on a phone held upright: at 412 x 915, 720 x 1280 and 360 x 640 nothing is off
// the screen and no text or control lies over another in the same window; the ring stays clear
// of the sentence box and the buttons. Turning the phone re-lays a spin and an open window at
// once, losing nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "MenuWorld.h"
#include "game/GameGUI.h"

namespace {

// A screen in pixels; on a touch screen, its pixels per CSS pixel.
struct Phone {
  int width, height;
  float touchDensity = 0.0f;
};
constexpr Phone PHONES[] = {{412, 915},           {720, 1280},        {360, 640},       {1080, 1920, 3.0f},
                            {1081, 2402, 2.625f}, {1290, 2796, 3.0f}, {720, 1280, 2.0f}};

// Shared edges are not an overlap.
constexpr float SLACK = 0.5f;

bool Overlap(const gui::Rect& a, const gui::Rect& b) {
  return a.x + a.width > b.x + SLACK && b.x + b.width > a.x + SLACK && a.y + a.height > b.y + SLACK &&
         b.y + b.height > a.y + SLACK;
}

std::string Describe(const gui::Element& e) {
  return "\"" + e.text + "\" " + e.texture + " at " + std::to_string(e.rect.x) + "," + std::to_string(e.rect.y) + " " +
         std::to_string(e.rect.width) + "x" + std::to_string(e.rect.height);
}

bool IsAvatarPicture(const std::string& texture) {
  constexpr std::string_view PREFIX = "Models/Sprites/";
  return texture.rfind(PREFIX, 0) == 0 && std::isdigit(static_cast<unsigned char>(texture[PREFIX.size()]));
}

bool IsAvatar(const gui::Element& e) { return e.kind == gui::ElementKind::Texture && IsAvatarPicture(e.texture); }

bool Inside(const gui::Rect& inner, const gui::Rect& outer) {
  return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK &&
         inner.x + inner.width <= outer.x + outer.width + SLACK &&
         inner.y + inner.height <= outer.y + outer.height + SLACK;
}

// A player's name plate drawn on that player's own tile in the player choice.
bool PlateOnItsTile(const gui::Element& tile, const gui::Element& plate) {
  return tile.kind == gui::ElementKind::Button && IsAvatarPicture(tile.texture) &&
         plate.kind == gui::ElementKind::Label && Inside(plate.rect, tile.rect);
}

class PortraitLayout : public MenuWorld, public testing::WithParamInterface<Phone> {
 protected:
  int W() const { return GetParam().width; }
  int H() const { return GetParam().height; }

  void SetUp() override {
    MenuWorld::SetUp();
    world->SetTouchDensity(GetParam().touchDensity);
  }

  // What the last repaint drew on `screen`: each element on the screen, and no two texts or
  // controls of one window over each other (a title's shadow excepted). On a touch screen,
  // every control at least 48 x 48 CSS pixels and every text at least 16.
  void Check(const std::string& screen) {
    SCOPED_TRACE(screen + " at " + std::to_string(W()) + "x" + std::to_string(H()));
    const auto& all = gui::LastElements();
    ASSERT_FALSE(all.empty());
    ThumbCheck(all);
    // Sideways, the landscape layouts stand as they were drawn first: only a thumb's sizes.
    if (W() > H()) return;
    OnScreenAndApart(all);
  }

  // Each element on the screen, and no two texts or controls of one window over each other.
  void OnScreenAndApart(const std::vector<gui::Element>& all) {
    auto w = static_cast<float>(W()), h = static_cast<float>(H());
    for (const gui::Element& e : all) {
      const gui::Rect& r = e.rect;
      EXPECT_TRUE(r.x >= -SLACK && r.y >= -SLACK && r.x + r.width <= w + SLACK && r.y + r.height <= h + SLACK)
          << "off the screen: " << Describe(e);
    }
    // The bottle's tap area turns with it: CheckGame keeps the ring outside the circle it sweeps.
    auto text = [](const gui::Element& e) {
      if (e.texture == "GUI/Skin/tap_area") return false;
      return e.kind == gui::ElementKind::Button || e.kind == gui::ElementKind::TextArea ||
             (e.kind == gui::ElementKind::Label && !e.text.empty());
    };
    for (size_t i = 0; i < all.size(); ++i) {
      for (size_t j = i + 1; j < all.size(); ++j) {
        const gui::Element &a = all[i], &b = all[j];
        if (!text(a) || !text(b) || a.window != b.window || a.text == b.text) continue;
        if (PlateOnItsTile(a, b) || PlateOnItsTile(b, a)) continue;
        EXPECT_FALSE(Overlap(a.rect, b.rect)) << Describe(a) << " over " << Describe(b);
      }
    }
  }

  void ThumbCheck(const std::vector<gui::Element>& all) {
    if (float d = GetParam().touchDensity; d > 0.0f) {
      for (const gui::Element& e : all) {
        if (e.kind == gui::ElementKind::Button || e.kind == gui::ElementKind::TextArea) {
          if (e.texture == "GUI/Skin/tap_area") continue;
          EXPECT_GE(std::min(e.rect.width, e.rect.height), 48.0f * d - SLACK) << "under a thumb: " << Describe(e);
        }
        if (!e.text.empty()) {
          EXPECT_GE(static_cast<float>(e.fontSize), 16.0f * d - SLACK) << "too small: " << Describe(e);
        }
      }
    }
  }

  // The game screen: besides Check, no avatar under the box, a button or another avatar.
  void CheckGame(const std::string& screen) {
    Check(screen);
    if (W() > H()) return;
    SCOPED_TRACE(screen);
    const GameGUI& game = ScreenComponent<GameGUI>();
    std::vector<gui::Rect> avatars;
    for (const gui::Element& e : gui::LastElements()) {
      // The turn card shows the picked player's avatar once more, off the ring.
      if (IsAvatar(e) && !Inside(e.rect, game.turnCardRect)) avatars.push_back(e.rect);
    }
    ASSERT_EQ(avatars.size(), static_cast<size_t>(game.peopleNumber));
    for (size_t i = 0; i < avatars.size(); ++i) {
      for (const gui::Rect& r :
           {game.sentenceBoxRect, game.dareRect, game.truthRect, game.exitRect, game.turnCardRowRect}) {
        EXPECT_FALSE(Overlap(avatars[i], r)) << "an avatar under the column";
      }
      // The avatars are discs in their squares.
      for (size_t j = i + 1; j < avatars.size(); ++j) {
        gui::Vec2 a = avatars[i].Center(), b = avatars[j].Center();
        float dx = a.x - b.x, dy = a.y - b.y;
        EXPECT_GE(dx * dx + dy * dy, avatars[i].width * avatars[i].width) << "two avatars over each other";
      }
      // Outside the circle the bottle's square turns in, as in landscape.
      gui::Vec2 c = avatars[i].Center();
      float dx = c.x - game.ringCentre.x, dy = c.y - game.ringCentre.y;
      float reach = 0.5f * (game.bottleRect.width + avatars[i].width);
      EXPECT_GT(dx * dx + dy * dy, reach * reach) << "an avatar under the bottle";
    }
    EXPECT_LE(game.bottleRect.y + game.bottleRect.height, game.turnCardRowRect.y);
  }
};

TEST_P(PortraitLayout, EveryScreenLiesOnTheScreenWithNothingOverAnother) {
  Installed();
  GameSettings::SavePeople("YYYYYYYYYYYY");
  GameSettings::SavePlayerNames(
      {"Giulia", "Marco", "Chiara", "Alessandro Conti", "Léa", "Sam", "Noor", "Ada", "Bo", "Kim", "Ola", "Tariq"});
  Open("Main Menu", W(), H());
  Check("the title menu");

  Tap(Menu().creditsRect);
  Frames(1);
  Check("the credits");
  Tap(Menu().exitCreditsRect);

  engine::Ads::ForceReady(engine::Ads::REWARDED_PLACEMENT, true);
  Frames(1);
  Tap(Menu().customizeRect);
  Frames(1);
  ASSERT_TRUE(Menu().showGoToInsertSentencesWindow);
  Check("the invitation");
  Tap(Menu().goToInsertSentencesNoBtnRect);

  OpenEditor();
  SaveSentence("Sing the chorus of your favourite song in the voice of a sports commentator");
  Frames(1);
  Check("the editor");
  TapButton("1) Sing the chorus of your favourite song in the voice of a sports commentator");
  Frames(1);
  ASSERT_TRUE(Menu().showDeleteSentenceWindow);
  Check("the delete question");
  Tap(Menu().deleteSentenceOkBtnRect);
  Frames(1);
  ASSERT_TRUE(Drawn(gui::ElementKind::Button, "Undo"));
  Check("the editor with Undo");
  TapButton("Undo");
  Frames(1);
  TapButton("Share");
  Frames(1);
  ASSERT_TRUE(Menu().showShareWindow);
  ASSERT_GT(Menu().shareQr.size, 0);
  Check("the share screen");
  // The code is square, whole and clear of the texts and buttons below it.
  const gui::Rect& qr = Menu().shareQrRect;
  EXPECT_EQ(qr.width, qr.height);
  for (const gui::Rect& r :
       {Menu().shareLabelRect, Menu().shareCountLabelRect, Menu().shareSendBtnRect, Menu().shareCloseBtnRect}) {
    EXPECT_FALSE(Overlap(qr, r)) << "the share screen's code under its texts";
  }
  Tap(Menu().shareCloseBtnRect);
  Frames(1);
  platform::InputEvent shared;
  shared.type = platform::InputType::Shared;
  shared.text = Menu().shareLink;
  GameSettings::SaveDares("");
  world->QueueEvent(shared);
  Frames(2);
  ASSERT_TRUE(Menu().showImportWindow);
  Check("the import question");
  Tap(Menu().importNoBtnRect);
  Frames(1);
  Tap(Menu().exitInsertSentencesRect);

  Tap(Menu().playRect);
  Frames(1);
  Check("the context choice with the packs");
  Tap(Menu().packBtnRect[2]);
  Frames(1);
  ASSERT_TRUE(Menu().showAdultsQuestionWindow);
  Check("the adults-only question");
  Tap(Menu().adultsNoBtnRect);
  Frames(1);
  Tap(Menu().friendsBtnRect);
  Frames(1);
  Check("the player choice");
  Tap(Menu().EveryoneOnceRect());
  Frames(1);
  ASSERT_TRUE(GameSettings::LoadEveryoneOnce());
  Check("the player choice, everyone once");
  Tap(Menu().playerNamesBtnRect);
  Frames(1);
  ASSERT_TRUE(Menu().showPlayerNamesWindow);
  Check("the names window, twelve players");
  Tap(Menu().playerNamesDoneBtnRect);
  Tap(Menu().nextBtnRect);
  FramesUntil([] { return engine::Engine::FindComponent<GameGUI>() != nullptr; }, "the game screen");
  Frames(2);

  GameGUI& game = ScreenComponent<GameGUI>();
  CheckGame("the welcome");
  Tap(game.bottleRect);
  Frames(30);
  CheckGame("a spin");
  FramesUntil([&] { return game.isChoosingSentence; }, "the end of the spin");
  Frames(1);
  CheckGame("the choice of dare or truth");
  Tap(game.dareRect);
  Frames(1);
  ASSERT_TRUE(game.showSentence);
  CheckGame("a dare");
  EXPECT_GT(game.turnCardRect.width, 0.0f);
  if (H() > W()) {
    EXPECT_TRUE(Inside(game.turnCardRect, game.turnCardRowRect)) << "the turn card off its row";
  }
  Tap(game.timerRect);
  Frames(90);
  ASSERT_GE(game.timerStart, 0.0f);
  CheckGame("a dare, its timer counting");
  // The countdown fits its button.
  for (const gui::Element& e : gui::LastElements()) {
    if (e.kind == gui::ElementKind::Button && e.rect == game.timerRect) {
      EXPECT_LE(static_cast<float>(e.fontSize), e.rect.height) << Describe(e);
    }
  }
  Tap(game.anotherOneRect);
  Frames(1);
  CheckGame("another dare");

  engine::Ads::ForceReady(engine::Ads::DEFAULT_PLACEMENT, true);
  engine::Ads::Show();
  Frames(2);
  ASSERT_TRUE(engine::Ads::IsShowing());
  Check("the house video");
}

TEST_P(PortraitLayout, TurningThePhoneMidSpinRelaysTheRingAndKeepsTheSpin) {
  Installed();
  GameSettings::SavePeople("YYYYYNNNNNNN");
  Open("Game", W(), H());
  GameGUI& game = ScreenComponent<GameGUI>();
  Tap(game.bottleRect);
  Frames(20);
  ASSERT_TRUE(game.isRotating);
  float angle = game.rotationAngle;
  world->SetScreen(H(), W());
  Frames(1);
  EXPECT_TRUE(game.isRotating);
  EXPECT_GT(game.rotationAngle, angle);
  // From the first frame at the new size: held sideways the landscape fractions, about the
  // screen's middle; upright the ring's centre.
  bool sideways = H() > W();
  auto w = static_cast<float>(H()), h = static_cast<float>(W());
  if (sideways) ExpectRect(game.sentenceBoxRect, {0.005f * w, 0.795f * h, 0.99f * w, 0.2f * h});
  gui::Vec2 pivot = sideways ? gui::Vec2{static_cast<float>(H() / 2), static_cast<float>(W() / 2)} : game.ringCentre;
  for (const gui::Element& e : gui::LastElements()) {
    if (e.texture == "Models/Sprites/bottle") {
      EXPECT_NEAR(e.pivot.x, pivot.x, 0.01f);
      EXPECT_NEAR(e.pivot.y, pivot.y, 0.01f);
    }
  }
  world->SetScreen(W(), H());
  FramesUntil([&] { return game.isChoosingSentence; }, "the end of the spin");
  Frames(1);
  CheckGame("the spin's end, turned back");
}

TEST_P(PortraitLayout, TurningThePhoneWithTheNamesWindowOpenKeepsWhatWasTyped) {
  Installed();
  GameSettings::SavePeople("YYYNNNNNNNNN");
  Open("Main Menu", W(), H());
  Tap(Menu().playRect);
  Tap(Menu().friendsBtnRect);
  Tap(Menu().playerNamesBtnRect);
  gui::Rect upright = Menu().playerNameTextAreaRect[1];
  Tap(upright);
  platform::InputEvent typed;
  typed.type = platform::InputType::Text;
  typed.text = "Sam";
  world->QueueEvent(typed);
  Frames(1);
  world->SetScreen(H(), W());
  Frames(2);
  EXPECT_TRUE(Menu().showPlayerNamesWindow);
  EXPECT_NE(Menu().playerNameTextAreaRect[1], upright);
  EXPECT_TRUE(Drawn(gui::ElementKind::TextArea, "Sam"));
  ThumbCheck(gui::LastElements());
  world->SetScreen(W(), H());
  Frames(2);
  Check("the names window, turned back");
  Tap(Menu().playerNamesDoneBtnRect);
  EXPECT_EQ(GameSettings::LoadPlayerNames()[1], "Sam");
}

// On a touch screen held sideways, and with the keyboard up (the screen shrunk to the part it
// leaves), the names window: nothing over another, every row a thumb's. Where the twelve rows do
// not fit, Enter walks them a page at a time and every name reaches the store.
class TightPhone : public PortraitLayout {};

TEST_P(TightPhone, TheNamesWindowKeepsThumbRowsApartAndWalksThemByEnter) {
  Installed();
  GameSettings::SavePeople("YYYYYYYYYYYY");
  Open("Main Menu", W(), H());
  Tap(Menu().playRect);
  Tap(Menu().friendsBtnRect);
  Tap(Menu().playerNamesBtnRect);
  Frames(1);
  ASSERT_TRUE(Menu().showPlayerNamesWindow);
  Tap(Menu().playerNameTextAreaRect[0]);
  std::vector<std::string> typed;
  for (size_t row = 0; row < MainMenu::MAX_PLAYERS; ++row) {
    SCOPED_TRACE("the names window at row " + std::to_string(row));
    typed.push_back("P" + std::to_string(row));
    platform::InputEvent text;
    text.type = platform::InputType::Text;
    text.text = typed.back();
    world->QueueEvent(text);
    Frames(1);
    ASSERT_TRUE(Drawn(gui::ElementKind::TextArea, typed.back())) << "the focused row is not shown";
    ThumbCheck(gui::LastElements());
    OnScreenAndApart(gui::LastElements());
    world->QueueEvent(platform::KeyEvent(platform::InputType::KeyDown, platform::Key::Enter));
    world->QueueEvent(platform::KeyEvent(platform::InputType::KeyUp, platform::Key::Enter));
    Frames(1);
  }
  EXPECT_FALSE(Menu().showPlayerNamesWindow);
  GameSettings::PlayerNames names = GameSettings::LoadPlayerNames();
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()), typed);
}

// 640 x 360 and 915 x 412 held sideways; 412 x 915 and 360 x 640 upright with the keyboard up; and
// 640 x 360 with the keyboard up.
constexpr Phone TIGHT[] = {
    {1280, 720, 2.0f}, {1830, 824, 2.0f}, {824, 1006, 2.0f}, {720, 704, 2.0f}, {1280, 396, 2.0f}};

// The credits' links held sideways: each a thumb's target, none over the line below.
class SidewaysCredits : public PortraitLayout {};

TEST_P(SidewaysCredits, TheLinksKeepClearOfTheLines) {
  Installed();
  Open("Main Menu", W(), H());
  Tap(Menu().creditsRect);
  Frames(1);
  ASSERT_TRUE(Menu().showCreditsWindow);
  ThumbCheck(gui::LastElements());
  OnScreenAndApart(gui::LastElements());
}

constexpr Phone SIDEWAYS_TOUCH[] = {{1280, 720, 2.0f}, {1830, 824, 2.0f}, {1920, 1080, 3.0f}, {2796, 1290, 3.0f}};

// The same phones held sideways: the landscape layouts with a thumb's sizes.
constexpr Phone SIDEWAYS[] = {{1830, 824, 2.0f}, {1920, 1080, 3.0f}, {2796, 1290, 3.0f}};

auto PhoneName = [](const testing::TestParamInfo<Phone>& info) {
  std::string name = std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
  if (info.param.touchDensity > 0.0f)
    name += "_touch" + std::to_string(static_cast<int>(info.param.touchDensity * 1000));
  return name;
};
INSTANTIATE_TEST_SUITE_P(Phones, PortraitLayout, testing::ValuesIn(PHONES), PhoneName);
INSTANTIATE_TEST_SUITE_P(Sideways, PortraitLayout, testing::ValuesIn(SIDEWAYS), PhoneName);
INSTANTIATE_TEST_SUITE_P(Touch, TightPhone, testing::ValuesIn(TIGHT), PhoneName);
INSTANTIATE_TEST_SUITE_P(Touch, SidewaysCredits, testing::ValuesIn(SIDEWAYS_TOUCH), PhoneName);

}  // namespace
