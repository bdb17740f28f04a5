// MainMenu: lifecycle, the back key, the order of every GUI pass, the title menu and the two
// sub-menus (context choice and player choice).

#include "menu/MainMenu.h"

#include <algorithm>

#include "data/BuildSettings.h"
#include "data/GameSettings.h"
#include "data/InterfaceTexts.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "gui/Gui.h"
#include "platform/Check.h"
#include "shell/Utility.h"

namespace {

// How far the panel under a text reaches past it, in pixels.
constexpr float PANEL_MARGIN = 12.0f;

int32_t CountPlayers(const std::string& mask) {
  return static_cast<int32_t>(std::count(mask.begin(), mask.end(), 'Y'));
}

std::string TexturePath(std::string_view name) { return std::string(GameSettings::TEXTURE_PATH) + std::string(name); }

}  // namespace

MainMenu::MainMenu() : self_(std::make_shared<MainMenu*>(this)) {}

// --- Lifecycle -----------------------------------------------------------------------------------

void MainMenu::OnCreated() {
  gameId = std::string(build_settings::ADS_GAME_ID);
  Localization();
}

void MainMenu::Localization() {
  const MainMenuTexts& t = MainMenuTextsFor(CurrentLanguage());
  gameTitle = t.gameTitle;
  playBtnLabel = t.playBtnLabel;
  customizeBtnLabel = t.customizeBtnLabel;
  audioOnBtnLabel = t.audioOnBtnLabel;
  audioOffBtnLabel = t.audioOffBtnLabel;
  creditsBtnLabel = t.creditsBtnLabel;
  exitBtnLabel = t.exitBtnLabel;
  premiumBtnLabel = t.premiumBtnLabel;
  moreGamesBtnLabel = t.moreGamesBtnLabel;
  peopleLabel = t.peopleLabel;
  friendsBtnLabel = t.friendsBtnLabel;
  customBtnLabel = t.customBtnLabel;
  backBtnLabel = t.backBtnLabel;
  startBtnLabel = t.startBtnLabel;
  noCustomSentencesLabel = t.noCustomSentencesLabel;
  deleteQuestionLabel = t.deleteQuestionLabel;
  yesBtnLabel = t.yesBtnLabel;
  noBtnLabel = t.noBtnLabel;
  customizeDareTabLabel = t.customizeDareTabLabel;
  customizeTruthTabLabel = t.customizeTruthTabLabel;
  saveNewDareBtnLabel = t.saveNewDareBtnLabel;
  saveNewTruthBtnLabel = t.saveNewTruthBtnLabel;
  insertDareLabel = t.insertDareLabel;
  insertTruthLabel = t.insertTruthLabel;
  tapToDeleteLabel = t.tapToDeleteLabel;
  saveFailedLabel = t.saveFailedLabel;
  goToInsertSentencesLabel = t.goToInsertSentencesLabel;
  playerNamesBtnLabel = t.playerNamesBtnLabel;
  everyoneOnceBtnLabel = t.everyoneOnceBtnLabel;
  playerNamesLabel = t.playerNamesLabel;
  doneBtnLabel = t.doneBtnLabel;
  playerNamesNotSavedLabel = t.playerNamesNotSavedLabel;
  creditsLabel.assign(t.creditsLabel.begin(), t.creditsLabel.end());
  const auto& links = CreditsLinkButtonLabels();
  creditsLinkButtonLabel.assign(links.begin(), links.end());
  ContextChoiceLocalization();
}

void MainMenu::OnFirstFrame() {
  if (clearPrefs) GameSettings::ClearAll();
  engine::Ads::Initialize(gameId, testMode);
  GameSettings::CheckGameVersion();
  MainMenuSpriteRectPositionAndSize();
  MenuButtonsSpriteRectPositionAndSize();
  ContextChoiceSpriteRectPositionAndSize();
  CreditsSpriteRectPositionAndSize();
  DeleteSentenceSpriteRectPositionAndSize();
  InsertSentencesSpriteRectPositionAndSize();
  GoToInsertSentencesSpriteRectPositionAndSize();
  PlayerNamesSpriteRectPositionAndSize();
  ThumbTargets();
  peopleNumber = CountPlayers(GameSettings::LoadPlayerSlots());
  audioManager = GetComponent<AudioManager>();
  VORTELLO_CHECK(audioManager, "the menu plays through an AudioManager: add one to its object");
}

