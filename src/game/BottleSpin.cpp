#include "game/BottleSpin.h"

#include <cmath>

#include "engine/Random.h"

namespace bottle {

namespace {

constexpr float FAST_SECONDS = 3.0f;  // at least; plus up to one turn at the fast speed
constexpr float MEDIUM_SECONDS = 2.0f;
constexpr float SLOW_MIN_SECONDS = 0.5f;
constexpr float SLOW_MAX_SECONDS = 2.0f;
// The landing point keeps this share of a sector off each of its bounds, so that rounding
// never moves it into the neighbour's sector.
constexpr float EDGE_SHARE = 0.02f;

float Wrap(float angle) {
  float wrapped = std::fmod(angle, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

int32_t Step(int32_t peopleNumber) { return peopleNumber < 1 ? 0 : 360 / peopleNumber; }

bool Highlighted(int32_t i, float step, float angle) {
  float base = step * -0.5f + 90.0f;
  float lo = base + step * static_cast<float>(i);
  float hi = base + step * static_cast<float>(i + 1);
  if (lo <= angle && angle < hi) return true;
  return hi > 360.0f && lo - 360.0f <= angle && angle < hi - 360.0f;
}

int32_t PlayerAt(float angle, int32_t peopleNumber) {
  auto step = static_cast<float>(Step(peopleNumber));
  for (int32_t i = 0; i < peopleNumber; ++i) {
    if (Highlighted(i, step, angle)) return i;
  }
  return -1;
}

float Spin::AngleAt(float elapsed) const {
  if (Over(elapsed)) return stopAngle;
  float turned = FAST_SPEED * std::fmin(elapsed, fastEnd);
  if (elapsed > fastEnd) turned += MEDIUM_SPEED * (std::fmin(elapsed, mediumEnd) - fastEnd);
  if (elapsed > mediumEnd) turned += SLOW_SPEED * (elapsed - mediumEnd);
  return Wrap(startAngle + turned);
}

int32_t DrawPlayer(int32_t peopleNumber, const std::vector<bool>& eligible) {
  if (peopleNumber < 1) return -1;
  std::vector<int32_t> candidates;
  for (int32_t i = 0; i < peopleNumber; ++i) {
    if (static_cast<size_t>(i) < eligible.size() && eligible[static_cast<size_t>(i)]) candidates.push_back(i);
  }
  if (candidates.empty()) {
    for (int32_t i = 0; i < peopleNumber; ++i) candidates.push_back(i);
  }
  return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
}

Spin PlanSpin(float startAngle, int32_t peopleNumber, int32_t player) {
  Spin spin;
  spin.startAngle = startAngle;
  spin.player = player;
  float share = engine::Random::Range(EDGE_SHARE, 1.0f - EDGE_SHARE);
  if (player < 0) {
    spin.stopAngle = Wrap(360.0f * share);
  } else {
    auto step = static_cast<float>(Step(peopleNumber));
    spin.stopAngle = Wrap(90.0f - 0.5f * step + step * (static_cast<float>(player) + share));
  }
  float slow = engine::Random::Range(SLOW_MIN_SECONDS, SLOW_MAX_SECONDS);
  // What the fast phase must add to the fixed part of the turn to end on the stop angle.
  float fixedTurn = FAST_SPEED * FAST_SECONDS + MEDIUM_SPEED * MEDIUM_SECONDS + SLOW_SPEED * slow;
  float needed = Wrap(spin.stopAngle - startAngle - fixedTurn);
  spin.fastEnd = FAST_SECONDS + needed / FAST_SPEED;
  spin.mediumEnd = spin.fastEnd + MEDIUM_SECONDS;
  spin.slowEnd = spin.mediumEnd + slow;
  return spin;
}

}  // namespace bottle
