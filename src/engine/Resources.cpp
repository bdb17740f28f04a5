/*
 * Serves pictures, fonts and sounds from one cache per kind, asking the installed backend only on
 * the first request for a path. The three loaders share Lookup and differ in the map, the word for
 * the log and the backend call.
 */
#include "engine/Resources.h"

#include <map>

#include "engine/Log.h"
#include "engine/Platform.h"

namespace engine {

namespace {

// Misses are cached too, so a missing picture asked for in every pass is looked up and
// logged once.
template <typename Handle>
using Cache = std::map<std::string, Handle, std::less<>>;

struct Caches {
  Cache<platform::Texture> textures;
  Cache<platform::Font> fonts;
  Cache<platform::Clip> clips;
};

Caches& TheCaches() {
  static Caches caches;
  return caches;
}

template <typename Handle, typename Load>
Handle Lookup(Cache<Handle>& cache, std::string_view path, const char* kind, Load load) {
  // The map's std::less<> compares the view with the stored keys directly, so a hit builds no
  // string.
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  Handle handle = load(path);
  if (!handle)
    Log::Error(std::string("Missing ") + kind + " \"" + std::string(path) + "\"; nothing is drawn or played for it");
  // The key is an owned copy, because the caller's view may not outlive the call.
  cache.emplace(std::string(path), handle);
  return handle;
}

}  // namespace

platform::Texture Resources::LoadTexture(std::string_view path) {
  return Lookup(TheCaches().textures, path, "picture",
                [](std::string_view p) { return Platform::Backend().LoadTexture(p); });
}

platform::Font Resources::LoadFont(std::string_view path) {
  return Lookup(TheCaches().fonts, path, "font", [](std::string_view p) { return Platform::Backend().LoadFont(p); });
}

platform::Clip Resources::LoadClip(std::string_view path) {
  return Lookup(TheCaches().clips, path, "sound", [](std::string_view p) { return Platform::Backend().LoadClip(p); });
}

// Forgets the misses too: a path that was not found is looked up, and if still missing logged,
// once more.
void Resources::Clear() { TheCaches() = Caches{}; }

}  // namespace engine
