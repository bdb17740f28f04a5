// MainMenu: the group's lists as they travel and the editor's second chances. The editor's
// Share button opens a screen with the lists' link as a QR code; Export writes them as a text
// file; a link or file shared with the game asks before it adds anything; a delete can be
// undone for a while. Every rectangle here is computed from the editor's or the question's, so
// it follows them on a wide and on a tall screen.

#include <algorithm>
#include <optional>
#include <string>

#include "data/BuildSettings.h"
#include "data/CustomList.h"
#include "data/Language.h"
#include "data/ShareTexts.h"
#include "data/SharedLists.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "gui/Gui.h"
#include "menu/MainMenu.h"
#include "shell/Column.h"
#include "shell/WidthBand.h"

namespace {

constexpr gui::Color QR_LIGHT{1.0f, 1.0f, 1.0f, 1.0f};
constexpr gui::Color QR_DARK{0.0f, 0.0f, 0.0f, 1.0f};
// The skin's panel colour, opaque: the code stands on a screen of its own, not over the editor.
constexpr gui::Color PANEL{1.0f, 0.976f, 0.929f, 1.0f};
constexpr gui::Color SELECTED_TAB_TEXT{1.0f, 0.84f, 0.31f, 1.0f};
// Light modules a QR reader needs around the code.
constexpr int QUIET_ZONE = 4;

const ShareTexts& Texts() { return ShareTextsFor(CurrentLanguage()); }

bool PointerPressedOrReleased() {
  const std::vector<platform::InputEvent>& events = engine::Input::Events();
  return std::any_of(events.begin(), events.end(), [](const platform::InputEvent& e) {
    return e.type == platform::InputType::PointerDown || e.type == platform::InputType::PointerUp;
  });
}

}  // namespace

// --- Styles ------------------------------------------------------------------------------------

void MainMenu::ForgivingStyles() {
  // The open tab is pressed in, with gold text; the other one stays a button to tap.
  selectedTabStyle = rectButtonStyle;
  selectedTabStyle.normal.background = selectedTabStyle.hover.background = rectButtonStyle.active.background;
  selectedTabStyle.normal.textColor = selectedTabStyle.hover.textColor = SELECTED_TAB_TEXT;
  // NO is the editor's own calm button; YES wears the warm plates of the menu's big actions,
  // so the two never look alike.
  safeButtonStyle = rectButtonStyle;
  destructiveButtonStyle = rectButtonStyle;
  destructiveButtonStyle.normal.background = plateButtonStyle.normal.background;
  destructiveButtonStyle.hover.background = plateButtonStyle.hover.background;
  destructiveButtonStyle.active.background = plateButtonStyle.active.background;
  destructiveButtonStyle.focused.background = plateButtonStyle.normal.background;
  destructiveButtonStyle.border = plateButtonStyle.border;
}

// --- The editor's buttons ------------------------------------------------------------------------

