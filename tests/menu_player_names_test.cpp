// The players' names end to end: typed in the player choice's names window, stored as one
// entry, shown on the game screen's ring and above the sentence box.

#include <sqlite3.h>

#include <filesystem>

#include "MenuWorld.h"
#include "StoreTrouble.h"
#include "engine/Prefs.h"
#include "game/GameGUI.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/OpenPrefStore.h"

using gui::ElementKind;

namespace {

constexpr const char* MALFORMED_LINE =
    "\"Player Names\" is not twelve names joined by \"|\": the names that can be read are shown, and the entry is "
    "copied aside before names are saved over it";
// The name plates and the chosen player's name: labels on the box's rounded picture.
constexpr const char* PLATE = "GUI/Skin/box";

// A store in memory that refuses every save while `refusing` is set, as a full disk would.
class RefusingStore final : public platform::PrefStore {
 public:
  explicit RefusingStore(bool* refusing) : refusing_(refusing) {}
  std::optional<platform::PrefValue> Get(std::string_view key) override { return store_.Get(key); }
  bool Set(std::string_view key, const platform::PrefValue& value) override {
    return !*refusing_ && store_.Set(key, value);
  }
  bool HasKey(std::string_view key) override { return store_.HasKey(key); }
  bool DeleteAll() override { return store_.DeleteAll(); }
  std::vector<platform::PrefEntry> Entries() override { return store_.Entries(); }

 private:
  bool* refusing_;
  platform::MemoryPrefStore store_;
};

class PlayerNames : public MenuWorld {
 protected:
  void SetUp() override {
    MenuWorld::SetUp();
    Installed();
  }

  void ToPlayerChoice() {
    TapButton("Play");
    TapButton("Friends");
    ASSERT_TRUE(Menu().showChoosePeopleMenuButtons);
  }
  void OpenNames() {
    TapButton("Names");
    ASSERT_TRUE(Menu().showPlayerNamesWindow);
    Frames(1);
  }
  // The names window's text areas, row by row.
  std::vector<std::string> NameAreas() const {
    std::vector<std::string> texts;
    for (const gui::Element& e : gui::LastElements()) {
      if (e.kind == ElementKind::TextArea && e.window == MainMenu::PLAYER_NAMES_WINDOW_ID) texts.push_back(e.text);
    }
    return texts;
  }
  // Taps row k's text area, empties it and types `text`.
  void TypeName(size_t row, const std::string& text) {
    Tap(Menu().playerNameTextAreaRect[row]);
    for (int i = 0; i < 20; ++i)
      world->QueueEvent(platform::KeyEvent(platform::InputType::KeyDown, platform::Key::Backspace));
    platform::InputEvent typed;
    typed.type = platform::InputType::Text;
    typed.text = text;
    world->QueueEvent(typed);
    Frames(1);
  }
  void TapDone() { Tap(Menu().playerNamesDoneBtnRect); }

  GameGUI& Game() { return ScreenComponent<GameGUI>(); }
  void StartGame() {
    TapButton("Start >");
    Frames(3);
    ASSERT_EQ(engine::Scenes::Current(), "Game");
  }
  // Taps the bottle and runs frames until it stops (bounded).
  void Spin() {
    Tap(platform::Vec2{400, 240});
    for (int i = 0; i < 1000 && Game().isRotating; ++i) Frames(1);
    ASSERT_TRUE(Game().isChoosingSentence);
  }
  // The texts of the labels drawn on a plate, in draw order.
  std::vector<std::string> Plates() const {
    std::vector<std::string> texts;
    for (const gui::Element& e : gui::LastElements()) {
      if (e.kind == ElementKind::Label && e.texture == PLATE) texts.push_back(e.text);
    }
    return texts;
  }
  // The texts of the labels drawn on the turn card, in draw order.
  std::vector<std::string> CardLabels() {
    const gui::Rect& card = Game().turnCardRect;
    std::vector<std::string> texts;
    for (const gui::Element& e : gui::LastElements()) {
      const gui::Rect& r = e.rect;
      if (e.kind == ElementKind::Label && r.x >= card.x && r.y >= card.y && r.x + r.width <= card.x + card.width &&
          r.y + r.height <= card.y + card.height) {
        texts.push_back(e.text);
      }
    }
    return texts;
  }
  std::string StoredNames() const { return engine::Prefs::GetString(GameSettings::PLAYER_NAMES, "(absent)"); }
};

}  // namespace

