#include "data/GameSettings.h"

#include <algorithm>

#include "data/Language.h"
#include "data/SentenceDraw.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "gui/TextLayout.h"
#include "platform/Utf8.h"

using engine::Prefs;

namespace {

// The no-repeat key of the current system language, asked anew at every call.
std::string_view ToHideKey(std::string_view ita, std::string_view fra, std::string_view eng) {
  switch (CurrentLanguage()) {
    case Language::Italian: return ita;
    case Language::French: return fra;
    case Language::English: break;
  }
  return eng;
}

std::string_view DareToHideKey() {
  return ToHideKey(GameSettings::FRIENDS_DARES_TO_HIDE_ITA, GameSettings::FRIENDS_DARES_TO_HIDE_FRA,
                   GameSettings::FRIENDS_DARES_TO_HIDE_ENG);
}

std::string_view TruthToHideKey() {
  return ToHideKey(GameSettings::FRIENDS_TRUTHS_TO_HIDE_ITA, GameSettings::FRIENDS_TRUTHS_TO_HIDE_FRA,
                   GameSettings::FRIENDS_TRUTHS_TO_HIDE_ENG);
}

// A damaged names entry is told once per run, not at every read; a different damage is told
// again.
void ReportMalformedNames(const std::string& stored) {
  static std::string reported;
  static bool any = false;
  if (any && reported == stored) return;
  any = true;
  reported = stored;
  engine::Log::Error(
      "\"Player Names\" is not twelve names joined by \"|\": the names that can be read are shown, and "
      "the entry is copied aside before names are saved over it");
}

}  // namespace

float GameSettings::LoadGameVersion() { return Prefs::GetFloat(VERSION_KEY_NAME, 0.0f); }

void GameSettings::SaveGameVersion() { Prefs::KeepFloat(VERSION_KEY_NAME, VERSION_NUMBER); }

std::string GameSettings::LoadAudioActive() { return Prefs::GetString(AUDIO_ACTIVE, "Y"); }

void GameSettings::SaveAudioActive(std::string_view a) { Prefs::KeepString(AUDIO_ACTIVE, a); }

std::string GameSettings::LoadPeople() { return Prefs::GetString(PEOPLE, DEFAULT_PEOPLE); }

std::string GameSettings::LoadPlayerSlots() {
  // A character is at most four bytes, so the first twelve are all that is read of the mask.
  constexpr size_t MAX_CHARACTER_BYTES = 4;
  std::string stored = Prefs::GetStringPrefix(PEOPLE, PLAYER_SLOTS * MAX_CHARACTER_BYTES, DEFAULT_PEOPLE);
  std::string slots;
  for (size_t at = 0; at < stored.size() && slots.size() < PLAYER_SLOTS;) {
    slots += stored[at] == 'Y' ? 'Y' : 'N';
    // A character of several bytes is one slot: the continuation bytes after its first byte
    // belong to it, three at most.
    size_t end = std::min(stored.size(), at + MAX_CHARACTER_BYTES);
    for (++at; at < end && (static_cast<unsigned char>(stored[at]) & 0xC0) == 0x80; ++at) {
    }
  }
  slots.resize(PLAYER_SLOTS, 'N');
  return slots;
}

void GameSettings::SavePeople(std::string_view p) { Prefs::KeepString(PEOPLE, p); }

int32_t GameSettings::LoadContext() { return Prefs::GetInt(CONTEXT, 0); }

void GameSettings::SaveContext(int32_t c) { Prefs::KeepInt(CONTEXT, c); }

std::string GameSettings::LoadDares() { return Prefs::GetString(DARES, ""); }

bool GameSettings::SaveDares(std::string_view dares) { return Prefs::SetString(DARES, dares); }

std::string GameSettings::LoadTruths() { return Prefs::GetString(TRUTHS, ""); }

bool GameSettings::SaveTruths(std::string_view truths) { return Prefs::SetString(TRUTHS, truths); }

std::string GameSettings::LoadFriendsDareToHide() { return Prefs::GetString(DareToHideKey(), NO_REPEAT_EMPTY); }

