// GameSettings on a fresh headless world: defaults, typed entries, the first-time flag, the
// per-language no-repeat keys and the start-up version rule.

#include <stdlib.h>

#include <filesystem>

#include "StoreTrouble.h"
#include "TestWorld.h"
#include "data/GameSettings.h"
#include "engine/Prefs.h"
#include "platform/prefs/OpenPrefStore.h"

using engine::Prefs;
using platform::LogLevel;

namespace {

constexpr std::string_view NO_KEY = "There is no game version key";
constexpr std::string_view OLDER = "game version installed is less than current game version...";

class GameSettingsTest : public TestWorld {};

}  // namespace

TEST_F(GameSettingsTest, FreshInstallReadsEveryDefaultAfterTheVersionRule) {
  GameSettings::CheckGameVersion();
  EXPECT_EQ(CountLog(LogLevel::Info, NO_KEY), 1);
  EXPECT_EQ(GameSettings::LoadGameVersion(), 5.0f);
  EXPECT_EQ(GameSettings::LoadAudioActive(), "Y");
  EXPECT_EQ(GameSettings::LoadPeople(), "YYNNNNNNNNNN");
  EXPECT_EQ(GameSettings::LoadContext(), 0);
  EXPECT_EQ(GameSettings::LoadDares(), "");
  EXPECT_EQ(GameSettings::LoadTruths(), "");
  EXPECT_TRUE(GameSettings::LoadFirstTimeCustomization());
  for (const char* language : {"it", "fr", "en"}) {
    world->SetSystemLanguage(language);
    EXPECT_EQ(GameSettings::LoadFriendsDareToHide(), "NULL") << language;
    EXPECT_EQ(GameSettings::LoadFriendsTruthToHide(), "NULL") << language;
  }
  ASSERT_EQ(Prefs::Entries().size(), 1u);
  EXPECT_EQ(Prefs::Entries()[0].key, "ver");
}

TEST_F(GameSettingsTest, EachSaveLandsUnderItsKeyWithItsType) {
  GameSettings::SaveAudioActive("N");
  GameSettings::SavePeople("YNYNNNNNNNNY");
  GameSettings::SaveContext(2);
  GameSettings::SaveDares("Sing|Dance, then bow");
  GameSettings::SaveTruths("Why?");
  GameSettings::SaveGameVersion();
  EXPECT_EQ(Prefs::GetString("Audio Active", "?"), "N");
  EXPECT_EQ(Prefs::GetString("People", "?"), "YNYNNNNNNNNY");
  EXPECT_EQ(Prefs::GetInt("Context", -1), 2);
  EXPECT_EQ(Prefs::GetString("Dares", "?"), "Sing|Dance, then bow");
  // The custom truths live under "Thruts": the key of stored data, not a typo to mend.
  EXPECT_EQ(Prefs::GetString("Thruts", "?"), "Why?");
  EXPECT_EQ(Prefs::GetFloat("ver", -1.0f), 5.0f);
  // Read as another type, an entry gives the default.
  EXPECT_EQ(Prefs::GetInt("People", 7), 7);
  EXPECT_EQ(Prefs::GetString("Context", "none"), "none");
}

TEST_F(GameSettingsTest, FirstTimeCustomizationIsFalseOnlyForExactlyN) {
  GameSettings::SaveFirstTimeCustomization(false);
  EXPECT_EQ(Prefs::GetString("First Time Customization", "?"), "N");
  EXPECT_FALSE(GameSettings::LoadFirstTimeCustomization());
  for (const char* text : {"n", "", "Y", "No"}) {
    Prefs::SetString("First Time Customization", text);
    EXPECT_TRUE(GameSettings::LoadFirstTimeCustomization()) << '"' << text << '"';
  }
  GameSettings::SaveFirstTimeCustomization(true);
  EXPECT_EQ(Prefs::GetString("First Time Customization", "?"), "Y");
}