TEST_F(PlayerNames, TheNamesButtonOverlapsNothingAtEveryWidthBand) {
  // The bands' edges, the common screens and a phone held sideways.
  const std::pair<int, int> sizes[] = {{700, 400},  {799, 480},   {800, 480}, {1279, 720},
                                       {1280, 720}, {1920, 1080}, {915, 412}, {2400, 1080}};
  for (auto [w, h] : sizes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Install(nullptr);
    Installed();
    GameSettings::SavePeople("YYYYYYYYYYYY");
    Open("Main Menu", w, h);
    ToPlayerChoice();
    gui::Rect names = Shown(ElementKind::Button, "Names").rect;
    EXPECT_GE(names.x, 0);
    EXPECT_LE(names.y + names.height, static_cast<float>(h));
    for (const gui::Element& e : gui::LastElements()) {
      if (e.text == "Names") continue;
      const gui::Rect& r = e.rect;
      bool apart = r.x >= names.x + names.width || names.x >= r.x + r.width || r.y >= names.y + names.height ||
                   names.y >= r.y + r.height;
      EXPECT_TRUE(apart) << "over " << e.text << e.texture;
    }
  }
}

TEST_F(PlayerNames, NamesTypedForThreeOfFourShowUnderTheirAvatarsAndOnTheTurnCard) {
  GameSettings::SavePeople("YYNYNNNYNNNN");
  Open("Main Menu");
  ToPlayerChoice();
  OpenNames();
  EXPECT_EQ(NameAreas(), std::vector<std::string>(4, ""));
  // Rows are the players in slot order: 0, 1, 3, 7. Slot 3 stays without a name.
  TypeName(0, "Giulia");
  TypeName(1, "Marco");
  TypeName(3, "Zoé");
  EXPECT_EQ(NameAreas(), (std::vector<std::string>{"Giulia", "Marco", "", "Zoé"}));
  EXPECT_EQ(StoredNames(), "(absent)") << "nothing is written before Done";
  TapDone();
  EXPECT_FALSE(Menu().showPlayerNamesWindow);
  EXPECT_TRUE(Menu().showChoosePeopleMenuButtons);
  EXPECT_EQ(StoredNames(), "Giulia|Marco||||||Zoé||||");

  StartGame();
  Frames(1);
  GameGUI& game = Game();
  // Each plate over the bottom of its own avatar.
  EXPECT_EQ(Plates(), (std::vector<std::string>{"Giulia", "Marco", "Zoé"}));
  for (auto [name, player] : {std::pair{"Giulia", 0}, std::pair{"Marco", 1}, std::pair{"Zoé", 3}}) {
    gui::Rect plate = Shown(ElementKind::Label, name).rect;
    const gui::Rect& avatar = game.avatarPositionRect[static_cast<size_t>(player)];
    EXPECT_FLOAT_EQ(plate.x, avatar.x) << name;
    EXPECT_FLOAT_EQ(plate.width, avatar.width) << name;
    EXPECT_GT(plate.y, avatar.Center().y) << name;
    EXPECT_FLOAT_EQ(plate.y + plate.height, avatar.y + avatar.height) << name;
  }
  EXPECT_EQ(Plates().size(), 3u) << "the welcome names nobody";

  // Spin until the bottle has stopped once on a named player and once on the unnamed one.
  bool sawNamed = false, sawUnnamed = false;
  for (int spin = 0; spin < 30 && !(sawNamed && sawUnnamed); ++spin) {
    Spin();
    int32_t chosen = game.HighlightedPlayer();
    std::string name = chosen < 0 ? "" : game.playerName[static_cast<size_t>(chosen)];
    EXPECT_EQ(Plates().size(), 3u) << "the plates stay on the ring";
    if (name.empty()) {
      sawUnnamed = true;
      EXPECT_EQ(CardLabels(), std::vector<std::string>{}) << "no name on the card for player " << chosen;
    } else {
      sawNamed = true;
      EXPECT_EQ(CardLabels(), std::vector<std::string>{name});
      // Showing: the name stays on the card, and the sentence's label keeps the box's rectangle.
      Tap(game.dareRect);
      EXPECT_EQ(CardLabels(), std::vector<std::string>{name});
      ExpectRect(Shown(ElementKind::Label, game.sentenceToShow).rect, game.sentenceBoxRect);
    }
    if (game.isChoosingSentence) Tap(game.dareRect);
  }
  EXPECT_TRUE(sawNamed);
  EXPECT_TRUE(sawUnnamed);
}

