// MainMenu: the way into the custom sentence editor (the invitation and the rewarded video),
// the editor itself and its delete question.
//
// The custom lists are the group's own words: a sentence is stored exactly as typed, and only
// the one the group confirms is ever removed. Sentences are joined by "|" in the store, so a
// sentence with a "|" in it is refused. A save the store could not write keeps the text in
// the field and says so until a save is written.

#include <string>
#include <string_view>
#include <vector>

#include "data/CustomList.h"
#include "data/GameSettings.h"
#include "data/SentenceDraw.h"
#include "engine/Log.h"
#include "gui/Gui.h"
#include "gui/TextLayout.h"
#include "menu/MainMenu.h"
#include "shell/WidthBand.h"

namespace {

constexpr char SEPARATOR = SENTENCE_SEPARATOR;
// The keyboard's Enter key in the editor's field: it saves the sentence.
constexpr std::string_view SAVE_KEY_HINT = "done";
// What the field never takes: a sentence is one line.
constexpr std::string_view ONE_LINE = "\n\r";

}  // namespace

// --- The rewarded video ----------------------------------------------------------------------------

void MainMenu::ShowRewardedAd() {
  if (!engine::Ads::IsReady(engine::Ads::REWARDED_PLACEMENT)) return;
  std::weak_ptr<MainMenu*> menu = self_;
  engine::Ads::Show(engine::Ads::REWARDED_PLACEMENT, [menu](engine::ShowResult result) {
    if (auto alive = menu.lock()) (*alive)->HandleShowResult(result);
  });
}

void MainMenu::HandleShowResult(engine::ShowResult result) {
  videoOpensEditor = false;
  switch (result) {
    case engine::ShowResult::Failed: engine::Log::Error("Video failed to show."); break;
    case engine::ShowResult::Skipped: engine::Log::Info("Video was skipped."); break;
    case engine::ShowResult::Finished:
      showInsertSentencesWindow = true;
      engine::Log::Info("Video completed. Offer a reward to the player.");
      break;
  }
}

// --- Editor invitation -------------------------------------------------------------------------------

void MainMenu::GoToInsertSentencesWindow(int id) {
  (void)id;
  gui::Box(goToInsertSentencesBoxRect, "", gameSkin.box);
  FitLabel(goToInsertSentencesLabelRect, goToInsertSentencesLabel, gameLabelStyle);
  if (FitButton(goToInsertSentencesOkBtnRect, yesBtnLabel, rectButtonStyle)) {
    PlayClip(AudioManager::BUTTON_SOUND);
    showGoToInsertSentencesWindow = false;
    GameSettings::SaveFirstTimeCustomization(false);
    videoOpensEditor = engine::Ads::IsReady(engine::Ads::REWARDED_PLACEMENT);
    ShowRewardedAd();
  }
  if (FitButton(goToInsertSentencesNoBtnRect, noBtnLabel, rectButtonStyle)) {
    PlayClip(AudioManager::BUTTON_SOUND);
    showGoToInsertSentencesWindow = false;
    GameSettings::SaveFirstTimeCustomization(false);
  }
}

// --- Sentence editor ---------------------------------------------------------------------------------