bool MainMenu::TitleMenuShown() const {
  return !showCreditsWindow && !showChooseContextMenuButtons && !showChoosePeopleMenuButtons &&
         !showInsertSentencesWindow && !showGoToInsertSentencesWindow;
}

void MainMenu::OnFrame() {
  // One chain: the first state that holds takes the back key. The delete question comes before
  // the editor so that it closes alone.
  TakeShared();
  if (engine::Input::BackReleased()) {
    // The import question and the share screen stand in front of everything and close first.
    if (showImportWindow) {
      showImportWindow = false;
    } else if (showShareWindow) {
      showShareWindow = false;
    } else if (TitleMenuShown()) {
      Utility::Quit();
    } else if (showCreditsWindow) {
      showCreditsWindow = false;
    } else if (showAdultsQuestionWindow) {
      // Back to the context choice, nothing stored.
      showAdultsQuestionWindow = false;
    } else if (showChooseContextMenuButtons) {
      showChooseContextMenuButtons = false;
    } else if (showPlayerNamesWindow) {
      // The names window opens over the player choice and closes alone, saving nothing.
      CloseNamesWindow();
    } else if (showChoosePeopleMenuButtons) {
      showChooseContextMenuButtons = true;
      showChoosePeopleMenuButtons = false;
    } else if (showDeleteSentenceWindow) {
      showDeleteSentenceWindow = false;
    } else if (showInsertSentencesWindow) {
      showInsertSentencesWindow = false;
    } else if (showGoToInsertSentencesWindow) {
      // The first-time flag stays: the invitation comes again on the next customize tap.
      showGoToInsertSentencesWindow = false;
    }
  }

  // With the flags as the back key left them.
  if (TitleMenuShown()) MainMenuSpriteRectPositionAndSize();
  if (showChooseContextMenuButtons || showChoosePeopleMenuButtons) MenuButtonsSpriteRectPositionAndSize();
  if (showChooseContextMenuButtons) ContextChoiceSpriteRectPositionAndSize();
  if (showAdultsQuestionWindow) AdultsQuestionSpriteRectPositionAndSize();
  if (showCreditsWindow) CreditsSpriteRectPositionAndSize();
  if (showDeleteSentenceWindow) DeleteSentenceSpriteRectPositionAndSize();
  if (showInsertSentencesWindow) InsertSentencesSpriteRectPositionAndSize();
  if (showGoToInsertSentencesWindow) GoToInsertSentencesSpriteRectPositionAndSize();
  if (showPlayerNamesWindow) PlayerNamesSpriteRectPositionAndSize();
  if (showShareWindow) MakeShareCode();
  if (showShareWindow) ShareSpriteRectPositionAndSize();
  if (showImportWindow) ImportSpriteRectPositionAndSize();
  ThumbTargets();
  NameComingPictures();
}

void MainMenu::OnGuiPass() {
  CustomStyles();
  if (TitleMenuShown()) MainMenuButtons();
  // The Spicy question stands in place of the context choice, as the names window does.
  if (showChooseContextMenuButtons && !showAdultsQuestionWindow) ChooseContextMenuButtons();
  // The names window covers the player choice, as the editor covers the title menu.
  if (showChoosePeopleMenuButtons && !showPlayerNamesWindow) ChoosePeopleMenuButtons();

  // Issued 1, 3, 2, 4. The toolkit puts a window shown for the first time in front, so the
  // delete question, opened from the editor, stands in front of it.
  if (showCreditsWindow) {
    creditsWindowRect = gui::Window(
        CREDITS_WINDOW_ID, creditsWindowRect, [this](int id) { CreditsWindow(id); }, "", gameSkin.window);
  }
  if (showDeleteSentenceWindow) {
    deleteSentenceWindowRect = gui::Window(
        DELETE_SENTENCE_WINDOW_ID, deleteSentenceWindowRect, [this](int id) { DeleteSentenceWindow(id); }, "",
        gameSkin.window);
  }
  if (showInsertSentencesWindow) {
    insertSentencesWindowRect = gui::Window(
        INSERT_SENTENCES_WINDOW_ID, insertSentencesWindowRect, [this](int id) { InsertSentencesWindow(id); }, "",
        gameSkin.box);
  }
  if (showGoToInsertSentencesWindow) {
    goToInsertSentencesWindowRect = gui::Window(
        GOTO_INSERT_SENTENCES_WINDOW_ID, goToInsertSentencesWindowRect,
        [this](int id) { GoToInsertSentencesWindow(id); }, "", gameSkin.window);
  }
  if (showPlayerNamesWindow) {
    playerNamesWindowRect = gui::Window(
        PLAYER_NAMES_WINDOW_ID, playerNamesWindowRect, [this](int id) { PlayerNamesWindow(id); }, "", gameSkin.box);
  }
  if (showAdultsQuestionWindow) {
    adultsQuestionWindowRect = gui::Window(
        ADULTS_QUESTION_WINDOW_ID, adultsQuestionWindowRect, [this](int id) { AdultsQuestionWindow(id); }, "",
        gameSkin.window);
  }
  if (showShareWindow) {
    shareWindowRect = gui::Window(
        SHARE_WINDOW_ID, shareWindowRect, [this](int id) { ShareWindow(id); }, "", gameSkin.box);
  }
  if (showImportWindow) {
    importWindowRect = gui::Window(
        IMPORT_WINDOW_ID, importWindowRect, [this](int id) { ImportWindow(id); }, "", gameSkin.window);
  }
}