TEST_F(PlayerNames, APlayerToggledOutAndInKeepsTheName) {
  GameSettings::SavePeople("YYYNNNNNNNNN");
  Open("Main Menu");
  ToPlayerChoice();
  OpenNames();
  TypeName(2, "Chiara");
  TapDone();

  Tap(Menu().avatarBtnRect[2]);
  ASSERT_EQ(GameSettings::LoadPeople(), "YYNNNNNNNNNN");
  OpenNames();
  EXPECT_EQ(NameAreas(), (std::vector<std::string>{"", ""}));
  TapDone();
  EXPECT_EQ(StoredNames(), "||Chiara|||||||||") << "the slot keeps its name while out";

  Tap(Menu().avatarBtnRect[2]);
  OpenNames();
  EXPECT_EQ(NameAreas(), (std::vector<std::string>{"", "", "Chiara"}));
  Back();
  StartGame();
  Frames(1);
  EXPECT_EQ(Plates(), (std::vector<std::string>{"Chiara"}));
}

TEST_F(PlayerNames, TheSeparatorLongNamesAndBlanksAreHandledAsTyped) {
  struct Case {
    const char* typed;
    const char* shown;   // in the text area
    const char* stored;  // slot 0's piece
  };
  const Case cases[] = {
      {"Ann|a", "Anna", "Anna"},
      {"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
      {"ÀÉÎÕÜÀÉÎÕÜÀÉÎÕÜÀÉ", "ÀÉÎÕÜÀÉÎÕÜÀÉÎÕÜÀ", "ÀÉÎÕÜÀÉÎÕÜÀÉÎÕÜÀ"},
      {"  Bo  ", "  Bo  ", "Bo"},
      {"\u00a0Lu\u3000", "\u00a0Lu\u3000", "Lu"},
      {"Jean Paul", "Jean Paul", "Jean Paul"},
      {"   ", "   ", ""},
  };
  Open("Main Menu");
  ToPlayerChoice();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    OpenNames();
    TypeName(0, c.typed);
    EXPECT_EQ(NameAreas()[0], c.shown);
    TapDone();
    EXPECT_EQ(StoredNames(), std::string(c.stored) + "|||||||||||");
    EXPECT_EQ(GameSettings::LoadPlayerNames()[0], c.stored);
  }
}

TEST_F(PlayerNames, AnyRefusedSeparatorLeavesTheCursorWhereItWas) {
  Open("Main Menu");
  ToPlayerChoice();
  OpenNames();
  TypeName(0, "Aa");
  auto key = [&](platform::Key k) { world->QueueEvent(platform::KeyEvent(platform::InputType::KeyDown, k)); };
  key(platform::Key::Home);
  key(platform::Key::Right);
  platform::InputEvent typed;
  typed.type = platform::InputType::Text;
  for (const char* text : {"|", "n"}) {
    typed.text = text;
    world->QueueEvent(typed);
  }
  Frames(1);
  EXPECT_EQ(NameAreas()[0], "Ana");
}