TEST_F(GameSettingsTest, NoRepeatListsFollowTheSystemLanguageAtEveryCall) {
  struct Case {
    const char* language;
    const char* dareKey;
    const char* truthKey;
  };
  const Case cases[] = {
      {"it", "Friends Dares to hide ITA", "Friends Truths to hide ITA"},
      {"it_IT.UTF-8", "Friends Dares to hide ITA", "Friends Truths to hide ITA"},
      {"fr", "Friends Dares to hide FRA", "Friends Truths to hide FRA"},
      {"fr-CA", "Friends Dares to hide FRA", "Friends Truths to hide FRA"},
      {"en", "Friends Dares to hide ENG", "Friends Truths to hide ENG"},
      {"de", "Friends Dares to hide ENG", "Friends Truths to hide ENG"},
      {"es_ES", "Friends Dares to hide ENG", "Friends Truths to hide ENG"},
      {"", "Friends Dares to hide ENG", "Friends Truths to hide ENG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    Install(nullptr);
    world->SetSystemLanguage(c.language);
    GameSettings::SaveFriendsDareToHide("4,2");
    GameSettings::SaveFriendsTruthToHide("7");
    EXPECT_EQ(Prefs::GetString(c.dareKey, "?"), "4,2");
    EXPECT_EQ(Prefs::GetString(c.truthKey, "?"), "7");
    EXPECT_EQ(Prefs::Entries().size(), 2u);
  }
  // A switch of language mid-cycle leaves the first language's lists as they were.
  Install(nullptr);
  world->SetSystemLanguage("it");
  GameSettings::SaveFriendsDareToHide("3,1");
  world->SetSystemLanguage("en");
  EXPECT_EQ(GameSettings::LoadFriendsDareToHide(), "NULL");
  GameSettings::SaveFriendsDareToHide("9");
  world->SetSystemLanguage("it");
  EXPECT_EQ(GameSettings::LoadFriendsDareToHide(), "3,1");
}

TEST_F(GameSettingsTest, VersionRuleClearsStampsOrLeavesAlone) {
  // No "ver" but older entries: everything goes, then "ver" = 5.0 alone.
  GameSettings::SaveDares("Sing");
  GameSettings::SaveContext(1);
  GameSettings::CheckGameVersion();
  EXPECT_EQ(CountLog(LogLevel::Info, NO_KEY), 1);
  ASSERT_EQ(Prefs::Entries().size(), 1u);
  EXPECT_EQ(GameSettings::LoadGameVersion(), 5.0f);

  // An older version keeps its entries and is raised once.
  Install(nullptr);
  Prefs::SetFloat("ver", 4.5f);
  GameSettings::SaveDares("Sing|Dance");
  GameSettings::CheckGameVersion();
  GameSettings::CheckGameVersion();
  EXPECT_EQ(CountLog(LogLevel::Info, OLDER), 1);
  EXPECT_EQ(world->LogLines().size(), 1u);
  EXPECT_EQ(GameSettings::LoadGameVersion(), 5.0f);
  EXPECT_EQ(GameSettings::LoadDares(), "Sing|Dance");

  // The current version or a newer one: nothing is logged or changed.
  for (float stored : {5.0f, 6.0f}) {
    Install(nullptr);
    Prefs::SetFloat("ver", stored);
    GameSettings::CheckGameVersion();
    EXPECT_TRUE(world->LogLines().empty());
    EXPECT_EQ(GameSettings::LoadGameVersion(), stored);
    GameSettings::SaveGameVersion();
    EXPECT_EQ(GameSettings::LoadGameVersion(), 5.0f);
  }
}

TEST_F(GameSettingsTest, ClearingAtEveryStartLeavesOnlyTheVersion) {
  // What the menu's clearPrefs switch does at each start: ClearAll, then the version rule.
  for (int start = 0; start < 2; ++start) {
    GameSettings::SavePeople("YYYNNNNNNNNN");
    GameSettings::ClearAll();
    GameSettings::CheckGameVersion();
    ASSERT_EQ(Prefs::Entries().size(), 1u);
    EXPECT_EQ(GameSettings::LoadGameVersion(), 5.0f);
  }
  EXPECT_EQ(CountLog(LogLevel::Info, NO_KEY), 2);
}

// Saves other than the custom lists: on a full device the run goes on with their values in
// memory, each failing key is logged once, and the first save that reaches the store again
// writes them all. The custom lists are not kept: the editor holds on to the typed text.
TEST_F(GameSettingsTest, ChoicesAndListsOutliveAFullDeviceInMemoryAndAreWrittenWhenRoomReturns) {
  char pattern[] = "/tmp/vortello-settings-XXXXXX";
  std::filesystem::path dir = mkdtemp(pattern);
  std::vector<std::string> errors;
  auto sink = [&errors](std::string_view line) { errors.emplace_back(line); };
  {
    ConnectionCapture capture;
    Install(platform::OpenPrefStore(dir.string(), sink));
    GameSettings::SaveGameVersion();
    ConnectionCapture::FullToTheLastByte();
    for (int32_t context : {1, 2}) GameSettings::SaveContext(context);
    GameSettings::SavePeople("YYYNNNNNNNNN");
    GameSettings::SaveFriendsDareToHide("3,5");
    EXPECT_FALSE(GameSettings::SaveDares("Sing"));

    EXPECT_EQ(GameSettings::LoadContext(), 2);
    EXPECT_EQ(GameSettings::LoadPeople(), "YYYNNNNNNNNN");
    EXPECT_EQ(GameSettings::LoadFriendsDareToHide(), "3,5");
    EXPECT_EQ(GameSettings::LoadDares(), "");
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& line) { return line.find("\"Context\"") != std::string::npos; }),
              1)
        << "one line for two failed saves";
    EXPECT_EQ(errors.size(), 4u);

    ConnectionCapture::Room();
    GameSettings::SaveAudioActive("N");
  }
  Install(platform::OpenPrefStore(dir.string(), sink));
  EXPECT_EQ(GameSettings::LoadContext(), 2);
  EXPECT_EQ(GameSettings::LoadPeople(), "YYYNNNNNNNNN");
  EXPECT_EQ(GameSettings::LoadFriendsDareToHide(), "3,5");
  EXPECT_EQ(GameSettings::LoadAudioActive(), "N");
  Install(nullptr);
  std::filesystem::remove_all(dir);
}