// --- Title menu ----------------------------------------------------------------------------------

void MainMenu::MainMenuButtons() {
  gui::Label(titleShadowRect, gameTitle, titleShadowLabelStyle);
  gui::Label(titleRect, gameTitle, titleLabelStyle);

  if (FitButton(playRect, playBtnLabel, plateButtonStyle)) {
    PlayClip(AudioManager::BUTTON_SOUND);
    showChooseContextMenuButtons = true;
  }

  // Asked on every pass, so the button turns enabled as soon as a video is ready.
  if (engine::Ads::IsReady(engine::Ads::REWARDED_PLACEMENT)) {
    if (FitButton(customizeRect, customizeBtnLabel, plateButtonStyle)) {
      PlayClip(AudioManager::BUTTON_SOUND);
      if (GameSettings::LoadFirstTimeCustomization()) {
        showGoToInsertSentencesWindow = true;
      } else {
        ShowRewardedAd();
      }
    }
  } else if (FitButton(customizeRect, customizeBtnLabel, disabledPlateButtonStyle)) {
    PlayClip(AudioManager::REFUSED_SOUND);
  }

  // The label names what a tap does: "Audio Off" while the sound is on.
  std::string audioActive = GameSettings::LoadAudioActive();
  if (FitButton(audioRect, audioActive == "Y" ? audioOffBtnLabel : audioOnBtnLabel, plateButtonStyle)) {
    PlayClip(AudioManager::BUTTON_SOUND);
    GameSettings::SaveAudioActive(audioActive == "Y" ? "N" : "Y");
  }

  if (FitButton(creditsRect, creditsBtnLabel, plateButtonStyle)) {
    PlayClip(AudioManager::BUTTON_SOUND);
    showCreditsWindow = true;
  }

  if (FitButton(exitRect, exitBtnLabel, plateButtonStyle)) {
    PlayClip(AudioManager::BUTTON_SOUND);
    Utility::Quit();
  }

  if (FitButton(moreGamesRect, moreGamesBtnLabel, rectButtonStyle)) {
    PlayClip(AudioManager::BUTTON_SOUND);
    engine::Device::OpenLink(build_settings::MORE_GAMES_URL);
  }

  if (FitButton(premiumRect, premiumBtnLabel, rectButtonStyle)) {
    PlayClip(AudioManager::BUTTON_SOUND);
    engine::Device::OpenLink(build_settings::PREMIUM_URL);
  }
}

// --- Context choice --------------------------------------------------------------------------------