void GameSettings::SaveFriendsDareToHide(std::string_view daresIndex) {
  Prefs::KeepString(DareToHideKey(), daresIndex);
}

std::string GameSettings::LoadFriendsTruthToHide() { return Prefs::GetString(TruthToHideKey(), NO_REPEAT_EMPTY); }

void GameSettings::SaveFriendsTruthToHide(std::string_view truthsIndex) {
  Prefs::KeepString(TruthToHideKey(), truthsIndex);
}

bool GameSettings::LoadFirstTimeCustomization() { return Prefs::GetString(FIRST_TIME_CUSTOMIZAION, "Y") != "N"; }

void GameSettings::SaveFirstTimeCustomization(bool flag) {
  Prefs::KeepString(FIRST_TIME_CUSTOMIZAION, flag ? "Y" : "N");
}

bool GameSettings::LoadEveryoneOnce() { return Prefs::GetInt(EVERYONE_ONCE, 0) == 1; }

void GameSettings::SaveEveryoneOnce(bool on) { Prefs::KeepInt(EVERYONE_ONCE, on ? 1 : 0); }

GameSettings::PlayerNames GameSettings::LoadPlayerNames() {
  PlayerNames names;
  if (!Prefs::HasKey(PLAYER_NAMES)) return names;
  // Another type reads as the empty text, which is one piece: malformed too.
  std::string stored = Prefs::GetString(PLAYER_NAMES, "");
  std::vector<std::string_view> pieces = SplitList(stored, PLAYER_NAME_SEPARATOR);
  bool malformed = pieces.size() != PLAYER_SLOTS;
  // Slot by slot, so that one bad byte costs one name, not twelve.
  for (size_t slot = 0; slot < names.size() && slot < pieces.size(); ++slot) {
    if (platform::utf8::IsValid(pieces[slot])) {
      names[slot] = PlayerName(pieces[slot]);
    } else {
      malformed = true;
    }
  }
  if (malformed) {
    ReportMalformedNames(stored);
    Prefs::MarkDamaged(PLAYER_NAMES);
  }
  return names;
}

bool GameSettings::PlayerNamesUnread() { return Prefs::ReadFailed(PLAYER_NAMES); }

bool GameSettings::SavePlayerNames(const PlayerNames& names) {
  std::string joined;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) joined += PLAYER_NAME_SEPARATOR;
    joined += PlayerName(names[i]);
  }
  return Prefs::SetString(PLAYER_NAMES, joined);
}

std::string GameSettings::PlayerName(std::string_view typed) {
  // The code points kept, and where the last one that is not a blank ends.
  std::string name;
  size_t kept = 0;
  size_t contentEnd = 0;
  for (size_t at = 0; at < typed.size() && kept < PLAYER_NAME_MAX_LENGTH;) {
    size_t start = at;
    char32_t c = gui::text::Decode(typed, at);
    if (c == static_cast<char32_t>(PLAYER_NAME_SEPARATOR) || c == '\n' || c == '\r') continue;
    if (c == gui::text::REPLACEMENT && at - start == 1) continue;
    if (gui::text::IsBlank(c) && name.empty()) continue;
    name.append(typed.substr(start, at - start));
    ++kept;
    if (!gui::text::IsBlank(c)) contentEnd = name.size();
  }
  name.resize(contentEnd);
  return name;
}

void GameSettings::ClearAll() { Prefs::DeleteAll(); }

void GameSettings::CheckGameVersion() {
  if (!Prefs::HasKey(VERSION_KEY_NAME)) {
    // A store that could not be read is no fresh install: clearing it would lose everything.
    if (Prefs::ReadFailed(VERSION_KEY_NAME)) {
      engine::Log::Error("The game version key could not be read; the store is left as it is");
      return;
    }
    engine::Log::Info("There is no game version key");
    ClearAll();
    SaveGameVersion();
  } else if (LoadGameVersion() < VERSION_NUMBER) {
    engine::Log::Info("game version installed is less than current game version...");
    SaveGameVersion();
  }
}