void MainMenu::InsertSentencesWindow(int id) {
  (void)id;
  // The toolkit keeps no current skin: the scroll view below is handed gameSkin itself.

  // A tap saves only a sentence that is not blank and has no separator, and never under an
  // open question. newSentence is the text as the last pass left it.
  auto saveCounts = [this] {
    return !gui::text::IsBlank(newSentence) && newSentence.find(SEPARATOR) == std::string::npos &&
           !showDeleteSentenceWindow;
  };
  auto saved = [this](bool written) {
    showSaveFailedLabel = !written;
    // Not written: the text stays in the field for another tap, and no accept sound plays.
    if (!written) return;
    PlayClip(AudioManager::BUTTON_SOUND);
    newSentence.clear();
    gui::FocusControl("");
  };

  // A sentence is one line: Enter in its field saves it, as the Save button does.
  bool enter = gui::KeyPressed(platform::Key::Enter) && gui::HasTextFocus();

  // The tab switched by a tap shows from the next pass: this one still draws the old tab.
  if (customizeDaresOrTruths == "D") {
    FitLabel(dareTabRect, customizeDareTabLabel, selectedTabStyle);
    if (FitButton(truthTabRect, customizeTruthTabLabel, rectButtonStyle)) {
      PlayClip(AudioManager::BUTTON_SOUND);
      customizeDaresOrTruths = "T";
    }
    FitLabel(newSentenceLabelRect, insertDareLabel, gameLabelStyle);
    if ((FitButton(insertNewSentenceBtnRect, saveNewDareBtnLabel, rectButtonStyle) || enter) && saveCounts()) {
      saved(GameSettings::SaveDares(CustomList::Appended(GameSettings::LoadDares(), newSentence)));
    }
    ShowSavedSentences(GameSettings::LoadDares());
  } else if (customizeDaresOrTruths == "T") {
    if (FitButton(dareTabRect, customizeDareTabLabel, rectButtonStyle)) {
      PlayClip(AudioManager::BUTTON_SOUND);
      customizeDaresOrTruths = "D";
    }
    FitLabel(truthTabRect, customizeTruthTabLabel, selectedTabStyle);
    FitLabel(newSentenceLabelRect, insertTruthLabel, gameLabelStyle);
    if ((FitButton(insertNewSentenceBtnRect, saveNewTruthBtnLabel, rectButtonStyle) || enter) && saveCounts()) {
      saved(GameSettings::SaveTruths(CustomList::Appended(GameSettings::LoadTruths(), newSentence)));
    }
    ShowSavedSentences(GameSettings::LoadTruths());
  }

  gui::SetNextEnterKeyHint(SAVE_KEY_HINT);
  newSentence = gui::TextArea(newSentenceTextAreaRect, newSentence, NEW_SENTENCE_MAX_LENGTH, textAreaStyle, ONE_LINE);

  gui::BeginArea(sentencesListViewRect, gameSkin.box);
  scrollPosition = gui::BeginScrollView(scrollPosition, false, true, gameSkin);
  gui::BeginVertical();
  // Only the empty list is one empty item. Any other list shows all its items, an empty one
  // among them too, so that nothing stored is hidden from the group.
  bool emptyList = savedSentence.size() == 1 && savedSentence[0].empty();
  if (!emptyList) {
    // Only the rows that show are laid out and drawn: a list of thousands costs what it shows.
    // On a thumb's screen a row grows to a thumb's target; its text keeps its size.
    gui::Style rowStyle = gameLabelStyle;
    rowStyle.minHeight = ThumbTarget();
    int tapped = gui::LayoutButtons(
        savedSentence.size(), savedSentenceVersion,
        [this](size_t i) { return std::to_string(i + 1) + ") " + savedSentence[i]; }, rowStyle);
    if (tapped >= 0 && !showDeleteSentenceWindow) {
      PlayClip(AudioManager::BUTTON_SOUND);
      deleteSentenceIndex = static_cast<int32_t>(tapped);
      showDeleteSentenceWindow = true;
    }
  }
  gui::EndVertical();
  gui::EndScrollView();
  gui::EndArea();

  if (!UndoButton()) {
    FitLabel(tapToDeleteLabelRect, showSaveFailedLabel ? saveFailedLabel : tapToDeleteLabel, gameLabelStyle);
  }
  EditorShareButtons();

  if (FitButton(exitInsertSentencesRect, exitBtnLabel, rectButtonStyle) && !showDeleteSentenceWindow) {
    PlayClip(AudioManager::BUTTON_SOUND);
    showInsertSentencesWindow = false;
    undoUntil = exportStatusUntil = -1.0f;
  }
}

// The stored list is split again only when it changed, so that a long list is not taken apart
// in every pass.
void MainMenu::ShowSavedSentences(std::string stored) {
  if (stored == savedSentenceList && !savedSentence.empty()) return;
  savedSentence = CustomList::Split(stored);
  // The editor shows the empty list as one empty item, as it always has.
  if (savedSentence.empty()) savedSentence.emplace_back();
  savedSentenceList = std::move(stored);
  // Never the version of an earlier list, not even one of a menu gone since: the toolkit keeps
  // the rows' heights by it.
  static uint64_t versions = 0;
  savedSentenceVersion = ++versions;
}

// --- Delete question -----------------------------------------------------------------------------------

void MainMenu::DeleteSentenceWindow(int id) {
  (void)id;
  // The list may have changed by other means since the row was tapped: a question about a
  // sentence that is no longer there closes without deleting anything.
  if (deleteSentenceIndex < 0 || static_cast<size_t>(deleteSentenceIndex) >= savedSentence.size()) {
    showDeleteSentenceWindow = false;
    return;
  }
  auto index = static_cast<size_t>(deleteSentenceIndex);

  gui::Box(deleteSentenceBoxRect, "", gameSkin.box);
  FitLabel(deleteSentenceLabelRect, deleteQuestionLabel + savedSentence[index], gameLabelStyle);
  if (FitButton(deleteSentenceOkBtnRect, yesBtnLabel, destructiveButtonStyle)) {
    std::string removed = savedSentence[index];
    std::string rest = CustomList::Removed(savedSentenceList, index);
    bool written = true;
    if (customizeDaresOrTruths == "D") {
      written = GameSettings::SaveDares(rest);
    } else if (customizeDaresOrTruths == "T") {
      written = GameSettings::SaveTruths(rest);
    }
    // A delete that was not written leaves the question open on its sentence, to be tried again.
    showSaveFailedLabel = !written;
    if (written) {
      PlayClip(AudioManager::BUTTON_SOUND);
      showDeleteSentenceWindow = false;
      RememberDeleted(removed, index);
    }
  }
  if (FitButton(deleteSentenceNoBtnRect, noBtnLabel, safeButtonStyle)) {
    PlayClip(AudioManager::BUTTON_SOUND);
    showDeleteSentenceWindow = false;
  }
}
