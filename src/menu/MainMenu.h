#pragma once
// MainMenu: the menu screen. From the title menu the group goes to the context choice (Custom
// or Friends), then to the player choice, whose start button loads the game screen. The same
// screen toggles sound, opens the credits and the two store links, and leads through a
// rewarded video to the custom sentence editor. Its state is six flags:
//
//   state              ChooseContext ChoosePeople Credits GoToInsert InsertSentences DeleteSentence
//   Title              -             -            -       -          -               -
//   Context choice     x             -            -       -          -               -
//   Player choice      -             x            -       -          -               -
//   Credits            -             -            x       -          -               -
//   Editor invitation  -             -            -       x          -               -
//   Editor             -             -            -       -          x               -
//   Delete question    -             -            -       -          x               x
//
// Over the player choice, the players' names window (showPlayerNamesWindow) may be open; in
// place of the context choice, the Spicy pack's question (showAdultsQuestionWindow).
// The back key walks back one state at a time and quits from the title menu. Nothing is kept
// across scene loads: what outlives the screen goes through GameSettings.
//
// Sections: lifecycle and flow (MainMenu.cpp); layout (MenuLayout.cpp); styles
// (MenuStyles.cpp); credits (MenuCredits.cpp); editor, delete question, invitation and the
// rewarded video (MenuEditor.cpp); the players' names window (MenuPlayerNames.cpp); the
// context choice's packs, descriptions, switch and Spicy question (MenuContextChoice.cpp).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameSettings.h"
#include "data/SharedLists.h"
#include "engine/Ads.h"
#include "engine/Object.h"
#include "gui/Style.h"
#include "platform/Backend.h"
#include "shell/AudioManager.h"

class MainMenu : public engine::Component {
 public:
  // --- Limits ------------------------------------------------------------------------------------
  static constexpr int32_t CREDITS_WINDOW_ID = 1;
  static constexpr int32_t INSERT_SENTENCES_WINDOW_ID = 2;
  static constexpr int32_t DELETE_SENTENCE_WINDOW_ID = 3;
  static constexpr int32_t GOTO_INSERT_SENTENCES_WINDOW_ID = 4;
  static constexpr int32_t PLAYER_NAMES_WINDOW_ID = 5;
  static constexpr int32_t ADULTS_QUESTION_WINDOW_ID = 6;
  static constexpr int32_t SHARE_WINDOW_ID = 7;
  static constexpr int32_t IMPORT_WINDOW_ID = 8;
  // How long Undo stands in place of the delete hint after a delete.
  static constexpr float UNDO_SECONDS = 10.0f;
  // Avatar slots of the player choice; a stored mask is walked no further than this.
  static constexpr size_t MAX_PLAYERS = GameSettings::PLAYER_SLOTS;
  // The fewest players a game keeps: a tap never removes a player below it.
  static constexpr int32_t MIN_PLAYERS = 2;
  // The editor's text area, in code points.
  static constexpr int NEW_SENTENCE_MAX_LENGTH = 140;
  // The skin's custom style slots the screen reads; the scene's skin fills each of them.
  static constexpr size_t TITLE_SLOT = 0;
  static constexpr size_t LABEL_SLOT = 1;
  static constexpr size_t PLATE_SLOT = 2;   // the plate buttons (Play, Customize, ...)
  static constexpr size_t BUTTON_SLOT = 3;  // the rectangular buttons
  static constexpr size_t AVATAR_SLOT = 4;  // the player choice's avatars, used as they are
  static constexpr size_t SLOT_COUNT = 5;

  // --- Set by the scene ------------------------------------------------------------------------
  // Names what the game screen will draw (engine/Coming.h), while the player choice shows; set
  // by the scenes, which know that screen.
  std::function<void()> nameGamePictures;
  bool clearPrefs = false;
  gui::Skin gameSkin;

  MainMenu();

  // --- Lifecycle ---------------------------------------------------------------------------------
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnGuiPass() override;

  // Requests the rewarded video when one is ready; a finished one opens the editor.
  void ShowRewardedAd();

