#pragma once
// The menu screen end to end: the real MainMenu in the real "Main Menu" scene on the headless
// backend, with the steps a person takes on it (open the editor, type, save, tap a row).

#include <string>
#include <vector>

#include "GameWorld.h"
#include "data/GameSettings.h"
#include "engine/Ads.h"
#include "menu/MainMenu.h"

class MenuWorld : public GameWorld {
 protected:
  MainMenu& Menu() { return ScreenComponent<MainMenu>(); }

  // A store that has seen this version, so that the menu's start keeps what a test puts in it
  // (a store without a version is cleared as a fresh install).
  static void Installed() { GameSettings::SaveGameVersion(); }

  // The clips played, in order: "Sounds/click" is clip 0, "Sounds/spin" clip 1.
  std::vector<std::string> Sounds() const {
    std::vector<std::string> clips;
    for (const auto& s : world->Sounds()) clips.push_back(s.clip);
    return clips;
  }
  static constexpr const char* CLICK = "Sounds/click";
  static constexpr const char* REFUSED = "Sounds/spin";

  // The element drawn in the last repaint with this kind and text; fails the test when none.
  gui::Element Shown(gui::ElementKind kind, std::string_view text) const {
    auto e = Drawn(kind, text);
    if (!e) ADD_FAILURE() << "not drawn: " << text;
    return e.value_or(gui::Element{});
  }
  void TapButton(std::string_view text) { Tap(Shown(gui::ElementKind::Button, text).rect); }
  size_t Count(gui::ElementKind kind) const {
    size_t n = 0;
    for (const gui::Element& e : gui::LastElements()) n += e.kind == kind;
    return n;
  }
  // The paths of the textures drawn, in draw order (the avatars' pictures and the badges).
  std::vector<std::string> Textures(gui::ElementKind kind, std::string_view prefix) const {
    std::vector<std::string> paths;
    for (const gui::Element& e : gui::LastElements()) {
      if (e.kind == kind && e.texture.rfind(prefix, 0) == 0) paths.push_back(e.texture);
    }
    return paths;
  }
  std::vector<std::string> Badges() const { return Textures(gui::ElementKind::Texture, "GUI/Textures/"); }

  // Title menu → (video) → editor, past the invitation, with a video that finishes.
  void OpenEditor() {
    GameSettings::SaveFirstTimeCustomization(false);
    engine::Ads::ForceReady(engine::Ads::REWARDED_PLACEMENT, true);
    Frames(1);
    engine::Ads::ForceNextResult(engine::ShowResult::Finished);
    Tap(Menu().customizeRect);
    Frames(2);
    ASSERT_TRUE(Menu().showInsertSentencesWindow);
  }
  // Opens the menu with these lists and the editor on them.
  void EditorOn(const char* dares, const char* truths = "") {
    Installed();
    GameSettings::SaveDares(dares);
    GameSettings::SaveTruths(truths);
    Open("Main Menu");
    OpenEditor();
  }
  // Taps the text area and types `text` into it.
  void Type(const std::string& text) {
    Tap(Menu().newSentenceTextAreaRect);
    platform::InputEvent event;
    event.type = platform::InputType::Text;
    event.text = text;
    world->QueueEvent(event);
    Frames(1);
  }
  void TapSave() { Tap(Menu().insertNewSentenceBtnRect); }
  void SaveSentence(const std::string& text) {
    Type(text);
    TapSave();
  }
  // The editor's rows as drawn, top to bottom.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (const gui::Element& e : gui::LastElements()) {
      size_t number = e.text.find_first_not_of("0123456789");
      if (e.kind == gui::ElementKind::Button && e.window == MainMenu::INSERT_SENTENCES_WINDOW_ID && number > 0 &&
          number != std::string::npos && e.text.compare(number, 2, ") ") == 0) {
        rows.push_back(e.text);
      }
    }
    return rows;
  }
};