void MainMenu::EditorShareButtons() {
  // On the exit button's row, from the hint's left edge.
  float gap = 0.01f * insertSentencesWindowRect.width;
  bool portrait = IsPortrait(engine::Screen::Width(), engine::Screen::Height());
  float buttons = engine::Device::HasFilePicker() ? 3.0f : 2.0f;
  float width = std::min((portrait ? 0.3f : 0.2f) * insertSentencesWindowRect.width,
                         (exitInsertSentencesRect.x - tapToDeleteLabelRect.x - buttons * gap) / buttons);
  shareBtnRect = {tapToDeleteLabelRect.x, exitInsertSentencesRect.y, width, exitInsertSentencesRect.height};
  exportBtnRect = {shareBtnRect.x + width + gap, shareBtnRect.y, width, shareBtnRect.height};
  importBtnRect = {exportBtnRect.x + width + gap, shareBtnRect.y, width, shareBtnRect.height};
  if (portrait) {
    // Upright, the row above Exit's is theirs (MenuLayoutPortrait.cpp).
    std::vector<gui::Rect> cells = Column::Split(editorToolsRect, static_cast<size_t>(buttons), gap);
    shareBtnRect = cells[0];
    exportBtnRect = cells[1];
    importBtnRect = cells.back();
    width = shareBtnRect.width;
  }
  undoBtnRect = {tapToDeleteLabelRect.x, tapToDeleteLabelRect.y, width, tapToDeleteLabelRect.height};
  for (gui::Rect* rect : {&shareBtnRect, &exportBtnRect, &importBtnRect, &undoBtnRect}) *rect = ThumbRect(*rect);

  const ShareTexts& t = Texts();
  if (FitButton(shareBtnRect, t.shareBtnLabel, rectButtonStyle) && !showDeleteSentenceWindow) {
    PlayClip(AudioManager::BUTTON_SOUND);
    shareLists = ShareFormat::Stored();
    shareDares = shareLists.dares.size();
    shareTruths = shareLists.truths.size();
    std::string page = engine::Device::SharePage();
    sharePage = page.empty() ? std::string(build_settings::SHARE_PAGE) : page;
    shareLink.clear();
    shareQr = {};
    // The web page's browser compresses the link (asynchronously); elsewhere the game does.
    if (!engine::Device::StartPackingShareLink(ShareFormat::Text(shareLists))) {
      shareLink = ShareFormat::Link(sharePage, shareLists);
    }
    shareMaking = true;
    MakeShareCode();
    exportStatusLabel.clear();
    shareStatusLabel.clear();
    showShareWindow = true;
  }
  if (FitButton(exportBtnRect, t.exportBtnLabel, rectButtonStyle) && !showDeleteSentenceWindow) {
    PlayClip(AudioManager::BUTTON_SOUND);
    SharedLists lists = ShareFormat::Stored();
    if (lists.dares.empty() && lists.truths.empty()) {
      exportStatusLabel = t.nothingLabel;
    } else {
      std::string where = engine::Device::ExportFile(t.exportFileName, ShareFormat::Text(lists));
      exportStatusLabel = where.empty() ? std::string(t.notExportedLabel) : std::string(t.exportedLabel) + where;
    }
    // Said in the hint's place, as long as Undo would stand there.
    undoUntil = -1.0f;
    exportStatusUntil = engine::Time::Now() + UNDO_SECONDS;
  }
  // A phone takes a list file from its picker; the desktop takes one dropped on its window.
  if (engine::Device::HasFilePicker() && FitButton(importBtnRect, t.importBtnLabel, rectButtonStyle) &&
      !showDeleteSentenceWindow) {
    PlayClip(AudioManager::BUTTON_SOUND);
    engine::Device::PickSharedFile();
  }
}

void MainMenu::RememberDeleted(const std::string& sentence, size_t index) {
  undoSentence = sentence;
  undoIndex = index;
  undoTab = customizeDaresOrTruths;
  undoUntil = engine::Time::Now() + UNDO_SECONDS;
  exportStatusUntil = -1.0f;
}

bool MainMenu::UndoButton() {
  float now = engine::Time::Now();
  if (now < exportStatusUntil) {
    FitLabel(tapToDeleteLabelRect, exportStatusLabel, gameLabelStyle);
    return true;
  }
  if (now >= undoUntil || undoTab != customizeDaresOrTruths || showSaveFailedLabel) return false;
  if (FitButton(undoBtnRect, Texts().undoBtnLabel, rectButtonStyle) && !showDeleteSentenceWindow) {
    bool dares = undoTab == "D";
    std::string list =
        CustomList::Inserted(dares ? GameSettings::LoadDares() : GameSettings::LoadTruths(), undoIndex, undoSentence);
    bool written = dares ? GameSettings::SaveDares(list) : GameSettings::SaveTruths(list);
    // Not written: the hint says so, and Undo comes back once a save goes through.
    showSaveFailedLabel = !written;
    if (written) {
      PlayClip(AudioManager::BUTTON_SOUND);
      undoUntil = -1.0f;
    }
  }
  return true;
}

// --- The share screen ------------------------------------------------------------------------------