  // --- The screen's operations -------------------------------------------------------------------
  void Localization();
  void MainMenuButtons();
  void ChooseContextMenuButtons();
  void ChoosePeopleMenuButtons();
  void CreditsWindow(int id);
  void InsertSentencesWindow(int id);
  void DeleteSentenceWindow(int id);
  // savedSentence from the stored list shown by the editor.
  void ShowSavedSentences(std::string stored);
  void GoToInsertSentencesWindow(int id);
  void PlayerNamesWindow(int id);
  // What the advertising service reports for the rewarded video.
  void HandleShowResult(engine::ShowResult result);
  void MainMenuSpriteRectPositionAndSize();
  void MenuButtonsSpriteRectPositionAndSize();
  void CreditsSpriteRectPositionAndSize();
  void DeleteSentenceSpriteRectPositionAndSize();
  void InsertSentencesSpriteRectPositionAndSize();
  void GoToInsertSentencesSpriteRectPositionAndSize();
  void PlayerNamesSpriteRectPositionAndSize();
  void CustomStyles();

  // --- Fields: what the screen's files share -------------------------------------------------------
  AudioManager* audioManager = nullptr;
  // Plays one of the AudioManager's clips; a screen without one is a check made at its creation.
  void PlayClip(int clip) {
    if (audioManager) audioManager->PlaySelectedAudioClip(clip);
  }
  std::string gameId;
  bool testMode = false;
  gui::Rect playRect, customizeRect, audioRect, creditsRect, exitRect, premiumRect, moreGamesRect, titleRect,
      titleShadowRect;
  std::string gameTitle, playBtnLabel, customizeBtnLabel, audioOnBtnLabel, audioOffBtnLabel, creditsBtnLabel,
      exitBtnLabel, premiumBtnLabel, moreGamesBtnLabel;
  gui::Rect creditsWindowRect, creditsBoxRect;
  std::vector<gui::Rect> creditsLabelRect, creditsLinkButtonLabelRect;
  gui::Rect exitCreditsRect;
  bool showCreditsWindow = false;
  std::vector<std::string> creditsLabel, creditsLinkButtonLabel;
  gui::Rect insertSentencesWindowRect, dareTabRect, truthTabRect, newSentenceLabelRect, newSentenceTextAreaRect,
      insertNewSentenceBtnRect, sentencesListViewRect, exitInsertSentencesRect, tapToDeleteLabelRect;
  bool showInsertSentencesWindow = false;
  std::string customizeDaresOrTruths = "D";
  std::string newSentence;
  std::vector<std::string> savedSentence;
  std::string savedSentenceList;      // the stored text savedSentence was split from
  uint64_t savedSentenceVersion = 0;  // changes with savedSentence
  gui::Vec2 scrollPosition;
  std::string customizeDareTabLabel, customizeTruthTabLabel, saveNewDareBtnLabel, saveNewTruthBtnLabel, insertDareLabel,
      insertTruthLabel, tapToDeleteLabel, saveFailedLabel;
  // From a save the store could not write until the next one it could.
  bool showSaveFailedLabel = false;
  gui::Rect gameMenuLabelRect, warningNoCustomSentencesLabelRect, friendsBtnRect, customBtnRect;
  std::vector<gui::Rect> avatarBtnRect, plusMinusBtnRect;
  gui::Rect nextBtnRect, backBtnRect;
  bool showChooseContextMenuButtons = false;
  bool showChoosePeopleMenuButtons = false;
  std::string peopleLabel, noCustomSentencesLabel, friendsBtnLabel, customBtnLabel, backBtnLabel, startBtnLabel;
  int32_t peopleNumber = 0;
  gui::Rect deleteSentenceWindowRect, deleteSentenceBoxRect, deleteSentenceLabelRect, deleteSentenceOkBtnRect,
      deleteSentenceNoBtnRect;
  bool showDeleteSentenceWindow = false;
  int32_t deleteSentenceIndex = 0;
  std::string deleteQuestionLabel, yesBtnLabel, noBtnLabel;
  gui::Rect goToInsertSentencesWindowRect, goToInsertSentencesBoxRect, goToInsertSentencesLabelRect,
      goToInsertSentencesOkBtnRect, goToInsertSentencesNoBtnRect;
  bool showGoToInsertSentencesWindow = false;
  // The rewarded video that Yes played is on, and the editor opens when it is over.
  bool videoOpensEditor = false;
  std::string goToInsertSentencesLabel;
  gui::Style rectButtonStyle, plateButtonStyle, disabledPlateButtonStyle, gameLabelStyle, gameLinkLabelStyle,
      titleLabelStyle, titleShadowLabelStyle, textAreaStyle;

