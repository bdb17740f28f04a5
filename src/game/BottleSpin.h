#pragma once
// One spin of the bottle, planned at the tap. The player it stops on is drawn first, each
// player in equally likely (or, with Everyone once, each one not yet picked in the round), and
// a landing point anywhere inside that player's sector; the phases are then timed so that the
// turn ends there. The turn is a function of the time since the tap: 300, 180 and 60 degrees
// a second in the fast, medium and slow phases (5, 3 and 1 degrees a frame at 60 frames a
// second), so a spin takes the same time and stops at the same angle at any frame rate.
//
// Angles are degrees in [0, 360), clockwise from the right of the centre; player i's sector
// is [lo, hi) with lo = 90 - step/2 + step * i (see GameRing.cpp).

#include <cstdint>
#include <vector>

namespace bottle {

inline constexpr float FAST_SPEED = 300.0f;  // degrees a second
inline constexpr float MEDIUM_SPEED = 180.0f;
inline constexpr float SLOW_SPEED = 60.0f;

// 360 div the number of players, as an integer: 7 players give 51, not 51.43.
int32_t Step(int32_t peopleNumber);
// Whether player i's sector holds `angle`.
bool Highlighted(int32_t i, float step, float angle);
// The player whose sector holds `angle`, or -1 in a gap or with no players.
int32_t PlayerAt(float angle, int32_t peopleNumber);

struct Spin {
  float startAngle = 0.0f;
  float stopAngle = 0.0f;
  int32_t player = -1;  // the player it stops on; -1 with no players
  // Ends of the fast, medium and slow phases, in seconds after the tap.
  float fastEnd = 0.0f;
  float mediumEnd = 0.0f;
  float slowEnd = 0.0f;

  // The bottle's angle `elapsed` seconds after the tap: the stop angle once the spin is over.
  float AngleAt(float elapsed) const;
  bool Over(float elapsed) const { return elapsed >= slowEnd; }
};

// A player drawn with equal chances among those `eligible` marks (all when none is marked),
// or -1 with no players. One random draw.
int32_t DrawPlayer(int32_t peopleNumber, const std::vector<bool>& eligible);

// Plans a spin from `startAngle` that stops on `player` (any angle when -1): two more random
// draws, the landing point in the sector and the slow phase's length (0.5 to 2 s). The fast
// phase lasts 3 s plus what the landing needs (under 1.2 s), the medium one 2 s: 5.5 to 8.2 s.
Spin PlanSpin(float startAngle, int32_t peopleNumber, int32_t player);

}  // namespace bottle