void MainMenu::ShareSpriteRectPositionAndSize() {
  float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
  shareWindowRect = {0.0f, 0.0f, w, h};
  if (IsPortrait(engine::Screen::Width(), engine::Screen::Height())) {
    // The code on top, as wide as the screen allows; the texts below it.
    float side = std::min(0.92f * w, 0.55f * h);
    shareQrRect = {(w - side) / 2.0f, 0.03f * h, side, side};
    float y = shareQrRect.y + side + 0.02f * h;
    shareLabelRect = {0.04f * w, y, 0.92f * w, 0.12f * h};
    shareCountLabelRect = {0.04f * w, y + 0.12f * h, 0.92f * w, 0.07f * h};
    shareStatusLabelRect = {0.04f * w, y + 0.19f * h, 0.92f * w, 0.08f * h};
    shareCloseBtnRect = {0.6f * w, 0.9f * h, 0.36f * w, 0.08f * h};
    shareSendBtnRect = {0.04f * w, 0.9f * h, 0.52f * w, 0.08f * h};
  } else {
    // The code at the left, as tall as the screen allows; the texts at its right.
    float side = std::min(0.9f * h, 0.5f * w);
    shareQrRect = {0.04f * w, (h - side) / 2.0f, side, side};
    float x = shareQrRect.x + side + 0.04f * w, width = 0.96f * w - x;
    shareLabelRect = {x, 0.08f * h, width, 0.3f * h};
    shareCountLabelRect = {x, 0.4f * h, width, 0.16f * h};
    shareStatusLabelRect = {x, 0.58f * h, width, 0.24f * h};
    shareCloseBtnRect = {0.96f * w - 0.2f * w, 0.86f * h, 0.2f * w, 0.1f * h};
    shareSendBtnRect = {x, 0.86f * h, shareCloseBtnRect.x - x - 0.02f * w, 0.1f * h};
  }
  shareSendBtnRect = ThumbRect(shareSendBtnRect);
  shareCloseBtnRect = ThumbRect(shareCloseBtnRect);
}

void MainMenu::MakeShareCode() {
  // At once where the game packs the link and encodes its code itself; a few frames later where
  // the device packs it or loads its encoder first (the web page). The screen says so meanwhile.
  if (!shareMaking) return;
  if (shareLink.empty()) {
    std::optional<std::string> packed = engine::Device::ShareLinkPacked();
    if (!packed) return;
    // Not compressed: the same format in stored blocks, longer.
    shareLink =
        packed->empty() ? ShareFormat::StoredLink(sharePage, shareLists) : ShareFormat::PackedLink(sharePage, *packed);
  }
  if (shareLink.size() <= ShareFormat::MAX_QR_LINK_BYTES) {
    if (!engine::Device::QrReady()) return;
    shareQr = engine::Device::QrCode(shareLink);
  }
  shareMaking = false;
}

void MainMenu::DrawQrCode(gui::Rect rect, const platform::QrModules& qr) {
  if (qr.size <= 0) return;
  // Whole pixels a module, so that every module is as wide as the next.
  int modules = qr.size + 2 * QUIET_ZONE;
  float module = std::max(1.0f, static_cast<float>(static_cast<int>(std::min(rect.width, rect.height) / modules)));
  float side = module * static_cast<float>(modules);
  float x0 = static_cast<float>(static_cast<int>(rect.x + (rect.width - side) / 2.0f));
  float y0 = static_cast<float>(static_cast<int>(rect.y + (rect.height - side) / 2.0f));
  gui::FillRect({x0, y0, side, side}, QR_LIGHT);
  for (int row = 0; row < qr.size; ++row) {
    // A run of dark modules is one rectangle.
    for (int col = 0; col < qr.size;) {
      if (!qr.dark[static_cast<size_t>(row * qr.size + col)]) {
        ++col;
        continue;
      }
      int start = col;
      while (col < qr.size && qr.dark[static_cast<size_t>(row * qr.size + col)]) ++col;
      gui::FillRect(
          {x0 + module * static_cast<float>(start + QUIET_ZONE), y0 + module * static_cast<float>(row + QUIET_ZONE),
           module * static_cast<float>(col - start), module},
          QR_DARK);
    }
  }
}

