// GameGUI: the rounds of Everyone once. The round outlives a visit of the screen (the group may
// step out to the menu and come back) but not a change of who is in, nor the switch turned off.

#include <algorithm>
#include <string>
#include <vector>

#include "game/GameGUI.h"

namespace {

struct Round {
  std::string mask;
  std::vector<bool> picked;  // by player on the ring
  bool on = false;
};

Round& TheRound() {
  static Round round;
  return round;
}

}  // namespace

void GameGUI::StartVisitRound(const std::string& mask, bool everyoneOnceOn) {
  everyoneOnce = everyoneOnceOn;
  Round& round = TheRound();
  if (!everyoneOnceOn || !round.on || round.mask != mask || round.picked.size() != static_cast<size_t>(peopleNumber)) {
    round = Round{mask, std::vector<bool>(static_cast<size_t>(peopleNumber), false), everyoneOnceOn};
  }
}

std::vector<bool> GameGUI::RoundEligible() const {
  if (!everyoneOnce) return {};
  std::vector<bool> eligible = TheRound().picked;
  eligible.flip();
  return eligible;  // all false once everyone had a turn: DrawPlayer then takes anyone
}

void GameGUI::MarkPicked(int32_t player) {
  Round& round = TheRound();
  if (!everyoneOnce || player < 0 || static_cast<size_t>(player) >= round.picked.size()) return;
  // The pick that opens a new round clears the old one first.
  if (std::find(round.picked.begin(), round.picked.end(), false) == round.picked.end()) {
    round.picked.assign(round.picked.size(), false);
  }
  round.picked[static_cast<size_t>(player)] = true;
}