  // The players' names window: opened by its button in the player choice, one avatar and text
  // area per player who is in (row k for the k-th player), Done saves them all at once.
  gui::Rect playerNamesBtnRect, playerNamesWindowRect, playerNamesLabelRect, playerNamesDoneBtnRect,
      playerNamesNotSavedLabelRect;
  std::vector<gui::Rect> playerNameAvatarRect, playerNameTextAreaRect;
  // Where the rows at a thumb's size do not all fit (a keyboard up), the rows shown: from
  // playerNamesFirstRow, playerNamesShownRows of them; the page holds playerNamesPageRow, the row
  // Enter or Tab moved to.
  size_t playerNamesFirstRow = 0, playerNamesShownRows = MAX_PLAYERS, playerNamesPageRow = 0;
  bool showPlayerNamesWindow = false;
  // The names as typed, by avatar slot; loaded from the store when the window opens.
  GameSettings::PlayerNames playerNames;
  // The last Done could not save: the window stays open with the typed names and says so.
  bool playerNamesNotSaved = false;
  // The names shown were not read from the store (it failed): Done reads it again first.
  bool playerNamesUnread = false;
  std::string playerNamesBtnLabel, playerNamesLabel, doneBtnLabel, playerNamesNotSavedLabel;

  // Everyone once (MenuEveryoneOnce.cpp): the switch between Back and Names, pressed-looking
  // while on; and each named player's name on their tile.
  std::string everyoneOnceBtnLabel;
  gui::Rect EveryoneOnceRect() const;
  void EveryoneOnceSwitch();
  void TileNames();

  // The context choice beside Friends and Custom: the packs in context order (element k is
  // context 3 + k), a description under every catalogue, and the switch "Add Our Sentences".
  static constexpr size_t PACK_COUNT = GameSettings::PACK_CONTEXTS.size();
  void ContextChoiceLocalization();
  void ChoosePackButtons();
  // From the frame step while the context choice is shown: after MenuButtons..., whose
  // Friends and Custom rectangles it keeps on a landscape screen and moves on a portrait one.
  void ContextChoiceSpriteRectPositionAndSize();
  void AdultsQuestionSpriteRectPositionAndSize();
  void AdultsQuestionWindow(int id);
  std::array<gui::Rect, PACK_COUNT> packBtnRect, packDescriptionRect;
  gui::Rect friendsDescriptionRect, customDescriptionRect, addOursBtnRect, addOursMarkRect;
  std::array<std::string, PACK_COUNT> packBtnLabel, packDescriptionLabel;
  std::string friendsDescriptionLabel, customDescriptionLabel, addOursBtnLabel;
  gui::Rect adultsQuestionWindowRect, adultsQuestionBoxRect, adultsQuestionLabelRect, adultsYesBtnRect, adultsNoBtnRect;
  bool showAdultsQuestionWindow = false;
  std::string adultsQuestionLabel, adultsYesBtnLabel, adultsNoBtnLabel;
  gui::Style descriptionLabelStyle;

  // --- The lists as they travel (MenuShare.cpp) ----------------------------------------------------
  // The editor's Share and Export buttons, and Undo in place of the delete hint after a delete.
  void EditorShareButtons();
  // True when Undo took the hint's place.
  bool UndoButton();
  // Keeps what a delete took, for Undo.
  void RememberDeleted(const std::string& sentence, size_t index);
  void ShareWindow(int id);
  void ImportWindow(int id);
  void ShareSpriteRectPositionAndSize();
  // The share link and its code once the device has them (see EditorShareButtons).
  void MakeShareCode();
  void ImportSpriteRectPositionAndSize();
  // The tab styles (the open one pressed in) and the delete question's safe NO and destructive YES.
  void ForgivingStyles();
  // Takes what was shared with the game and opens the import question on it.
  void TakeShared();
  // Draws `qr` into `rect` (a square) with its quiet zone of four modules.
  static void DrawQrCode(gui::Rect rect, const platform::QrModules& qr);