TEST_F(PlayerNames, TheBackKeyClosesTheWindowAloneAndSavesNothing) {
  Open("Main Menu");
  ToPlayerChoice();
  OpenNames();
  TypeName(0, "Giulia");
  Back();
  EXPECT_FALSE(Menu().showPlayerNamesWindow);
  EXPECT_TRUE(Menu().showChoosePeopleMenuButtons) << "one step: the player choice stays";
  EXPECT_EQ(StoredNames(), "(absent)");
  OpenNames();
  EXPECT_EQ(NameAreas(), (std::vector<std::string>{"", ""}));
  Back();
  Back();
  EXPECT_TRUE(Menu().showChooseContextMenuButtons);
  EXPECT_EQ(Sounds(), std::vector<std::string>(4, CLICK)) << "Play, Friends, Names twice; the key is silent";
}

TEST_F(PlayerNames, ASaveTheStoreRefusesKeepsTheWindowAndTheNamesUntilTheNextDone) {
  bool refusing = true;
  Install(std::make_unique<RefusingStore>(&refusing));
  refusing = false;
  Installed();
  refusing = true;
  Open("Main Menu");
  ToPlayerChoice();
  OpenNames();
  TypeName(1, "Marco");
  TapDone();
  EXPECT_TRUE(Menu().showPlayerNamesWindow);
  EXPECT_EQ(NameAreas(), (std::vector<std::string>{"", "Marco"}));
  EXPECT_TRUE(Drawn(ElementKind::Label, "Names not saved. Tap Done to try again."));
  EXPECT_EQ(StoredNames(), "(absent)");

  refusing = false;
  TapDone();
  EXPECT_FALSE(Menu().showPlayerNamesWindow);
  EXPECT_EQ(StoredNames(), "|Marco||||||||||");
  OpenNames();
  EXPECT_FALSE(Drawn(ElementKind::Label, "Names not saved. Tap Done to try again.")) << "the message went with it";
}

TEST_F(PlayerNames, NamesOutliveARestartOnTheStoreFileAndGoWithTheVersionRuleAndClearPrefs) {
  char pattern[] = "/tmp/vortello-names-XXXXXX";
  std::filesystem::path dir = mkdtemp(pattern);
  Install(platform::OpenPrefStore(dir.string(), nullptr));
  Open("Main Menu");
  ToPlayerChoice();
  OpenNames();
  TypeName(0, "Giulia");
  TapDone();

  // A new run on the same file.
  Install(platform::OpenPrefStore(dir.string(), nullptr));
  Open("Game");
  EXPECT_EQ(Plates(), (std::vector<std::string>{"Giulia"}));

  // A store of an older install without a version is cleared, names and all.
  engine::Prefs::DeleteAll();
  GameSettings::SavePlayerNames({"Giulia"});
  Install(platform::OpenPrefStore(dir.string(), nullptr));
  Open("Main Menu");
  EXPECT_FALSE(engine::Prefs::HasKey(GameSettings::PLAYER_NAMES));

  GameSettings::SavePlayerNames({"Giulia"});
  SceneOptions options = SceneOptions::NoVideos();
  options.clearPrefs = true;
  Open("Main Menu", 800, 480, options);
  EXPECT_FALSE(engine::Prefs::HasKey(GameSettings::PLAYER_NAMES));

  engine::Platform::Install(std::make_unique<platform::headless::HeadlessBackend>());
  std::filesystem::remove_all(dir);
}

// What was kept aside of the names entry in the store file, oldest first.
std::vector<std::string> KeptAside(const std::filesystem::path& file) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT value FROM damaged_prefs WHERE key = 'Player Names' ORDER BY rowid", -1, &stmt,
                         nullptr) == SQLITE_OK) {
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_blob(stmt, 0)),
                        static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
    }
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return rows;
}

