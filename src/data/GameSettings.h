#pragma once
// GameSettings: the one gateway to the preference store. Every entry that outlives a scene or a
// restart has a key constant and a Load/Save pair here. Nothing is kept in memory: every load
// reads the store anew and every save writes it at once.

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
  static constexpr std::string_view NO_REPEAT_EMPTY = "NULL";

  static float LoadGameVersion();
  // Always stores VERSION_NUMBER.
  static void SaveGameVersion();
  static std::string LoadAudioActive();
  static void SaveAudioActive(std::string_view a);
  static std::string LoadPeople();
  static void SavePeople(std::string_view p);
  static int32_t LoadContext();
  static void SaveContext(int32_t c);
  static std::string LoadDares();
  static void SaveDares(std::string_view dares);
  static std::string LoadTruths();
  static void SaveTruths(std::string_view truths);

  // The no-repeat lists of the current system language, asked anew at every call.
  static std::string LoadFriendsDareToHide();
  static void SaveFriendsDareToHide(std::string_view daresIndex);
  static std::string LoadFriendsTruthToHide();
  static void SaveFriendsTruthToHide(std::string_view truthsIndex);

  // False only when the stored text is exactly "N".
  static bool LoadFirstTimeCustomization();
  static void SaveFirstTimeCustomization(bool flag);

  // Deletes every entry of the store.
  static void ClearAll();
  // The start-up version rule: a store without "ver" is cleared and stamped; an older version
  // is stamped and keeps its entries; a newer or equal one is left alone.
  static void CheckGameVersion();
};