void MainMenu::ChooseContextMenuButtons() {
  if (FitButton(customBtnRect, customBtnLabel, plateButtonStyle)) {
    PlayClip(AudioManager::BUTTON_SOUND);
    GameSettings::SaveContext(GameSettings::CUSTOM_CONTEXT);
    showChooseContextMenuButtons = false;
    showChoosePeopleMenuButtons = true;
  }
  if (FitButton(friendsBtnRect, friendsBtnLabel, plateButtonStyle)) {
    PlayClip(AudioManager::BUTTON_SOUND);
    GameSettings::SaveContext(GameSettings::FRIENDS_CONTEXT);
    showChooseContextMenuButtons = false;
    showChoosePeopleMenuButtons = true;
  }
  if (FitButton(backBtnRect, backBtnLabel, BottomRowStyle(backBtnRect, backBtnLabel))) {
    PlayClip(AudioManager::BUTTON_SOUND);
    showChooseContextMenuButtons = false;
  }
  ChoosePackButtons();
}

// --- Player choice ---------------------------------------------------------------------------------

void MainMenu::ChoosePeopleMenuButtons() {
  // A Custom game needs at least one dare and one truth of the group's own.
  bool customIncomplete = GameSettings::LoadContext() == GameSettings::CUSTOM_CONTEXT &&
                          (GameSettings::LoadDares().empty() || GameSettings::LoadTruths().empty());
  if (customIncomplete) {
    LabelOnPanel(warningNoCustomSentencesLabelRect, noCustomSentencesLabel);
  } else {
    LabelOnPanel(gameMenuLabelRect, peopleLabel + std::to_string(peopleNumber));

    const gui::Style& avatarStyle = gameSkin.Custom(AVATAR_SLOT);
    platform::Texture minus = engine::Resources::LoadTexture(TexturePath("minus"));
    platform::Texture plus = engine::Resources::LoadTexture(TexturePath("plus"));
    // The mask as its twelve slots, whatever was stored: a tap writes all twelve back, so the
    // first tap leaves a clean mask that keeps every "Y" of the first twelve slots.
    std::string mask = GameSettings::LoadPlayerSlots();
    for (size_t i = 0; i < MAX_PLAYERS && i < avatarBtnRect.size() && i < mask.size(); ++i) {
      platform::Texture avatar =
          engine::Resources::LoadTexture(std::string(GameSettings::MODEL_SPRITE_PATH) + std::to_string(i));
      if (gui::Button(avatarBtnRect[i], avatar, avatarStyle)) {
        PlayClip(AudioManager::BUTTON_SOUND);
        // A selected player leaves only while more than two remain; at two the "Y" is rewritten.
        mask[i] = mask[i] == 'Y' && peopleNumber > MIN_PLAYERS ? 'N' : 'Y';
        GameSettings::SavePeople(mask);
        peopleNumber = CountPlayers(mask);
      }
      if (mask[i] == 'Y' && peopleNumber > MIN_PLAYERS) {
        gui::DrawTexture(plusMinusBtnRect[i], minus);
      } else if (mask[i] == 'N') {
        gui::DrawTexture(plusMinusBtnRect[i], plus);
      }
    }
    TileNames();

    if (FitButton(nextBtnRect, startBtnLabel, BottomRowStyle(nextBtnRect, startBtnLabel))) {
      PlayClip(AudioManager::BUTTON_SOUND);
      StartRoutine(Utility::LoadSceneWithLoadingIndex(GameSettings::GAME_SCENE, 0.0f));
    }

    if (FitButton(playerNamesBtnRect, playerNamesBtnLabel, BottomRowStyle(playerNamesBtnRect, playerNamesBtnLabel))) {
      PlayClip(AudioManager::BUTTON_SOUND);
      OpenNamesWindow();
    }
    EveryoneOnceSwitch();
  }

  if (FitButton(backBtnRect, backBtnLabel, BottomRowStyle(backBtnRect, backBtnLabel))) {
    PlayClip(AudioManager::BUTTON_SOUND);
    showChooseContextMenuButtons = true;
    showChoosePeopleMenuButtons = false;
  }
}

void MainMenu::LabelOnPanel(gui::Rect rect, const std::string& text) {
  if (gui::IsRepaint()) {
    // As wide as the text (at most the rectangle) and as tall as the text wrapped in it.
    float width = std::min(rect.width, gui::CalcSize(text, gameLabelStyle).x);
    float height = gui::CalcHeight(text, gameLabelStyle, rect.width);
    gui::Box({rect.x - PANEL_MARGIN, rect.y, width + 2.0f * PANEL_MARGIN, height + PANEL_MARGIN}, "", gameSkin.box);
  }
  gui::Label(rect, text, gameLabelStyle);
}