// A malformed entry shows what can be read of it, is logged once, is left as it is by a Done
// that changes nothing, and is copied aside before a name is saved over it.
TEST_F(PlayerNames, AMalformedEntryShowsItsReadableNamesAndIsCopiedAsideBeforeASave) {
  struct Case {
    const char* name;
    std::string stored;
    std::vector<std::string> shown;  // the first two slots, the default players
    std::string saved;               // after "Piero" is typed in the second row
  };
  const Case cases[] = {
      {"five pieces", "Giulia|Marco|Anna|Luca|Sara", {"Giulia", "Marco"}, "Giulia|Piero|Anna|Luca|Sara|||||||"},
      {"one bad byte",
       "Giulia|Ma\xffrco|Anna|Luca|Sara|Ugo|Eva|Ada|Leo|Noa|Ivo|Pia",
       {"Giulia", ""},
       "Giulia|Piero|Anna|Luca|Sara|Ugo|Eva|Ada|Leo|Noa|Ivo|Pia"},
      {"thirteen pieces", "A|B|C|D|E|F|G|H|I|J|K|L|M", {"A", "B"}, "A|Piero|C|D|E|F|G|H|I|J|K|L"},
      {"empty text", "", {"", ""}, "|Piero||||||||||"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    char pattern[] = "/tmp/vortello-names-XXXXXX";
    std::filesystem::path dir = mkdtemp(pattern);
    Install(platform::OpenPrefStore(dir.string(), nullptr));
    Installed();
    engine::Prefs::SetString(GameSettings::PLAYER_NAMES, c.stored);
    Open("Main Menu");
    ToPlayerChoice();
    OpenNames();
    EXPECT_EQ(NameAreas(), c.shown);
    TapDone();
    EXPECT_EQ(StoredNames(), c.stored) << "Done with no change leaves it as it was";
    StartGame();
    Frames(1);
    std::vector<std::string> plates;
    for (const std::string& name : c.shown) {
      if (!name.empty()) plates.push_back(name);
    }
    EXPECT_EQ(Plates(), plates);
    EXPECT_EQ(CountLog(platform::LogLevel::Error, MALFORMED_LINE), 1);

    engine::Scenes::Load("Main Menu");
    Frames(2);
    ToPlayerChoice();
    OpenNames();
    TypeName(1, "Piero");
    TapDone();
    EXPECT_EQ(StoredNames(), c.saved);
    EXPECT_EQ(KeptAside(dir / platform::kPrefStoreFileName), std::vector<std::string>{c.stored});
    EXPECT_EQ(CountLog(platform::LogLevel::Error, MALFORMED_LINE), 1);
    engine::Platform::Install(std::make_unique<platform::headless::HeadlessBackend>());
    std::filesystem::remove_all(dir);
  }

  // Another type reads as damaged too (as the empty text, already told above).
  Install(nullptr);
  engine::Prefs::SetInt(GameSettings::PLAYER_NAMES, 7);
  EXPECT_EQ(GameSettings::LoadPlayerNames(), GameSettings::PlayerNames{});
}

// Names that could not be read are not written over: Done is refused and says so, and once the
// store reads again the slots left empty keep their stored names.
TEST_F(PlayerNames, NamesThatCouldNotBeReadAreNotWrittenOver) {
  char pattern[] = "/tmp/vortello-names-XXXXXX";
  std::filesystem::path dir = mkdtemp(pattern);
  {
    ConnectionCapture capture;
    Install(platform::OpenPrefStore(dir.string(), nullptr));
    Installed();
    GameSettings::SavePlayerNames({"Giulia", "Marco", "Anna"});
    Open("Main Menu");
    ToPlayerChoice();
    ConnectionCapture::FailReads(true);
    OpenNames();
    EXPECT_EQ(NameAreas(), (std::vector<std::string>{"", ""}));
    TypeName(1, "Piero");
    TapDone();
    EXPECT_TRUE(Menu().showPlayerNamesWindow);
    EXPECT_TRUE(Menu().playerNamesNotSaved);
    ConnectionCapture::FailReads(false);
    TapDone();
    EXPECT_FALSE(Menu().showPlayerNamesWindow);
  }
  EXPECT_EQ(StoredNames(), "Giulia|Piero|Anna|||||||||");
  engine::Platform::Install(std::make_unique<platform::headless::HeadlessBackend>());
  std::filesystem::remove_all(dir);
}

TEST_F(PlayerNames, EnterAndTabMoveToTheNextNameAndEnterOnTheLastIsDone) {
  GameSettings::SavePeople("YYNYNNNNNNNN");
  Open("Main Menu");
  ToPlayerChoice();
  OpenNames();
  auto press = [&](platform::Key key, const char* text) {
    world->QueueEvent(platform::KeyEvent(platform::InputType::KeyDown, key));
    world->QueueEvent(platform::KeyEvent(platform::InputType::KeyUp, key));
    Frames(1);
    platform::InputEvent typed;
    typed.type = platform::InputType::Text;
    typed.text = text;
    world->QueueEvent(typed);
    Frames(1);
  };
  TypeName(0, "Giulia");
  EXPECT_EQ(world->EnterKeyHint(), "next");
  press(platform::Key::Enter, "Marco");
  EXPECT_EQ(world->EnterKeyHint(), "next");
  press(platform::Key::Tab, "Zoé");
  EXPECT_EQ(world->EnterKeyHint(), "done") << "the last name's keyboard says done";
  EXPECT_EQ(NameAreas(), (std::vector<std::string>{"Giulia", "Marco", "Zoé"}));
  // Tab on the last goes round to the first; Enter on the last saves and closes.
  press(platform::Key::Tab, "");
  EXPECT_EQ(world->EnterKeyHint(), "next");
  press(platform::Key::Tab, "");
  press(platform::Key::Tab, "");
  world->QueueEvent(platform::KeyEvent(platform::InputType::KeyDown, platform::Key::Enter));
  Frames(2);
  EXPECT_FALSE(Menu().showPlayerNamesWindow);
  EXPECT_EQ(StoredNames(), "Giulia|Marco||Zoé||||||||");
  EXPECT_EQ(world->EnterKeyHint(), "") << "no text area, no hint";

  // The player choice shows each name on its tile; the unnamed ones carry none.
  std::vector<std::string> labels;
  for (const gui::Element& e : gui::LastElements()) {
    if (e.kind == ElementKind::Label && e.texture == PLATE && e.text != "Players: 3") labels.push_back(e.text);
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"Giulia", "Marco", "Zoé"}));
  gui::Rect tile = Menu().avatarBtnRect[3];
  gui::Rect plate = Shown(ElementKind::Label, "Zoé").rect;
  EXPECT_GT(plate.y, tile.Center().y);
  EXPECT_LE(plate.y + plate.height, tile.y + tile.height + 0.01f);
}

TEST_F(PlayerNames, TheEveryoneOnceSwitchTogglesItsOwnEntry) {
  Open("Main Menu");
  ToPlayerChoice();
  EXPECT_FALSE(engine::Prefs::HasKey(GameSettings::EVERYONE_ONCE)) << "absent: off";
  gui::Element off = Shown(ElementKind::Button, "Everyone once");
  TapButton("Everyone once");
  EXPECT_TRUE(GameSettings::LoadEveryoneOnce());
  EXPECT_NE(Shown(ElementKind::Button, "Everyone once").texture, off.texture) << "on looks pressed";
  TapButton("Everyone once");
  EXPECT_FALSE(GameSettings::LoadEveryoneOnce());
  EXPECT_EQ(engine::Prefs::GetInt(GameSettings::EVERYONE_ONCE, -1), 0);
}
