#pragma once
// What the desktop backend's drawing, pictures and text share: colour bytes, SDL rectangles, and
// the eviction of its texture caches. For the backend's own files only.

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/Types.h"

namespace platform::sdl {

inline Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

inline SDL_FRect ToSdl(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

// What the software renderer draws a float rectangle as: its corner and size cut to whole pixels.
inline SDL_Rect Truncated(const Rect& r) {
  return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)};
}

inline size_t TextureBytes(int width, int height) {
  return static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}

// A cache entry's textures: its picture, and a rendered line's colour layer when it has one.
template <typename Entry>
void DestroyTextures(Entry& entry) {
  SDL_DestroyTexture(entry.texture);
  if constexpr (requires { entry.colour; }) {
    if (entry.colour) SDL_DestroyTexture(entry.colour);
  }
}

// Drops the least recently used entries of `cache` (never one used in `frame` or after) while
// `bytes` is over `budget`, and every entry `idle` says may go.
template <typename Cache, typename Idle>
void Evict(Cache& cache, size_t& bytes, size_t budget, long frame, Idle idle) {
  for (auto it = cache.begin(); it != cache.end();) {
    if (idle(it->second)) {
      bytes -= it->second.bytes;
      DestroyTextures(it->second);
      it = cache.erase(it);
    } else {
      ++it;
    }
  }
  if (bytes <= budget) return;
  std::vector<std::pair<long, typename Cache::iterator>> byAge;
  for (auto it = cache.begin(); it != cache.end(); ++it) {
    if (it->second.lastUsed < frame) byAge.emplace_back(it->second.lastUsed, it);
  }
  std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [age, it] : byAge) {
    if (bytes <= budget) break;
    bytes -= it->second.bytes;
    DestroyTextures(it->second);
    cache.erase(it);
  }
}

}  // namespace platform::sdl