void MainMenu::ShareWindow(int id) {
  (void)id;
  const ShareTexts& t = Texts();
  Language language = CurrentLanguage();
  gui::FillRect({0.0f, 0.0f, shareWindowRect.width, shareWindowRect.height}, PANEL);
  gui::Box({0.0f, 0.0f, shareWindowRect.width, shareWindowRect.height}, "", gameSkin.box);
  if (shareDares + shareTruths == 0) {
    FitLabel(shareLabelRect, t.nothingLabel, gameLabelStyle);
  } else {
    if (shareQr.size > 0) {
      DrawQrCode(shareQrRect, shareQr);
      FitLabel(shareLabelRect, t.scanLabel, gameLabelStyle);
    } else {
      gui::Box(shareQrRect, "", gameSkin.box);
      std::string_view why = shareMaking                                         ? t.makingCodeLabel
                             : shareLink.size() > ShareFormat::MAX_QR_LINK_BYTES ? t.tooBigLabel
                                                                                 : t.noCodeLabel;
      FitLabel(shareLabelRect, why, gameLabelStyle);
    }
    FitLabel(shareCountLabelRect, ShareCountLabel(language, shareDares, shareTruths), gameLabelStyle);
    FitLabel(shareStatusLabelRect, shareStatusLabel, gameLabelStyle);
    if (!shareLink.empty() && FitButton(shareSendBtnRect, t.sendLinkBtnLabel, rectButtonStyle)) {
      PlayClip(AudioManager::BUTTON_SOUND);
      switch (engine::Device::SendLink(shareLink)) {
        case platform::LinkSent::ShareSheet: shareStatusLabel.clear(); break;
        case platform::LinkSent::Copied: shareStatusLabel = t.linkCopiedLabel; break;
        case platform::LinkSent::Failed: shareStatusLabel = t.linkNotSentLabel; break;
      }
    }
  }
  if (FitButton(shareCloseBtnRect, t.closeBtnLabel, rectButtonStyle)) {
    PlayClip(AudioManager::BUTTON_SOUND);
    showShareWindow = false;
  }
}

// --- The import question ----------------------------------------------------------------------------

void MainMenu::TakeShared() {
  // What comes while a question is open waits for its answer; what comes with a tap or the back
  // key waits a frame. Else that tap, meant for what the screen showed, would answer the new
  // question unseen (a page's link arrives at any moment, packed or not).
  if (showImportWindow || engine::Input::BackReleased() || PointerPressedOrReleased()) return;
  std::optional<std::string> shared = engine::Input::TakeShared();
  if (!shared) return;
  Language language = CurrentLanguage();
  SharedReading reading = ShareFormat::Read(*shared);
  importAsks = false;
  importLists = {};
  if (reading.problem != ShareProblem::None) {
    engine::Log::Info("A shared list was refused: " + std::string(ProblemLabel(Language::English, reading.problem)));
    importLabel = ProblemLabel(language, reading.problem);
  } else {
    ShareFormat::Counts counts = ShareFormat::NewSentences(reading.lists);
    importAsks = counts.dares + counts.truths > 0;
    importLabel =
        importAsks ? ImportQuestion(language, counts.dares, counts.truths) : std::string(Texts().nothingNewLabel);
    importLists = std::move(reading.lists);
  }
  showImportWindow = true;
}

void MainMenu::ImportSpriteRectPositionAndSize() {
  // The delete question's rectangles, whichever layout they follow.
  DeleteSentenceSpriteRectPositionAndSize();
  importWindowRect = deleteSentenceWindowRect;
  importBoxRect = deleteSentenceBoxRect;
  importLabelRect = deleteSentenceLabelRect;
  importOkBtnRect = ThumbRect(deleteSentenceOkBtnRect);
  importNoBtnRect = ThumbRect(deleteSentenceNoBtnRect);
  if (!importAsks) {
    // One OK, where NO stands in a question.
    importOkBtnRect = importNoBtnRect;
  }
}

void MainMenu::ImportWindow(int id) {
  (void)id;
  const ShareTexts& t = Texts();
  gui::Box(importBoxRect, "", gameSkin.box);
  FitLabel(importLabelRect, importLabel, gameLabelStyle);
  if (!importAsks) {
    if (FitButton(importOkBtnRect, t.okBtnLabel, safeButtonStyle)) {
      PlayClip(AudioManager::BUTTON_SOUND);
      // Nothing new to add but names where the receiver has none.
      ShareFormat::Import(importLists);
      showImportWindow = false;
    }
    return;
  }
  if (FitButton(importOkBtnRect, yesBtnLabel, safeButtonStyle)) {
    bool written = ShareFormat::Import(importLists);
    showSaveFailedLabel = !written;
    if (written) {
      PlayClip(AudioManager::BUTTON_SOUND);
      showImportWindow = false;
    } else {
      importLabel = saveFailedLabel;
    }
  }
  if (FitButton(importNoBtnRect, noBtnLabel, safeButtonStyle)) {
    PlayClip(AudioManager::BUTTON_SOUND);
    showImportWindow = false;
  }
}