  gui::Rect shareBtnRect, exportBtnRect, importBtnRect, undoBtnRect;
  // Upright, the row Share, Export and Import share above Exit's (MenuLayoutPortrait.cpp).
  gui::Rect editorToolsRect;
  gui::Rect shareWindowRect, shareQrRect, shareLabelRect, shareCountLabelRect, shareStatusLabelRect, shareCloseBtnRect,
      shareSendBtnRect;
  gui::Rect importWindowRect, importBoxRect, importLabelRect, importOkBtnRect, importNoBtnRect;
  bool showShareWindow = false;
  bool showImportWindow = false;
  std::string shareLink;        // the link the share screen shows; empty while the device packs it
  platform::QrModules shareQr;  // its code; size 0 when the link is too long for one
  bool shareMaking = false;     // the link or its code is still to come from the device
  std::string sharePage;        // the page the link opens
  SharedLists shareLists;       // what the link carries
  size_t shareDares = 0, shareTruths = 0;
  std::string exportStatusLabel;
  std::string shareStatusLabel;  // what became of the link sent from the share screen  // where the last export went,
                                 // or that it failed
  SharedLists importLists;       // what the import question would add
  std::string importLabel;       // the question, or why nothing is added
  bool importAsks = false;       // the question has YES and NO; else one OK
  // The last delete, for Undo: the sentence, its place and its tab, until undoUntil (clock).
  std::string undoSentence, undoTab;
  size_t undoIndex = 0;
  float undoUntil = -1.0f;
  float exportStatusUntil = -1.0f;  // the export's result stands in the hint's place until then
  gui::Style selectedTabStyle, safeButtonStyle, destructiveButtonStyle;

  // gui::Button and gui::Label, with the font made smaller where the text would not fit the
  // rectangle (a word never breaks in two): the style's size is the largest a text is drawn at.
  // `room`, where given, is the space the text may take, from the rectangle's corner.
  static bool FitButton(gui::Rect rect, std::string_view text, const gui::Style& style);
  static bool FitButton(gui::Rect rect, std::string_view text, const gui::Style& style, gui::Rect room);
  static void FitLabel(gui::Rect rect, std::string_view text, const gui::Style& style);
  static void FitLabel(gui::Rect rect, std::string_view text, const gui::Style& style, gui::Rect room);
  // `style` on one line, its font made smaller until a line fits the rectangle's height.
  static gui::Style FitOneLine(gui::Rect rect, const gui::Style& style);
  // Upright, the button style of the choices' bottom row: one line, made smaller until it fits
  // `rect`'s width, so that a long word does not wrap inside a third of the row. Elsewhere the
  // button style as it is.
  gui::Style BottomRowStyle(gui::Rect rect, std::string_view text) const;

 private:
  // The portrait layouts, on a screen taller than wide (MenuLayoutPortrait.cpp): each of the
  // layout operations above calls its own in place of the landscape fractions.
  void MainMenuPortraitRects();
  void MenuButtonsPortraitRects();
  void CreditsPortraitRects();
  void QuestionPortraitRects(gui::Rect& window, gui::Rect& box, gui::Rect& label, gui::Rect& ok, gui::Rect& no);
  void InsertSentencesPortraitRects();
  void PlayerNamesPortraitRects();
  // On a touch screen held sideways (MenuTouchLayout.cpp): the rows that the grown targets would
  // push over each other, laid out anew.
  bool ThumbSidewaysNames();
  bool ThumbSidewaysCredits();
  void ThumbSidewaysPeopleLabel();
  // The names window's rows inside `area`, one a player who is in (MenuTouchLayout.cpp): in
  // `columns` (from, to) side by side `columnGap` apart, each row at most `row` tall and `gap`
  // below the last, the text area `textGap` right of the avatar.
  void NameRows(gui::Rect area, std::pair<size_t, size_t> columns, float row, float gap, float columnGap,
                float textGap);
  // On a touch screen, every control that takes a tap grown to a thumb's target.
  void ThumbTargets();

  // None of the panels that hide it is shown.
  bool TitleMenuShown() const;
  // Names what the screens a tap away will draw (engine/Coming.h); every frame.
  void NameComingPictures();
  // The player choice's texts lie on the dark background: a panel of the skin's box goes
  // under them, as tall as the text.
  void LabelOnPanel(gui::Rect rect, const std::string& text);
  // The names window, with the stored names; closing it forgets what was typed.
  void OpenNamesWindow();
  void CloseNamesWindow();
  // Moves the focus to the name of row `row`, showing its page.
  void ShowNameRow(size_t row);
  // When the names shown came from a failed read: the store read again, its names in the slots
  // left empty.
  void RereadNames(GameSettings::PlayerNames& names);
  // Stores `context` and goes on to the player choice.
  void ChooseContext(int32_t context);
  // A description, centred on a panel of the skin's box.
  void Description(gui::Rect rect, const std::string& text);

  // The video's result may come after this screen is gone (a scene load during the video):
  // the callback holds this weakly and then does nothing.
  std::shared_ptr<MainMenu*> self_;
};
