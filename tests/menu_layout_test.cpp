// The menu's rectangles and styles as the real screen computes them: fractions of the screen,
// and the skin's styles sized by the width band in every GUI pass.

#include "MenuWorld.h"

using gui::ElementKind;

namespace {

// Adds nothing to MenuWorld; it gives these tests a suite name of their own.
class MenuLayout : public MenuWorld {};

}  // namespace

TEST_F(MenuLayout, RectanglesAreFixedFractionsOfTheScreenAtThreeSizes) {
  Open("Main Menu", 1920, 1080);
  MainMenu& m = Menu();
  ExpectRect(m.titleRect, {0, 0, 1920, 162});
  ExpectRect(m.titleShadowRect, {9.6f, 5.4f, 1920, 162});
  ExpectRect(m.playRect, {844.8f, 162, 268.8f, 140.4f});
  // Slot 7 is the second of the second row. The side is 0.08 of the width in both directions, 1920
  // * 0.08 = 153.6, so avatars stay square whatever the height. The badge is 0.02 of the width and
  // centred on the avatar's right edge: 384 + 153.6 - 19.2 = 518.4.
  ExpectRect(m.avatarBtnRect[7], {384, 270, 153.6f, 153.6f});
  ExpectRect(m.plusMinusBtnRect[7], {518.4f, 270, 38.4f, 38.4f});

  // From here on Menu() is called afresh, because m refers to the menu opened before this new
  // install.
  Install(nullptr);
  Open("Main Menu", 800, 480);
  // Sizes are asserted before indexing, so a short list stops the test and is not read past its
  // end.
  ASSERT_EQ(Menu().avatarBtnRect.size(), 12u);
  ASSERT_EQ(Menu().plusMinusBtnRect.size(), 12u);
  ExpectRect(Menu().avatarBtnRect[0], {24, 48, 64, 64});
  ExpectRect(Menu().plusMinusBtnRect[0], {80, 48, 16, 16});
  ExpectRect(Menu().avatarBtnRect[5], {712, 48, 64, 64});
  ExpectRect(Menu().plusMinusBtnRect[5], {768, 48, 16, 16});
  // Six slots to a row: slot 6 is back at the x of slot 0, at 0.25 of the height, 600 being
  // replaced here by 480, so 120.
  ExpectRect(Menu().avatarBtnRect[6], {24, 120, 64, 64});

  Install(nullptr);
  Open("Main Menu", 1000, 600);
  ExpectRect(Menu().deleteSentenceBoxRect, {200, 120, 600, 360});
  // The two buttons mirror each other in the box: OK starts 30 after its left edge at 200, and No
  // ends at 770, 30 before its right edge at 800.
  ExpectRect(Menu().deleteSentenceOkBtnRect, {230, 390, 180, 72});
  ExpectRect(Menu().deleteSentenceNoBtnRect, {590, 390, 180, 72});
  ExpectRect(Menu().goToInsertSentencesBoxRect, {200, 120, 600, 360});
  ASSERT_EQ(Menu().creditsLabelRect.size(), 5u);
  ExpectRect(Menu().creditsLabelRect[0], {67.5f, 40.5f, 832.5f, 27});
  // The last credits row ends at 0.855H, inside the box, which ends at 0.95H.
  ExpectRect(Menu().creditsLinkButtonLabelRect[4], {67.5f, 486, 832.5f, 27});
  ExpectRect(Menu().exitCreditsRect, {783, 32.4f, 162, 64.8f});
  ExpectRect(Menu().sentencesListViewRect, {10, 300, 980, 180});
}

TEST_F(MenuLayout, APanelFollowsTheScreenFromTheNextFrameOnlyWhileItIsShown) {
  Open("Main Menu", 800, 480);
  world->SetScreen(1600, 960);
  Frames(1);
  // Play sits at 0.44 of the width, so 1600 gives 704. The hidden panels keep the values of the
  // 800 screen: 0.08 * 800 = 64 and 0.9 * 800 = 720.
  EXPECT_FLOAT_EQ(Menu().playRect.x, 704);             // the title menu is shown
  EXPECT_FLOAT_EQ(Menu().avatarBtnRect[0].width, 64);  // the player choice is not
  EXPECT_FLOAT_EQ(Menu().creditsBoxRect.width, 720);   // nor the credits
  // Opening the credits swaps the roles. After the change to 1000 the credits box becomes 900
  // wide, while Play stays at 704, the value for 1600, and does not move to 440.
  Tap(Menu().creditsRect);
  world->SetScreen(1000, 600);
  Frames(1);
  EXPECT_FLOAT_EQ(Menu().creditsBoxRect.width, 900);
  EXPECT_FLOAT_EQ(Menu().playRect.x, 704);
  EXPECT_EQ(Menu().creditsWindowRect, (gui::Rect{0, 0, 1000, 600}));
}

