#pragma once
// GameSettings: the one gateway to the preference store. Every entry that outlives a scene or a
// restart has a key constant and a Load/Save pair here. Every load reads the store anew and
// every save writes it at once. Only a save the store cannot take is kept in memory for the
// run (the choices, settings and no-repeat lists); the custom lists report it instead, so that
// the editor keeps what was typed.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class GameSettings {
 public:
  // Keys. They are stored data: "Thruts" and FIRST_TIME_CUSTOMIZAION are spelled so on purpose.
  static constexpr std::string_view VERSION_KEY_NAME = "ver";
  // Single precision on purpose: the version rule compares floats.
  static constexpr float VERSION_NUMBER = 5.0f;
  static constexpr std::string_view AUDIO_ACTIVE = "Audio Active";
  static constexpr std::string_view PEOPLE = "People";
  static constexpr std::string_view CONTEXT = "Context";
  static constexpr std::string_view TRUTHS = "Thruts";
  static constexpr std::string_view DARES = "Dares";
  static constexpr std::string_view FIRST_TIME_CUSTOMIZAION = "First Time Customization";
  static constexpr std::string_view FRIENDS_TRUTHS_TO_HIDE_ITA = "Friends Truths to hide ITA";
  static constexpr std::string_view FRIENDS_TRUTHS_TO_HIDE_FRA = "Friends Truths to hide FRA";
  static constexpr std::string_view FRIENDS_TRUTHS_TO_HIDE_ENG = "Friends Truths to hide ENG";
  static constexpr std::string_view FRIENDS_DARES_TO_HIDE_ITA = "Friends Dares to hide ITA";
  static constexpr std::string_view FRIENDS_DARES_TO_HIDE_FRA = "Friends Dares to hide FRA";
  static constexpr std::string_view FRIENDS_DARES_TO_HIDE_ENG = "Friends Dares to hide ENG";
  static constexpr std::string_view PLAYER_NAMES = "Player Names";
  static constexpr std::string_view EVERYONE_ONCE = "Everyone Once";

  // Beginnings of the resource paths the screens load.
  static constexpr std::string_view TEXTURE_PATH = "GUI/Textures/";
  static constexpr std::string_view MODEL_SPRITE_PATH = "Models/Sprites/";
  static constexpr std::string_view FONT_PATH = "GUI/Fonts/";

  // Scene names by index; a scene is always loaded by its name from here.
  static constexpr std::array<std::string_view, 3> sceneNames = {"Splash", "Main Menu", "Game"};
  static constexpr int32_t SPLASH_SCENE = 0;
  static constexpr int32_t MAIN_MENU_SCENE = 1;
  static constexpr int32_t GAME_SCENE = 2;

  // The values of "Context": which sentences a game draws. Stored data.
  static constexpr int32_t FRIENDS_CONTEXT = 1;  // the built-in catalogue
  static constexpr int32_t CUSTOM_CONTEXT = 2;   // the group's own sentences

  // Defaults of the entries when absent.
  static constexpr std::string_view DEFAULT_PEOPLE = "YYNNNNNNNNNN";
  // The avatar slots of the player mask.
  static constexpr size_t PLAYER_SLOTS = 12;
  static constexpr std::string_view NO_REPEAT_EMPTY = "NULL";

  // The players' names: one per avatar slot, joined by "|" in the store.
  static constexpr size_t PLAYER_NAME_MAX_LENGTH = 16;  // code points
  static constexpr char PLAYER_NAME_SEPARATOR = '|';
  using PlayerNames = std::array<std::string, PLAYER_SLOTS>;

  static float LoadGameVersion();
  // Always stores VERSION_NUMBER.
  static void SaveGameVersion();
  static std::string LoadAudioActive();
  static void SaveAudioActive(std::string_view a);
  static std::string LoadPeople();
  // The player mask as its PLAYER_SLOTS slots, each "Y" or "N": slot i is the mask's i-th
  // character, "Y" only for exactly "Y"; characters past the 12th are ignored and missing ones
  // read as "N". Every reader of the mask goes through this, whatever was stored.
  static std::string LoadPlayerSlots();
  static void SavePeople(std::string_view p);
  static int32_t LoadContext();
  static void SaveContext(int32_t c);
  static std::string LoadDares();
  // True when durably saved; on false the store holds the list it held before.
  static bool SaveDares(std::string_view dares);
  static std::string LoadTruths();
  static bool SaveTruths(std::string_view truths);

  // The no-repeat lists of the current system language, asked anew at every call.
  static std::string LoadFriendsDareToHide();
  static void SaveFriendsDareToHide(std::string_view daresIndex);
  static std::string LoadFriendsTruthToHide();
  static void SaveFriendsTruthToHide(std::string_view truthsIndex);

  // False only when the stored text is exactly "N".
  static bool LoadFirstTimeCustomization();
  static void SaveFirstTimeCustomization(bool flag);

  // Slot i's name, or "" for none, each as PlayerName leaves it. An absent entry gives no
  // names. A malformed one (not twelve pieces, a piece not UTF-8, not a text) gives what can
  // be read of it: a valid piece its name, an invalid or missing piece none, pieces past the
  // twelfth ignored; it is logged once, left in the store as it is, and copied aside before a
  // save overwrites it.
  static PlayerNames LoadPlayerNames();
  // True when the last LoadPlayerNames could not read the store (not an absent entry).
  static bool PlayerNamesUnread();
  // Each name as PlayerName leaves it, the twelve joined by "|". True when the store saved it;
  // refused while the entry cannot be read.
  static bool SavePlayerNames(const PlayerNames& names);
  // A name as it is stored: no "|" and no line break, blanks trimmed at both ends, at most
  // PLAYER_NAME_MAX_LENGTH code points. The empty text is no name.
  static std::string PlayerName(std::string_view typed);

  // Whether the bottle picks each player once a round: an int, 1 on; absent or any other value off.
  static bool LoadEveryoneOnce();
  static void SaveEveryoneOnce(bool on);

  // Deletes every entry of the store.
  static void ClearAll();
  // The start-up version rule: a store without "ver" is cleared and stamped; an older version
  // is stamped and keeps its entries; a newer or equal one is left alone.
  static void CheckGameVersion();
};