TEST_F(MenuLayout, StylesFollowTheWidthBandsAndTheSkinKeepsItsOwn) {
  Open("Main Menu", 1280, 720);
  // Taken by value, so it is a snapshot from before the screen changes. The references below point
  // into this copy, and the last checks compare the menu's skin with it.
  const gui::Skin skin = Menu().gameSkin;
  const gui::Style& plateSkin = skin.customStyles[2];
  const gui::Style& rectSkin = skin.customStyles[3];
  struct Case {
    int width;
    int button, label, link, title, textArea;
    gui::Edges border, margin, padding;
    gui::Vec2 plateOffset;
  };
  // The widths lie on both sides of each limit: 799 and 800, 1279 and 1280. From 1280 up the
  // skin's own numbers apply, apart from the link size, which is 29.
  const Case cases[] = {
      {799, 21, 17, 11, 41, 17, {2, 2, 2, 2}, {2, 2, 2, 2}, {2, 2, 1, 1}, {0, 2}},
      {800, 34, 29, 21, 64, 29, {4, 4, 4, 3}, {3, 3, 3, 3}, {4, 4, 2, 2}, {0, 4}},
      {1279, 34, 29, 21, 64, 29, {4, 4, 4, 3}, {3, 3, 3, 3}, {4, 4, 2, 2}, {0, 4}},
      {1280, rectSkin.fontSize, skin.customStyles[1].fontSize, 29, skin.customStyles[0].fontSize,
       skin.textArea.fontSize, rectSkin.border, rectSkin.margin, rectSkin.padding, plateSkin.contentOffset},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    world->SetScreen(c.width, 720);
    Frames(1);
    const MainMenu& m = Menu();
    // Below 1280 the three button styles share the band's numbers. From 1280 up they part: both
    // plate styles take customStyles[2] and the rectangular one customStyles[3], which is what the
    // conditions choose.
    for (const gui::Style* s : {&m.rectButtonStyle, &m.plateButtonStyle, &m.disabledPlateButtonStyle}) {
      EXPECT_EQ(s->fontSize, c.width >= 1280 && s != &m.rectButtonStyle ? plateSkin.fontSize : c.button);
      EXPECT_EQ(s->border, c.width >= 1280 && s != &m.rectButtonStyle ? plateSkin.border : c.border);
      EXPECT_EQ(s->margin, c.width >= 1280 && s != &m.rectButtonStyle ? plateSkin.margin : c.margin);
      EXPECT_EQ(s->padding, c.width >= 1280 && s != &m.rectButtonStyle ? plateSkin.padding : c.padding);
    }
    EXPECT_EQ(m.plateButtonStyle.contentOffset, c.plateOffset);
    // Unlike the plate's, this offset stays the skin's in all bands.
    EXPECT_EQ(m.rectButtonStyle.contentOffset, rectSkin.contentOffset);
    EXPECT_EQ(m.gameLabelStyle.fontSize, c.label);
    EXPECT_EQ(m.gameLinkLabelStyle.fontSize, c.link);
    EXPECT_EQ(m.titleLabelStyle.fontSize, c.title);
    EXPECT_EQ(m.textAreaStyle.fontSize, c.textArea);

    // The shadow is the title in grey, at the title's size in every band.
    EXPECT_EQ(m.titleShadowLabelStyle.fontSize, m.titleLabelStyle.fontSize);
    EXPECT_EQ(m.titleShadowLabelStyle.normal.textColor, (gui::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(Shown(ElementKind::Label, "Vortello!").fontSize, m.titleLabelStyle.fontSize);

    // The disabled plate is the plate with grey normal and hover text, and nothing else.
    gui::Style expected = m.plateButtonStyle;
    expected.normal.textColor = expected.hover.textColor = {0.5f, 0.5f, 0.5f, 1};
    const gui::Style& d = m.disabledPlateButtonStyle;
    EXPECT_EQ(d.normal.textColor, expected.normal.textColor);
    EXPECT_EQ(d.hover.textColor, expected.hover.textColor);
    EXPECT_EQ(d.active.textColor, expected.active.textColor);
    EXPECT_EQ(d.focused.textColor, expected.focused.textColor);
    EXPECT_EQ(d.normal.background, expected.normal.background);
    EXPECT_EQ(d.contentOffset, expected.contentOffset);
    EXPECT_EQ(d.font, expected.font);

    EXPECT_EQ(m.gameLinkLabelStyle.normal.textColor, (gui::Color{0.0745f, 0.435f, 0.545f, 1}));
    // Asserted first because the next line looks through the font.
    ASSERT_TRUE(m.gameLinkLabelStyle.font);
    EXPECT_EQ(m.gameLinkLabelStyle.font->path, "GUI/Fonts/RobotoBold");
  }
  // Copies only: the skin is as it was.
  EXPECT_EQ(Menu().gameSkin.customStyles[3].fontSize, rectSkin.fontSize);
  EXPECT_EQ(Menu().gameSkin.customStyles[2].border, plateSkin.border);
}

TEST_F(MenuLayout, ATextTooLongForItsButtonIsDrawnSmallerNeverLarger) {
  world->SetSystemLanguage("it");
  Open("Main Menu", 800, 480);
  // "Riconoscimenti" at the band's 34 is wider than its plate; "Gioca" fits.
  EXPECT_EQ(Shown(ElementKind::Button, "Gioca").fontSize, 34);
  gui::Element credits = Shown(ElementKind::Button, "Riconoscimenti");
  EXPECT_LT(credits.fontSize, 34);
  // Measures the text with a copy of the plate style set to the size actually drawn. Being smaller
  // than 34 is not enough: the shrunk text must also fit the button's width.
  EXPECT_LE(gui::CalcSize("Riconoscimenti",
                          [&] {
                            gui::Style s = Menu().plateButtonStyle;
                            s.fontSize = credits.fontSize;
                            return s;
                          }())
                .x,
            credits.rect.width);
  // The style itself keeps the band's size.
  EXPECT_EQ(Menu().plateButtonStyle.fontSize, 34);
}
